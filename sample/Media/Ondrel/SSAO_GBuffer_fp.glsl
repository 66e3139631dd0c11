#version 120
uniform float far;
varying vec3 viewNormal;
varying float viewDepth;

void main()
{
    gl_FragColor = vec4(normalize(viewNormal), viewDepth / far);
}
