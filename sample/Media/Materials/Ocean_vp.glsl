#version 120

// The water surface's vertex program: raises the flat mesh into two crossing
// waves that travel with the time, and hands the fragment program the
// surface's normal, the direction from the eye and the coordinates of the
// ripple it bumps into that normal.

uniform mat4 worldViewProj;
uniform vec3 eyePosition;
// Seconds, wrapping at 100.
uniform float time;
// How strongly the ripple tilts the normal.
uniform float BumpScale;
// How fast the ripple drifts, in texture units a second, along u and v.
uniform vec2 bumpSpeed;
// The waves' spatial frequency (radians a metre) and their height (metres).
uniform float waveFreq;
uniform float waveAmp;

varying vec3 normal;
varying vec3 incident;
varying vec2 rippleCoord;
varying float rippleScale;

void main()
{
    vec4 place = gl_Vertex;
    float phaseX = waveFreq * place.x * 6.2832 + time;
    float phaseZ = waveFreq * place.z * 6.2832 + time * 0.7;
    place.y += waveAmp * (sin(phaseX) + cos(phaseZ)) * 0.5;
    // The slope of that height along x and z tilts the normal.
    float slopeX = waveAmp * 0.5 * waveFreq * 6.2832 * cos(phaseX);
    float slopeZ = -waveAmp * 0.5 * waveFreq * 6.2832 * sin(phaseZ);
    normal = normalize(vec3(-slopeX, 1.0, -slopeZ));

    gl_Position = worldViewProj * place;
    incident = place.xyz - eyePosition;
    rippleCoord = gl_MultiTexCoord0.xy * 8.0 + time * bumpSpeed;
    rippleScale = BumpScale;
}
