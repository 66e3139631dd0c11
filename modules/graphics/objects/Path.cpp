/*
 * Wraps one spline track: calls from the API are checked here, passed on to the track, and the
 * Ogre vectors that come back are converted. Control points are kept twice, in the Ogre spline
 * that is sampled and in the track's own list that index lookups read, so methods that change
 * points must change both. Sampling needs two points first. Marks are plain records in the track,
 * while each added flow also gets a wrapper owned by this object and linked back from the flow.
 */
#include "graphics/objects/Path.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/PathFlow.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/PropertyTable.h>
#include <Core/ValueGuard.h>

#include <algorithm>

namespace TorvaneApi
{

namespace
{

using Prismane::FromOgre;

std::string PathFunction(const char* operation) { return std::string("TorvaneApi::CPath::") + operation; }

/// A parameter of the spline: finite.
float Parameter(float t, const char* operation)
{
    return Core::ValueGuard::CheckFinite(t, [operation] { return PathFunction(operation); });
}

}

CPath::CPath(Prismane::CSplineTrack* theTrack, const std::string& name) : track(theTrack)
{
    SetName(name);
}

// Defaulted here and not in the header, where CPathFlow is just a forward declaration: destroying
// the unique_ptr elements of flows needs the complete type.
CPath::~CPath() = default;

const Core::CPropertyTable* CPath::GetClassPropertyTable() const
{
    // Built on the first call and shared by all paths; being static, it outlives the returned
    // pointer's users.
    static const Core::CPropertyTable classTable =
        Core::CPropertyTableBuilder<CPath>("TorvaneApi::CPath", Core::kGraphicsApiSource).Build();
    return &classTable;
}

void CPath::CheckCurve(const char* operation) const
{
    if (track->spline.getNumPoints() < 2)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The path needs two points to interpolate",
                            PathFunction(operation), Core::kGraphicsApiSource, __LINE__);
}

void CPath::CheckPoint(unsigned int index, const char* operation) const
{
    // Valid indices run from 0 to size - 1: with three points, 2 passes and 3 throws. An empty
    // path refuses every index.
    if (index >= track->points.size())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Point cannot be found", PathFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
}

void CPath::AddPoint(float x, float y, float z)
{
    // Checked before either list is touched, so a NaN or infinite coordinate throws and leaves
    // both at equal length.
    const Ogre::Vector3 point = Prismane::FiniteVector(x, y, z, [] { return PathFunction("AddPoint"); });
    track->spline.addPoint(point);
    track->points.push_back(point);
}

TorvaneMath::CVector3 CPath::GetPoint(unsigned int index)
{
    CheckPoint(index, "GetPoint");
    return FromOgre(track->points[index]);
}

unsigned int CPath::GetNumPoints()
{
    return static_cast<unsigned int>(track->spline.getNumPoints());
}

void CPath::Clear()
{
    // Both lists are emptied together, otherwise GetPoint would still find points that the spline
    // has lost. Marks and flows stay.
    track->spline.clear();
    track->points.clear();
}

void CPath::UpdatePoint(unsigned int index, const TorvaneMath::CVector3& position)
{
    CheckPoint(index, "UpdatePoint");
    const Ogre::Vector3 point = Prismane::FiniteVector(position, [] { return PathFunction("UpdatePoint"); });
    track->spline.updatePoint(static_cast<unsigned short>(index), point);
    track->points[index] = point;
}

TorvaneMath::CVector3 CPath::Interpolate(float t)
{
    CheckCurve("Interpolate");
    return FromOgre(track->Interpolate(Parameter(t, "Interpolate")));
}

TorvaneMath::CVector3 CPath::InterpolateSegment(unsigned int segment, float t)
{
    CheckCurve("InterpolateSegment");
    return FromOgre(track->InterpolateSegment(segment, Parameter(t, "InterpolateSegment")));
}

TorvaneMath::CVector3 CPath::GetDirection()
{
    // Ogre leaves a zero vector as it is when normalising, so equal positions give (0, 0, 0). From
    // (0, 0, 0) to (3, 0, 4) the result is (0.6, 0, 0.8).
    return FromOgre((track->currentPosition - track->lastPosition).normalisedCopy());
}

TorvaneMath::CVector3 CPath::GetLastPosition() { return FromOgre(track->lastPosition); }

TorvaneMath::CVector3 CPath::GetCurrentPosition() { return FromOgre(track->currentPosition); }

