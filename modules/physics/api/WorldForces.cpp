// The world's forces: made through the forces manager, found and listed by
// name, each handed out as the one API object linked to the engine force.

#include "physics/api/World.h"

#include "physics/api/ApiLookups.h"
#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Force.h"
#include "physics/api/PhysicsApiCommon.h"

#include "physics/world/PhysicsApplication.h"

#include <Core/os/CriticalSection.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace TorvaneApi
{

// Copies the arguments into a request, has the forces manager make the force, then links its API
// object, so a later GetForce finds the same object.
IForce* CWorld::AddForce(const std::string& forceName, int type, int action, const TorvaneMath::CVector3& force,
                         const TorvaneMath::CVector3& position, const TorvaneMath::CVector3& applyAt,
                         float distanceFactor)
{
    static const char* const function = "TorvaneApi::CWorld::AddForce";
    return Translated(Core::E_INVALID_OPERATION, "Unable to create physical force", function, __LINE__, [&] {
        Kinetar::CForceRequest request;
        request.name = forceName;
        request.kind = type;
        // The public names differ from the request's: `action` selects the falloff here, and
        // `distanceFactor` becomes the radius below.
        request.falloff = action;
        request.force = Kinetar::Api::ToOgre(force);
        request.origin = Kinetar::Api::ToOgre(position);
        request.applicationPoint = Kinetar::Api::ToOgre(applyAt);
        request.radius = distanceFactor;
        // Taken only after the request is filled, and held through both creation and linking, so
        // no other holder of the lock meets the force between the two.
        Core::Os::CScopedLock guard(world->GetLock());
        Kinetar::CForce_* created = world->GetForcesManager().CreateForce(request);
        // A null result is thrown rather than returned, so that Translated reports it as
        // E_INVALID_OPERATION; unwinding also releases the lock.
        if (created == nullptr)
            throw std::invalid_argument("force name taken: " + forceName);
        return static_cast<IForce*>(Kinetar::Api::FindOrMake<CForce>(created, world, this));
    });
}

// An unknown name is an error here, not a null result; HasForce asks without failing.
IForce* CWorld::GetForce(const std::string& forceName)
{
    return Kinetar::Api::FoundApiObject<IForce, CForce>(Core::E_ITEM_NOT_FOUND,
                                                        world->GetForcesManager().GetForce(forceName),
                                                        "Unable to find force", "TorvaneApi::CWorld::GetForce",
                                                        __LINE__, world, this);
}

std::vector<IForce*> CWorld::ForceGetAll()
{
    // Held until the returned vector is built, because the walk may also make missing API objects.
    Core::Os::CScopedLock guard(world->GetLock());
    return Kinetar::Api::AllApiObjects<IForce, CForce>(world->GetForcesManager().GetAll(), world, this);
}

}
