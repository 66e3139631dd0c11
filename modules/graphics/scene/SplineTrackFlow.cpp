#include "graphics/scene/SplineTrackFlow.h"

#include "graphics/scene/SplineTrack.h"

#include <OGRE/OgreSceneNode.h>

namespace Prismane
{

namespace
{

// One step clock for every flow of the process: flows move only when more
// than their update time has gone by on it since any flow last moved.
struct SStepClock
{
    bool started = false;
    // Milliseconds counted by the flow updates; reset when a flow leaves its
    // range.
    std::uint32_t runningTotal = 0;
    // The running total at the latest move of any flow.
    std::uint32_t lastMoveTotal = 0;
};

SStepClock stepClock;

}

CSplineTrackFlow::CSplineTrackFlow(float theStart, float theStep, float theEnd, bool theLoop)
    : start(theStart),
      step(theStep),
      end(theEnd),
      current(theStart),
      loop(theLoop),
      updateTime(0.0f),
      accelerationSteps(1.0f),
      decelerationSteps(1.0f),
      accelerationDistance(0.1f),
      decelerationDistance(0.1f),
      accelerationPerStep(0.0f),
      decelerationPerStep(0.0f),
      marks(nullptr),
      finished(false),
      segmented(false),
      startSegment(0),
      endSegment(1),
      currentSegment(0),
      useStepLength(false),
      stepLength(0.0f),
      paused(false),
      useDirection(false),
      lastPosition(Ogre::Vector3::ZERO),
      currentPosition(Ogre::Vector3::ZERO)
{
}

void CSplineTrackFlow::Update(unsigned long milliseconds, CSplineTrack& track)
{
    if (finished || paused)
        return;
    const std::uint32_t elapsed = static_cast<std::uint32_t>(milliseconds);
    if (!stepClock.started)
    {
        stepClock.started = true;
        stepClock.runningTotal = elapsed;
    }
    if (IsOutOfRange())
    {
        WrapOrFinish();
        stepClock.runningTotal = 0;
        return;
    }
    // Unsigned on purpose: after a reset of the running total the difference
    // wraps to a large value, so the next flow moves at once.
    const std::uint32_t sinceLastMove = stepClock.runningTotal - stepClock.lastMoveTotal;
    if (updateTime < static_cast<float>(sinceLastMove))
        Move(milliseconds, track);
    stepClock.runningTotal += elapsed;
}

Ogre::Vector3 CSplineTrackFlow::GetDirection() const
{
    // normalisedCopy leaves a zero vector as it is.
    return (currentPosition - lastPosition).normalisedCopy();
}

bool CSplineTrackFlow::IsOutOfRange() const
{
    return (step > 0.0f && current > end) || (step < 0.0f && current < start);
}

void CSplineTrackFlow::WrapOrFinish()
{
    if (!loop)
    {
        finished = true;
        return;
    }
    current = step > 0.0f ? start : end;
    if (segmented)
        currentSegment = currentSegment > endSegment ? startSegment : static_cast<std::int16_t>(currentSegment + 1);
}

void CSplineTrackFlow::Move(unsigned long milliseconds, CSplineTrack& track)
{
    // A segment below zero (set through the API) counts as the first one.
    const unsigned int segment = currentSegment > 0 ? static_cast<unsigned int>(currentSegment) : 0u;
    currentPosition = segmented ? track.InterpolateSegment(segment, current) : track.Interpolate(current);
    if (target)
    {
        target->setPosition(currentPosition);
        if (useDirection)
            TurnTarget();
    }
    if (useDirection)
        lastPosition = currentPosition;
    stepClock.lastMoveTotal = stepClock.runningTotal;
    current += step * static_cast<float>(milliseconds) / 1000.0f;
}

void CSplineTrackFlow::TurnTarget()
{
    const Ogre::Vector3 direction = GetDirection();
    if (useStepLength)
        stepLength = direction.length();
    target->setOrientation(Ogre::Quaternion::IDENTITY);
    target->setDirection(direction, Ogre::Node::TS_LOCAL, Ogre::Vector3::NEGATIVE_UNIT_Z);
}

}
