#ifndef PRISMANE_PATH_H
#define PRISMANE_PATH_H

// The API object of a spline track. The track holds it in its link and
// releases it when the track goes; the path owns the API objects of the
// flows it added, since the track's flows release none.

#include "scene/SplineTrack.h"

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
    /// Removes every point of the track.
    void Clear() override;
    /// Empties the track's list of marks.
    void ReleaseMarks() override;
    /// A new flow of the track and its API object (null, and linked to
    /// none, when the API object cannot be made).
    IPathFlow* AddFlow(float start, float step, float end, bool loop) override;
    /// The flow of that index; none throws E_ITEM_NOT_FOUND "Flow cannot be found".
    IPathFlow* GetFlow(int index) override;

    /// The track's link calls this when the track goes.
    void ReleaseApiObject() override { delete this; }

private:
    Prismane::CSplineTrack* track;
    std::vector<std::unique_ptr<CPathFlow>> flows;
};

}

#endif
