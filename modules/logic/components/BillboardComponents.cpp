#include "BillboardComponents.h"

namespace Axilane
{

void AddBillboardComponents(SceneComponentCreators&) {}

}
