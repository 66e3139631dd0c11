#include "objects/PathFlow.h"

namespace TorvaneApi
{

CPathFlow::CPathFlow(Prismane::CSplineTrackFlow* flow, IPath* path, short index) : flow(flow), path(path), index(index)
{
}

}
