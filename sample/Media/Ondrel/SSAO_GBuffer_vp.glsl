#version 120
// View-space normal and view depth of each vertex.
uniform mat4 worldViewProj;
uniform mat4 worldView;
uniform mat4 normalMatrix;
varying vec3 viewNormal;
varying float viewDepth;

void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    viewNormal = (normalMatrix * vec4(gl_Normal, 0.0)).xyz;
    viewDepth = -(worldView * gl_Vertex).z;
}
