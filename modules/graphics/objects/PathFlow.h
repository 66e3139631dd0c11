#ifndef PRISMANE_PATHFLOW_H
#define PRISMANE_PATHFLOW_H

// The API object of one flow of a spline track, owned by the path's API
// object, which deletes it with the flow.

#include "graphics/scene/SplineTrackFlow.h"

#include <TorvaneApi/Graphics.h>

namespace TorvaneApi
{

class CPathFlow : public IPathFlow
{
public:
    /// The API object of the flow at `index` of the path.
    CPathFlow(Prismane::CSplineTrackFlow* theFlow, IPath* thePath, short theIndex);

    /// The wrapped flow.
    Prismane::CSplineTrackFlow* GetFlow() const { return flow; }
    /// The flow's index in its path when it was added.
    short GetIndex() override { return index; }
    /// The path the flow belongs to.
    IPath* GetParent() override { return path; }
    /// The node's scene node becomes the target; null throws E_INVALID_POINTER.
    void SetTarget(INode* node) override;
    /// Sets the start (and the current parameter, for a positive step).
    void SetStart(float start) override;
    /// Sets the step.
    void SetStep(float step) override;
    /// Sets the end (and the current parameter, for a negative step).
    void SetEnd(float end) override;
    /// Sets loop.
    void SetLoop(bool loop) override { flow->loop = loop; }
    /// Stored as a float.
    void SetUpdateTime(unsigned long milliseconds) override;
    /// Stores the four values.
    void SetAccelerationParameters(float accelerationSteps, float deccelerationSteps, float accelerationDistance,
                                   float deccelerationDistance) override;
    /// Stores it.
    void SetAccelerationSteps(float steps) override;
    /// Stores it.
    void SetDeccelerationSteps(float steps) override;
    /// Stores it.
    void SetAccelerationDistance(float distance) override;
    /// Stores it.
    void SetDeccelerationDistance(float distance) override;
    /// The target's API object, or null (none is made).
    INode* GetTarget() override;
    float GetStart() override { return flow->start; }
    float GetStep() override { return flow->step; }
    float GetEnd() override { return flow->end; }
    float GetCurrent() override { return flow->current; }
    bool GetLoop() override { return flow->loop; }
    /// The stored float, truncated.
    unsigned long GetUpdateTime() override { return static_cast<unsigned long>(flow->updateTime); }
    float GetAccelerationSteps() override { return flow->accelerationSteps; }
    float GetDeccelerationSteps() override { return flow->decelerationSteps; }
    float GetAccelerationDistance() override { return flow->accelerationDistance; }
    float GetDeccelerationDistance() override { return flow->decelerationDistance; }
    bool GetSegmented() override { return flow->segmented; }
    short GetStartSegment() override { return flow->startSegment; }
    short GetEndSegment() override { return flow->endSegment; }
    short GetCurrentSegment() override { return flow->currentSegment; }
    /// Stores the three; the current segment becomes the start segment.
    void SetSegmented(bool segmented, short startSegment, short endSegment) override;
    float GetStepLenght() override { return flow->stepLength; }
    void SetUseStepLength(bool use) override { flow->useStepLength = use; }
    void SetUseDirection(bool use) override { flow->useDirection = use; }
    bool GetUseDirection() override { return flow->useDirection; }
    void SetFinished(bool finished) override { flow->finished = finished; }
    bool GetFinished() override { return flow->finished; }
    /// The unit vector from the last to the current position.
    TorvaneMath::CVector3 GetDirection() override;
    TorvaneMath::CVector3 GetCurrentPosition() override;
    TorvaneMath::CVector3 GetLastPosition() override;
    /// A paused flow does not move.
    void Pause(bool paused) override { flow->paused = paused; }
    /// Back to the start, not finished.
    void Restart() override;

    /// The path's API object owns this one: nothing to do here.
    void ReleaseApiObject() override {}

protected:
    /// Names the class in property failures.
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    Prismane::CSplineTrackFlow* flow;
    IPath* path;
    short index;
};

}

#endif
