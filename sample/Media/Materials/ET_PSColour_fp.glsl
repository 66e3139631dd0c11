#version 120
uniform sampler2D colourMap;
uniform sampler2D lightMap;
void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    gl_FragColor = texture2D(colourMap, uv) * texture2D(lightMap, uv);
}
