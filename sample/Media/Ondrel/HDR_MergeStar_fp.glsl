#version 120
// The star: horizontal and vertical streaks together.
uniform sampler2D starH;
uniform sampler2D starV;
varying vec2 uv;

void main()
{
    gl_FragColor = vec4((texture2D(starH, uv).rgb + texture2D(starV, uv).rgb) * 0.5, 1.0);
}
