#ifndef PRISMANE_DOFLENS_H
#define PRISMANE_DOFLENS_H

namespace Prismane
{

// A thin-lens camera model: from focus distance, focal length, f-stop and
// circle of confusion it gives the depths at which the picture starts to
// blur in front of and behind the plane in focus. Field of view and focal
// length are two views of one setting, tied together by the frame size.

class CDOFLens
{
public:
    /// A lens for the given vertical field of view (radians), f-stop, frame
    /// size and circle of confusion; the focus distance starts at 0.
    CDOFLens(float theFieldOfView, float theFStop, float theFrameSize, float theCircleOfConfusion);

    /// Sets field of view, f-stop, frame size and circle of confusion at
    /// once and derives the focal length from them.
    void Init(float fieldOfView, float fStop, float frameSize, float circleOfConfusion);

    /// Sets the frame size; the field of view follows from the focal length.
    void SetFrameSize(float size);
    /// Sets the focus distance (never below 0).
    void SetFocusDistance(float distance);
    /// Sets the focal length (never below 0.3); the field of view follows.
    void SetFocalLength(float length);
    /// Sets the field of view in radians (at most 2.8); the focal length follows.
    void SetFieldOfView(float radians);
    /// Sets the f-stop (never below 0).
    void SetFStop(float fStop);

    /// Gives the near, focal and far depths of the current setting; far is
    /// infinite when the focus lies at or beyond the hyperfocal distance.
    void ComputeDepths(float& nearDepth, float& focalDepth, float& farDepth);

    /// The lens settings, as last set or derived.
    float GetFrameSize() const { return frameSize; }
    float GetCircleOfConfusion() const { return circleOfConfusion; }
    float GetFocusDistance() const { return focusDistance; }
    float GetFocalLength() const { return focalLength; }
    float GetFStop() const { return fStop; }
    float GetFieldOfView() const { return fieldOfView; }
    /// The hyperfocal distance of the last ComputeDepths.
    float GetHyperfocalDistance() const { return hyperfocalDistance; }

private:
    void DeriveFocalLength();
    void DeriveFieldOfView();

    float frameSize;
    float circleOfConfusion;
    float focusDistance;
    float focalLength;
    float fStop;
    float hyperfocalDistance;
    float fieldOfView;
};

}

#endif
