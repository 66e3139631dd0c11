/*
 * Keeps the settings of a camera lens and computes from them the depths between which the picture
 * counts as sharp. Field of view and focal length are always linked through the frame size:
 * changing one recomputes the other, and a new frame size recomputes the field of view. The depths
 * are not cached, so ComputeDepths has to be called again after a change.
 */
#include "graphics/effects/DOFLens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Prismane
{

namespace
{
const float MIN_FOCAL_LENGTH = 0.3f;
const float MAX_FIELD_OF_VIEW = 2.8f;
}

CDOFLens::CDOFLens(float theFieldOfView, float theFStop, float theFrameSize, float theCircleOfConfusion)
    : frameSize(3.5f),
      circleOfConfusion(0.003f),
      focusDistance(0.0f),
      focalLength(0.0f),
      fStop(1.5f),
      hyperfocalDistance(0.0f),
      fieldOfView(theFieldOfView)
{
    Init(theFieldOfView, theFStop, theFrameSize, theCircleOfConfusion);
}

// The values are stored as given; the limits belong to the single setters. The focus distance is
// left as it was.
void CDOFLens::Init(float newFieldOfView, float newFStop, float newFrameSize, float newCircleOfConfusion)
{
    fieldOfView = newFieldOfView;
    fStop = newFStop;
    frameSize = newFrameSize;
    circleOfConfusion = newCircleOfConfusion;
    DeriveFocalLength();
}

void CDOFLens::SetFrameSize(float size)
{
    frameSize = size;
    DeriveFieldOfView();
}

void CDOFLens::SetFocusDistance(float distance)
{
    focusDistance = std::max(distance, 0.0f);
}

void CDOFLens::SetFocalLength(float length)
{
    // The lower limit keeps the divisor in DeriveFieldOfView away from zero.
    focalLength = std::max(length, MIN_FOCAL_LENGTH);
    DeriveFieldOfView();
}

void CDOFLens::SetFieldOfView(float radians)
{
    // The tangent of half the angle grows without bound toward pi. At 2.8 and a frame size of 3.5
    // the focal length is about 0.302, just above the minimum SetFocalLength allows.
    fieldOfView = std::min(radians, MAX_FIELD_OF_VIEW);
    DeriveFocalLength();
}

void CDOFLens::SetFStop(float newFStop)
{
    fStop = std::max(newFStop, 0.0f);
}

void CDOFLens::ComputeDepths(float& nearDepth, float& focalDepth, float& farDepth)
{
    const float f = focalLength;
    const float d = focusDistance;
    const float n = fStop;
    focalDepth = d;
    // With focal length 1.75, f-stop 1.5 and circle of confusion 0.003 this is 1.75 + 3.0625 /
    // 0.0045, about 682.3.
    hyperfocalDistance = f + f * f / (n * circleOfConfusion);
    if (std::isinf(hyperfocalDistance))
    {
        // A pinhole (f-stop 0): the formulas below turn into inf/inf, so take
        // their limits, where both sides of the focus meet at d.
        nearDepth = std::min(d - d * n, 0.0f);
        farDepth = d * (1.0f + n);
        return;
    }
    const float k = (hyperfocalDistance - f) * d;
    const float nearSharp = k / (hyperfocalDistance + d - 2.0f * f);
    nearDepth = std::min(nearSharp - nearSharp * n, 0.0f);
    // The test also keeps the divisor positive. Continuing the example with focus at 10, k is
    // about 6805.6, the quotient about 10.12 and the far depth about 25.3.
    farDepth = hyperfocalDistance > d ? (k / (hyperfocalDistance - d)) * (1.0f + n)
                                      : std::numeric_limits<float>::infinity();
}

void CDOFLens::DeriveFocalLength()
{
    // A frame size of 3.5 and a field of view of pi/2 give 3.5 / 1 * 0.5 = 1.75; DeriveFieldOfView
    // inverts this.
    focalLength = frameSize / std::tan(fieldOfView / 2.0f) * 0.5f;
}

void CDOFLens::DeriveFieldOfView()
{
    fieldOfView = 2.0f * std::atan(frameSize / (2.0f * focalLength));
}

}
