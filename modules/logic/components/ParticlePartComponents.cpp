#include "ParticlePartComponents.h"

namespace Axilane
{

void AddParticlePartComponents(SceneComponentCreators&) {}

}
