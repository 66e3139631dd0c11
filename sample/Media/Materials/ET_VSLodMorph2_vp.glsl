#version 120
// A patch's second stream holds, per vertex, how far its height lies from
// the next coarser level's surface; at morph factor 1 the vertex sits on
// that surface, so a level switch does not pop.
attribute vec4 blendWeights;
uniform float morphFactor;
uniform mat4 worldViewProj;
void main()
{
    vec4 iPos = gl_Vertex;
    iPos.y += blendWeights.x * morphFactor;
    gl_Position = worldViewProj * iPos;
    // The first coordinates span the whole terrain: the colour and light
    // maps both cover it once.
    gl_TexCoord[0] = vec4(gl_MultiTexCoord0.xy, 0.0, 1.0);
}
