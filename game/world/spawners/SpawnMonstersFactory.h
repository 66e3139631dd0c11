#ifndef ASHGRAVE_SPAWNMONSTERSFACTORY_H
#define ASHGRAVE_SPAWNMONSTERSFACTORY_H

// The factories of the monster wave spawner: "EnemySpawner", whose spawner
// made at run time gets a round trigger of its own that watches the player,
// and "EnemySpawnerNoTrigger", whose spawner never gets or loses one (it
// starts by itself when initialised). A scene file's spawner comes bare
// from Create and takes the trigger the file attaches.

#include "game/world/actors/factories/RunTimeTriggerFactory.h"

namespace Ashgrave
{

class CSpawnMonsters;

/// "EnemySpawner": spawners with their trigger (not placeable); automatic update off.
class CSpawnMonstersFactory : public TRunTimeTriggerFactory<CSpawnMonsters>
{
public:
    /// Type "EnemySpawner" with "OnActivate" (200) and "OnDeactivate" (201).
    CSpawnMonstersFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "EnemySpawnerNoTrigger": spawners without a trigger; automatic update off.
class CSpawnMonstersNoTriggerFactory : public TRunTimeTriggerFactory<CSpawnMonsters>
{
public:
    /// Type "EnemySpawnerNoTrigger" with "OnActivate" (200) and "OnDeactivate" (201).
    CSpawnMonstersNoTriggerFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
