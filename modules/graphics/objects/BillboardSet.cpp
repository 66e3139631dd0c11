#include "objects/BillboardSet.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

IGraphicsInterface* CBillboardSet::GetParent() { return GetFacade(); }

IBillboard* CBillboardSet::GetBillboard(int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IBillboardSet::GetBillboard",
                        Core::kGraphicsApiSource, __LINE__);
}

}
