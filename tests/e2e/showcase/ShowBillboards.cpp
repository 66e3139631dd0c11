// The word "billboards": each billboard family builds its part in turn.

#include "ShowBillboardParts.h"

namespace Showcase
{

void ShowBillboards(const CShowPlace& place)
{
    ShowBillboardSet(place);
    ShowBillboardChain(place);
    ShowTrailOnPath(place);
}

}
