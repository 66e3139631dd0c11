#include "objects/PathFlow.h"

namespace TorvaneApi
{

CPathFlow::CPathFlow(Prismane::CSplineTrackFlow* theFlow, IPath* thePath, short theIndex)
    : flow(theFlow),
      path(thePath),
      index(theIndex)
{
}

}
