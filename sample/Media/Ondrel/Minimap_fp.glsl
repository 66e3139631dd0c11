#version 120
// The minimap: the part of the map picture around the player, darkened where
// the fog of war still lies. texturePositionX and texturePositionY are the
// player's place on the picture (0 to 1) divided by zoomFactor, the part of
// the picture the panel spans. The fog texture is R8G8B8A8, red in
// the highest byte of a little-endian word: the fourth byte of a cell, which
// the game's brush writes, is red, 1 where the player has been.
uniform sampler2D picture;
uniform sampler2D fog;
uniform float texturePositionX;
uniform float texturePositionY;
uniform float zoomFactor;
varying vec2 uv;

void main()
{
    vec2 centre = vec2(texturePositionX, texturePositionY) * zoomFactor;
    vec2 place = centre + (uv - vec2(0.5)) * zoomFactor;
    vec3 colour = texture2D(picture, place).rgb;
    float seen = texture2D(fog, place).r;
    bool inside = all(greaterThanEqual(place, vec2(0.0))) && all(lessThanEqual(place, vec2(1.0)));
    gl_FragColor = vec4(inside ? colour * mix(0.25, 1.0, seen) : vec3(0.0), 0.9);
}
