#include "PathComponents.h"

namespace Axilane
{

void AddPathComponents(SceneComponentCreators&) {}

}
