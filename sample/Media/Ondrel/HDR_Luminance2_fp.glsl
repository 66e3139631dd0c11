#version 120
// 64 x 64 to 4 x 4: each output texel averages a 16 x 16 block with 8 x 8
// bilinear taps.
uniform sampler2D tex;
varying vec2 uv;

const float texel = 1.0 / 64.0;

void main()
{
    vec4 sum = vec4(0.0);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            sum += texture2D(tex, uv + vec2(float(2 * x - 7), float(2 * y - 7)) * texel);
    gl_FragColor = sum / 64.0;
}
