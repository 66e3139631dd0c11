#include "objects/BillboardSet.h"

namespace TorvaneApi
{

IGraphicsInterface* CBillboardSet::GetParent() { return GetFacade(); }

}
