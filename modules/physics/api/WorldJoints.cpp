// The world's joints: made, found and listed through the world's joints
// manager, each handed out as its one API object.

#include "physics/api/World.h"

#include "physics/api/ApiLookups.h"
#include "physics/api/ApiTables.h"
#include "physics/api/Body.h"
#include "physics/api/Joint.h"
#include "physics/api/PhysicsApiCommon.h"

#include "physics/world/JointsManager.h"
#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsEnumerations.h"

#include "physics/ode/Joint.h"

#include <Core/os/CriticalSection.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace TorvaneApi
{

namespace
{

/// The engine body of a shape argument; null (the static world) for none.
Kinetar::Ode::CBody* JointShapeBody(IDynamicShape* shape)
{
    const CBody* body = dynamic_cast<const CBody*>(shape);
    return body != nullptr ? body->GetBody() : nullptr;
}

/// The ODE joint type the world makes for a kind: the slider hinge and
/// unknown kinds become balls (the engine makes no slider hinge).
int MadeEngineType(int type)
{
    return CJoint::EngineTypeOf(type >= Kinetar::GJT_HINGE && type <= Kinetar::GJT_ANGULAR_MOTOR ? type
                                                                                                 : Kinetar::GJT_BALL);
}

}

// The manager refuses a name it holds before making anything, so a refused
// joint leaves the world as it was.
IJoint* CWorld::AddJoint(const std::string& jointName, int type, IDynamicShape* first, IDynamicShape* second, int)
{
    static const char* const function = "TorvaneApi::CWorld::AddJoint";
    return Translated(Core::E_INVALID_OPERATION, "Unable to create physical joint", function, __LINE__, [&] {
        Core::Os::CScopedLock guard(world->GetLock());
        Kinetar::Ode::CJoint* joint = world->GetJointsManager().CreateJoint(
            world->GetWorld(), jointName, MadeEngineType(type), JointShapeBody(first), JointShapeBody(second));
        CJoint* made = Kinetar::Api::FindOrMake<CJoint>(joint, this);
        made->SetPropertyValue("Name", jointName);
        return static_cast<IJoint*>(made);
    });
}

IJoint* CWorld::GetJoint(const std::string& jointName, bool)
{
    return Kinetar::Api::FoundApiObject<IJoint, CJoint>(Core::E_ITEM_NOT_FOUND,
                                                        world->GetJointsManager().GetJoint(jointName),
                                                        "Unable to find joint", "TorvaneApi::CWorld::GetJoint",
                                                        __LINE__, this);
}

std::vector<IJoint*> CWorld::JointGetAll()
{
    return Kinetar::Api::AllApiObjects<IJoint, CJoint>(world->GetJointsManager().GetAll(), this);
}

}
