#version 120
// Blends the sharp scene with its blurred copy by the depth texture's blur
// amount; the sharp side is softened a little too, so that the step to the
// coarse blurred copy does not show.
uniform sampler2D scene;
uniform sampler2D depth;
uniform sampler2D blur;
uniform vec4 pixelSizeScene; // 1/width, 1/height of the scene
varying vec2 uv;

void main()
{
    float amount = texture2D(depth, uv).r;
    vec2 offset = pixelSizeScene.xy * amount * 1.5;
    vec4 soft = (2.0 * texture2D(scene, uv)
                 + texture2D(scene, uv + offset) + texture2D(scene, uv - offset)
                 + texture2D(scene, uv + vec2(offset.x, -offset.y))
                 + texture2D(scene, uv + vec2(-offset.x, offset.y))) / 6.0;
    gl_FragColor = mix(soft, texture2D(blur, uv), amount);
}
