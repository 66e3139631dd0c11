#ifndef PRISMANE_SPLINETRACK_H
#define PRISMANE_SPLINETRACK_H

// A spline track is a named path: an Ogre spline through points, the marks
// taken along it and the flows that move scene nodes along it.

#include "graphics/scene/SplineTrackMark.h"

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreSimpleSpline.h>
#include <OGRE/OgreVector.h>

#include <memory>
#include <vector>

namespace Prismane
{

class CSplineTrackFlow;

class CSplineTrack : public CTorvaneAPIInterface
{
public:
    /// An empty track whose spline computes its tangents as `autoCalculate` says.
    explicit CSplineTrack(bool autoCalculate = true);
    /// Destroys the flows (not their API objects) and releases the track's
    /// API object.
    ~CSplineTrack();

    /// Not copyable: the object owns what it points at.
    CSplineTrack(const CSplineTrack&) = delete;
    CSplineTrack& operator=(const CSplineTrack&) = delete;

    /// Appends a new flow over this track's marks and returns it; the track owns it.
    CSplineTrackFlow* AddFlow(float start, float step, float end, bool loop);
    /// The flow at `index` in the order of adding; null past the end.
    CSplineTrackFlow* GetFlow(unsigned int index) const;
    /// The number of flows.
    unsigned int GetFlowCount() const;
    /// Destroys the flow at `index`; the later flows move down one place.
    /// False when there is no such flow.
    bool RemoveFlow(unsigned int index);
    /// Advances every flow by `milliseconds`, in the order of adding.
    void UpdateFlows(unsigned long milliseconds);

    /// The spline's position at `t` over the whole spline (clamped to 0..1),
    /// which becomes the current position; zero for a spline without points.
    Ogre::Vector3 Interpolate(float t);
    /// The spline's position at `t` within the segment that starts at point
    /// `segment` (the last point for a segment past the end).
    Ogre::Vector3 InterpolateSegment(unsigned int segment, float t);

    /// The spline's position at `t` as Interpolate finds it, recording nothing.
    Ogre::Vector3 SplineAt(float t) const;
    /// The spline's position as InterpolateSegment finds it, recording nothing.
    Ogre::Vector3 SplineAtSegment(unsigned int segment, float t) const;

    /// When set, interpolation also records the previous position and `t`.
    bool useDirection;
    /// The curve through the points.
    Ogre::SimpleSpline spline;
    /// The points in the order they were added, as the API object keeps them.
    std::vector<Ogre::Vector3> points;
    /// The current position before the latest interpolation (with useDirection).
    Ogre::Vector3 lastPosition;
    /// The position of the latest interpolation.
    Ogre::Vector3 currentPosition;
    /// The parameter of the latest interpolation (with useDirection).
    float currentParameter;
    /// The marks along the track in the order of adding; the flows point at it.
    std::vector<SSplineTrackMark> marks;

private:
    // Records `position` as the latest interpolation at `t`.
    Ogre::Vector3 Record(const Ogre::Vector3& position, float t);

    std::vector<std::unique_ptr<CSplineTrackFlow>> flows;
};

}

#endif
