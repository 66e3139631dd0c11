#version 120
// What stays bright after exposure to the key: the source of glare and star.
// The result is compressed into [0, 1) for the eight-bit blur targets.
uniform sampler2D sceneTex;
uniform sampler2D lumTex;
uniform sampler2D keyTex;
varying vec2 uv;

const float threshold = 1.0;
const float offset = 10.0;

void main()
{
    vec3 colour = texture2D(sceneTex, uv).rgb;
    float lum = texture2D(lumTex, vec2(0.5)).r;
    float key = texture2D(keyTex, vec2(0.5)).r;
    vec3 bright = max(colour * key / (lum + 0.001) - threshold, 0.0);
    gl_FragColor = vec4(bright / (offset + bright), 1.0);
}
