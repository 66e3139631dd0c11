#version 120
// How open each point is: samples in the hemisphere over its surface that
// lie behind something nearby count as occluded.
uniform sampler2D geom;
uniform mat4 ptMat; // view space to texture coordinates
uniform float far;
varying vec2 uv;
varying vec3 ray;

const int SAMPLES = 12;
const vec3 KERNEL[12] = vec3[12](
    vec3(0.53, 0.41, 0.33), vec3(-0.62, 0.18, 0.52), vec3(0.21, -0.71, 0.44),
    vec3(-0.35, -0.48, 0.29), vec3(0.78, -0.12, 0.22), vec3(-0.15, 0.83, 0.31),
    vec3(0.12, 0.25, 0.91), vec3(-0.44, 0.05, 0.12), vec3(0.31, 0.52, 0.61),
    vec3(-0.66, -0.59, 0.38), vec3(0.48, -0.37, 0.75), vec3(-0.09, -0.21, 0.24));

void main()
{
    vec4 centre = texture2D(geom, uv);
    if (centre.w >= 0.999)
    {
        gl_FragColor = vec4(1.0);
        return;
    }
    vec3 position = ray * centre.w;
    vec3 normal = normalize(centre.xyz);
    // The radius grows with distance, so the effect looks alike at any scale.
    float radius = 0.1 * -position.z;
    vec3 origin = position + normal * radius * 0.05;
    float occluded = 0.0;
    for (int i = 0; i < SAMPLES; ++i)
    {
        vec3 offset = KERNEL[i];
        if (dot(offset, normal) < 0.0)
            offset = -offset;
        vec3 probe = origin + offset * radius;
        vec4 clip = ptMat * vec4(probe, 1.0);
        float sceneDepth = texture2D(geom, clip.xy / clip.w).w * far;
        float behind = -probe.z - sceneDepth;
        if (behind > 0.01 * radius && behind < 2.0 * radius)
            occluded += 1.0;
    }
    float open = 1.0 - occluded / float(SAMPLES);
    gl_FragColor = vec4(open, open, open, 1.0);
}
