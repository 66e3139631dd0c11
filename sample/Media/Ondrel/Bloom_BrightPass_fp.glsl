#version 120
// What of the scene is brighter than the threshold, averaged over the four
// texels a quarter-size pixel covers.
uniform sampler2D scene;
uniform vec4 pixelSize;  // 1/width, 1/height of the scene
uniform float threshold; // luminance below which nothing glows
varying vec2 uv;

void main()
{
    vec2 halfTexel = 0.5 * pixelSize.xy;
    vec3 colour = 0.25 * (texture2D(scene, uv + vec2(-halfTexel.x, -halfTexel.y)).rgb +
                          texture2D(scene, uv + vec2(halfTexel.x, -halfTexel.y)).rgb +
                          texture2D(scene, uv + vec2(-halfTexel.x, halfTexel.y)).rgb +
                          texture2D(scene, uv + vec2(halfTexel.x, halfTexel.y)).rgb);
    float luminance = dot(colour, vec3(0.299, 0.587, 0.114));
    // Scaled so that the brightest parts still glow fully after the threshold.
    float glow = max(luminance - threshold, 0.0) / max(1.0 - threshold, 0.001);
    gl_FragColor = vec4(colour * glow, 1.0);
}
