/*
 * Exposes one flow of a spline track through the API. Nothing is cached: setters write straight
 * into the track's flow and getters read it back, so both sides see the same state. The flow and
 * path pointers are borrowed. Floating-point settings must be finite, and the order of calls
 * matters, since setting the start or end moves the current parameter according to the sign of the
 * step at that moment.
 */
#include "graphics/objects/PathFlow.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Node.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/ValueGuard.h>

namespace TorvaneApi
{

namespace
{

std::string FlowFunction(const char* operation) { return std::string("TorvaneApi::CPathFlow::") + operation; }

/// A setting of the flow: finite.
float FlowValue(float value, const char* operation)
{
    return Core::ValueGuard::CheckFinite(value, [operation] { return FlowFunction(operation); });
}

}

CPathFlow::CPathFlow(Prismane::CSplineTrackFlow* theFlow, IPath* thePath, short theIndex)
    : flow(theFlow),
      path(thePath),
      index(theIndex)
{
}

const Core::CPropertyTable* CPathFlow::GetClassPropertyTable() const
{
    static const Core::CPropertyTable classTable =
        Core::CPropertyTableBuilder<CPathFlow>("TorvaneApi::CPathFlow", Core::kGraphicsApiSource).Build();
    return &classTable;
}

void CPathFlow::SetTarget(INode* node)
{
    CNode* wrapper = dynamic_cast<CNode*>(node);
    // Null and a node of another class both fail the cast and throw, so a target can be replaced
    // here but not cleared.
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "The target is no scene node", FlowFunction("SetTarget"),
                            Core::kGraphicsApiSource, __LINE__);
    flow->target = wrapper->GetOgreObject();
}

void CPathFlow::SetStart(float start)
{
    flow->start = FlowValue(start, "SetStart");
    // A flow with a positive step runs from its start, so its current parameter goes back there.
    // With step -0.1, SetStart(0) leaves it alone and SetEnd(1) moves it to 1; with step 0 neither
    // moves it.
    if (flow->step > 0.0f)
        flow->current = flow->start;
}

void CPathFlow::SetStep(float step)
{
    // The current parameter is not moved when the sign changes, so set the step before the start
    // and end.
    flow->step = FlowValue(step, "SetStep");
}

void CPathFlow::SetEnd(float end)
{
    flow->end = FlowValue(end, "SetEnd");
    if (flow->step < 0.0f)
        flow->current = flow->end;
}

void CPathFlow::SetUpdateTime(unsigned long milliseconds)
{
    // A float holds whole numbers exactly up to 16777216; 16777217 reads back as 16777216.
    flow->updateTime = static_cast<float>(milliseconds);
}

void CPathFlow::SetAccelerationParameters(float accelerationSteps, float deccelerationSteps,
                                          float accelerationDistance, float deccelerationDistance)
{
    // Each setter checks its own value and names itself in the failure. A bad third value throws
    // after the first two have been stored.
    SetAccelerationSteps(accelerationSteps);
    SetDeccelerationSteps(deccelerationSteps);
    SetAccelerationDistance(accelerationDistance);
    SetDeccelerationDistance(deccelerationDistance);
}

void CPathFlow::SetAccelerationSteps(float steps)
{
    flow->accelerationSteps = FlowValue(steps, "SetAccelerationSteps");
}

void CPathFlow::SetDeccelerationSteps(float steps)
{
    flow->decelerationSteps = FlowValue(steps, "SetDeccelerationSteps");
}

void CPathFlow::SetAccelerationDistance(float distance)
{
    flow->accelerationDistance = FlowValue(distance, "SetAccelerationDistance");
}

void CPathFlow::SetDeccelerationDistance(float distance)
{
    flow->decelerationDistance = FlowValue(distance, "SetDeccelerationDistance");
}

INode* CPathFlow::GetTarget()
{
    Ogre::SceneNode* target = flow->target;
    if (target == nullptr)
        return nullptr;
    // The wrapper is looked up among the API links on the Ogre node, and the predicate skips links
    // to objects that are not nodes.
    return dynamic_cast<CNode*>(Prismane::FindApiLink(target->getUserObjectBindings(),
                                                      [](Core::IBaseApiInterface* api) {
                                                          return dynamic_cast<CNode*>(api) != nullptr;
                                                      }));
}

void CPathFlow::SetSegmented(bool segmented, short startSegment, short endSegment)
{
    flow->segmented = segmented;
    flow->startSegment = startSegment;
    flow->endSegment = endSegment;
    // Just the segment is reset; the current parameter within it stays.
    flow->currentSegment = startSegment;
}

TorvaneMath::CVector3 CPathFlow::GetDirection() { return Prismane::FromOgre(flow->GetDirection()); }

TorvaneMath::CVector3 CPathFlow::GetCurrentPosition() { return Prismane::FromOgre(flow->currentPosition); }

TorvaneMath::CVector3 CPathFlow::GetLastPosition() { return Prismane::FromOgre(flow->lastPosition); }

void CPathFlow::Restart()
{
    flow->current = flow->start;
    // Without this the flow would still count as finished. The paused flag is kept, so a paused
    // flow needs Pause(false) as well.
    flow->finished = false;
}

}
