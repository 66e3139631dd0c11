// The scene's frame: the elapsed time cut into slices of `UpdateStep`
// milliseconds, so that a long frame is caught up in several equal steps
// rather than one large one; each slice updates everything in the scene in a
// fixed order.

#include "game/world/actors/ActorScene.h"

#include "game/base/EngineApis.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/MainCharacterUnit.h"

#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

namespace Ashgrave
{

namespace
{

/// Milliseconds not yet sliced, shared by every scene actor; 0 between calls.
std::int32_t gSliceAccumulator = 0;

/// A light within this distance of the player's unit shines.
const float kManagedLightReach = 17.5f;

template <class T>
void UpdateEach(TSceneList<T>& list, int slice)
{
    list.ForEach([slice](T* actor) { actor->Update(slice); });
}

}

void CActorScene::Update(int elapsedMilliseconds)
{
    if (!IsEnabled())
        return;
    // The slices move the units' nodes and reach the scene's lights, effects
    // and meshes, on the game's thread while the graphics thread renders:
    // the update holds the logic section, then the render section (the
    // engine's lock order), so no frame reads a node half written.
    TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> logicHeld(EngineApis().GetLogic());
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> graphicsHeld(EngineApis().GetGraphics());
    TakeAutomaticPickups();
    // The step is never below 1 (the setter refuses it), so the loop ends.
    const int step = UpdateStep > 0 ? UpdateStep : kDefaultUpdateStep;
    gSliceAccumulator += elapsedMilliseconds;
    int slice = step;
    while (gSliceAccumulator > 0)
    {
        if (gSliceAccumulator < step)
        {
            slice = gSliceAccumulator;
            gSliceAccumulator = 0;
        }
        else
        {
            gSliceAccumulator -= step;
            slice = step;
        }
        UpdateSlice(slice);
    }
    // A negative elapsed time banks nothing.
    gSliceAccumulator = 0;
    // Whatever moves the units' nodes between frames (the physics) is read
    // by the next range query.
    SpotsPlaced = false;
    PathGrid.Update(slice);
    DecalManager.Update(slice);
    UpdateNearbyNPCs(slice);
}

void CActorScene::UpdateSlice(int slice)
{
    SpotsPlaced = false;
    PlayerActors.ForEach([this, slice](Axilane::CActor* player) {
        if (player != HumanPlayer)
            player->Update(slice);
    });
    VisibleEnemyCount = 0;
    UpdateEach(Units, slice);
    for (TSceneList<Axilane::CActor>* spawners :
         {&DefendAreas, &EnemySpawners, &TeammateSpawners, &GoonSpawners, &NPCSpawners, &ItemSpawners})
        UpdateEach(*spawners, slice);
    // The containers and downed teammates in the player's reach record
    // their distances afresh in every slice.
    if (auto* mainCharacter = dynamic_cast<CMainCharacterUnit*>(GetPlayerBaseUnit()))
        mainCharacter->ResetReachDistances();
    // The enforced areas come last: their switches run on the scene's time.
    for (TSceneList<Axilane::CActor>* actors :
         {&ItemContainers, &Locations, &Buildings, &Pickables, &LoadMapTriggers, &PickableContainers, &EnforcedAreas})
        UpdateEach(*actors, slice);
    UpdateProjectiles(slice);
    MusicManager.Update(slice);
    DayNightCycle.Update(slice);
    RemoveDeadUnits();
    EffectPool.UpdateActive(slice);
    UpdateManagedLights(slice);
    UpdateWindProps(slice);
    if (GameMode != nullptr)
        GameMode->Update(slice);
    CheckGameModeStage();
}

void CActorScene::UpdateManagedLights(int milliseconds)
{
    if (!ManagedLightsTimer.done)
    {
        ManagedLightsTimer.Update(static_cast<float>(milliseconds) * 0.001f);
        return;
    }
    ManagedLightsTimer.Start(0.0f, 1.0f, 10.0f, 0.0f, 0.0f, false);
    if (ManagedLights.Empty())
        return;
    const int timeOfDay = CurrentTimeOfDay();
    const bool daytime = timeOfDay > 800 && timeOfDay < 2000;
    CBaseUnit* playerUnit = GetPlayerBaseUnit();
    const TorvaneMath::CVector3 playerPosition =
        playerUnit != nullptr ? playerUnit->GetPosition() : TorvaneMath::CVector3();
    ManagedLights.ForEach([&](TorvaneApi::ILight* light) {
        std::string managed;
        if (daytime && ReadPropertyText(*light, "Managed", managed) && managed == "True")
            light->SetVisible(false);
        else if (playerUnit != nullptr)
            light->SetVisible(light->GetAbsolutePosition().Distance(playerPosition) <= kManagedLightReach);
    });
}

void CActorScene::UpdateWindProps(int milliseconds)
{
    if (GameSettings().GetAdditionalAnimations() != "On")
        return;
    if (!WindPropsTimer.done)
    {
        WindPropsTimer.Update(static_cast<float>(milliseconds) * 0.001f);
        return;
    }
    WindPropsTimer.Start(0.0f, 1.0f, 2.0f, 0.0f, 0.0f, false);
    WindProps.ForEach([this](TorvaneApi::IMeshInstance* prop) {
        TorvaneApi::INode* node = prop->GetParentNode();
        TorvaneApi::IAnimationsCollection* animations = prop->GetAnimationsCollection();
        if (node == nullptr || animations == nullptr)
            return;
        if (MainCamera != nullptr && MainCamera->IsPointVisible(node->GetAbsolutePosition()))
            animations->Resume();
        else
            animations->Pause();
    });
}

}
