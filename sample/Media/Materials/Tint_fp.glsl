#version 120

// The tint the day and night sets as "FresnelColour": added to the colour
// the fixed pipeline lit, or, with GLOW_ONLY, the whole colour of an
// additive glow pass.

uniform vec4 FresnelColour;
#ifndef GLOW_ONLY
uniform float tintStrength;
#endif

void main()
{
#ifdef GLOW_ONLY
    gl_FragColor = vec4(FresnelColour.rgb, 1.0);
#else
    gl_FragColor = vec4(gl_Color.rgb + FresnelColour.rgb * tintStrength, gl_Color.a);
#endif
}
