/*
 * Empties both collections, and runs again from the destructor after any explicit Release.
 */
#include "graphics/scene/TerrainsManager.h"

namespace Prismane
{

void CTerrainsManager::Release()
{
    brushes.Release();
    // RemoveAllTerrains names the base collection's Release, so this does not recurse into the
    // override.
    RemoveAllTerrains();
}

}
