#version 120
// Plain copy of the input texture (tone mapper "none", the saved adaptation).
uniform sampler2D tex;
varying vec2 uv;

void main()
{
    gl_FragColor = texture2D(tex, uv);
}
