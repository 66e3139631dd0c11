/*
 * Owns a spline and the flows that move along it. UpdateFlows hands the track to each flow, which
 * can call back for a position; Interpolate and InterpolateSegment compute it through the const
 * lookups, then store it with Record. That recorded state belongs to the track, so flows sharing
 * it overwrite each other's latest position.
 */
#include "graphics/scene/SplineTrack.h"

#include "graphics/scene/SplineTrackFlow.h"

#include <algorithm>

namespace Prismane
{

CSplineTrack::CSplineTrack(bool autoCalculate)
    : useDirection(false),
      lastPosition(Ogre::Vector3::ZERO),
      currentPosition(Ogre::Vector3::ZERO),
      currentParameter(0.0f)
{
    spline.setAutoCalculate(autoCalculate);
}

CSplineTrack::~CSplineTrack()
{
    flows.clear();
    ReleaseTorvaneAPIInterface();
}

CSplineTrackFlow* CSplineTrack::AddFlow(float start, float step, float end, bool loop)
{
    flows.emplace_back(new CSplineTrackFlow(start, step, end, loop));
    // The flow points at the vector itself, not its elements, so marks added later are visible to
    // it.
    flows.back()->marks = &marks;
    return flows.back().get();
}

CSplineTrackFlow* CSplineTrack::GetFlow(unsigned int index) const
{
    return index < flows.size() ? flows[index].get() : nullptr;
}

unsigned int CSplineTrack::GetFlowCount() const
{
    return static_cast<unsigned int>(flows.size());
}

bool CSplineTrack::RemoveFlow(unsigned int index)
{
    if (index >= flows.size())
        return false;
    // Flows are held by pointer, so the later ones change index but not address.
    flows.erase(flows.begin() + index);
    return true;
}

void CSplineTrack::UpdateFlows(unsigned long milliseconds)
{
    for (const std::unique_ptr<CSplineTrackFlow>& flow : flows)
        flow->Update(milliseconds, *this);
}

Ogre::Vector3 CSplineTrack::Interpolate(float t)
{
    return Record(SplineAt(t), t);
}

Ogre::Vector3 CSplineTrack::InterpolateSegment(unsigned int segment, float t)
{
    return Record(SplineAtSegment(segment, t), t);
}

Ogre::Vector3 CSplineTrack::SplineAt(float t) const
{
    // Ogre reads past its points for a parameter outside 0..1 or an empty
    // spline.
    if (spline.getNumPoints() == 0)
        return Ogre::Vector3::ZERO;
    // For example, 1.5 is read as 1 and -0.2 as 0.
    return spline.interpolate(std::min(std::max(t, 0.0f), 1.0f));
}

Ogre::Vector3 CSplineTrack::SplineAtSegment(unsigned int segment, float t) const
{
    const unsigned int count = spline.getNumPoints();
    // Must come before count - 1, which would wrap around for zero points. With 4 points, segment
    // 9 becomes index 3.
    if (count == 0)
        return Ogre::Vector3::ZERO;
    // Ogre answers the point itself for the last index, and reads past its
    // points beyond it.
    return spline.interpolate(std::min(segment, count - 1), t);
}

Ogre::Vector3 CSplineTrack::Record(const Ogre::Vector3& position, float t)
{
    if (useDirection)
    {
        // Saved before currentPosition is overwritten below. The parameter is stored as passed, so
        // Interpolate(1.5) records 1.5 though the position is taken at 1.
        lastPosition = currentPosition;
        currentParameter = t;
    }
    currentPosition = position;
    return currentPosition;
}

}
