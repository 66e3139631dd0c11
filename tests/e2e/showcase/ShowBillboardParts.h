#ifndef TORVANE_SHOWCASE_BILLBOARD_PARTS_H
#define TORVANE_SHOWCASE_BILLBOARD_PARTS_H

// The parts of the word "billboards", one per family.

#include "tests/e2e/showcase/ShowcaseWords.h"

namespace Showcase
{

/// A set of 50 billboards near the start-up scene's Cube.
void ShowBillboardSet(const CShowPlace& place);
/// A billboard chain beside it.
void ShowBillboardChain(const CShowPlace& place);
/// A ribbon trail behind a node that a flow moves along a path, and a water surface.
void ShowTrailOnPath(const CShowPlace& place);

}

#endif
