#version 120
// A 4 x 4 box over the occlusion, hiding the pattern of the few samples.
uniform sampler2D occlusion;
uniform vec4 texelSize;
varying vec2 uv;

void main()
{
    float sum = 0.0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            sum += texture2D(occlusion, uv + (vec2(float(x), float(y)) - 1.5) * texelSize.xy).r;
    float open = sum / 16.0;
    gl_FragColor = vec4(open, open, open, 1.0);
}