TorvaneMath::CVector3 CPath::AddMark(float t)
{
    CheckCurve("AddMark");
    const Ogre::Vector3 position = track->SplineAt(Parameter(t, "AddMark"));
    track->marks.push_back({position, t});
    return FromOgre(position);
}

void CPath::AddMarkPosition(TorvaneMath::CVector3 position, float t)
{
    // The position is given and not sampled, so no curve is needed. Both values are checked before
    // the list grows.
    track->marks.push_back(
        {Prismane::FiniteVector(position, [] { return PathFunction("AddMarkPosition"); }), Parameter(t, "AddMarkPosition")});
}

TorvaneMath::CVector3 CPath::AddSegmentedMark(unsigned short segment, float t)
{
    CheckCurve("AddSegmentedMark");
    const Ogre::Vector3 position = track->SplineAtSegment(segment, Parameter(t, "AddSegmentedMark"));
    // The stored t counts within the segment, not along the whole path.
    track->marks.push_back({position, t});
    return FromOgre(position);
}

// Shared loop of both generators, which differ in the sampling function they pass as `at`. From 0
// by 0.25 to 1 it adds marks at 0, 0.25, 0.5 and 0.75; the end itself gets none.
template <class At>
void CPath::AppendMarks(float start, float step, float end, const At& at, const char* operation)
{
    Parameter(start, operation);
    Parameter(step, operation);
    Parameter(end, operation);
    // An empty range or a zero or negative step is a quiet no-op, even on a path without a curve,
    // because this comes before CheckCurve.
    if (end < start || !(step > 0.0f))
        return;
    CheckCurve(operation);
    // Each mark allocates; a step too small to move a float past start
    // would never end.
    const double count = (static_cast<double>(end) - start) / step;
    // The limit holds per call, not for the whole list, and is tested before the first mark is
    // added, so a refused call leaves the marks as they were.
    if (count > static_cast<double>(Prismane::Limits::kMaxGeneratedPathMarks) || start + step == start)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Too many marks for one call", PathFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
    for (float t = start; end > t; t += step)
        track->marks.push_back({at(t), t});
}

void CPath::GenerateMarks(float start, float step, float end)
{
    AppendMarks(start, step, end, [this](float t) { return track->SplineAt(t); }, "GenerateMarks");
}

void CPath::GenerateSegmentMarks(float start, float step, float end, unsigned int segment)
{
    AppendMarks(start, step, end, [this, segment](float t) { return track->SplineAtSegment(segment, t); },
                "GenerateSegmentMarks");
}

TorvaneMath::CVector3 CPath::GetMark(unsigned int index)
{
    // Unlike GetPoint, a missing index does not throw, so the caller cannot tell it from a mark at
    // the origin.
    return index < track->marks.size() ? FromOgre(track->marks[index].position) : TorvaneMath::CVector3(0, 0, 0);
}

void CPath::ReleaseMarks()
{
    track->marks.clear();
}

IPathFlow* CPath::AddFlow(float start, float step, float end, bool loop)
{
    Parameter(start, "AddFlow");
    Parameter(step, "AddFlow");
    Parameter(end, "AddFlow");
    Prismane::CSplineTrackFlow* flow = track->AddFlow(start, step, end, loop);
    // The new flow is taken to be the track's last, so its index is the count less one.
    const short index = static_cast<short>(track->GetFlowCount() - 1);
    flows.push_back(std::make_unique<CPathFlow>(flow, this, index));
    // The link back lets GetFlow find the wrapper from the track's flow. The wrapper stays owned
    // by this path, and its address holds when the vector grows, since the elements are pointers.
    flow->SetInterface(flows.back().get());
    return flows.back().get();
}

void CPath::RemoveFlow(unsigned int index)
{
    Prismane::CSplineTrackFlow* flow = track->GetFlow(index);
    if (flow == nullptr)
        return;
    // Matched by flow pointer, because a wrapper's stored index is not renumbered after removals.
    // This runs before the track drops the flow, so no wrapper outlasts what it points to.
    flows.erase(std::remove_if(flows.begin(), flows.end(),
                               [flow](const std::unique_ptr<CPathFlow>& api) { return api->GetFlow() == flow; }),
                flows.end());
    track->RemoveFlow(index);
}

IPathFlow* CPath::GetFlow(unsigned int index)
{
    Prismane::CSplineTrackFlow* flow = track->GetFlow(index);
    if (flow == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Flow cannot be found", PathFunction("GetFlow"),
                            Core::kGraphicsApiSource, __LINE__);
    return dynamic_cast<IPathFlow*>(flow->GetInterface());
}

}
