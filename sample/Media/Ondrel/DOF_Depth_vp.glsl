#version 120
// Passes on the view depth of each vertex (the distance along the view axis).
uniform mat4 worldViewProj;
uniform mat4 worldView;
varying float viewDepth;

void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    viewDepth = -(worldView * gl_Vertex).z;
}
