#version 120
// Darkens the scene where it is occluded.
uniform sampler2D scene;
uniform sampler2D occlusion;
varying vec2 uv;

void main()
{
    vec4 colour = texture2D(scene, uv);
    gl_FragColor = vec4(colour.rgb * texture2D(occlusion, uv).r, colour.a);
}
