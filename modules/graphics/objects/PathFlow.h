#ifndef PRISMANE_PATHFLOW_H
#define PRISMANE_PATHFLOW_H

// The API object of one flow of a spline track, owned by the path's API
// object.

#include "scene/SplineTrackFlow.h"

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
    /// The flow's index in its path.
    short GetIndex() override { return index; }
    /// The path the flow belongs to.
    IPath* GetParent() override { return path; }

    /// The path's API object owns this one: nothing to do here.
    void ReleaseApiObject() override {}

private:
    Prismane::CSplineTrackFlow* flow;
    IPath* path;
    short index;
};

}

#endif
