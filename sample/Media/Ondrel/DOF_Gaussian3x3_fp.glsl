#version 120
// A 3 x 3 Gaussian over the scene, one texel of the (quarter-size) target apart.
uniform sampler2D source;
uniform vec4 pixelSize; // 1/width, 1/height of the target
varying vec2 uv;

void main()
{
    vec4 sum = vec4(0.0);
    for (int y = -1; y <= 1; ++y)
    {
        for (int x = -1; x <= 1; ++x)
        {
            float weight = (x == 0 ? 2.0 : 1.0) * (y == 0 ? 2.0 : 1.0);
            sum += weight * texture2D(source, uv + vec2(float(x), float(y)) * pixelSize.xy);
        }
    }
    gl_FragColor = sum / 16.0;
}
