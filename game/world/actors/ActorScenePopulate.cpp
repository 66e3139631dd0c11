// The scene actor's set-up of a freshly loaded scene: one strictly ordered
// sequence, since later steps read what earlier ones set (the sun found
// among the lights goes to the day and night; the game mode made early is
// started once the actors are sorted). The services the game does not have
// (pickup hints, music, decals, vegetation, minimap) are reached through
// their stand-ins, each step noted through NoteServiceStep.
//
// The graphics steps run inside the graphics interface's section, as the
// other graphics-setting operations of the scene do. An object the project
// lacks (an overlay, the main camera) costs its step only: the scene still
// sets up, with one Warning in the game log.

#include "game/world/actors/ActorScene.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/world/actors/AICoverArea.h"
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
#include "game/world/units/DroppedItem.h"
#include "game/world/units/LootSpawner.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Log.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Vector4.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace Ashgrave
{

namespace
{

void WritePopulateLog(const std::string& line, Core::LOG_MESSAGE_TYPE type)
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", type);
}

/// The overlays the scene hides when it starts, fetched once for the life of
/// the process (null until found).
TorvaneApi::IOverlay* gCrossHairOverlay = nullptr;
TorvaneApi::IOverlay* gLowHealthOverlay = nullptr;

/// The car meshes whose paint each car draws at random. The sample has no
/// car of its own yet; a car mesh of one of these names gets its tint.
const char* const kTintedCarMeshes[] = {"car_racer.mesh", "car_3_sport.mesh", "car_3_cab.mesh",
                                        "car_3_avg.mesh"};
/// The props whose wind animation is an "additional animation".
const char* const kPopulatedWindProps[] = {"prop_clothes_wire_3m.mesh", "prop_flag.mesh", "prop_clothes_wire_4m.mesh"};

template <std::size_t N>
bool Listed(const char* const (&names)[N], const std::string& name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

/// The mesh name of the instance; empty when it has no mesh.
std::string MeshNameOf(TorvaneApi::IMeshInstance* instance)
{
    TorvaneApi::IMesh* mesh = instance->GetMesh();
    return mesh == nullptr ? std::string() : mesh->GetName();
}

/// The overlay of that name, fetched on the first call only.
TorvaneApi::IOverlay* CachedOverlay(TorvaneApi::IGraphicsInterface& graphics, TorvaneApi::IOverlay*& cached,
                                    const char* name)
{
    if (cached == nullptr)
        cached = graphics.OverlayGet(name);
    return cached;
}

/// A random paint for one car.
void TintCar(TorvaneApi::IMeshInstance& instance)
{
    // Three draws, blue first; the first sub-mesh's six custom parameters take the colour.
    const float first = static_cast<float>(std::rand() % 100) * 0.01f;
    const float second = static_cast<float>(std::rand() % 100) * 0.01f;
    const float third = static_cast<float>(std::rand() % 100) * 0.01f;
    TorvaneApi::ISubmeshInstance* sub = instance.GetSubMeshInstance(static_cast<unsigned short>(0));
    if (sub == nullptr)
        return;
    const TorvaneMath::CVector4 colour(third, second, first, 1.0f);
    for (short index = 0; index < 6; ++index)
        sub->SetCustomParameter(index, colour);
}

}

void CActorScene::ForgetCachedOverlays()
{
    gCrossHairOverlay = nullptr;
    gLowHealthOverlay = nullptr;
}

void CActorScene::TryGraphicsStep(const char* what, const std::function<void()>& step)
{
    try
    {
        step();
    }
    catch (const Core::CCoreException& failure)
    {
        WritePopulateLog(std::string("The scene skips ") + what + ": " + failure.GetDescription(),
                         Core::LMT_WARNING);
    }
}

void CActorScene::ReadGrassLayers()
{
    GrassLayers.clear();
    if (!GameSettings().GetUseDecorativeVegetation())
        return;
    for (int layer = 1; layer <= 5; ++layer)
    {
        const std::string name = "Grass_details_" + std::to_string(layer);
        std::string text;
        SGrassLayer parsed;
        if (!ReadPropertyText(*this, name, text) || text.empty())
            continue;
        try
        {
            if (CVegetationManager::ParseLayer(text, DayNightCycle.GetWeatherPreset(), parsed.material, parsed.second,
                                               parsed.first, parsed.secondNumber, parsed.third))
                GrassLayers.push_back(parsed);
        }
        catch (const Core::CCoreException& failure)
        {
            WritePopulateLog("The scene grows no grass of \"" + name + "\": " + failure.GetDescription(),
                             Core::LMT_WARNING);
        }
    }
}

void CActorScene::CreateVegetation(std::vector<std::string> treeMeshes, float pageSize)
{
    SVegetationDescription description;
    description.halfExtents[0] = GetPropertyValueAsFloat("World_width_units") * 0.5f;
    description.halfExtents[1] = GetPropertyValueAsFloat("World_length_units") * 0.5f;
    description.treePageSize = pageSize;
    description.grassPageSize = pageSize;
    description.treeMeshes = std::move(treeMeshes);
    for (const SGrassLayer& layer : GrassLayers)
    {
        description.grassMaterials.push_back(layer.material);
        description.grassDensityMaps.push_back(layer.second);
        description.grassDensities.push_back(layer.first);
        description.grassSizes.push_back(layer.secondNumber);
        description.grassSizeSpreads.push_back(layer.third);
    }
    description.animated = CSettingsManager::GetVegetationAnimation(GameSettings());
    VegetationManager.SetDefaultWindFactors(kTreeWindFactors[0], kTreeWindFactors[1]);
    TryGraphicsStep("the vegetation", [&] { VegetationManager.Create(std::move(description)); });
}

void CActorScene::RefreshDayNightPresetOptions()
{
    if (Core::CCoreProperty* presets = GetProperty("DayNightPreset"))
    {
        presets->ReleaseOptions();
        for (Core::CPropertiesCollection* preset : DayNightCycle.GetPresets())
            presets->AddOption(preset->GetPropertyValue("Name"));
    }
}


void CActorScene::Populate()
{
    QuestFlag = false;
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    CSettingsManager& settings = GameSettings();
    const bool editor = ProjectPlace().IsEditorMode();
    TorvaneApi::ILight* sun = nullptr;
    if (graphics != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        // 1. The in-game overlays stay hidden until the game shows them.
        TryGraphicsStep("the cross-hair overlay",
                     [&] { CachedOverlay(*graphics, gCrossHairOverlay, "Weapon/CrossHairOverlay")->Hide(); });
        TryGraphicsStep("the low-health overlay",
                     [&] { CachedOverlay(*graphics, gLowHealthOverlay, "Dedaro/LowHealth")->Hide(); });
        // 2, 3. The post-process compositors of the main camera.
        for (const auto& compositor : {std::make_pair(settings.GetPostProcessBloom(), "Bloom"),
                                       std::make_pair(settings.GetPostProcessDistortion(), "Distortion")})
            if (compositor.first)
                TryGraphicsStep(compositor.second, [&] {
                    graphics->CompositorEnable(graphics->CameraGet("MainCamera")->GetViewport(), compositor.second,
                                               true);
                });
        // 4. Every car its own paint.
        for (TorvaneApi::IMeshInstance* instance : graphics->MeshInstanceGetAll())
            if (instance != nullptr && Listed(kTintedCarMeshes, MeshNameOf(instance)))
                TintCar(*instance);
        // 5. The managed lights, and the sun: the last light that is not managed.
        const bool otherLightsShadow = settings.GetOtherLightsShadow();
        for (TorvaneApi::ILight* light : graphics->LightGetAll())
        {
            if (light == nullptr)
                continue;
            const std::string& name = light->GetName();
            if (name != "sun" && light->GetProperty("Managed") != nullptr)
            {
                if (name != "SHLight")
                    light->SetCastShadows(otherLightsShadow);
                ManagedLights.Append(light);
            }
            else
                sun = light;
        }
    }
    // 6. The lights per pass of every material.
    ApplyMaterialLightLimit();
    if (graphics != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        // 7. The wind props; without additional animations they stand still.
        for (TorvaneApi::IMeshInstance* instance : graphics->MeshInstanceGetAll())
        {
            if (instance == nullptr || !Listed(kPopulatedWindProps, MeshNameOf(instance)))
                continue;
            WindProps.Append(instance);
            try
            {
                if (settings.GetAdditionalAnimations() != "On")
                    graphics->AnimationUnregisterMeshInstance(instance);
            }
            catch (const Core::CCoreException&)
            {
                // An instance the animations do not know stays a wind prop.
            }
        }
    }
    // 8. The player starts where the scene file put its player actor.
    if (HumanPlayer != nullptr)
        PlayerStartPosition = HumanPlayer->GetPosition();
    // 9, 10. The path grid and the game mode.
    BuildPathGrid();
    CreateGameMode(GameModeFromName(GetPropertyValue("Game_mode")), GetPropertyValueAsBool("Game_mode_initial_activate"),
                   GetPropertyValueAsBool("Game_mode_pause_after_each_game_stage"));
    // 11 - 15. Pickup hints, the background noise, music, effects, decals.
    PickupItemUI->Initialize(*this);
    SetPropertyValue("Generic_background_noise_melody", DayNightCycle.GetWeatherAmbience());
    MusicManager.Initialize(GetPropertyValue("Sound_effect_preset"), std::string(), 0.2f, 0.2f, 0.3f);
    // Another profile name keeps the pool's own counts, which make effects on demand only.
    const int effectQuality = CEffectPool::ConfigurationOfProfile(settings.GetPropertyValue("Profile"));
    if (effectQuality >= 0)
        EffectPool.Configure(effectQuality);
    TryGraphicsStep("the decals", [&] { DecalManager.Initialize(); });
    // 16 - 18. Day and night, the weather, the scene's listener.
    if (CPropertiesCollection* dayNight = GetCollection("DayNight_Cycle"))
        DayNightCycle.Initialize(sun, std::atoi(dayNight->GetPropertyValue("Current_time").c_str()),
                                 static_cast<float>(std::atof(dayNight->GetPropertyValue("Time_factor").c_str())),
                                 true);
    const int modeNumber = GetGameModeType();
    if (modeNumber == kGameModeDefendArea || modeNumber == kGameModeIntro || modeNumber == kGameModeDefendSafeHeaven ||
        modeNumber == kGameModeStory)
        DayNightCycle.ApplyWeather();
    DayNightCycle.AddCallback(this);
    // 19. The paged vegetation, outside the editor.
    if (!editor && UsesVegetation())
        PopulateVegetation(graphics);
    // 20. The day/night presets to choose from.
    RefreshDayNightPresetOptions();
    // 21. Every actor into its list.
    SortSceneActors();
    // The player's unit carries the whole movement set and a lantern, as the
    // party's characters do: a plain unit the player steers stops when its
    // keys are let go, and can light its way.
    if (CBaseUnit* unit = GetPlayerBaseUnit())
    {
        unit->AddRunAndSprintStates();
        unit->CreateLantern();
    }
    // 22. The camera controllers, the editor's obstacles, the game mode.
    FreeController.PrepareScene();
    BirdsEyeController.PrepareScene();
    UseBirdsEyeController();
    AddPathfindingObstacleProperties();
    if (GameMode != nullptr)
        GameMode->Start();
    // 23. The map settings; spawner markers stay hidden.
    SetMarkerKindVisible(13, false);
    if (GetCollection("Map_minimap_settings") != nullptr)
        Minimap.ApplyMapSettings();
    // 24. Saving and the saved state.
    if (SaveManager != nullptr)
        SaveManager->RegisterSelf();
    SetGoonsAreEnemies(true);
    LoadSceneState(false);
    // 25. Arrival; a story scene reached otherwise is the profile's progress.
    if (!PlacePlayerAtEntrance() && GetGameModeType() == kGameModeStory)
    {
        GameProfiles().SetProfileProgress(CurrentScene().GetCurrentSceneName(), std::string());
        GameProfiles().SaveProfiles();
    }
    // 26. The player's marker.
    if (GetPlayerBaseUnit() != nullptr)
        Minimap.AddPlayerMarkers();
}

void CActorScene::PopulateVegetation(TorvaneApi::IGraphicsInterface* graphics)
{
    static const char* const kTreeMeshes[] = {"tree1.mesh", "fir14_25.mesh", "fir05_30.mesh", "fir06_30.mesh",
                                              "farn2.mesh"};
    ReadGrassLayers();
    CreateVegetation(std::vector<std::string>(std::begin(kTreeMeshes), std::end(kTreeMeshes)), 15.0f);
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    for (TorvaneApi::IMeshInstance* instance : graphics->MeshInstanceGetAll())
    {
        if (instance == nullptr || !Listed(kTreeMeshes, MeshNameOf(instance)))
            continue;
        // A snowed-in tree loses its leaves.
        if (instance->GetName() == "tree1.mesh" && DayNightCycle.GetWeatherPreset() == "HeavySnow")
            if (TorvaneApi::ISubmeshInstance* leaves = instance->GetSubMeshInstance(static_cast<unsigned short>(1)))
                leaves->SetMaterialName("TreeLeafs_Empty");
        // Without paged trees (the graphics refused them) a tree keeps its node.
        if (VegetationManager.GetTrees() == nullptr)
            continue;
        VegetationManager.AddPlant(instance, kTreeWindFactors);
        // The tree lives on as paged vegetation only.
        if (TorvaneApi::INode* node = instance->GetParentNode())
            graphics->NodeRemove(node);
    }
}

// ---------------------------------------------------------------------------
// the actors' lists

void CActorScene::SortSceneActors()
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (logic == nullptr)
        return;
    // What the scene does with an actor of each type before (and after) it
    // joins its list; the first row naming the type wins.
    enum class EAction
    {
        EnterWorld,           // a unit enters the world (vehicles, pickables, areas are units)
        UnitEnterWorld,       // ... and joins Units
        BuildingMaterials,    // a pickup item's markers, into Lootables
        CoverArea,            // told it joined, into CoverAreas
        RegisterSaves,        // its state registered with the save manager
        ResetCutaway,         // a building's normal look
        MonsterSpawner,       // initialised; markers for spawners of no stage
        LootSpawner,          // an item spawner initialised
        LocationTrigger,      // a location's trigger checked
        AllySpawner,          // initialised (registers its save record)
        GoonSpawner,          // its trigger checked only
        ItemContainer,        // initialised
        None,
    };
    enum EMarker
    {
        kNoMarker,
        kPickableMarker,
        kExitMarker,
    };
    struct SRow
    {
        const char* type;
        EAction action;
        TSceneList<Axilane::CActor> CActorScene::*list;   ///< null: the action's own list
        EMarker marker;
    };
    static const SRow kRows[] = {
        {"BaseUnit", EAction::UnitEnterWorld, nullptr, kNoMarker},
        {"EnemyUnit", EAction::UnitEnterWorld, nullptr, kNoMarker},
        {"TeammateUnit", EAction::UnitEnterWorld, nullptr, kNoMarker},
        {"GoonUnit", EAction::UnitEnterWorld, nullptr, kNoMarker},
        {"MainCharacterUnit", EAction::UnitEnterWorld, nullptr, kNoMarker},
        {"AIUnit", EAction::UnitEnterWorld, nullptr, kNoMarker},
        {"NPCUnit", EAction::UnitEnterWorld, nullptr, kNoMarker},
        {"PickupItem", EAction::BuildingMaterials, nullptr, kNoMarker},
        {"AICoverArea", EAction::CoverArea, nullptr, kNoMarker},
        {"EnforcedArea", EAction::EnterWorld, &CActorScene::EnforcedAreas, kNoMarker},
        {"Vehicle", EAction::EnterWorld, &CActorScene::Vehicles, kNoMarker},
        {"Tank", EAction::EnterWorld, &CActorScene::Vehicles, kNoMarker},
        {"Racer", EAction::EnterWorld, &CActorScene::Vehicles, kNoMarker},
        {"Runabout", EAction::EnterWorld, &CActorScene::Vehicles, kNoMarker},
        {"SoundEffectVolume", EAction::None, &CActorScene::SoundEffectVolumes, kNoMarker},
        {"PickableUnit", EAction::EnterWorld, &CActorScene::Pickables, kPickableMarker},
        {"PickableMapObject", EAction::EnterWorld, &CActorScene::Pickables, kNoMarker},
        {"ExplosiveObject", EAction::EnterWorld, &CActorScene::Pickables, kNoMarker},
        {"LoadMapTrigger", EAction::RegisterSaves, &CActorScene::LoadMapTriggers, kExitMarker},
        {"PickableUnitContainer", EAction::RegisterSaves, &CActorScene::PickableContainers, kNoMarker},
        {"Building", EAction::ResetCutaway, &CActorScene::Buildings, kNoMarker},
        {"DefendArea", EAction::EnterWorld, &CActorScene::DefendAreas, kNoMarker},
        {"EnemySpawner", EAction::MonsterSpawner, &CActorScene::EnemySpawners, kNoMarker},
        {"EnemySpawnerNoTrigger", EAction::MonsterSpawner, &CActorScene::EnemySpawners, kNoMarker},
        {"ItemSpawner", EAction::LootSpawner, &CActorScene::ItemSpawners, kNoMarker},
        {"Location", EAction::LocationTrigger, &CActorScene::Locations, kNoMarker},
        {"TeammateSpawner", EAction::AllySpawner, &CActorScene::TeammateSpawners, kNoMarker},
        {"GoonSpawner", EAction::GoonSpawner, &CActorScene::GoonSpawners, kNoMarker},
        {"NPCSpawner", EAction::AllySpawner, &CActorScene::NPCSpawners, kNoMarker},
        {"ItemContainer", EAction::ItemContainer, &CActorScene::ItemContainers, kNoMarker},
    };

    for (TorvaneApi::IActor* actor : logic->ActorGetAll())
    {
        if (actor == nullptr || actor->GetFactory() == nullptr)
            continue;
        const std::string& type = actor->GetFactory()->GetTypeName();
        const SRow* row = std::find_if(std::begin(kRows), std::end(kRows),
                                       [&type](const SRow& each) { return type == each.type; });
        if (row == std::end(kRows))
            continue;
        auto* object = dynamic_cast<Axilane::CActor*>(actor);
        auto* unit = dynamic_cast<CBaseUnit*>(actor);
        switch (row->action)
        {
        case EAction::UnitEnterWorld:
            if (unit != nullptr)
            {
                unit->OnEnterWorld();
                AddUnit(unit);
            }
            continue;
        case EAction::BuildingMaterials:
            if (auto* item = dynamic_cast<IDroppedItem*>(actor))
                item->AddBuildingMaterialsMarkers();
            Lootables.Append(actor);
            continue;
        case EAction::CoverArea:
            if (auto* area = dynamic_cast<CAICoverArea*>(actor))
            {
                area->OnAddedToScene();
                CoverAreas.Append(area);
            }
            continue;
        case EAction::EnterWorld:
            if (unit != nullptr)
                unit->OnEnterWorld();
            break;
        case EAction::RegisterSaves:
            if (auto* saved = dynamic_cast<ISceneSavedActor*>(actor))
                if (SaveManager != nullptr)
                    saved->RegisterSaves(*SaveManager);
            break;
        case EAction::ResetCutaway:
            if (auto* building = dynamic_cast<ISceneBuilding*>(actor))
                building->ResetCutaway();
            break;
        case EAction::MonsterSpawner:
            if (auto* spawner = dynamic_cast<CSpawnMonsters*>(actor))
                spawner->Initialize();
            break;
        case EAction::LootSpawner:
            if (auto* spawner = dynamic_cast<ILootSpawner*>(actor))
                spawner->Initialize();
            break;
        case EAction::LocationTrigger:
            if (auto* location = dynamic_cast<ISceneLocation*>(actor))
                location->CheckTrigger();
            break;
        case EAction::AllySpawner:
            if (auto* spawner = dynamic_cast<CAllySpawner*>(actor))
                spawner->Initialize();
            break;
        case EAction::GoonSpawner:
            // The goons' start registers no save record.
            if (auto* goons = dynamic_cast<CSpawnGoons*>(actor))
                goons->CheckTrigger();
            break;
        case EAction::ItemContainer:
            if (auto* container = dynamic_cast<ISceneItemContainer*>(actor))
                container->Initialize();
            break;
        case EAction::None:
            break;
        }
        if (object == nullptr)
            continue;
        (this->*(row->list)).Append(object);
        if (row->marker == kPickableMarker)
            Minimap.AddPickableMarkers(actor);
        else if (row->marker == kExitMarker)
            Minimap.AddExitMarkers(actor);
        else if (row->action == EAction::MonsterSpawner)
            if (auto* spawner = dynamic_cast<CSpawnMonsters*>(actor))
                if (spawner->GetSpawnInGameStage() == -1)
                    Minimap.AddSpawnerMarkers(actor);
    }
}

}
