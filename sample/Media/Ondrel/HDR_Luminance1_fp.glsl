#version 120
// 64 x 64 to 16 x 16: each output texel averages a 4 x 4 block with four
// bilinear taps.
uniform sampler2D tex;
varying vec2 uv;

const float texel = 1.0 / 64.0;

void main()
{
    vec4 sum = texture2D(tex, uv + vec2(-texel, -texel));
    sum += texture2D(tex, uv + vec2(texel, -texel));
    sum += texture2D(tex, uv + vec2(-texel, texel));
    sum += texture2D(tex, uv + vec2(texel, texel));
    gl_FragColor = sum * 0.25;
}
