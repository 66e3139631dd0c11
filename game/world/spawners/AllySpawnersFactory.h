#ifndef ASHGRAVE_ALLYSPAWNERSFACTORY_H
#define ASHGRAVE_ALLYSPAWNERSFACTORY_H

// The factories of the teammate, goon and NPC spawners ("TeammateSpawner",
// "GoonSpawner", "NPCSpawner"). A spawner made at run time gets a placeable
// round trigger of its own that watches the player; a scene file's spawner
// comes bare from Create and takes the trigger the file attaches.

#include "game/world/actors/factories/RunTimeTriggerFactory.h"
#include "game/world/spawners/AllySpawners.h"

namespace Ashgrave
{

/// A factory of one spawner of the family: a placeable run-time trigger,
/// taken down with any spawner of the family; automatic update off.
template <class TSpawner>
class TAllySpawnerFactory : public TRunTimeTriggerFactory<TSpawner, CAllySpawner>
{
public:
    /// The factory's row: its type with "OnActivate" (200) and "OnDeactivate" (201).
    static const SFactoryRow& Row();
    /// The factory of that row.
    TAllySpawnerFactory() : TRunTimeTriggerFactory<TSpawner, CAllySpawner>(Row(), ERunTimeTrigger::Placeable) {}
};

/// "TeammateSpawner".
typedef TAllySpawnerFactory<CSpawnTeammates> CSpawnTeammateFactory;
/// "GoonSpawner".
typedef TAllySpawnerFactory<CSpawnGoons> CSpawnGoonFactory;
/// "NPCSpawner".
typedef TAllySpawnerFactory<CSpawnNPC> CSpawnNPCFactory;

template <>
const SFactoryRow& TAllySpawnerFactory<CSpawnTeammates>::Row();
template <>
const SFactoryRow& TAllySpawnerFactory<CSpawnGoons>::Row();
template <>
const SFactoryRow& TAllySpawnerFactory<CSpawnNPC>::Row();

extern template class TAllySpawnerFactory<CSpawnTeammates>;
extern template class TAllySpawnerFactory<CSpawnGoons>;
extern template class TAllySpawnerFactory<CSpawnNPC>;

}

#endif
