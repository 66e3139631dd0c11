#version 120
// The full-screen quad; ray runs from the eye to this corner of the far
// plane (farCorner is the top right one, in view space), so that a pixel's
// view position is its ray times its depth over the far clip distance.
uniform mat4 worldViewProj;
uniform vec3 farCorner;
varying vec2 uv;
varying vec3 ray;

void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    uv = gl_MultiTexCoord0.xy;
    ray = farCorner * vec3(sign(gl_Vertex.xy), 1.0);
}
