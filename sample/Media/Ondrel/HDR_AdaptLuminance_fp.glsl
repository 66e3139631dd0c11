#version 120
// Moves last frame's adapted luminance towards this frame's measurement,
// exponentially in time, the way an eye adapts.
uniform sampler2D currentLum;
uniform sampler2D lastLum;
uniform float dTime;
uniform float AdaptationScale;
varying vec2 uv;

void main()
{
    float current = texture2D(currentLum, vec2(0.5)).r;
    float last = texture2D(lastLum, vec2(0.5)).r;
    // A fresh target holds nothing meaningful: start from the measurement.
    if (!(last > 0.0) || last > 60000.0)
        last = current;
    float adapted = last + (current - last) * (1.0 - exp(-dTime * AdaptationScale));
    gl_FragColor = vec4(vec3(adapted), 1.0);
}
