#version 120

// Mixes what lies below the water (refraction, tinted) with what it
// mirrors (reflection), the more reflection the flatter the view.

uniform sampler2D reflectMap;
uniform sampler2D refractMap;
uniform vec4 tintColour;
uniform float fresnelBias;
uniform float fresnelScale;
uniform float fresnelPower;

varying vec4 projectionCoord;
varying vec3 incident;
varying vec3 normal;

void main()
{
    float facing = 1.0 + dot(normalize(incident), normalize(normal));
    float fresnel = clamp(fresnelBias + fresnelScale * pow(max(facing, 0.0), fresnelPower), 0.0, 1.0);
    vec2 screen = projectionCoord.xy / projectionCoord.w;
    vec4 reflection = texture2D(reflectMap, screen);
    vec4 refraction = texture2D(refractMap, screen) * tintColour;
    gl_FragColor = vec4(mix(refraction.rgb, reflection.rgb, fresnel), 1.0);
}
