#version 120
// The world map: the whole map picture, darkened where the fog of war still
// lies (the fog's red channel, the fourth byte of a cell, is 1 where the
// player has been).
uniform sampler2D picture;
uniform sampler2D fog;
varying vec2 uv;

void main()
{
    vec3 colour = texture2D(picture, uv).rgb;
    float seen = texture2D(fog, uv).r;
    gl_FragColor = vec4(colour * mix(0.25, 1.0, seen), 1.0);
}
