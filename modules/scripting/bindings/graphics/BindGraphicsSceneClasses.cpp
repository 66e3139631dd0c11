// Particle systems, emitters and affectors, cameras, lights, nodes and mesh instances.

#include "bindings/BindingSteps.h"
#include "bindings/graphics/SceneBindingParts.h"

namespace Quillex
{

void BindGraphicsSceneClasses(lua_State* state)
{
    BindSceneParticleClasses(state);
    BindSceneCameraClass(state);
    BindSceneLightAndNodeClasses(state);
    BindSceneMeshInstanceClasses(state);
}

}
