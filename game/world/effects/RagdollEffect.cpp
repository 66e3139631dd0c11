/*
 * Keeps a unit's body in the physics world as a ragdoll while the effect runs. StartForUnit places
 * the effect, clears an earlier ragdoll, adds the new one on the effect's node and then activates.
 * RagdollName records that a ragdoll may exist, and RemoveRagdoll looks it up by that name.
 * Restart, failure, Deactivate and destruction all clean up through RemoveRagdoll, which does
 * nothing once the name is empty.
 */
#include "game/world/effects/RagdollEffect.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/PhysicsSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/world/units/BaseUnit.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsRagdoll.h>
#include <TorvaneApi/PhysicsWorld.h>

#include <atomic>

namespace Ashgrave
{

namespace
{

/// The world ragdolls fall in: the physics module's first world, or null.
TorvaneApi::IWorld* RagdollWorld(TorvaneApi::IPhysicsInterface& physics)
{
    const std::vector<TorvaneApi::IWorld*> worlds = physics.WorldGetAll();
    return worlds.empty() ? nullptr : worlds.front();
}

/// One Warning for the game's run: a physics world that refuses ragdolls refuses them all.
void WarnRagdollOnce(const std::string& reason)
{
    static std::atomic<bool> written{false};
    // The exchange sets the flag and returns its old value in one step, so of several threads
    // failing together just one writes.
    if (written.exchange(true))
        return;
    if (Core::ILog* log = GameLog())
        log->Write("A ragdoll effect shows no ragdoll: " + reason + "\n", Core::LMT_WARNING);
}

}

CRagdollEffect::CRagdollEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                               const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CEffect(name, theScriptingObject, theTypeName, theFactory)
{
    SetEffectType(kType);
}

CRagdollEffect::~CRagdollEffect()
{
    try
    {
        RemoveRagdoll();
    }
    catch (...)
    {
        // The world may be gone with the physics module at the engine's end.
    }
}

void CRagdollEffect::StartForUnit(CBaseUnit* unit)
{
    if (unit == nullptr)
        return;
    SetPosition(unit->GetPosition());
    RemoveRagdoll();
    const std::string meshName = unit->GetRagdollMeshName();
    TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
    Core::CBase* wrapped = NodeComponent != nullptr ? NodeComponent->GetWrappedObject() : nullptr;
    // A dynamic_cast of null gives null, so the node test below covers both a missing component
    // and a wrapped object of another type.
    auto* node = dynamic_cast<TorvaneApi::INode*>(wrapped);
    if (!meshName.empty() && physics != nullptr && node != nullptr)
    {
        try
        {
            CPhysicsSectionLock held(physics);
            if (TorvaneApi::IWorld* world = RagdollWorld(*physics))
            {
                // The name is stored before the add: if TakePhysicalControl throws, the handler
                // can still find the new ragdoll by it.
                RagdollName = GetName() + "Ragdoll";
                Ragdoll = world->RagdollAdd(RagdollName, meshName, node->GetName());
                Ragdoll->TakePhysicalControl(world, nullptr, false, nullptr);
            }
        }
        catch (const Core::CCoreException& failure)
        {
            WarnRagdollOnce(failure.GetDescription());
            // Unwinding has already ended the hold taken in the try block, so RemoveRagdoll takes
            // its own.
            RemoveRagdoll();
        }
    }
    Activate();
}

void CRagdollEffect::Deactivate()
{
    RemoveRagdoll();
    CEffect::Deactivate();
}

void CRagdollEffect::RemoveRagdoll()
{
    if (RagdollName.empty())
        return;
    const std::string name = RagdollName;
    RagdollName.clear();
    Ragdoll = nullptr;
    TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
    if (physics == nullptr)
        return;
    CPhysicsSectionLock held(physics);
    TorvaneApi::IWorld* world = RagdollWorld(*physics);
    // A stored name does not prove a ragdoll, since a failed add leaves the name set without one.
    if (world != nullptr && world->HasRagdoll(name))
        world->RagdollRemove(name);
}

}
