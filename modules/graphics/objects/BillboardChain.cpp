#include "objects/BillboardChain.h"

namespace TorvaneApi
{

IGraphicsInterface* CBillboardChain::GetParent() { return GetFacade(); }

}
