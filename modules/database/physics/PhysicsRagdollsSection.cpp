// The "Ragdolls" section of a physics world: one "Ragdoll" element per
// ragdoll, with its block. It is written for the scene's readers and
// tools; a load does not read it (a ragdoll needs its mesh and skeleton).

#include "database/physics/PhysicsSections.h"

#include "database/physics/PhysicsObjectSection.h"

#include <TorvaneApi/PhysicsRagdoll.h>
#include <TorvaneApi/PhysicsWorld.h>

namespace Vaultane
{

namespace
{

const SPhysicsObjectKind& RagdollKind()
{
    static const SPhysicsObjectKind kind = [] {
        SPhysicsObjectKind k;
        k.objectElement = "Ragdoll";
        k.noun = "ragdoll";
        k.attributes = {"Name", "Instanced"};
        k.getAll = [](TorvaneApi::IWorld& world) { return AsBaseObjects(world.RagdollGetAll()); };
        return k;
    }();
    return kind;
}

}

void SavePhysicsRagdolls(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section)
{
    SavePhysicsObjects(run, world, section, RagdollKind());
}

}
