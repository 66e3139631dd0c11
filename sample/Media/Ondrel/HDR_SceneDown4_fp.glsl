#version 120
// Quarter-size copy of the scene: each output texel covers 4 x 4 scene
// texels, read as four bilinear taps that each average a 2 x 2 block.
uniform sampler2D tex;
uniform vec2 rcpScreenSize;
varying vec2 uv;

void main()
{
    vec4 sum = texture2D(tex, uv + vec2(-1.0, -1.0) * rcpScreenSize);
    sum += texture2D(tex, uv + vec2(1.0, -1.0) * rcpScreenSize);
    sum += texture2D(tex, uv + vec2(-1.0, 1.0) * rcpScreenSize);
    sum += texture2D(tex, uv + vec2(1.0, 1.0) * rcpScreenSize);
    gl_FragColor = sum * 0.25;
}
