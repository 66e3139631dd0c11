#ifndef ASHGRAVE_SPAWNMONSTERSFACTORY_H
#define ASHGRAVE_SPAWNMONSTERSFACTORY_H

// The factories of the monster wave spawner: "EnemySpawner", whose spawner
// made at run time gets a round trigger of its own that watches the player,
// and "EnemySpawnerNoTrigger", whose spawner never gets or loses one (it
// starts by itself when initialised). A scene file's spawner comes bare
// from Create and takes the trigger the file attaches.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace Ashgrave
{

class CSpawnMonsters;

// --- what every spawner factory made at run time shares ---------------------

/// The trigger "RoundTrigger_" + name of a spawner made at run time: an
/// Instanced "RoundTrigger" (placeable when asked) at the spawner's place,
/// before and after it becomes the spawner's component, referring to
/// "Player". Without one (it cannot be made) the spawner goes on bare.
void AttachRunTimeTrigger(TorvaneApi::IActor& spawner, const std::string& name, bool placeable);
/// Removes the trigger when both it and the Instanced spawner are Instanced.
void RemoveRunTimeTrigger(TorvaneApi::IActor& spawner, TorvaneApi::IActor* trigger);
/// Automatic update off; "OnActivate" (200) and "OnDeactivate" (201) in
/// the spawner's own blueprint.
void AddSpawnerEvents(TorvaneApi::IActor& spawner);
/// The graphics module's render section the removals hold, or null.
Core::Os::CCriticalSection* SpawnerRenderSection();

/// "EnemySpawner": spawners with their trigger; automatic update off.
class CSpawnMonstersFactory : public TGameActorFactory<CSpawnMonsters>
{
public:
    /// Type "EnemySpawner" with "OnActivate" (200) and "OnDeactivate" (201).
    CSpawnMonstersFactory();
    /// The factory's row.
    static const SFactoryRow& Row();

    using CGameActorFactory::CreateInstance;
    /// An Instanced, placeable spawner with the trigger "RoundTrigger_" +
    /// name at its place referring to "Player" (none when the trigger cannot
    /// be made), its own blueprint holding the two events.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override;
    /// Under the render section: an Instanced spawner's Instanced trigger is
    /// removed, the trigger forgotten, then the common removal.
    void Destroy(TorvaneApi::IComponent* object) override;

protected:
    /// The factory of another row (the trigger-less one).
    explicit CSpawnMonstersFactory(const SFactoryRow& theRow);
    /// The events every run-time spawner's own blueprint holds.
    static void AddOwnEvents(TorvaneApi::IActor& spawner);
};

/// "EnemySpawnerNoTrigger": spawners without a trigger; automatic update off.
class CSpawnMonstersNoTriggerFactory : public CSpawnMonstersFactory
{
public:
    /// Type "EnemySpawnerNoTrigger" with "OnActivate" (200) and "OnDeactivate" (201).
    CSpawnMonstersNoTriggerFactory();
    /// The factory's row.
    static const SFactoryRow& Row();

    using CGameActorFactory::CreateInstance;
    /// An Instanced, placeable spawner with the two events, and no trigger.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override;
    /// Under the render section: the trigger is forgotten, nothing removed, then the common removal.
    void Destroy(TorvaneApi::IComponent* object) override;
};

}

#endif
