// Particle systems, emitters and affectors, cameras, lights, nodes and mesh instances.

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/graphics/SceneBindingParts.h"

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
