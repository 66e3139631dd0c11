/*
 * Gives actors made at run time their round trigger and their row's events, and takes the trigger
 * down again. TRunTimeTriggerFactory drives it: CreateInstance marks the carrier Instanced,
 * attaches a trigger unless the factory gives none, then adds the events. Destroy enters the
 * render section first and removes the trigger before the common removal deletes the carrier.
 */
#include "game/world/actors/factories/RunTimeTriggerFactory.h"

#include "game/base/EngineApis.h"

#include <Core/CoreException.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Logic.h>

namespace Ashgrave
{

void AttachRunTimeTrigger(TorvaneApi::IActor& carrier, const std::string& name, bool placeable)
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    TorvaneApi::IActor* trigger = nullptr;
    if (logic != nullptr)
    {
        // An actor whose trigger cannot be made goes on without one.
        try
        {
            trigger = logic->ActorCreate("RoundTrigger_" + name, "RoundTrigger", nullptr);
            if (trigger != nullptr)
            {
                if (placeable)
                    trigger->SetPlaceable(true);
                // RemoveRunTimeTrigger skips a trigger without this mark.
                MarkInstanced(*trigger);
            }
        }
        catch (const Core::CCoreException&)
        {
            trigger = nullptr;
        }
    }
    // Past this point logic is not null either, so the handler below can use it unchecked.
    if (trigger == nullptr)
        return;
    try
    {
        trigger->SetPosition(carrier.GetPosition());
        carrier.ComponentAdd(trigger);
        trigger->SetPosition(carrier.GetPosition());
        trigger->SetPropertyValue("Actor_reference", "Player");
    }
    catch (const Core::CCoreException&)
    {
        // A trigger the actor could not take would be left over.
        if (trigger->GetParentActor() == nullptr)
            logic->ActorRemove(trigger);
    }
}

void RemoveRunTimeTrigger(TorvaneApi::IActor& carrier, TorvaneApi::IActor* trigger)
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // A carrier without a trigger may pass null here; the caller forgets its pointer afterwards.
    if (carrier.IsInstanced() && trigger != nullptr && trigger->IsInstanced() && logic != nullptr)
        logic->ActorRemove(trigger);
}

void AddRunTimeEvents(TorvaneApi::IActor& carrier, const SFactoryRow& row)
{
    carrier.SetAutomaticUpdate(false);
    // With an eventCount of 0 the loop never reads row.events, which may then be null.
    if (TorvaneApi::IEventHandlerBlueprint* own = carrier.GetBlueprint())
        for (std::size_t index = 0; index < row.eventCount; ++index)
            own->AddEventHandler(row.events[index].name, row.events[index].callFlags, nullptr,
                                 row.events[index].handlerId, false);
}

Core::Os::CCriticalSection* RunTimeTriggerRenderSection()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    return graphics == nullptr ? nullptr : graphics->GetCriticalSection();
}

}
