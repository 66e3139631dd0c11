#version 120
// Full-screen quad of the HDR passes: positions through the (identity)
// transform, the quad's texture coordinates passed on.
uniform mat4 worldViewProj;
varying vec2 uv;

void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    uv = gl_MultiTexCoord0.xy;
}
