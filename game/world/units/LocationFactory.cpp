#include "game/world/units/LocationFactory.h"

#include "game/base/CriticalSectionLock.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/world/spawners/SpawnMonstersFactory.h"
#include "game/world/units/Location.h"

#include <TorvaneApi/EventHandler.h>

namespace Ashgrave
{

namespace
{

const SFactoryEvent kLocationEvents[] = {
    {"OnActivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 210},
    {"OnDeactivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 211},
};

const SFactoryRow kLocationRow = {"Location", true, false, kLocationEvents,
                                  sizeof(kLocationEvents) / sizeof(kLocationEvents[0])};

}

CLocationFactory::CLocationFactory() : TGameActorFactory<CLocation>(kLocationRow) {}

const SFactoryRow& CLocationFactory::Row() { return kLocationRow; }

TorvaneApi::IActor* CLocationFactory::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                     const std::string& name, bool persistent)
{
    TorvaneApi::IActor* location = Create(scriptingObject, name, persistent);
    MarkInstanced(*location);
    location->SetPlaceable(true);
    AttachRunTimeTrigger(*location, name, true);
    location->SetAutomaticUpdate(false);
    if (TorvaneApi::IEventHandlerBlueprint* own = location->GetBlueprint())
        for (const SFactoryEvent& event : kLocationEvents)
            own->AddEventHandler(event.name, event.callFlags, nullptr, event.handlerId, false);
    return location;
}

void CLocationFactory::Destroy(TorvaneApi::IComponent* object)
{
    auto* location = dynamic_cast<CLocation*>(object);
    if (location == nullptr)
    {
        CGameActorFactory::Destroy(object);
        return;
    }
    // No frame is drawn while the trigger's node and mesh are taken down.
    CCriticalSectionLock held(SpawnerRenderSection());
    if (location->IsInstanced())
    {
        RemoveRunTimeTrigger(*location, location->GetTrigger());
        location->ForgetTrigger();
    }
    CommonRemoval(location);
}

}
