#ifndef PRISMANE_SPLINETRACKFLOW_H
#define PRISMANE_SPLINETRACKFLOW_H

// A flow walks a spline track's parameter from a start to an end at a fixed
// rate and places a scene node at the matching position on the track.

#include "graphics/scene/SceneNodeWatch.h"
#include "graphics/scene/SplineTrackMark.h"

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class SceneNode;
}

namespace Prismane
{

class CSplineTrack;

class CSplineTrackFlow : public CTorvaneAPIInterface
{
public:
    /// A running flow at `start`, moving by `step` spline parameter per second
    /// towards `end` (or back towards `start` for a negative step).
    CSplineTrackFlow(float theStart, float theStep, float theEnd, bool theLoop);
    /// The flow's API object is left alone: it outlives the flow by design.
    ~CSplineTrackFlow() = default;

    /// Not copyable: its track and API object know a flow by its address.
    CSplineTrackFlow(const CSplineTrackFlow&) = delete;
    CSplineTrackFlow& operator=(const CSplineTrackFlow&) = delete;

    /// Advances the flow by `milliseconds` on `track`: wraps or finishes it at
    /// the end of its range, else moves it when its update time has passed on
    /// the clock all flows share.
    void Update(unsigned long milliseconds, CSplineTrack& track);
    /// The unit vector from the last to the current position (zero when they
    /// are equal).
    Ogre::Vector3 GetDirection() const;

    /// The scene node moved along the track (not owned); null for none, and
    /// null again once the node is destroyed, so no step touches it.
    CWatchedSceneNode target;
    /// The lowest spline parameter.
    float start;
    /// Spline parameter per second; its sign gives the direction.
    float step;
    /// The highest spline parameter.
    float end;
    /// The spline parameter of the next move.
    float current;
    /// Restart at the far end instead of finishing.
    bool loop;
    /// Minimum milliseconds between two moves.
    float updateTime;
    /// Acceleration settings kept for the API object; the movement ignores them.
    float accelerationSteps;
    float decelerationSteps;
    float accelerationDistance;
    float decelerationDistance;
    float accelerationPerStep;
    float decelerationPerStep;
    /// The marks of the track the flow belongs to (not owned).
    std::vector<SSplineTrackMark>* marks;
    /// Set once the flow passed its end without loop; it no longer moves.
    bool finished;
    /// Interpolate within the current segment instead of the whole spline.
    bool segmented;
    /// The segments a segmented flow walks, lap after lap.
    std::int16_t startSegment;
    std::int16_t endSegment;
    std::int16_t currentSegment;
    /// Record the direction's length in stepLength at every turning move.
    bool useStepLength;
    /// The length of the latest direction vector.
    float stepLength;
    /// A paused flow does not move.
    bool paused;
    /// Turn the target along the motion.
    bool useDirection;
    /// The position before the latest move (with useDirection).
    Ogre::Vector3 lastPosition;
    /// The position of the latest move.
    Ogre::Vector3 currentPosition;

private:
    bool IsOutOfRange() const;
    void WrapOrFinish();
    void Move(unsigned long milliseconds, CSplineTrack& track);
    void TurnTarget();
};

}

#endif
