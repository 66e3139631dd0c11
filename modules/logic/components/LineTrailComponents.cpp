#include "LineTrailComponents.h"

namespace Axilane
{

void AddLineAndTrailComponents(SceneComponentCreators&) {}

}
