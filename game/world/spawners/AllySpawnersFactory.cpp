#include "game/world/spawners/AllySpawnersFactory.h"

#include "game/base/CriticalSectionLock.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/world/spawners/AllySpawners.h"
#include "game/world/spawners/SpawnMonstersFactory.h"

#include <TorvaneApi/EventHandler.h>

namespace Ashgrave
{

namespace
{

const SFactoryEvent kAllySpawnerEvents[] = {
    {"OnActivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 200},
    {"OnDeactivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 201},
};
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

template <class TSpawner>
TorvaneApi::IActor* TAllySpawnerFactory<TSpawner>::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                                  const std::string& name, bool persistent)
{
    TorvaneApi::IActor* spawner = this->Create(scriptingObject, name, persistent);
    MarkInstanced(*spawner);
    spawner->SetPlaceable(true);
    AttachRunTimeTrigger(*spawner, name, true);
    AddSpawnerEvents(*spawner);
    return spawner;
}

template <class TSpawner>
void TAllySpawnerFactory<TSpawner>::Destroy(TorvaneApi::IComponent* object)
{
    auto* spawner = dynamic_cast<CAllySpawner*>(object);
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
    this->CommonRemoval(spawner);
}

template class TAllySpawnerFactory<CSpawnTeammates>;
template class TAllySpawnerFactory<CSpawnGoons>;
template class TAllySpawnerFactory<CSpawnNPC>;

}
