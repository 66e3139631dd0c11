// The scene's release before it is unloaded: the state saved (or forfeited
// in hardcore play), every actor out of the world and out of every list, the
// scene-wide services released. The actors stay alive in the logic module,
// which destroys them afterwards; only the spawners and the effect pool give
// theirs back here.
//
// Taking an actor out of the world may make it call back into the scene (a
// unit leaving its spawner's list, a lootable removing itself): every list is
// walked by its own walk, which survives that, and emptied after it.

#include "game/world/actors/ActorScene.h"

#include "game/base/EngineApis.h"
#include "game/base/ProjectPlace.h"
#include "game/world/actors/AICoverArea.h"
#include "game/world/actors/ScenePlayer.h"
#include "game/world/actors/SceneWorldActors.h"
#include "game/world/modes/GameModeNames.h"
#include "game/base/profiles/GameProfiles.h"
#include "game/base/profiles/ProfilesManager.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/spawners/AllySpawners.h"
#include "game/world/spawners/SpawnMonsters.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/LootSpawner.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>

namespace Ashgrave
{

namespace
{

/// The unit types whose units leave the world when the scene is released.
const char* const kReleasedUnitTypes[] = {"BaseUnit",          "EnemyUnit", "TeammateUnit", "GoonUnit",
                                          "MainCharacterUnit", "AIUnit",    "NPCUnit"};

bool IsReleasedUnitType(const std::string& type)
{
    return std::find(std::begin(kReleasedUnitTypes), std::end(kReleasedUnitTypes), type) !=
           std::end(kReleasedUnitTypes);
}

/// The actor's own release step (leaving the world, giving back what it
/// spawned or holds) for actor classes that have one; every list is emptied
/// after its walk.
template <class T, class Step>
void ReleaseEach(TSceneList<T>& list, Step step)
{
    list.ForEach(step);
    list.Clear();
}

/// Leaves the world, for the listed actors that are units (areas, vehicles
/// and pickables are units too).
void LeaveWorld(Axilane::CActor* actor)
{
    if (auto* unit = dynamic_cast<CBaseUnit*>(actor))
        unit->OnLeaveWorld();
}

/// A saved world actor lets go of its state and unregisters it.
void ReleaseSaved(Axilane::CActor* actor)
{
    if (auto* saved = dynamic_cast<ISceneSavedActor*>(actor))
        saved->ReleaseFromScene();
}

}

void CActorScene::Release()
{
    if (Released)
        return;
    WindProps.Clear();
    if (GameSettings().GetHardcore() == "On" && GameMode != nullptr && GameMode->IsHardcore())
    {
        // A lost hardcore game forfeits its progress instead of being saved.
        if (GameMode->GetNumber() == kGameModePrologue)
            GameProfiles().SetPrologueFlag(false);
        else if (GameMode->GetNumber() == kGameModeStory)
            GameProfiles().SetStoryFlag(false);
        // Kept on disk at once: a lost game must not be continued after a closed window.
        GameProfiles().SaveProfiles();
    }
    else
        SaveSceneState(false);
    if (SaveManager != nullptr)
        SaveManager->UnregisterSelf();
    ReleaseActorLists();
    ReleaseProjectiles();
    MusicManager.SetReverbPreset("");   // the reverb preset back to the default
    SoundEffectVolumes.Clear();
    DayNightCycle.Release();
    VegetationManager.Release();
    {
        // Not while a frame's start updates the player.
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> frame(EngineApis().GetGraphics());
        if (IScenePlayer* player = HumanPlayerSide())
            if (player->HasCurrentController())
                player->ReleaseCurrentController();
    }
    FreeController.ReleaseScene();
    BirdsEyeController.ReleaseScene();
    EffectPool.Release();
    TryGraphicsStep("the decals' release", [&] { DecalManager.Release(); });
    MusicManager.Release();
    DestroyGameMode();
    PathGrid.Release();
    Released = true;
}

void CActorScene::ReleaseActorLists()
{
    const bool editor = ProjectPlace().IsEditorMode();
    // Inside the editor the parked actors come back, so that the scene file
    // keeps them; the steps below then take them out with the others.
    if (editor)
        ParkedPickups.ForEach([this](TorvaneApi::IActor* pickup) { Lootables.Append(pickup); });
    ParkedPickups.Clear();
    if (editor)
        ParkedUnits.ForEach([this](CBaseUnit* unit) { Units.Append(unit); });
    ParkedUnits.Clear();

    ReleaseEach(DefendAreas, LeaveWorld);
    // Every spawner destroys the units it spawned.
    ReleaseEach(EnemySpawners, [](Axilane::CActor* actor) {
        if (auto* spawner = dynamic_cast<CSpawnMonsters*>(actor))
            spawner->Release();
    });
    for (TSceneList<Axilane::CActor>* spawners : {&TeammateSpawners, &GoonSpawners, &NPCSpawners})
        ReleaseEach(*spawners, [](Axilane::CActor* actor) {
            if (auto* spawner = dynamic_cast<CAllySpawner*>(actor))
                spawner->DestroySpawnedUnits();
        });
    PickupItemUI->Release();
    AutomaticPickups.Clear();
    ReleaseEach(Units, [this](CBaseUnit* unit) {
        if (!IsReleasedUnitType(unit->GetTypeName()))
            return;
        OnActorRemoved(unit);
        unit->OnLeaveWorld();
    });
    ReleaseEach(ItemSpawners, [](Axilane::CActor* actor) {
        if (auto* spawner = dynamic_cast<ILootSpawner*>(actor))
            spawner->ReleaseItems();
    });
    ReleaseEach(ItemContainers, [](Axilane::CActor* actor) {
        if (auto* container = dynamic_cast<ISceneItemContainer*>(actor))
            container->ReleaseItems();
    });
    // The lootables lose their map markers with the map.
    Lootables.Clear();
    Locations.Clear();
    ReleaseEach(CoverAreas, [](CAICoverArea* area) { area->OnRemovedFromScene(); });
    ReleaseEach(EnforcedAreas, LeaveWorld);
    Buildings.Clear();
    ReleaseEach(Pickables, LeaveWorld);
    ReleaseEach(PickableContainers, ReleaseSaved);
    ReleaseEach(Vehicles, LeaveWorld);
    ReleaseEach(LoadMapTriggers, ReleaseSaved);
    NearbyNPCs.Clear();
    DialogPartner = nullptr;
    LastPlayerTarget = nullptr;
}

}
