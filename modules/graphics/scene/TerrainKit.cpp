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

std::unique_ptr<ITerrainKitParts> CUnbuiltTerrainKit::CreateTerrain(const std::string&, Ogre::SceneNode*,
                                                                    const CHeightArray&, const std::string&,
                                                                    const Ogre::Vector3&)
{
    RefuseStep("CreateTerrain");
}

CHeightArray CUnbuiltTerrainKit::ImageToArray(const Ogre::Image&)
{
    RefuseStep("ImageToArray");
}

std::unique_ptr<ITerrainKitParts> CUnbuiltTerrainKit::CreatePageLoader(const CPageLoader&)
{
    RefuseStep("CreatePageLoader");
}

}
