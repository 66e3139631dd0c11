#ifndef PRISMANE_PATH_H
#define PRISMANE_PATH_H

// The API object of a spline track. The track holds it in its link and
// releases it when the track goes; the path owns the API objects of the
// flows it added and releases each with its flow, since the track's flows
// release none.

#include "graphics/scene/SplineTrack.h"

#include <TorvaneApi/Graphics.h>

#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{

class CPathFlow;

class CPath : public IPath
{
public:
    /// The API object of the track, named like the track in its manager.
    CPath(Prismane::CSplineTrack* theTrack, const std::string& name);
    /// Deletes the flows' API objects.
    ~CPath() override;

    /// The wrapped track.
    Prismane::CSplineTrack* GetTrack() const { return track; }

    /// Appends the point to the track's spline.
    void AddPoint(float x, float y, float z) override;
    /// The point at the index; past the last throws E_ITEM_NOT_FOUND.
    TorvaneMath::CVector3 GetPoint(unsigned int index) override;
    /// The number of points of the spline.
    unsigned int GetNumPoints() override;
    /// Removes every point of the track.
    void Clear() override;
    /// Moves the point at the index; past the last throws E_ITEM_NOT_FOUND, nothing changed.
    void UpdatePoint(unsigned int index, const TorvaneMath::CVector3& position) override;
    /// The track's interpolation at t; fewer than two points throw E_INVALID_OPERATION.
    TorvaneMath::CVector3 Interpolate(float t) override;
    /// The track's interpolation within the segment (a segment past the end
    /// gives the last point); fewer than two points throw E_INVALID_OPERATION.
    TorvaneMath::CVector3 InterpolateSegment(unsigned int segment, float t) override;
    /// Whether the spline recalculates its tangents at every change.
    void SetAutoCalculate(bool autoCalculate) override { track->spline.setAutoCalculate(autoCalculate); }
    /// Recalculates the spline's tangents.
    void RecalculateTangents() override { track->spline.recalcTangents(); }
    /// The unit vector from the track's last to its current position.
    TorvaneMath::CVector3 GetDirection() override;
    /// The track's use-direction flag.
    void SetUseDirection(bool use) override { track->useDirection = use; }
    /// The track's last position.
    TorvaneMath::CVector3 GetLastPosition() override;
    /// The track's current position.
    TorvaneMath::CVector3 GetCurrentPosition() override;
    /// The track's current step.
    float GetCurretSplinePositionStep() override { return track->currentParameter; }
    /// Appends the mark at t (the track's positions untouched) and returns its position.
    TorvaneMath::CVector3 AddMark(float t) override;
    /// Appends the mark as given.
    void AddMarkPosition(TorvaneMath::CVector3 position, float t) override;
    /// Appends the mark at t within the segment and returns its position.
    TorvaneMath::CVector3 AddSegmentedMark(unsigned short segment, float t) override;
    /// Marks from start by step while below end.
    void GenerateMarks(float start, float step, float end) override;
    /// Marks from start by step while below end, within the segment.
    void GenerateSegmentMarks(float start, float step, float end, unsigned int segment) override;
    /// The position of the mark at the index; zero past the last.
    TorvaneMath::CVector3 GetMark(unsigned int index) override;
    /// Empties the track's list of marks.
    void ReleaseMarks() override;
    /// A new flow of the track and its API object.
    IPathFlow* AddFlow(float start, float step, float end, bool loop) override;
    /// Removes the flow at the index and deletes its API object; nothing past the last.
    void RemoveFlow(unsigned int index) override;
    /// The API object of the flow at the index; none throws E_ITEM_NOT_FOUND "Flow cannot be found".
    IPathFlow* GetFlow(unsigned int index) override;

    /// The track's link calls this when the track goes.
    void ReleaseApiObject() override { delete this; }

protected:
    /// Names the class in property failures.
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    /// Refuses (E_INVALID_OPERATION naming `operation`) a spline without a
    /// curve to sample.
    void CheckCurve(const char* operation) const;
    /// Refuses (E_ITEM_NOT_FOUND naming `operation`) an index past the points.
    void CheckPoint(unsigned int index, const char* operation) const;
    /// Appends marks at start, start + step, ... below end, placed by `at`.
    template <class At>
    void AppendMarks(float start, float step, float end, const At& at, const char* operation);

    Prismane::CSplineTrack* track;
    std::vector<std::unique_ptr<CPathFlow>> flows;
};

}

#endif
