#version 120

// The water surface's fragment program: the wave's normal bumped by a
// drifting ripple; the water's own colour from deep (looking down into it)
// to shallow (looking across it); a reflected sky colour, blurred towards
// the unbumped normal and weighed by a Fresnel term; the water clearer
// where the eye looks down into it.

// How much of the reflection shows, and how far it ignores the ripple (0-1).
uniform float reflectionAmount;
uniform float reflectionBlur;
// How much of the water's own colour shows.
uniform float waterAmount;
// The Fresnel term: bias + (1 - bias) * (1 - cos)^power.
uniform float fresnelPower;
uniform float fresnelBias;
// Brightens the reflected sky as a high dynamic range sky would.
uniform float hdrMultiplier;
uniform vec4 deepColor;
uniform vec4 shallowColor;
uniform vec4 reflectionColor;
// How see-through the water is where the eye looks straight down.
uniform float transparency;

varying vec3 normal;
varying vec3 incident;
varying vec2 rippleCoord;
varying float rippleScale;

void main()
{
    vec3 waveNormal = normalize(normal);
    vec2 ripple = vec2(sin(rippleCoord.x * 6.2832 + cos(rippleCoord.y * 3.1416)),
                       cos(rippleCoord.y * 6.2832 + sin(rippleCoord.x * 3.1416)));
    vec3 bumped = normalize(waveNormal + vec3(ripple.x, 0.0, ripple.y) * rippleScale);
    vec3 toEye = -normalize(incident);

    float facing = clamp(dot(toEye, bumped), 0.0, 1.0);
    float fresnel = clamp(fresnelBias + (1.0 - fresnelBias) * pow(1.0 - facing, fresnelPower), 0.0, 1.0);

    vec3 water = mix(deepColor.rgb, shallowColor.rgb, 1.0 - facing) * waterAmount;
    vec3 mirrored = normalize(mix(bumped, waveNormal, clamp(reflectionBlur, 0.0, 1.0)));
    // The sky is brighter overhead than at the horizon.
    vec3 sky = reflectionColor.rgb * (0.6 + 0.4 * clamp(reflect(-toEye, mirrored).y, 0.0, 1.0));
    vec3 reflection = sky * hdrMultiplier * reflectionAmount * fresnel;

    float alpha = clamp(1.0 - transparency * (1.0 - fresnel), 0.0, 1.0);
    gl_FragColor = vec4(water + reflection, alpha);
}
