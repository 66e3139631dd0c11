#version 120
// A lens's barrel distortion: the picture bulges from the centre, which
// stays in place, while the corners stay at the corners (the radius is
// scaled by what the corners would move).
uniform sampler2D scene;
uniform float strength; // 0 keeps the picture as it is
varying vec2 uv;

void main()
{
    vec2 fromCentre = uv - vec2(0.5);
    float radius2 = dot(fromCentre, fromCentre);
    // A corner lies at radius2 = 0.5: it samples itself.
    float scale = (1.0 + strength * radius2) / (1.0 + 0.5 * strength);
    gl_FragColor = vec4(texture2D(scene, vec2(0.5) + fromCentre * scale).rgb, 1.0);
}
