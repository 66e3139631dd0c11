/*
 * Edits a spline track and hands out API objects for its flows. The track holds its control points
 * both in the spline and in a plain list, so adding and clearing change the two together.
 */
#include "Path.h"

#include "PathFlow.h"

#include <new>

namespace TorvaneApi
{

CPath::CPath(Prismane::CSplineTrack* track, const std::string& name) : track(track)
{
    SetName(name);
}

CPath::~CPath() = default;

void CPath::AddPoint(float x, float y, float z)
{
    const Ogre::Vector3 point(x, y, z);
    track->spline.addPoint(point);
    track->points.push_back(point);
}

void CPath::Clear()
{
    track->spline.clear();
    track->points.clear();
}

void CPath::ReleaseMarks()
{
    track->marks.clear();
}

IPathFlow* CPath::AddFlow(float start, float step, float end, bool loop)
{
    Prismane::CSplineTrackFlow* flow = track->AddFlow(start, step, end, loop);
    // Read after the flow was added: with three flows, the newest gets 2.
    const short index = static_cast<short>(track->GetFlowCount() - 1);
    try
    {
        flows.push_back(std::make_unique<CPathFlow>(flow, this, index));
    }
    catch (const std::bad_alloc&)
    {
        // The track keeps its flow, but without an API object.
        flow->SetInterface(nullptr);
        return nullptr;
    }
    flow->SetInterface(flows.back().get());
    return flows.back().get();
}

}
