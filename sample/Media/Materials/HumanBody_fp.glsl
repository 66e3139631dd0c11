#version 120

// The human body's fragment program: each body part takes the colour the
// unit set as its custom parameter (0 shoes, 1 trousers, 2 belt, 3 shirt,
// 4 skin, 5 buttons), lit by the scene's ambient light and the first light.
// A parameter never set reads as all zero and shows the part's own colour.

uniform vec4 shoesColour;
uniform vec4 pantsColour;
uniform vec4 beltColour;
uniform vec4 shirtColour;
uniform vec4 skinColour;
uniform vec4 buttonsColour;
uniform vec4 ambient;
uniform vec4 lightDiffuse;

varying vec3 normal;
varying vec3 toLight;
varying float part;

vec3 Chosen(vec4 set, vec3 fallback)
{
    return set == vec4(0.0) ? fallback : set.rgb;
}

void main()
{
    // The part index is the same at the three corners of a face; rounding
    // keeps the interpolation from landing between two parts.
    int index = int(part + 0.5);
    vec3 colour;
    if (index == 0)
        colour = Chosen(shoesColour, vec3(0.20, 0.13, 0.08));
    else if (index == 1)
        colour = Chosen(pantsColour, vec3(0.20, 0.24, 0.36));
    else if (index == 2)
        colour = Chosen(beltColour, vec3(0.12, 0.08, 0.05));
    else if (index == 3)
        colour = Chosen(shirtColour, vec3(0.62, 0.58, 0.48));
    else if (index == 4)
        colour = Chosen(skinColour, vec3(0.85, 0.66, 0.52));
    else
        colour = Chosen(buttonsColour, vec3(0.85, 0.85, 0.80));
    float reach = length(toLight);
    float lambert = reach > 0.0 ? max(dot(normalize(normal), toLight / reach), 0.0) : 0.0;
    vec3 light = clamp(ambient.rgb + lightDiffuse.rgb * lambert, 0.0, 1.0);
    gl_FragColor = vec4(colour * light, 1.0);
}
