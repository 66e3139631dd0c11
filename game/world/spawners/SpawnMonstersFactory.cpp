#include "game/world/spawners/SpawnMonstersFactory.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/world/spawners/SpawnMonsters.h"

#include <Core/CoreException.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Logic.h>

namespace Ashgrave
{

namespace
{

const SFactoryEvent kSpawnerEvents[] = {
    {"OnActivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 200},
    {"OnDeactivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 201},
};

const SFactoryRow kEnemySpawnerRow = {"EnemySpawner", true, false, kSpawnerEvents,
                                      sizeof(kSpawnerEvents) / sizeof(kSpawnerEvents[0])};
const SFactoryRow kEnemySpawnerNoTriggerRow = {"EnemySpawnerNoTrigger", true, false, kSpawnerEvents,
                                               sizeof(kSpawnerEvents) / sizeof(kSpawnerEvents[0])};

/// Marks the spawner Instanced and placeable, as every run-time spawner is.
void MarkRunTimeSpawner(TorvaneApi::IActor& spawner)
{
    MarkInstanced(spawner);
    spawner.SetPlaceable(true);
}

}

CSpawnMonstersFactory::CSpawnMonstersFactory() : TGameActorFactory<CSpawnMonsters>(kEnemySpawnerRow) {}

CSpawnMonstersFactory::CSpawnMonstersFactory(const SFactoryRow& theRow) : TGameActorFactory<CSpawnMonsters>(theRow)
{
}

const SFactoryRow& CSpawnMonstersFactory::Row() { return kEnemySpawnerRow; }

void CSpawnMonstersFactory::AddOwnEvents(TorvaneApi::IActor& spawner) { AddSpawnerEvents(spawner); }

void AddSpawnerEvents(TorvaneApi::IActor& spawner)
{
    spawner.SetAutomaticUpdate(false);
    if (TorvaneApi::IEventHandlerBlueprint* own = spawner.GetBlueprint())
        for (const SFactoryEvent& event : kSpawnerEvents)
            own->AddEventHandler(event.name, event.callFlags, nullptr, event.handlerId, false);
}

TorvaneApi::IActor* CSpawnMonstersFactory::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                          const std::string& name, bool persistent)
{
    TorvaneApi::IActor* spawner = Create(scriptingObject, name, persistent);
    MarkRunTimeSpawner(*spawner);
    AttachRunTimeTrigger(*spawner, name, false);
    AddOwnEvents(*spawner);
    return spawner;
}

void AttachRunTimeTrigger(TorvaneApi::IActor& spawner, const std::string& name, bool placeable)
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    TorvaneApi::IActor* trigger = nullptr;
    if (logic != nullptr)
    {
        // A spawner whose trigger cannot be made goes on without one.
        try
        {
            trigger = logic->ActorCreate("RoundTrigger_" + name, "RoundTrigger", nullptr);
            if (trigger != nullptr)
            {
                if (placeable)
                    trigger->SetPlaceable(true);
                MarkInstanced(*trigger);
            }
        }
        catch (const Core::CCoreException&)
        {
            trigger = nullptr;
        }
    }
    if (trigger == nullptr)
        return;
    try
    {
        trigger->SetPosition(spawner.GetPosition());
        spawner.ComponentAdd(trigger);
        trigger->SetPosition(spawner.GetPosition());
        trigger->SetPropertyValue("Actor_reference", "Player");
    }
    catch (const Core::CCoreException&)
    {
        // A trigger the spawner could not take would be left over.
        if (trigger->GetParentActor() == nullptr)
            logic->ActorRemove(trigger);
    }
}

void RemoveRunTimeTrigger(TorvaneApi::IActor& spawner, TorvaneApi::IActor* trigger)
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (spawner.IsInstanced() && trigger != nullptr && trigger->IsInstanced() && logic != nullptr)
        logic->ActorRemove(trigger);
}

Core::Os::CCriticalSection* SpawnerRenderSection()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    return graphics == nullptr ? nullptr : graphics->GetCriticalSection();
}

void CSpawnMonstersFactory::Destroy(TorvaneApi::IComponent* object)
{
    auto* spawner = dynamic_cast<CSpawnMonsters*>(object);
    if (spawner == nullptr)
    {
        CGameActorFactory::Destroy(object);
        return;
    }
    CCriticalSectionLock held(SpawnerRenderSection());
    if (spawner->IsInstanced())
    {
        RemoveRunTimeTrigger(*spawner, spawner->GetTrigger());
        spawner->ForgetTrigger();
    }
    CommonRemoval(spawner);
}

CSpawnMonstersNoTriggerFactory::CSpawnMonstersNoTriggerFactory() : CSpawnMonstersFactory(kEnemySpawnerNoTriggerRow) {}

const SFactoryRow& CSpawnMonstersNoTriggerFactory::Row() { return kEnemySpawnerNoTriggerRow; }

TorvaneApi::IActor* CSpawnMonstersNoTriggerFactory::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                                   const std::string& name, bool persistent)
{
    TorvaneApi::IActor* spawner = Create(scriptingObject, name, persistent);
    MarkRunTimeSpawner(*spawner);
    AddOwnEvents(*spawner);
    return spawner;
}

void CSpawnMonstersNoTriggerFactory::Destroy(TorvaneApi::IComponent* object)
{
    auto* spawner = dynamic_cast<CSpawnMonsters*>(object);
    if (spawner == nullptr)
    {
        CGameActorFactory::Destroy(object);
        return;
    }
    CCriticalSectionLock held(SpawnerRenderSection());
    spawner->ForgetTrigger();
    CommonRemoval(spawner);
}

}
