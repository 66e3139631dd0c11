#version 120
// Thirteen weighted taps; the engine writes offsets and weights per pass
// (glare diamond, horizontal or vertical streak).
uniform sampler2D tex;
uniform vec4 GaussStuff[13];
varying vec2 uv;

void main()
{
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 13; ++i)
        sum += texture2D(tex, uv + GaussStuff[i].xy) * GaussStuff[i].z;
    gl_FragColor = vec4(sum.rgb, 1.0);
}
