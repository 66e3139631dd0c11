#version 120
// A key that follows the average luminance: dark scenes get a lower key,
// bright ones a higher one.
uniform sampler2D lumTex;

void main()
{
    float lum = texture2D(lumTex, vec2(0.5)).r;
    float key = 1.03 - 2.0 / (2.0 + log(lum + 1.0) / log(10.0));
    gl_FragColor = vec4(vec3(key), 1.0);
}
