// The world's ragdolls: made, found, listed and removed through the world's
// ragdolls manager, each handed out as its one API object. A ragdoll is an
// Ogre movable object: making or destroying one changes the scene, so it
// happens inside the graphics module's render section, then the world lock.

#include "physics/api/World.h"

#include "physics/api/ApiLookups.h"
#include "physics/api/ApiTables.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/Ragdoll.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/RagdollsManager.h"

#include "physics/ode/Ragdoll.h"

#include <Core/os/CriticalSection.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace TorvaneApi
{


// The manager makes nothing for a taken name, and a ragdoll it fails to make
// leaves nothing behind, so a refusal leaves the world as it was.
IRagdoll* CWorld::RagdollAdd(const std::string& ragdollName, const std::string& meshName, const std::string& nodeName)
{
    static const char* const function = "TorvaneApi::CWorld::RagdollAdd";
    return Translated(Core::E_INVALID_OPERATION, "Unable to add ragdoll", function, __LINE__, [&] {
        Kinetar::Api::CGraphicsSection section(GraphicsOf(this));
        Core::Os::CScopedLock guard(world->GetLock());
        Kinetar::Ode::CRagdoll* ragdoll = world->GetRagdollsManager().AddRagdoll(ragdollName, meshName, nodeName);
        if (ragdoll == nullptr)
            throw std::invalid_argument(ragdollName);
        return static_cast<IRagdoll*>(Kinetar::Api::FindOrMake<CRagdoll>(ragdoll, this));
    });
}

void CWorld::RagdollRemove(const std::string& ragdollName)
{
    static const char* const function = "TorvaneApi::CWorld::RagdollRemove";
    Translated(Core::E_INVALID_OPERATION, "Unable to remove ragdoll", function, __LINE__, [&] {
        Kinetar::Api::CGraphicsSection section(GraphicsOf(this));
        Core::Os::CScopedLock guard(world->GetLock());
        if (!world->GetRagdollsManager().RemoveRagdoll(ragdollName))
            throw std::out_of_range(ragdollName);
    });
}

IRagdoll* CWorld::RagdollGet(const std::string& ragdollName)
{
    return Kinetar::Api::FoundApiObject<IRagdoll, CRagdoll>(Core::E_INVALID_OPERATION,
                                                            world->GetRagdollsManager().GetRagdoll(ragdollName),
                                                            "Unable to add ragdoll", "TorvaneApi::CWorld::RagdollGet",
                                                            __LINE__, this);
}

bool CWorld::HasRagdoll(const std::string& ragdollName)
{
    return world->GetRagdollsManager().GetRagdoll(ragdollName) != nullptr;
}

std::vector<IRagdoll*> CWorld::RagdollGetAll()
{
    std::vector<IRagdoll*> ragdolls;
    for (const auto& entry : world->GetRagdollsManager().GetAll())
        ragdolls.push_back(Kinetar::Api::FindOrMake<CRagdoll>(entry.second, this));
    return ragdolls;
}

}
