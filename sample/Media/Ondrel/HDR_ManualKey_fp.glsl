#version 120
// The key value chosen by the application.
uniform float Key;

void main()
{
    gl_FragColor = vec4(vec3(Key), 1.0);
}
