#include "scene/TerrainsManager.h"

namespace Prismane
{

void CEditableTerrain::Create(ITerrainKit& kit, const CHeightArray& heights, const std::string& resourcePrefix,
                              const Ogre::Vector3& extents)
{
    parts = kit.CreateTerrain(name, node, heights, resourcePrefix, extents);
}

void CTerrainsManager::Release()
{
    brushes.Release();
    RemoveAllTerrains();
}

}
