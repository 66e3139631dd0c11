#include "LightNodeComponents.h"

namespace Axilane
{

void AddLightAndNodeComponents(SceneComponentCreators&) {}

}
