// The world's rays and triggers: made through their managers, found and
// listed by name, each handed out as the one API object linked to the
// engine record.

#include "physics/api/World.h"

#include "physics/api/ApiLookups.h"
#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/Ray.h"
#include "physics/api/Trigger.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsEnumerations.h"

#include <Core/os/CriticalSection.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace TorvaneApi
{

namespace
{

/// Ray types a new ray may take; any other (a held-still ray too) becomes a normal ray.
int CreatableRayType(int type)
{
    return type >= Kinetar::GRT_TRACTOBJECT && type <= Kinetar::GRT_HANDLEOBJECT ? type : Kinetar::GRT_NORMAL;
}

}

ITrigger* CWorld::AddTrigger(const std::string& triggerName, IStaticShape* shape)
{
    static const char* const function = "TorvaneApi::CWorld::AddTrigger";
    return Translated(
        Core::E_INVALID_OPERATION, "Unable to create physical trigger", function, __LINE__, [&] {
            Kinetar::Ode::CGeometry* geometry = nullptr;
            if (shape != nullptr)
            {
                auto* wrapper = dynamic_cast<CGeometry*>(shape);
                if (wrapper == nullptr)
                    throw std::invalid_argument("not a static shape of this module");
                geometry = wrapper->GetGeometry();
            }
            Core::Os::CScopedLock guard(world->GetLock());
            Kinetar::CTrigger_* created = world->GetTriggersManager().AddTrigger(triggerName, nullptr);
            if (created == nullptr)
                throw std::invalid_argument("trigger name taken: " + triggerName);
            // Linked both ways at once: a shape that did not know its trigger
            // would collide normally, and its removal would leave the trigger
            // watching a destroyed geometry.
            created->Link(geometry);
            return static_cast<ITrigger*>(Kinetar::Api::FindOrMake<CTrigger>(created, this));
        });
}

ITrigger* CWorld::GetTrigger(const std::string& triggerName)
{
    return Kinetar::Api::FoundApiObject<ITrigger, CTrigger>(Core::E_ITEM_NOT_FOUND,
                                                            world->GetTriggersManager().GetTrigger(triggerName),
                                                            "Unable to find trigger", "TorvaneApi::CWorld::GetTrigger",
                                                            __LINE__, this);
}

std::vector<ITrigger*> CWorld::TriggerGetAll()
{
    Core::Os::CScopedLock guard(world->GetLock());
    return Kinetar::Api::AllApiObjects<ITrigger, CTrigger>(world->GetTriggersManager().GetAll(), this);
}

IRay* CWorld::AddRay(const std::string& rayName, int type, const TorvaneMath::CVector3& start,
                     const TorvaneMath::CVector3& direction, float length, int automatic)
{
    static const char* const function = "TorvaneApi::CWorld::AddRay";
    return Translated(Core::E_INVALID_OPERATION, "Unable to create physical ray", function, __LINE__, [&] {
        Core::Os::CScopedLock guard(world->GetLock());
        Kinetar::CRay_* created = world->GetRaysManager().AddRay(rayName, world->GetWorld(), length);
        if (created == nullptr)
            throw std::invalid_argument("ray name taken: " + rayName);
        // Only the lowest byte says whether the ray is automatic (a bool in
        // the callers' original form).
        created->SetDefinition(CreatableRayType(type), (automatic & 0xff) != 0, Kinetar::Api::ToOgre(start),
                               Kinetar::Api::ToOgre(direction));
        created->SetForce(Ogre::Vector3::UNIT_X, 1, 0.0f);
        created->SetLength(length);
        return static_cast<IRay*>(Kinetar::Api::FindOrMake<CRay>(created, this));
    });
}

IRay* CWorld::GetRay(const std::string& rayName)
{
    return Kinetar::Api::FoundApiObject<IRay, CRay>(Core::E_ITEM_NOT_FOUND, world->GetRaysManager().GetRay(rayName),
                                                    "Unable to find ray", "TorvaneApi::CWorld::GetRay", __LINE__,
                                                    this);
}

std::vector<IRay*> CWorld::RayGetAll()
{
    Core::Os::CScopedLock guard(world->GetLock());
    return Kinetar::Api::AllApiObjects<IRay, CRay>(world->GetRaysManager().GetAll(), this);
}

}
