/*
 * Refuses the page loader step by throwing, with the step's name in the exception's source.
 */
#include "scene/TerrainKit.h"

#include <Core/CoreException.h>

namespace Prismane
{

namespace
{

[[noreturn]] void RefuseStep(const char* step)
{
    throw Core::CCoreException(Core::CCoreException::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                               std::string("Prismane::CUnbuiltTerrainKit::") + step, "TerrainKit", __LINE__);
}

}

std::unique_ptr<ITerrainKitParts> CUnbuiltTerrainKit::CreatePageLoader(const CPageLoader&)
{
    // No return follows because RefuseStep is [[noreturn]].
    RefuseStep("CreatePageLoader");
}

}
