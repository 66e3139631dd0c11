#include "TerrainComponents.h"

namespace Axilane
{

void AddTerrainComponents(SceneComponentCreators&) {}

}
