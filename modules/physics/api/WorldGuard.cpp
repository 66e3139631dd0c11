/*
 * Enters the engine world's lock on construction and holds it until the guard is destroyed.
 */
#include "physics/api/WorldGuard.h"

#include "physics/api/World.h"

#include "physics/world/PhysicsApplication.h"

namespace Kinetar
{
namespace Api
{

CWorldGuard::CWorldGuard(const TorvaneApi::CWorld* world)
{
    if (world != nullptr && world->GetApplication() != nullptr)
        lock.emplace(world->GetApplication()->GetLock());
}

}
}
