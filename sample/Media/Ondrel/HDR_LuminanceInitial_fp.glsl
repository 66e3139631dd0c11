#version 120
// First luminance step into the 64 x 64 target: the mean of the logarithm of
// the luminance over a 3 x 3 neighbourhood (a log average is not dominated
// by a few very bright pixels).
uniform sampler2D tex;
varying vec2 uv;

const vec3 lumWeights = vec3(0.27, 0.67, 0.06);
const float step = 1.0 / 192.0;

void main()
{
    float logSum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
        {
            vec3 colour = texture2D(tex, uv + vec2(float(x), float(y)) * step).rgb;
            logSum += log(dot(colour, lumWeights) + 0.0001);
        }
    gl_FragColor = vec4(vec3(logSum / 9.0), 1.0);
}
