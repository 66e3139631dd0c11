/*
 * Supplies the constant rows of two factories that both build CSpawnMonsters and differ in their
 * type name and in the trigger kind given to the base template, Fixed or None. The row passed to
 * each base constructor is the same object that Row() returns, so the two cannot disagree.
 */
#include "game/world/spawners/SpawnMonstersFactory.h"

#include "game/world/spawners/SpawnMonsters.h"

#include <TorvaneApi/EventHandler.h>

namespace Ashgrave
{

namespace
{

const SFactoryEvent kSpawnerEvents[] = {
    {"OnActivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 200},
    {"OnDeactivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 201},
};

// The count is computed from the array, so an event added there reaches both rows.
const SFactoryRow kEnemySpawnerRow = {"EnemySpawner", true, false, kSpawnerEvents,
                                      sizeof(kSpawnerEvents) / sizeof(kSpawnerEvents[0])};
const SFactoryRow kEnemySpawnerNoTriggerRow = {"EnemySpawnerNoTrigger", true, false, kSpawnerEvents,
                                               sizeof(kSpawnerEvents) / sizeof(kSpawnerEvents[0])};

}

CSpawnMonstersFactory::CSpawnMonstersFactory()
    : TRunTimeTriggerFactory<CSpawnMonsters>(kEnemySpawnerRow, ERunTimeTrigger::Fixed)
{
}

const SFactoryRow& CSpawnMonstersFactory::Row() { return kEnemySpawnerRow; }

CSpawnMonstersNoTriggerFactory::CSpawnMonstersNoTriggerFactory()
    : TRunTimeTriggerFactory<CSpawnMonsters>(kEnemySpawnerNoTriggerRow, ERunTimeTrigger::None)
{
}

const SFactoryRow& CSpawnMonstersNoTriggerFactory::Row() { return kEnemySpawnerNoTriggerRow; }

}
