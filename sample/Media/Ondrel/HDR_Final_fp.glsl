#version 120
// Tone mapping of the HDR scene to the screen, plus glare and star. One
// source for all tone mappers; TONEMAPPER selects the curve:
// 1 linear, 2 Reinhard, 3 modified Reinhard, 4 logarithmic, 5 adaptive logarithmic.
uniform sampler2D sceneTex;
uniform sampler2D lumTex;
uniform sampler2D keyTex;
uniform sampler2D glareTex;
uniform sampler2D starTex;
uniform float GlareStrength;
uniform float StarStrength;
varying vec2 uv;

// Luminance that maps to white in the modified Reinhard and logarithmic curves.
const float whiteLum = 4.0;

vec3 ToneMap(vec3 exposed)
{
#if TONEMAPPER == 1
    return exposed;
#elif TONEMAPPER == 2
    return exposed / (1.0 + exposed);
#elif TONEMAPPER == 3
    return exposed * (1.0 + exposed / (whiteLum * whiteLum)) / (1.0 + exposed);
#elif TONEMAPPER == 4
    return log(1.0 + exposed) / log(1.0 + whiteLum);
#else
    // Drago's adaptive logarithm: the base goes from 2 to 10 with brightness.
    vec3 bias = pow(exposed / whiteLum, vec3(log(0.85) / log(0.5)));
    return (log(1.0 + exposed) / log(1.0 + whiteLum)) / log(2.0 + 8.0 * bias) * log(10.0);
#endif
}

void main()
{
    vec3 colour = texture2D(sceneTex, uv).rgb;
    float lum = texture2D(lumTex, vec2(0.5)).r;
    float key = texture2D(keyTex, vec2(0.5)).r;
    vec3 mapped = ToneMap(max(colour * key / max(lum, 0.0001), 0.0));
    mapped += texture2D(glareTex, uv).rgb * GlareStrength;
    mapped += texture2D(starTex, uv).rgb * StarStrength;
    gl_FragColor = vec4(mapped, 1.0);
}
