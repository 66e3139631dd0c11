#include "MeshPartComponents.h"

namespace Axilane
{

void AddMeshPartComponents(SceneComponentCreators&) {}

}
