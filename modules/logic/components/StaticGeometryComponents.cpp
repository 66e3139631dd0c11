#include "StaticGeometryComponents.h"

namespace Axilane
{

void AddStaticGeometryComponents(SceneComponentCreators&) {}

}
