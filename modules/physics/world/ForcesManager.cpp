/*
 * Owns the forces of one world by name and applies them at each step. Bodies refer to forces by
 * plain pointers in their influence records, so a force is detached from the world's bodies before
 * it is destroyed. Creating, removing and releasing forces hold the world's lock through a scope
 * guard.
 */
#include "physics/world/ForcesManager.h"

#include "physics/world/BodyInfluences.h"
#include "physics/world/NamedObjects.h"

#include "physics/ode/Body.h"

#include <Core/os/CriticalSection.h>

namespace Kinetar
{

namespace
{

// Holds the world's lock while there is a world.
class CWorldGuard
{
public:
    explicit CWorldGuard(IWorldBodies* theWorld) : world(theWorld)
    {
        // The lock is entered here and left in the destructor, so early returns and exceptions
        // release it too.
        if (theWorld != nullptr)
            theWorld->GetLock().Enter();
    }
    ~CWorldGuard()
    {
        if (world != nullptr)
            world->GetLock().Leave();
    }
    CWorldGuard(const CWorldGuard&) = delete;
    CWorldGuard& operator=(const CWorldGuard&) = delete;

private:
    IWorldBodies* world;
};

}

CForcesManager::CForcesManager() = default;

CForcesManager::~CForcesManager() { Release(); }

CForce_* CForcesManager::CreateForce(const CForceRequest& request)
{
    CWorldGuard guard(application);
    // Looking up the name and inserting it happen under one lock, so two threads cannot both find
    // it free. A duplicate gives null and leaves the first force in place.
    if (forces.count(request.name) != 0)
        return nullptr;
    std::unique_ptr<CForce_> force(new CForce_(request, application));
    CForce_* created = force.get();
    forces.emplace(request.name, std::move(force));
    return created;
}

CForce_* CForcesManager::GetForce(const std::string& name) const { return NamedObject(forces, name); }

std::vector<CForce_*> CForcesManager::GetAll() const { return AllNamedObjects(forces); }

void CForcesManager::RemoveForce(const std::string& name)
{
    CWorldGuard guard(application);
    const auto it = forces.find(name);
    if (it == forces.end())
        return;
    // Must come before the erase, or bodies would keep pointers to a destroyed force and the next
    // Update would call through them.
    it->second->DetachFromAllBodies();
    forces.erase(it);
}

void CForcesManager::StopFollowing(const Ode::CGeometry* geometry)
{
    for (auto& entry : forces)
        if (entry.second->GetFollowedGeometry() == geometry)
            entry.second->SetFollowedGeometry(nullptr);
}

void CForcesManager::Update(dReal)
{
    if (forces.empty() || application == nullptr)
        return;
    // All forces are updated before any is applied, so each counts one step however many bodies it
    // acts on, and every body sees the same origin.
    for (auto& entry : forces)
        entry.second->Update();
    for (const auto& entry : application->GetNamesOfBodies())
    {
        const CBodyInfluences* influences = CBodyInfluences::Of(*entry.first);
        // Bodies made outside the world carry no record.
        if (influences == nullptr)
            continue;
        for (const CForce_* force : influences->forces)
            force->Apply(*entry.first);
    }
}

void CForcesManager::Release()
{
    // Emptied already by the world's Clear when the world is being destroyed:
    // its registries may be gone by then.
    if (forces.empty())
        return;
    // Taken only after the empty check, because the guard itself touches the world.
    CWorldGuard guard(application);
    for (auto& entry : forces)
        entry.second->DetachFromAllBodies();
    forces.clear();
}

}
