/*
 * Holds the constant rows that describe the three ally spawner types and gives each to its factory
 * through a specialised Row(), which the factory's constructor passes on to its base class.
 */
#include "game/world/spawners/AllySpawnersFactory.h"

#include "game/world/spawners/AllySpawners.h"

#include <TorvaneApi/EventHandler.h>

namespace Ashgrave
{

namespace
{

const SFactoryEvent kAllySpawnerEvents[] = {
    {"OnActivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 200},
    {"OnDeactivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 201},
};
// Taken from the array, so it follows an event added above.
constexpr std::size_t kAllySpawnerEventCount = sizeof(kAllySpawnerEvents) / sizeof(kAllySpawnerEvents[0]);

const SFactoryRow kTeammateSpawnerRow = {"TeammateSpawner", true, false, kAllySpawnerEvents, kAllySpawnerEventCount};
const SFactoryRow kGoonSpawnerRow = {"GoonSpawner", true, false, kAllySpawnerEvents, kAllySpawnerEventCount};
const SFactoryRow kNPCSpawnerRow = {"NPCSpawner", true, false, kAllySpawnerEvents, kAllySpawnerEventCount};

}

template <>
const SFactoryRow& TAllySpawnerFactory<CSpawnTeammates>::Row()
{
    return kTeammateSpawnerRow;
}

template <>
const SFactoryRow& TAllySpawnerFactory<CSpawnGoons>::Row()
{
    return kGoonSpawnerRow;
}

template <>
const SFactoryRow& TAllySpawnerFactory<CSpawnNPC>::Row()
{
    return kNPCSpawnerRow;
}

// The header declares these instantiations extern, so one source file has to define them, and it
// is this one.
template class TAllySpawnerFactory<CSpawnTeammates>;
template class TAllySpawnerFactory<CSpawnGoons>;
template class TAllySpawnerFactory<CSpawnNPC>;

}
