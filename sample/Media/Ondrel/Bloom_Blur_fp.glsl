#version 120
// One direction of a 9-tap Gaussian; step is one texel along that direction.
uniform sampler2D source;
uniform vec4 texelStep; // texel offset of one tap (x, y)
varying vec2 uv;

void main()
{
    vec3 sum = 0.2270270 * texture2D(source, uv).rgb;
    sum += 0.1945946 * (texture2D(source, uv + texelStep.xy).rgb + texture2D(source, uv - texelStep.xy).rgb);
    sum += 0.1216216 * (texture2D(source, uv + 2.0 * texelStep.xy).rgb + texture2D(source, uv - 2.0 * texelStep.xy).rgb);
    sum += 0.0540541 * (texture2D(source, uv + 3.0 * texelStep.xy).rgb + texture2D(source, uv - 3.0 * texelStep.xy).rgb);
    sum += 0.0162162 * (texture2D(source, uv + 4.0 * texelStep.xy).rgb + texture2D(source, uv - 4.0 * texelStep.xy).rgb);
    gl_FragColor = vec4(sum, 1.0);
}
