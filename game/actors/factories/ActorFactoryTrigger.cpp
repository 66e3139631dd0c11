/*
 * Describes the trigger type to the common factory and equips triggers made at run time. One event
 * table serves both the type's row and the blueprint of each new instance, so the two agree on
 * names and ids.
 */
#include "game/actors/factories/ActorFactoryTrigger.h"

#include "game/actors/ActorTrigger.h"

#include <TorvaneApi/EventHandler.h>

namespace Ashgrave
{

namespace
{

// The ids are the constants CActorTrigger raises, which keeps each name tied to its event.
const SFactoryEvent kTriggerEvents[] = {
    {"OnEnterArea", 0, CActorTrigger::kEnterEvent},
    {"OnLeaveArea", 0, CActorTrigger::kLeaveEvent},
    {"OnTrigger", 0, CActorTrigger::kInsideEvent},
};

// The count follows the table, so an added event reaches the row by itself.
const SFactoryRow kTriggerRow = {"RoundTrigger", true, false, kTriggerEvents,
                                 sizeof(kTriggerEvents) / sizeof(kTriggerEvents[0])};

}

CActorFactoryTrigger::CActorFactoryTrigger() : TGameActorFactory<CActorTrigger>(kTriggerRow) {}

const SFactoryRow& CActorFactoryTrigger::Row() { return kTriggerRow; }

TorvaneApi::IActor* CActorFactoryTrigger::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                         const std::string& name, bool persistent)
{
    // Create gives the bare actor; the marking and the handlers below belong to instances only.
    TorvaneApi::IActor* trigger = Create(scriptingObject, name, persistent);
    MarkInstanced(*trigger);
    // The trigger passes its enter and leave events on to its owner itself.
    if (TorvaneApi::IEventHandlerBlueprint* own = trigger->GetBlueprint())
        for (const SFactoryEvent& event : kTriggerEvents)
            own->AddEventHandler(event.name, event.callFlags, nullptr, event.handlerId, true);
    return trigger;
}

}
