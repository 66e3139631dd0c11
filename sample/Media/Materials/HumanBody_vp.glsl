#version 120

// The human body's vertex program. Ogre skins the mesh in software (this
// program does not ask for the bone matrices), so the vertex arrives posed,
// in the entity's own space. The first texture coordinate holds the body
// part, which the fragment program turns into the part's colour.

uniform mat4 worldViewProj;
// The pass's light in the entity's space: w is 0 for a directional light.
uniform vec4 lightPosition;

varying vec3 normal;
varying vec3 toLight;
varying float part;

void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    normal = gl_Normal;
    toLight = lightPosition.xyz - gl_Vertex.xyz * lightPosition.w;
    part = gl_MultiTexCoord0.x;
}
