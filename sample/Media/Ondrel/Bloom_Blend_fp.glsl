#version 120
// The scene with its blurred glow added.
uniform sampler2D scene;
uniform sampler2D glow;
uniform float strength; // how much of the glow is added
varying vec2 uv;

void main()
{
    vec3 colour = texture2D(scene, uv).rgb + strength * texture2D(glow, uv).rgb;
    gl_FragColor = vec4(min(colour, vec3(1.0)), 1.0);
}
