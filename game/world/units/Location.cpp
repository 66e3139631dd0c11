/*
 * Turns the enter and leave events of an attached trigger into game events, with a random quest
 * made on entry when the properties ask for one. Attaching a component supplies the trigger,
 * Update and CheckTrigger drive it, and RaiseEvent handles the event numbers it defines. Each path
 * tolerates a missing trigger, since the component can be detached while the location lives on.
 */
#include "game/world/units/Location.h"

#include "game/base/CurrentScene.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/world/spawners/SpawnerTrigger.h"

#include <Core/Event.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/EventHandler.h>

#include <cstdlib>

namespace Ashgrave
{

CLocation::CLocation(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CLocation::~CLocation() = default;

const Core::CPropertyTable& CLocation::ClassProperties()
{
    // Built on the first call and shared by all locations; the actor's table is fetched while
    // building, so the parent exists first.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CLocation>("CLocation", ".\\Location", &CActor::ClassProperties())
            .Stored("Generate_random_quest", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                    "This location generate random quest as event?", "False")
            .Options({"False", "True"})
            .DefaultOption(0)
            .Stored("Quest_type", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "The type of the random quest", "0")
            .Build();
    return table;
}

const Core::CPropertyTable* CLocation::GetClassPropertyTable() const { return &ClassProperties(); }

void CLocation::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection*)
{
    // A null answer leaves the present trigger in place, so attaching an unrelated component does
    // not lose it.
    if (CActorTrigger* attached = TakeSpawnerTrigger(*this, component))
        trigger = attached;
}

void CLocation::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    // The trigger is settled before the base class handles the detachment; detaching some other
    // component keeps it.
    if (ReleaseSpawnerTrigger(trigger.Get(), component, siblings))
        trigger = nullptr;
    CActor::OnComponentDetached(component, siblings);
}

void CLocation::Update(int elapsedMilliseconds)
{
    if (CActorTrigger* watching = trigger.Get())
        watching->Update(elapsedMilliseconds);
}

void CLocation::CheckTrigger()
{
    if (CActorTrigger* watching = trigger.Get())
        if (watching->IsReferenceInside())
            watching->Fire();
}

int CLocation::RaiseEvent(Core::IEvent* event)
{
    const TorvaneApi::IEventHandlerBlueprint* own = GetBlueprint();
    if (event == nullptr || own == nullptr)
        return 0;
    const int id = event->GetID();
    // The blueprint's slot count bounds the event numbers: with 121 slots, 120 passes and 121 is
    // dropped.
    if (id < 0 || id >= own->GetSlotCount())
        return 0;
    if (id == CActorTrigger::kEnterEvent)
    {
        // The flag is tested first, so later entries don't read the property again. The quest is
        // requested before the game hears of the entry.
        if (!questGenerated && Core::PropertyText::ToBool(GetPropertyValue("Generate_random_quest")))
        {
            // A "Quest_type" that is no number asks for kind 0, as an unset one does.
            RpgGame().GetRpgWorld().GenerateRandomQuest(std::atoi(GetPropertyValue("Quest_type").c_str()), GetName());
            questGenerated = true;
        }
        TellGame(kEnteredGameEvent);
    }
    else if (id == CActorTrigger::kLeaveEvent)
    {
        TellGame(kLeftGameEvent);
    }
    return 0;
}

void CLocation::TellGame(int type)
{
    // The event is a local object, valid only while the dispatch runs.
    const CGameEvent event = CGameEvent::TwoTexts(type, GetName(), CurrentScene().GetCurrentSceneName());
    RpgGame().DispatchGameEvent(&event);
}

}
