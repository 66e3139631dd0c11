#include "SceneObjectComponents.h"

namespace Axilane
{

void AddSceneObjectComponents(SceneComponentCreators&) {}

}
