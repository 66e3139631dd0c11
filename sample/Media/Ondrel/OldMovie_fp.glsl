#version 120
// The scene toned sepia: each pixel's luminance picks a tone on the ramp
// from a dark brown to a pale cream, and sepiaPercent mixes that tone over
// the scene's own colour (0 keeps the scene, 1 is sepia only).
uniform sampler2D scene;
uniform float sepiaPercent;
varying vec2 uv;

void main()
{
    vec3 colour = texture2D(scene, uv).rgb;
    float luminance = dot(colour, vec3(0.299, 0.587, 0.114));
    vec3 tone = luminance * mix(vec3(0.72, 0.50, 0.28), vec3(1.0, 0.86, 0.62), luminance);
    gl_FragColor = vec4(mix(colour, tone, clamp(sepiaPercent, 0.0, 1.0)), 1.0);
}
