#version 120
// 4 x 4 to the single average: four bilinear taps cover the whole target;
// the exponent turns the mean logarithm back into a luminance.
uniform sampler2D tex;
varying vec2 uv;

void main()
{
    vec4 sum = texture2D(tex, vec2(0.25, 0.25));
    sum += texture2D(tex, vec2(0.75, 0.25));
    sum += texture2D(tex, vec2(0.25, 0.75));
    sum += texture2D(tex, vec2(0.75, 0.75));
    gl_FragColor = vec4(vec3(exp(sum.r * 0.25)), 1.0);
}
