#include "api/WorldGuard.h"

#include "api/World.h"

#include "world/PhysicsApplication.h"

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
