#include "objects/Path.h"

#include "objects/PathFlow.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>

#include <new>

namespace TorvaneApi
{

CPath::CPath(Prismane::CSplineTrack* theTrack, const std::string& name) : track(theTrack)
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

IPathFlow* CPath::GetFlow(int index)
{
    for (const std::unique_ptr<CPathFlow>& flow : flows)
        if (flow->GetIndex() == index)
            return flow.get();
    Core::ThrowApiError(Core::CCoreException::E_ITEM_NOT_FOUND, "Flow cannot be found", "TorvaneApi::CPath::GetFlow",
                        ".\\Path.cpp", __LINE__);
}

IPathFlow* CPath::AddFlow(float start, float step, float end, bool loop)
{
    Prismane::CSplineTrackFlow* flow = track->AddFlow(start, step, end, loop);
    const short index = static_cast<short>(track->GetFlowCount() - 1);
    try
    {
        flows.push_back(std::make_unique<CPathFlow>(flow, this, index));
    }
    catch (const std::bad_alloc&)
    {
        flow->SetInterface(nullptr);
        return nullptr;
    }
    flow->SetInterface(flows.back().get());
    return flows.back().get();
}

}
