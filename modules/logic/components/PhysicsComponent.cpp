/*
 * Fetches the physics interface from the logic manager at each call and runs it through the shared
 * ModuleForLink check.
 */
#include "logic/components/PhysicsComponent.h"

#include "logic/LogicManager.h"

namespace Axilane
{
namespace PhysicsComponents
{

TorvaneApi::IPhysicsInterface* PhysicsForLink(TorvaneApi::IComponent& component, const char* row)
{
    return SceneComponents::ModuleForLink(CLogicManager::GetInstance()->GetPhysicsInterface(), component, row,
                                          "physics");
}

}
}
