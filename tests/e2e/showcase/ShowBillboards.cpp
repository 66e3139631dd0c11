// The word "billboards": each billboard family builds its part in turn.

#include "tests/e2e/showcase/ShowBillboardParts.h"

namespace Showcase
{

void ShowBillboards(const CShowPlace& place)
{
    ShowBillboardSet(place);
    ShowBillboardChain(place);
    ShowTrailOnPath(place);
}

}
