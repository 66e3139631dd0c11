#ifndef TESTS_SUPPORT_GRAPHICS_SPLINETRACKCURVE_H
#define TESTS_SUPPORT_GRAPHICS_SPLINETRACKCURVE_H

// The curve the spline-track tests drive their tracks along, and the step
// clock that all flows share, for the pure tests and those in a scene alike.

#include "graphics/scene/SplineTrack.h"
#include "graphics/scene/SplineTrackFlow.h"

#include <OGRE/OgreSimpleSpline.h>
#include <OGRE/OgreVector.h>

#include <vector>

namespace SplineTrackCurve
{

inline const std::vector<Ogre::Vector3> curvePoints = {
    {0, 0, 0}, {10, 5, 0}, {20, -5, 10}, {30, 0, 0}};

inline Ogre::SimpleSpline ReferenceSpline()
{
    Ogre::SimpleSpline spline;
    for (const Ogre::Vector3& point : curvePoints)
        spline.addPoint(point);
    return spline;
}

inline void AddCurvePoints(Prismane::CSplineTrack& track)
{
    for (const Ogre::Vector3& point : curvePoints)
    {
        track.spline.addPoint(point);
        track.points.push_back(point);
    }
}

// All flows share one step clock, so a flow's first update depends on what
// earlier flows did to it. Two short updates of a throwaway flow end with a
// move, after which a flow with update time 0 moves on its next update.
inline void SettleStepClock()
{
    Prismane::CSplineTrack track;
    Prismane::CSplineTrackFlow* const flow = track.AddFlow(0.0f, 0.0f, 1.0f, false);
    flow->Update(1, track);
    flow->Update(1, track);
}

}

#endif
