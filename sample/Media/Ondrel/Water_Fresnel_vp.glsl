#version 120

// Projects the water onto the screen and hands the fragment program the
// direction from the eye, so that it can weigh reflection against
// refraction by how flat the eye looks across the surface.

uniform mat4 worldViewProj;
uniform vec3 eyePosition;

varying vec4 projectionCoord;
varying vec3 incident;
varying vec3 normal;

void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    // Clip space to texture space: both textures were rendered by this
    // very camera, so the water's screen position is its texture position.
    // Render textures keep their top row at v = 0, hence the flipped v.
    mat4 toTexture = mat4(0.5, 0.0, 0.0, 0.0,
                          0.0, -0.5, 0.0, 0.0,
                          0.0, 0.0, 0.5, 0.0,
                          0.5, 0.5, 0.5, 1.0);
    projectionCoord = toTexture * gl_Position;
    // Per fragment: a large plane has too few vertices for the angle.
    incident = gl_Vertex.xyz - eyePosition;
    normal = gl_Normal;
}
