#version 120

// The human body's fragment program: each body part takes the colour the
// unit set as its custom parameter (0 shoes, 1 trousers, 2 belt, 3 shirt,
// 4 skin, 5 buttons). A parameter never set reads as all zero and shows the
// part's own colour. Built twice: with AMBIENT_PASS the part's colour under
// the scene's ambient light, else under one light, its distance fading a
// point light as the light's attenuation says (the passes add up).

uniform vec4 shoesColour;
uniform vec4 pantsColour;
uniform vec4 beltColour;
uniform vec4 shirtColour;
uniform vec4 skinColour;
uniform vec4 buttonsColour;
#ifdef AMBIENT_PASS
uniform vec4 ambient;
#else
uniform vec4 lightDiffuse;
// Range, then the constant, linear and quadratic factors.
uniform vec4 lightAttenuation;
#endif

varying vec3 normal;
varying vec3 toLight;
varying float part;

vec3 Chosen(vec4 set, vec3 fallback)
{
    return set == vec4(0.0) ? fallback : set.rgb;
}

vec3 PartColour()
{
    // The part index is the same at the three corners of a face; rounding
    // keeps the interpolation from landing between two parts.
    int index = int(part + 0.5);
    if (index == 0)
        return Chosen(shoesColour, vec3(0.20, 0.13, 0.08));
    if (index == 1)
        return Chosen(pantsColour, vec3(0.20, 0.24, 0.36));
    if (index == 2)
        return Chosen(beltColour, vec3(0.12, 0.08, 0.05));
    if (index == 3)
        return Chosen(shirtColour, vec3(0.62, 0.58, 0.48));
    if (index == 4)
        return Chosen(skinColour, vec3(0.85, 0.66, 0.52));
    return Chosen(buttonsColour, vec3(0.85, 0.85, 0.80));
}

void main()
{
#ifdef AMBIENT_PASS
    gl_FragColor = vec4(PartColour() * clamp(ambient.rgb, 0.0, 1.0), 1.0);
#else
    float reach = length(toLight);
    float lambert = reach > 0.0 ? max(dot(normalize(normal), toLight / reach), 0.0) : 0.0;
    // A directional light arrives with its direction only (no fading).
    float fade = 1.0;
    if (lightAttenuation.x > 0.0 && reach > 0.0)
    {
        float spread = lightAttenuation.y + lightAttenuation.z * reach + lightAttenuation.w * reach * reach;
        fade = reach > lightAttenuation.x ? 0.0 : 1.0 / max(spread, 1.0);
    }
    gl_FragColor = vec4(PartColour() * clamp(lightDiffuse.rgb * lambert * fade, 0.0, 1.0), 1.0);
#endif
}
