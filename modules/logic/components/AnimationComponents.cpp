#include "AnimationComponents.h"

namespace Axilane
{

void AddAnimationComponents(SceneComponentCreators&) {}

}
