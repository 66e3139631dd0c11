#version 120
// How blurred this pixel is: 0 at the focal depth, rising to 1 at the near
// depth in front and at the far depth behind, never above the cutoff.
uniform vec4 dofParams; // near, focal, far, cutoff
varying float viewDepth;

void main()
{
    float blur;
    if (viewDepth < dofParams.y)
        blur = (dofParams.y - viewDepth) / max(dofParams.y - dofParams.x, 0.0001);
    else
        blur = (viewDepth - dofParams.y) / max(dofParams.z - dofParams.y, 0.0001);
    blur = clamp(blur, 0.0, dofParams.w);
    gl_FragColor = vec4(blur, blur, blur, 1.0);
}
