#include "objects/BillboardChain.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

IGraphicsInterface* CBillboardChain::GetParent() { return GetFacade(); }

IBillboardChainElement* CBillboardChain::GetChainElement(int, int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IBillboardChain::GetChainElement", Core::kGraphicsApiSource, __LINE__);
}

}
