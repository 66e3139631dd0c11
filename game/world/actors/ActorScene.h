#ifndef ASHGRAVE_ACTORSCENE_H
#define ASHGRAVE_ACTORSCENE_H

// The scene actor: the one actor of every game scene through which the game
// reaches what lives in it. It carries the settings a designer edits on the
// scene (game mode, world grid, day and night, bloom, map and minimap), the
// lists of the scene's units and other world actors, its player actors, the
// scene-wide services and the running game mode. Each frame it cuts the
// elapsed time into fixed slices and updates everything slice by slice; when
// the scene ends, Release takes every actor out of the world and empties
// every list, so that the logic module can then destroy the actors, which the
// scene never owns.
//
// The game manager finds it as the actor "Scene" and talks to it as an
// IGameScene; the game mode it owns talks back through IGameModeScene;
// scavenging asks it for the player's unit through IScavengeScene; the
// units, weapons, effects and spawners reach it through IUnitScene and the
// small faces of what they use (IEffectScene, IClockScene, ICameraScene,
// IProjectileScene, ILootScene, ISpawnerScene, IPartyScene).
//
// Threads: everything runs on the game module's update thread; the scene
// takes no lock of its own. The graphics-setting operations take the
// graphics interface's section around their calls.

#include "game/world/actors/SceneList.h"
#include "game/world/ai/ScenePathGrid.h"
#include "game/world/ai/UnitGrid.h"
#include "game/world/ai/dedaro/DedaroScene.h"
#include "game/base/console/CommandExecutor.h"
#include "game/world/effects/EffectPool.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/modes/GameMode.h"
#include "game/world/modes/GameModeScene.h"
#include "game/base/GameScene.h"
#include "game/world/player/PlayerControllers.h"
#include "game/base/ramps/EaseRamp.h"
#include "game/base/settings/SettingsScene.h"
#include "game/world/spawners/SpawnerScene.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/CameraScene.h"
#include "game/world/units/ClockScene.h"
#include "game/world/units/LootScene.h"
#include "game/world/units/Projectile.h"
#include "game/world/units/ProjectileScene.h"
#include "game/world/units/party/PartyScene.h"
#include "game/world/units/ScavengeScene.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/WeaponRules.h"
#include "game/world/things/DayNightCycleManager.h"
#include "game/world/things/DecalManager.h"
#include "game/world/things/MusicManager.h"
#include "game/world/things/PickupItemScene.h"
#include "game/world/views/PickupHintsMaker.h"
#include "game/world/views/PickupHintsView.h"
#include "game/world/things/SceneMaps.h"
#include "game/world/things/VegetationManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/modes/RunningModeScene.h"
#include "game/world/player/BirdsEyeScene.h"
#include "game/world/player/PlayerScene.h"
#include "game/world/quests/QuestScene.h"
#include "game/world/things/BuildingScene.h"
#include "game/world/things/DayNightScene.h"
#include "game/base/PauseToggleScene.h"
#include "game/base/PickupHintsScene.h"
#include "game/base/SpawnerTemplatesScene.h"
#include "game/world/things/DayNightCycleScene.h"
#include "game/world/units/party/PartyScene.h"
#include "game/world/views/HUDScene.h"
#include "game/world/views/LastTargetScene.h"

#include "logic/Actor.h"

#include <Core/Callback.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Core
{
class CCoreProperty;
class CPropertiesCollection;
}

namespace TorvaneApi
{
class ICamera;
class IGraphicsInterface;
class ILight;
class IMeshInstance;
}

namespace Ashgrave
{

class CAICoverArea;
class CBaseUnit;
class CEffect;
class CEnforcedArea;
class CLoadSaveManager;
class IScenePlayer;

/// The scene actor of a game scene.
class CActorScene : public Axilane::CActor,
                    public Core::ICallback,
                    public CCommandExecutor,
                    public IGameScene,
                    public IGameModeScene,
                    public IScavengeScene,
                    public IMusicScene,
                    public IUnitScene,
                    public ISettingsScene,
                    public IWeaponRules,
                    public IDedaroScene,
                    public IPickupItemScene,
                    public IEffectScene,
                    public IClockScene,
                    public ICameraScene,
                    public IProjectileScene,
                    public ISpawnerScene,
                    public IPartyScene,
                    public ILootScene,
                    public IBirdsEyeScene,
                    public IPlayerScene,
                    public IQuestScene,
                    public IBuildingScene,
                    public IRunningModeScene,
                    public ISceneMapsHost,
                    public IDayNightHost,
                    public IPauseToggleScene,
                    public IPickupHintsScene,
                    public ISpawnerTemplatesScene,
                    public IDayNightCycleScene,
                    public IHUDScene,
                    public ILastTargetScene
{
public:
    /// A list of {key, actor} pairs, nearest (smallest key) first once sorted.
    typedef std::vector<std::pair<float, TorvaneApi::IActor*>> CPairList;
    /// A plain result list of a range query.
    typedef std::vector<TorvaneApi::IActor*> CActorList;

    /// The slice length a scene starts with and falls back to (milliseconds).
    static constexpr std::int16_t kDefaultUpdateStep = 40;

    /// A scene actor of that name, scripting object, type name and factory.
    CActorScene(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Frees the lists' storage and the save manager; the listed actors stay alive.
    ~CActorScene() override;

    /// The scene's property table (79 rows in four collections).
    static const Core::CPropertyTable& ClassProperties();

    // --- actor hooks ------------------------------------------------------

    /// A "Player" child joins the player actors (the first human one becomes the human player).
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// A "Player" child leaves the player actors; every child then hears of its detachment.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// One frame, cut into slices of `UpdateStep` milliseconds.
    void Update(int elapsedMilliseconds) override;
    /// Reports a scene without players (Error) or without a human player (Warning).
    void GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages) override;

    /// The day/night listener's first hook: nothing, true.
    bool CallPre(void* data) override;
    /// The day/night listener's second hook: nothing, true.
    bool CallPost(void* data) override;

    // --- the scene's own operations ----------------------------------------

    /// Sets the scene up after loading, in a fixed order: overlays,
    /// compositors, car paint, lights, materials, wind props, the player's
    /// start, path grid, game mode, the services, day and night, weather,
    /// vegetation, every actor sorted into its list, controllers, map,
    /// saves, the player's arrival and marker.
    void Populate() override;
    /// Takes every actor out of the world and empties every list; once per scene.
    void Release() override;
    /// The frame step while the game is paused: the music, then the game mode's paused update.
    void PausedUpdate(int elapsedMilliseconds) override;

    // --- unit registry -----------------------------------------------------

    /// Appends the unit unless it is listed already.
    void AddUnit(CBaseUnit* unit) override;
    /// Takes the unit's first occurrence out; nothing when it is not listed.
    void RemoveUnit(CBaseUnit* unit) override;
    /// Appends the actor to the lootables unless it is there already.
    void AddLootable(TorvaneApi::IActor* actor) override;
    /// Takes the actor's first occurrence out of the lootables.
    void RemoveLootable(TorvaneApi::IActor* actor) override;
    /// Revives the unit when it is down.
    void ReviveUnit(CBaseUnit* unit) override;
    /// Revives every down unit, in order.
    void ReviveAllUnits() override;
    /// Tells the game that the actor leaves the scene (it stays listed until reaped).
    void OnActorRemoved(TorvaneApi::IActor* actor) override;
    /// Tells the game that the unit fainted.
    void OnUnitFainted(CBaseUnit* unit);
    /// Puts down or takes out at most one unit; once per slice.
    void RemoveDeadUnits();

    // --- range queries -----------------------------------------------------

    /// Units of the type (empty: any) within range of the point, then pickables.
    void FindUnitsInRange(const std::string& type, float range, const TorvaneMath::CVector3& point, bool includeDown,
                          bool includePickables, CActorList& result) override;
    /// As FindUnitsInRange, measured from the actor.
    void FindUnitsNearActor(const std::string& type, float range, TorvaneApi::IActor* actor, bool includeDown,
                            bool includePickables, CActorList& result) override;
    /// Units once for every type of the list they match, within range of the point, then pickables.
    void FindUnitsOfTypesInRange(const std::vector<std::string>& types, float range,
                                 const TorvaneMath::CVector3& point, bool includeDown, bool includePickables,
                                 CActorList& result);
    /// As FindUnitsOfTypesInRange, measured from the actor.
    void FindUnitsOfTypesNearActor(const std::vector<std::string>& types, float range, TorvaneApi::IActor* actor,
                                   bool includeDown, bool includePickables, CActorList& result);
    /// As FindUnitsOfTypesNearActor into a pair list keyed by distance or attack priority, then sorted.
    void FindNearestUnitsOfTypes(const std::vector<std::string>& types, float range, TorvaneApi::IActor* actor,
                                 bool includeDown, bool includePickables, CPairList& result,
                                 bool keyByAttackPriority);
    /// Lootables of the type (empty: any) within range of the actor, sorted by distance.
    void FindLootablesInRange(const std::string& type, float range, TorvaneApi::IActor* actor, CPairList& result);
    /// Vehicles of the listed types within range of the actor, sorted by distance.
    void FindVehiclesInRange(const std::vector<std::string>& types, float range, TorvaneApi::IActor* actor,
                             CPairList& result) override;
    /// Map triggers whose "Is_subway_trigger" is true within range of the actor, sorted.
    void FindSubwayTriggersInRange(float range, TorvaneApi::IActor* actor, CPairList& result) override;
    /// Pickables of the listed types (available ones) within range, sorted.
    void FindPickablesOfTypesInRange(const std::vector<std::string>& types, float range, TorvaneApi::IActor* actor,
                                     bool onlyPickable, CPairList& result) override;
    /// Pickables of the type (empty: any) within range, sorted.
    void FindPickablesInRange(const std::string& type, float range, TorvaneApi::IActor* actor, bool onlyPickable,
                              CPairList& result);
    /// Pickable containers of the type (empty: any) within range, sorted.
    void FindPickableContainersInRange(const std::string& type, float range, TorvaneApi::IActor* actor,
                                       CPairList& result) override;

    // --- graphics settings ---------------------------------------------------

    /// Inside the editor, gives every mesh instance a "Pathfinding_obstacle" property it lacks.
    void AddPathfindingObstacleProperties();
    /// Limits every material's lights per pass to the setting.
    void ApplyMaterialLightLimit();
    /// Applies the shadow settings to the managed lights, the lanterns and the sun.
    void ApplyLightShadowSettings();
    /// Without additional animations, takes the wind props out of the animation updates.
    void ApplyWindPropAnimationSetting();

    // --- ISettingsScene: the options re-applied to the running scene ----------

    /// The post-process effects details (ApplyPostProcessDetails).
    void ApplyPostProcessSettings() override { ApplyPostProcessDetails(); }
    /// The lights per pass of every material (ApplyMaterialLightLimit).
    void ApplyLightSettings() override { ApplyMaterialLightLimit(); }
    /// The shadows of the lights, the lanterns and the sun (ApplyLightShadowSettings).
    void ApplyShadowSettings() override { ApplyLightShadowSettings(); }
    /// The wind props' animations (ApplyWindPropAnimationSetting).
    void ApplyAnimationSettings() override { ApplyWindPropAnimationSetting(); }
    /// The music manager's volumes.
    void ApplyMusicVolumes() override { MusicManager.ApplyVolumes(); }
    /// The game mode's own volumes; the modes keep none yet.
    void ApplyGameModeVolumes() override {}

    // --- IGameScene ------------------------------------------------------------

    /// Whether the scene has a game mode.
    bool HasGameMode() override;
    /// The game mode's number; -1 without one.
    int GetGameModeType() override;
    /// The game mode's name; empty without one.
    std::string GetGameModeName() override;
    /// Whether the game mode recorded a hardcore loss.
    bool GetGameModeSkipsHardcoreSave() override;
    /// The day and night apply the time of day.
    void ApplyTimeOfDay() override;
    /// Passes the distances to the bird's-eye controller.
    void SetCameraDistances(float horizontal, float behind, float height) override;
    /// At a frame's start: the human player's update (its controller places the camera).
    void UpdatePlayerFrame(int elapsedMilliseconds) override;

    // --- IGameModeScene and IScavengeScene -------------------------------------

    /// Tells the human player that its unit is down.
    void NotifyPlayerUnitDown() override;
    /// Whether the player's unit is dead; false without one.
    bool IsPlayerUnitDead() override;
    /// The unit the human player controls, or null (for the modes, the
    /// scavenging and the units alike).
    CBaseUnit* GetPlayerUnit() override;

    // --- IMusicScene: what the music reads (ActorSceneMusic.cpp) --------------

    /// The game mode's number; -1 without one.
    int GetMusicGameMode() override { return GetGameModeType(); }
    /// Whether the game mode's active flag is set.
    bool IsMusicGameModeActive() override;
    /// The day and night's time of day, hhmm.
    int GetMusicTimeOfDay() override { return DayNightCycle.GetCurrentTime(); }
    /// The player's unit's position and direction; false without one.
    bool GetMusicListenerPlace(TorvaneMath::CVector3& at, TorvaneMath::CVector3& facing) override;
    /// The "Effect_preset" of the first sound-effect volume that holds the player.
    bool FindPlayerReverbPreset(std::string& preset) override;
    /// The scene's music and ambience.
    CMusicManager& GetMusicManager() override { return MusicManager; }
    /// What the game's maps ask of the scene.
    CSceneMaps& GetSceneMaps() { return Minimap; }
    /// The scene's paged trees and grass.
    CVegetationManager& GetVegetationManager() { return VegetationManager; }

    // --- IGameModeScene: the wave modes' view (ActorSceneGameMode.cpp) ------------

    /// Visits every defend area that carries its scene side, in list order.
    void ForEachDefendArea(const std::function<void(ISceneDefendArea&)>& visit) override;
    /// The defend areas that carry their scene side.
    int CountDefendAreas() override;
    /// Visits every enemy spawner with its "Spawn_in_game_stage" (-1 without
    /// one), "Spawn_each_n_wave" and "Spawn_starting_wave_n" (0 without).
    void ForEachWaveSpawner(const std::function<void(const SWaveSpawner&)>& visit) override;
    /// The "Type" of the monster template the hostile unit's "Template" names; 0 otherwise.
    int GetKillType(CBaseUnit* unit) override;
    /// Dispatches {type, value} through the game's event dispatch.
    void RaiseGameEvent(int type, int value) override;
    /// The notice on the HUD's message lines and as an Info line of the game log.
    void PostNotice(const std::string& text) override;
    /// The HUD log's line as an Info line of the game log.
    void PostLogText(const std::string& text, int kind) override;
    /// The quest notice on the HUD's help line (empty: the line empties) and,
    /// unless it is the clearing one, as an Info line of the game log.
    void PostQuestNotice(const std::string& text) override;
    /// The HUD's progress bar; the HUD is not in the game: noted once.
    void ShowProgress(bool visible, float value, float maximum, const std::string& label) override;
    /// The HUD's score label; noted once.
    void ShowScoreLabel(bool visible) override;
    /// The RPG world's target panel, emptied.
    void ClearTargetInfo() override;
    /// Lets the map and the minimap show again.
    void EnableMapWindows() override;
    /// A game-mode marker for every defend area on the minimap and the map.
    void AddDefendAreaMarkers() override;
    /// The RPG world's minimap kind.
    void SetMarkerKindVisible(int kind, bool shown) override;
    /// Moves the game flow to "PlayerDead".
    void ShowPlayerDeadScreen() override;
    /// Every graphics node with a "SceneState" shows, with its children, when
    /// the text is `name`, and hides otherwise.
    void ShowSceneState(const std::string& name) override;
    /// The mesh instance's material, when the graphics have the instance.
    void SetMeshInstanceMaterial(const std::string& meshInstance, const std::string& material) override;
    /// The player's unit faces the other way.
    void TurnPlayerUnitAround() override;
    /// The in-game panel's hints; the panel keeps none: noted once.
    void ReplaceGameHints(const std::vector<std::string>& hints) override;
    /// The map and the minimap stay hidden.
    void DisableMapWindows() override;
    /// The main camera and the sound listener at the place, looking along the direction.
    void PlaceViewer(const TorvaneMath::CVector3& at, const TorvaneMath::CVector3& facing) override;
    /// The mesh instance's animations go on, when it is registered for animation.
    void ResumeMeshInstanceAnimations(const std::string& meshInstance) override;
    /// A pooled effect of the type at the place (SpawnEffect without target or visibility test).
    void SpawnModeEffect(int type, const TorvaneMath::CVector3& place, int skip) override;
    /// The player's start (GetPlayerStartPosition).
    TorvaneMath::CVector3 GetPlayerStart() override { return PlayerStartPosition; }
    /// Every active "TeammateUnit" of `Units` that is not down, in order.
    void ForEachStandingTeammate(const std::function<void(CBaseUnit&)>& visit) override;

    // --- IUnitScene ----------------------------------------------------------------

    /// Whether goons are the party's enemies.
    bool GetGoonsAreEnemies() override { return GoonsAreEnemies; }
    /// The teammates' last order: 0 none, 1 attack, 2 hold, 3 regroup.
    int GetTeammateOrder() override { return TeammateOrder; }
    /// How many members of the game's party list are not down.
    int CountConsciousPartyMembers() override;
    /// Hands a decal to the scene's decals: `first` non-zero draws it from the atlas, `second` is its render queue group.
    void AddDecal(const std::string& texture, const TorvaneMath::CVector3& position, float width, float height,
                  float rotation, int first, int second) override;
    /// The scene's path grid, or null before it is built and after the release.
    CPathFindingDataSource* GetPathGrid() override;
    /// Whether the scene has a human player.
    bool HasHumanPlayer() override { return HumanPlayer != nullptr; }
    /// Adds the scene's units within range of the point that are not down.
    void FindUnitsNear(const TorvaneMath::CVector3& point, float range, std::vector<CBaseUnit*>& units) override;
    /// Adds the defend areas of the running stage that still stand, for the dedaros.
    void FindActiveDefendAreas(std::vector<SDedaroArea>& areas) override;

    // --- the units', effects' and spawners' faces ------------------------------------

    /// Adds the scene's units of the listed types within range of the point
    /// that are not down, once for every type they match.
    void FindUnitsOfTypesNear(const std::vector<std::string>& types, const TorvaneMath::CVector3& point, float range,
                              std::vector<CBaseUnit*>& units) override;
    /// The scene's "Ground_height" as its text reads.
    float GetGroundHeight() override;
    /// The game mode's number; without one, the number "Game_mode" names.
    int GetSceneGameMode() override;
    /// Whether the game mode's active flag is set.
    bool IsGameModeActive() override { return IsMusicGameModeActive(); }
    /// The day and night's time of day, hhmm.
    int GetTimeOfDay() override { return DayNightCycle.GetCurrentTime(); }
    /// The day and night's count of days passed.
    int GetDayCount() override { return DayNightCycle.GetDayCount(); }
    /// The day and night's game seconds per real second.
    float GetTimeFactor() override { return DayNightCycle.GetTimeFactor(); }
    /// The day and night's current weather.
    std::string GetWeatherPreset() override { return DayNightCycle.GetWeatherPreset(); }
    /// The bird's-eye controller starts or strengthens its shake.
    void StartCameraShake(std::int32_t cause) override { BirdsEyeController.StartCameraShake(cause); }

    // --- path grid (ActorScenePathGrid.cpp) ----------------------------------------

    /// Builds the path grid from the scene's "World_width_units",
    /// "World_length_units", "World_cell_size", "Ground_height" and
    /// "Intersection_means_cell_occupied"; a value out of bounds gives one
    /// log line and no grid.
    void BuildPathGrid();
    /// Sorts every actor of the logic module, in its order, into the list
    /// of its type, each prepared as its type asks (units enter the world,
    /// spawners, items, locations and containers are initialised, saved
    /// actors register); actors of other types are left alone.
    void SortSceneActors();

    /// One grass layer of a "Grass_details_" property, as the vegetation takes it.
    struct SGrassLayer
    {
        std::string material;   ///< the grass material
        std::string second;     ///< the layer's density map
        float first = 0.0f;     ///< the density
        float secondNumber = 0.0f;   ///< the blade size
        float third = 0.0f;     ///< how far the blade sizes spread
    };
    /// The grass layers the last set-up handed to the vegetation.
    const std::vector<SGrassLayer>& GetGrassLayers() const { return GrassLayers; }
    /// Lets the process-wide overlay handles go (the graphics they came from are gone).
    static void ForgetCachedOverlays();
    /// The scene's path grid.
    CScenePathGrid& GetScenePathGrid() override { return PathGrid; }
    /// The scene's save-file manager, with which its savable actors register; null when it could not be made.
    CLoadSaveManager* GetSaveManager() const override { return SaveManager.get(); }

    // --- reading -----------------------------------------------------------------

    /// The unit the human player controls, or null.
    CBaseUnit* GetPlayerBaseUnit() const;
    /// The slice length (milliseconds).
    std::int16_t GetUpdateStep() const { return UpdateStep; }
    /// Sets the slice length; 0 or less falls back to 40 ms with a Warning.
    void SetUpdateStep(int milliseconds);
    /// Whether Release has run.
    bool IsReleased() const override { return Released; }
    /// The running game mode, or null.
    CGameMode* GetGameMode() const override { return GameMode.get(); }
    /// The human player's actor, or null.
    TorvaneApi::IActor* GetHumanPlayer() const override { return HumanPlayer; }
    /// How many player actors the scene holds.
    std::size_t CountPlayerActors() const { return PlayerActors.Count(); }
    /// Where the human player stood when the scene was set up (the respawn point).
    const TorvaneMath::CVector3& GetPlayerStartPosition() const override { return PlayerStartPosition; }
    /// The scene's units in order (a copy: callers may change the list).
    std::vector<CBaseUnit*> GetUnits() const override { return Units.Snapshot(); }
    /// The scene's item containers in order (a copy), the things the player searches.
    std::vector<Axilane::CActor*> GetItemContainers() const override { return ItemContainers.Snapshot(); }
    /// The bird's-eye camera controller.
    CPlayerBirdsEyeController& GetBirdsEyeController() override { return BirdsEyeController; }
    /// The free camera controller.
    CPlayerFreeController& GetFreeController() { return FreeController; }
    /// The attack priority switch "Use_attack_priority" (its property object,
    /// looked up once).
    Core::CCoreProperty* GetAttackPriorityProperty();

    // --- services: party orders, finders, effects, game mode, looks, saves ----------
    // (ActorSceneServices.cpp, ActorSceneSaves.cpp; the game mode in ActorScene.cpp)

    /// Every player-controlled teammate and goon that is not down gets a new attack order.
    void OrderTeammatesAttack() override;
    /// Every player-controlled teammate and goon that is not down gets a new hold order.
    void OrderTeammatesHold() override;
    /// Every player-controlled teammate and goon that is not down gets a new regroup order.
    void OrderTeammatesRegroup() override;
    /// Stores whether goons are enemies and sets every goon's hostility to it.
    void SetGoonsAreEnemies(bool hostile) override;
    /// Whether the quests say the player is inside a shop.
    bool IsInsideShop() const override { return InsideShop; }
    /// The quests say whether the player is inside a shop.
    void SetInsideShop(bool inside) override { InsideShop = inside; }
    /// The number of player-controlled "TeammateUnit" units (goons not counted).
    int CountPlayerControlledTeammates() override;
    /// Makes a teammate of the ally-spawner template appear next to the player's unit.
    void CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled) override;
    /// The first "NPCUnit" of that NPC name, or null.
    CBaseUnit* FindNPCUnit(const std::string& name) override;
    /// The first "TeammateUnit" whose template has that "Name", or null.
    CBaseUnit* FindTeammateUnit(const std::string& name) override;
    /// The first pickable unit of that actor name, or null.
    Axilane::CActor* FindPickableUnit(const std::string& name) override;
    /// The first unit in list order that is a "TeammateUnit" whose template
    /// has that "Name" or an "NPCUnit" of that NPC name, or null.
    CBaseUnit* FindUnitByName(const std::string& name) override;
    /// How many enforced areas the scene lists.
    std::size_t CountEnforcedAreas() const override { return EnforcedAreas.Count(); }
    /// The enforced area at that place of the scene's list (below
    /// CountEnforcedAreas), or null past its end.
    CEnforcedArea* GetEnforcedArea(std::uint16_t index) const override;
    /// The units the enemy spawners hold now, summed.
    int CountSpawnedDedaros() override;
    /// Every enemy spawner bound to the actor re-reads its "Active".
    void RefreshSpawnersOf(TorvaneApi::IActor* actor);
    /// Every monster spawner of that spawner template re-reads the template's "Active".
    void RefreshSpawnersOfTemplate(const std::string& templateName) override;
    /// Clears both quest markers of every "NPCUnit".
    void ClearNPCQuestMarkers() override;
    /// The HUD shows the pending dialog partner's picture; the partner is cleared.
    void ShowDialogPartnerPicture();
    /// A free effect of the type from the scene's pool, or null.
    CEffect* AcquireEffect(int type) override;
    /// Starts a pooled effect of the type at the place (following the
    /// target when given); `skip` more effects of the type are passed over
    /// first. Null when none is free, or, when asked, the main camera cannot
    /// see the place.
    CEffect* SpawnEffect(int type, const TorvaneMath::CVector3& place, TorvaneApi::IActor* target,
                         bool onlyIfVisible, int skip) override;
    /// The decals follow the "Shadowed_decals" setting.
    void ApplyDecalShadowSetting() override;
    /// Creates and initialises the game mode of that number (0-9) with its two
    /// flags; any other number changes nothing.
    void CreateGameMode(int number, bool initiallyActive, bool pauseAfterEachStage);
    /// Releases and deletes the game mode.
    void DestroyGameMode();
    /// Finishes the game mode's stage when the mode reports it done.
    void CheckGameModeStage();
    /// The free camera controller becomes the player actor's current one.
    void UseFreeController();
    /// The bird's-eye camera controller becomes the player actor's current one.
    void UseBirdsEyeController();
    /// The day and night switch to the weather preset of that name.
    void SetWeatherPreset(const std::string& name);
    /// Applies "PostProcessEffectsDetails" to the main camera's compositors and the invisible units.
    void ApplyPostProcessDetails();
    /// Starts the NPC's dialog; nothing for null.
    void TalkToNPC(CBaseUnit* unit) override;
    /// Starts the teammate's dialog; nothing for null.
    void TalkToTeammate(CBaseUnit* unit) override;
    /// Writes the scene's state file (game modes 1 and 9 only when forced).
    void SaveSceneState(bool forced) override;
    /// Reads the scene's state file (game mode 1 only when forced).
    void LoadSceneState(bool forced);
    /// The scene's state file: the save folder, the profile, the scene's
    /// stem and ".sav"; empty when the scene keeps no state (inside the
    /// editor, no scene file, the start scene, a profile name that cannot
    /// name a folder).
    std::string GetSceneStatePath() const;

    // --- attack rules (ActorSceneAttacks.cpp) ------------------------------------
    // Weapons, projectiles, explosives and the dedaros' attacks never change
    // health themselves: the scene decides hits, damage and experience. A
    // null weapon is the attacker's current one (the area attack's stays
    // null: an explosion without a weapon); a null attacker or target does
    // nothing (no hit, chance 0).

    /// Whether a shot hits: the doctrines hear of the attack and of being
    /// attacked, then one roll of a hundred below the hit chance.
    bool RollHit(CBaseUnit* attacker, CBaseUnit* target, CWeapon* weapon) override;
    /// Resolves one attack: melee, unarmed and the spitter roll the hit
    /// themselves, other weapons take the caller's `hit`; a hit deals the
    /// damage to a target still standing; party members and goons earn the
    /// experience; the HUD's target panel follows the player's target.
    void ApplyAttack(CBaseUnit* attacker, CBaseUnit* target, bool hit, CWeapon* weapon) override;
    /// Applies an explosion at `centre` to one unit within the splash radius:
    /// a dodge roll, the damage (a quarter less in the outer half), armour.
    void ApplyAreaAttack(CBaseUnit* attacker, CBaseUnit* target, const TorvaneMath::CVector3& centre,
                         CWeapon* weapon) override;
    /// The attacker's chance to hit the target, in percent (5 .. 95);
    /// recorded for the character window when the attacker is the main character.
    float ComputeHitChance(CBaseUnit* attacker, CBaseUnit* target, CWeapon* weapon);
    /// The damage of one hit (rolled in its band, then critical hits,
    /// instant kills, range, armour, resistances); `critical` tells a critical hit.
    float ComputeDamage(CBaseUnit* attacker, CBaseUnit* target, bool& critical, CWeapon* weapon);
    /// Fills the target record when the attacker is the main character.
    void RecordTargetInfo(CBaseUnit* attacker, CBaseUnit* target, float chance);
    /// What the main character last attacked.
    const SLastTargetInfo& GetTargetInfo() const override { return LastTargetInfo; }
    /// The unit the main character last attacked, or null.
    CBaseUnit* GetPlayerTarget() const { return LastPlayerTarget; }

    // --- hooks: live property links, events, input, collision, readers ------

    using Axilane::CActor::SetPropertyValue;
    /// Sets a property; a bloom tint set by name also switches the main
    /// camera's "Bloom" compositor off and on again so it takes the new tint.
    /// A missing property throws code 5 "Property not found".
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// Hands every event to the actor's dispatch but those of ids 100..105.
    int RaiseEvent(Core::IEvent* event) override;
    /// Inside the editor, hands the key event to the flow states.
    virtual void OnKeyboardInput(TorvaneApi::IControlExecutionInfo* event);
    /// Inside the editor, hands the mouse event to the flow states.
    virtual void OnMouseInput(TorvaneApi::IControlExecutionInfo* event);
    /// The engine's keyboard hook: OnKeyboardInput.
    void HandleKeyboardInput(TorvaneApi::IControlExecutionInfo* state) override;
    /// The engine's mouse hook: OnMouseInput.
    void HandleMouseInput(TorvaneApi::IControlExecutionInfo* state) override;
    /// After a scene load by path finds "MainCamera"; after a project save
    /// by path saves the day/night presets; 0.
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// False when one geometry's physics material has Id 5 and the other's
    /// 10 or 11; true otherwise, also without a geometry or material. It
    /// reads the geometries only, so the physics thread may ask it while the
    /// logic thread takes the scene apart.
    static bool AllowCollision(void* ignored, Core::CBase* first, Core::CBase* second);
    /// The day and night of the scene.
    CDayNightCycleManager& GetDayNightCycle() override { return DayNightCycle; }
    /// The player went into a building (true) or came out: the music is
    /// lowered or comes back and the weather's look goes or comes back.
    void OnPlayerInBuilding(bool inside) override;
    /// A building's marker on the minimap and the world map.
    void AddBuildingMarker(TorvaneApi::IActor* building) override;
    /// The main camera found after the scene's load, or null.
    TorvaneApi::ICamera* GetMainCamera() const override { return MainCamera; }
    /// Whether the running game makes the HUD its GUI root sheet (the console's "gui").
    bool GetShowGameGUI() const override { return ShowGameGUI; }
    /// Sets the player's pause toggle, which the HUD's pause button shows.
    void SetPauseToggle(bool value) override { PauseToggle = value; }
    /// The player's pause toggle: true while the player chose real time.
    bool GetPauseToggle() const override { return PauseToggle; }
    /// Runs the scene's pooled effects by the milliseconds (the window
    /// screens keep them playing while the game is paused behind them).
    void UpdateEffectPool(int elapsedMilliseconds) override { EffectPool.UpdateActive(elapsedMilliseconds); }
    /// Counts an enemy the main camera sees in this update (the count starts again each update).
    void CountVisibleEnemy() override { ++VisibleEnemyCount; }
    /// How many enemies the main camera saw in this update so far.
    std::int32_t GetVisibleEnemyCount() const override { return VisibleEnemyCount; }
    /// Whether the setting "Use_vegetation" is on.
    bool UsesVegetation() const;
    /// Whether the setting "MainCharacter_lantern_shadow" is on.
    bool MainCharacterLanternShadow() const override;
    /// Whether the setting "Teammate_lantern_shadow" is on.
    bool TeammateLanternShadow() const;
    /// Whether the setting "NPC_lantern_shadow" is on.
    bool NPCLanternShadow() const override;
    /// Whether the setting "Additional_animations" is on.
    bool UsesAdditionalAnimations() const;
    /// An entrance's offset for the arriving player: ("PlayerPos_X", 0, "PlayerPos_Z").
    static TorvaneMath::CVector3 PlayerPositionOffset(Core::CPropertiesCollection& entrance);
    /// Copies the current day/night settings but the clock into the preset `name`, made current.
    void SaveDayNightPreset(const std::string& name);
    /// Applies the preset `name`; false (nothing done) when there is none.
    bool ApplyDayNightPreset(const std::string& name);
    /// Gives the bloom tint of the four stored components to "Glow/Transfer".
    void ApplyBloomTint();

    // --- pickups, projectiles, arrival, nearby NPCs (ActorSceneProjectiles.cpp) ---

    /// The unit collects the pickup actor (its reach reported with `extra`):
    /// the item goes to the unit as its type asks, the pickup leaves the world.
    void CollectPickup(CBaseUnit* unit, TorvaneApi::IActor* pickup, int extra) override;
    /// The "PickupItem" lootables within range of the actor, nearest first.
    std::vector<TorvaneApi::IActor*> FindPickupsNear(TorvaneApi::IActor* actor, float range) override;
    /// The pickup hints, whose target is the item the pickup keys take.
    IPickupHintsView& GetPickupItemUI() { return *PickupItemUI; }
    /// The pickup hints show the lootables in reach once more (IPickupHintsScene).
    void ShowPickupHintsOnce() override { PickupItemUI->RefreshOnce(); }
    /// The pickup hints are hidden (IPickupHintsScene).
    void HidePickupHints() override { PickupItemUI->Hide(); }
    /// The lootables as the pickup hints read them; each is picked up within kPickupReach.
    std::vector<SPickupLoot> GetPickupLoot() override;
    /// Where the player's unit stands and whether it drives; false without one.
    bool GetPickupPlayer(TorvaneMath::CVector3& at, bool& driving) override;
    /// The main camera.
    TorvaneApi::ICamera* GetPickupCamera() override { return MainCamera; }
    /// Keeps the object for the player's unit to pick up at the scene's next
    /// update, on the game's thread: the hints find it inside the rendered frame.
    void PickUpAutomatically(TorvaneApi::IActor* object) override;
    /// The player's unit picks up the objects the hints kept for it.
    void TakeAutomaticPickups();
    /// Lets the unit pick up the item the pickup display offers (`mouse`:
    /// asked by the mouse, not a key); the display offers only items in
    /// reach, so the unit collects it at once.
    void PickUpItem(CBaseUnit* unit, TorvaneApi::IActor* item, bool mouse) override;
    /// How near, in world units, a unit must stand to an item to pick it up.
    static constexpr float kPickupReach = 1.5f;
    /// A "PickupItem" actor of the items template, listed among the
    /// lootables and kept out of scene saves; null when there is no such
    /// template or the actor cannot be made.
    TorvaneApi::IActor* CreatePickupItem(std::string templateName) override;
    /// A new projectile of the kind (0 .. 7), owned by the scene; null for another kind.
    CProjectile* CreateProjectile(int kind) override;
    /// Deletes the projectiles that landed and lost their owner, then flies the others.
    void UpdateProjectiles(int milliseconds);
    /// The projectiles the scene owns, in order.
    std::size_t CountProjectiles() const { return Projectiles.size(); }
    /// The projectile at that place of the list, or null.
    CProjectile* GetProjectile(std::size_t index) const
    {
        return index < Projectiles.size() ? Projectiles[index].get() : nullptr;
    }
    /// Puts the player's unit on a free cell next to the entrance the party
    /// came through (a load-map trigger of that entrance, else a safe-haven
    /// trigger of that name); whether it was placed.
    bool PlacePlayerAtEntrance();
    /// The player's respawn asks for its arrival point first (PlacePlayerAtEntrance).
    bool PlaceUnitAtArrivalPoint() override { return PlacePlayerAtEntrance(); }
    /// Every 0.5 s: the interactive NPCs next to the player's unit stop
    /// walking and the first of them becomes the dialog partner.
    void UpdateNearbyNPCs(int milliseconds);
    /// Forgets the dialog partner and its picture.
    void ClearDialogPartner();

    // --- console commands (ActorSceneConsole.cpp) ----------------------------------

    /// Carries out a console command on the running game (the words are in
    /// game/base/console/SceneConsole.h); a failure of the engine is logged.
    void Execute(std::string name, std::vector<std::string> arguments) override;
    /// Sets whether the running game makes the HUD its GUI root sheet.
    void SetShowGameGUI(bool show) { ShowGameGUI = show; }
    /// Whether the main character's hits are reduced by the target's resistances.
    bool GetPlayerHitsResisted() const { return PlayerHitsResisted; }
    /// Sets whether the main character's hits are reduced by the target's resistances.
    void SetPlayerHitsResisted(bool resisted) { PlayerHitsResisted = resisted; }
    /// The enemy spawners in order (a copy).
    std::vector<Axilane::CActor*> GetEnemySpawners() const { return EnemySpawners.Snapshot(); }
    /// The "Location" actors in order (a copy).
    std::vector<Axilane::CActor*> GetLocations() const { return Locations.Snapshot(); }

    // --- answers of the bird's-eye controller's, the maps' and the day and night's faces

    /// The item whose hint the pickup keys take (the pickup hints' target), or null.
    TorvaneApi::IActor* GetOfferedPickup() override { return PickupItemUI->GetTargetItem(); }
    /// The pickup hints show again what is left to pick up.
    void RefreshPickupHints() override { PickupItemUI->Refresh(); }
    /// The scene actor itself, whose properties its maps' side and its day and night read and set.
    Core::CPropertiesCollection& GetSceneProperties() override { return *this; }

    // --- factories: the scene lets go of actors the logic module takes down
    /// Takes every occurrence of the actor out of every list and link of the
    /// scene; its factory calls this before the actor is deleted.
    void ForgetActor(TorvaneApi::IActor* actor);

protected:
    /// One slice of `slice` milliseconds of everything in the scene, in a fixed order.
    void UpdateSlice(int slice);
    /// Shows and hides the managed lights, every 0.1 s.
    void UpdateManagedLights(int milliseconds);
    /// Resumes the wind props the camera sees and pauses the others, every 0.5 s.
    void UpdateWindProps(int milliseconds);
    /// The day/night's current time of day, hhmm.
    int CurrentTimeOfDay();
    /// The set-up's vegetation: the grass layers and the trees handed over,
    /// the trees' graphics nodes taken out.
    void PopulateVegetation(TorvaneApi::IGraphicsInterface* graphics);
    /// What the last set-up handed to the vegetation.
    std::vector<SGrassLayer> GrassLayers;
    /// The "Grass_details_1" .. "_5" layers that are set and parse, when
    /// decorative vegetation is on, into GrassLayers.
    void ReadGrassLayers();
    /// The wind factors of every tree the scene hands to the vegetation.
    static constexpr float kTreeWindFactors[2] = {0.3f, 0.03f};
    /// The paged vegetation of the scene's area: the trees of those meshes
    /// and GrassLayers, in pages of that size; a refusal of the graphics
    /// skips it with a Warning.
    void CreateVegetation(std::vector<std::string> treeMeshes, float pageSize);
    /// The options of "DayNightPreset" become the presets' names, in order.
    void RefreshDayNightPresetOptions();
    /// Runs one engine step (of a set-up, of a staged scene); an engine refusal (an object the
    /// project lacks) skips it with a Warning.
    static void TryGraphicsStep(const char* what, const std::function<void()>& step);

    std::int16_t UpdateStep = kDefaultUpdateStep;
    bool Released = false;
    CEffectPool EffectPool;
    CMusicManager MusicManager{*this};
    CVegetationManager VegetationManager;
    CScenePathGrid PathGrid;
    CDayNightCycleManager DayNightCycle;
    /// The pickup hints the screens made for this scene; owned, never null.
    std::unique_ptr<IPickupHintsView> PickupItemUI = PickupHintsMaker().MakePickupHints();
    /// The objects the hints found the player's unit close enough to pick up.
    TSceneList<TorvaneApi::IActor> AutomaticPickups;
    TSceneList<Axilane::CActor> PlayerActors;
    Axilane::CActor* HumanPlayer = nullptr;
    TorvaneMath::CVector3 PlayerStartPosition;
    TSceneList<CBaseUnit> Units;
    TSceneList<CBaseUnit> ParkedUnits;
    TSceneList<Axilane::CActor> EnemySpawners;
    TSceneList<Axilane::CActor> TeammateSpawners;
    TSceneList<Axilane::CActor> GoonSpawners;
    TSceneList<Axilane::CActor> NPCSpawners;
    TSceneList<Axilane::CActor> DefendAreas;
    TSceneList<TorvaneApi::IActor> Lootables;
    TSceneList<TorvaneApi::IActor> ParkedPickups;
    TSceneList<Axilane::CActor> ItemSpawners;
    TSceneList<Axilane::CActor> ItemContainers;
    TorvaneApi::ICamera* MainCamera = nullptr;
    TSceneList<Axilane::CActor> Locations;
    TSceneList<CAICoverArea> CoverAreas;
    TSceneList<Axilane::CActor> EnforcedAreas;
    TSceneList<Axilane::CActor> Vehicles;
    TSceneList<Axilane::CActor> Buildings;
    TSceneList<Axilane::CActor> Pickables;
    TSceneList<Axilane::CActor> PickableContainers;
    CPlayerFreeController FreeController;
    CPlayerBirdsEyeController BirdsEyeController{this};
    TSceneList<Axilane::CActor> LoadMapTriggers;
    /// Read by the RPG rules and the quest manager; nothing changes them.
    const bool FixedSwitchOff = false;
    const bool FixedSwitchOn = true;
    std::unique_ptr<CGameMode> GameMode;
    CDecalManager DecalManager;
    TSceneList<TorvaneApi::ILight> ManagedLights;
    CEaseRamp ManagedLightsTimer;
    bool GoonsAreEnemies = true;
    bool InsideShop = false;   ///< the quests say the player is inside a shop, whose teammates they may move out
    CEaseRamp NearbyNPCTimer;
    CBaseUnit* DialogPartner = nullptr;
    TSceneList<CBaseUnit> NearbyNPCs;
    TSceneList<TorvaneApi::IMeshInstance> WindProps;
    CEaseRamp WindPropsTimer;
    TSceneList<Axilane::CActor> SoundEffectVolumes;
    Core::CCoreProperty* AttackPriorityProperty = nullptr;
    /// What the main character last attacked, for the character window.
    SLastTargetInfo LastTargetInfo;
    CBaseUnit* LastPlayerTarget = nullptr;
    bool ShowGameGUI = true;
    std::int32_t TeammateOrder = 0;
    bool QuestFlag = false;
    std::int32_t VisibleEnemyCount = 0;
    bool PlayerHitsResisted = true;
    bool PauseToggle = false;
    std::unique_ptr<CLoadSaveManager> SaveManager;
    /// The game's minimap and world map, which take the units' markers once
    /// they join the game.
    CSceneMaps Minimap{*this};
    // --- services: the partners the scene reaches through faces -------------------
    // The HUD's picture of the dialog partner: HUDPartnerPicture() (game/world/views/HUDPartnerPicture.h);
    // the progress bar and score label: WithPlayerHUDView (game/world/views/PlayerHUDViewAccess.h);
    // the panel menu's hints: PanelMenuHints() (game/world/views/PanelMenuHints.h).

    /// The party order of kind `Order` to every eligible unit, then the command state.
    template <class Order>
    void OrderTeammates(int commandState);

    // --- bench: the range queries' packed copies of the units, the reaper's rest
    // A range query then scans two arrays instead of every unit (thousands of
    // bytes apart), the AI's queries only the kinds they ask for in the cells
    // their range reaches, and a quiet scene costs the reaper no walk.

    /// `Units` in order without its empty places; rebuilt when the list changed.
    std::vector<CBaseUnit*> SpotUnits;
    /// Each spot's position as last read: a kind's spots once per slice,
    /// when a query first asks for the kind, and a moved unit's after it
    /// moved through SetPosition while its kind stands read.
    std::vector<TorvaneMath::CVector3> SpotPositions;
    /// Per kind of SpotGrid: 1 when its spots' positions were read since
    /// they were last marked old (a wave's thousands of enemies are not
    /// read again for the queries that ask for the party's few units).
    std::vector<std::uint8_t> SpotKindsRead;
    /// The kinds the query under way asks for (kept for the next query's use).
    std::vector<int> SpotKindsWanted;
    /// {unit, place} of every spot, sorted by unit, for the journal of moves;
    /// empty until a move asks for it after the spots were listed.
    std::vector<std::pair<CBaseUnit*, std::size_t>> SpotPlaces;
    bool SpotTwins = false;    ///< SpotPlaces lists a unit twice
    std::size_t SpotCursor = 0; ///< the place of the journal's last entry found
    /// The spots by type name and by cell of the path grid (the default
    /// area without one), as their positions were last read: the AI's
    /// queries read the kinds they ask for near the point, not every spot.
    CUnitGrid SpotGrid;
    /// The places a query of the grid found (kept for the next query's use).
    std::vector<std::uint32_t> SpotCandidates;
    /// Per spot: taken by the query under way (a query that finds many walks these in order).
    std::vector<std::uint8_t> SpotMarks;
    bool SpotsListed = false;             ///< false: SpotUnits to be rebuilt
    bool SpotsPlaced = false;             ///< false: every kind's positions to be read again
    std::uint64_t SpotsReadRound = 0;     ///< CBaseUnit::GetMovedUnitsRound when last read
    std::size_t SpotsReadMoves = 0;       ///< the journal's length then
    bool ReaperRests = false;             ///< the reaper's last walk found nothing to do
    std::uint64_t ReaperRestedAtChange = 0; ///< CBaseUnit::GetFaintOrDeathChanges then
    CBaseUnit* ReaperRestedPlayer = nullptr; ///< the player's unit then
    /// Rebuilds the spots when `Units` changed (their positions then read again).
    void ListSpots();
    /// Brings every spot's position up to date (PlaceSpotKinds of every kind).
    void PlaceSpots();
    /// Brings the positions of the spots of the kinds up to date (of every
    /// kind when `kinds` is null): after a slice began, a kind's are read
    /// again when first asked for; a moved unit's after it moved, when its
    /// kind was read since.
    void PlaceSpotKinds(const std::vector<int>* kinds);
    /// Whether a unit moved since the positions were last read.
    bool SpotsMovedSince() const;
    /// Sets `places` to the places of the grid's kinds of the listed types
    /// (null: of `type`; null and empty: every kind) that may stand within
    /// range of the point, in list order, each once, those kinds' positions
    /// brought up to date first (PlaceSpotKinds).
    void CollectSpotCandidates(const std::vector<std::string>* types, const std::string& type,
                               const TorvaneMath::CVector3& point, float range, std::vector<std::uint32_t>& places);
    /// `take(unit)` for every spot of the listed types (null: any type) within
    /// range of the point that is not down, in the order of `Units`, once
    /// for every type of the list it matches; through the grid.
    template <class Take>
    void GatherUnits(const std::vector<std::string>* types, const TorvaneMath::CVector3& point, float range, Take take);
    /// Whether the reaper's last quiet walk would find nothing again.
    bool ReaperMayRest(CBaseUnit* playerUnit);
    /// Records the end of a reaper walk; `quiet`: it found nothing to do.
    void ReaperWalked(bool quiet, CBaseUnit* playerUnit);

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
    /// The human player's side the scene talks to, or null.
    IScenePlayer* HumanPlayerSide() const;
    /// Appends the units of `Units` that pass the query filter, once per matching type.
    /// `take(unit, distance)` for every unit within range of `centre()`; through the grid.
    template <class Centre, class Take>
    void FilterUnits(const std::vector<std::string>* types, const std::string& type, float range, Centre centre,
                     bool includeDown, Take take);
    /// Calls `take(actor, side)` for every available, queryable pickable.
    template <class Take>
    void FilterPickables(Take take);
    /// The plain-list unit queries: from the point, or else from the actor.
    void CollectUnits(const std::vector<std::string>* types, const std::string& type, float range,
                      const TorvaneMath::CVector3* point, TorvaneApi::IActor* from, bool includeDown,
                      bool includePickables, CActorList& result);
    /// Steps 1 and 2 of the removal and faint notifications: the dialog partner and the nearby NPCs.
    void ForgetNearbyActor(TorvaneApi::IActor* actor);
    /// Takes a unit out after its handled death (parked inside the editor, else removed).
    void TakeOutUnit(CBaseUnit* unit);
    /// Release's steps for the units and the other actor lists.
    void ReleaseActorLists();
    /// Every projectile is stopped, taken out of its weapon's list and deleted.
    void ReleaseProjectiles();
    /// Every projectile forgets the actor as target and owner.
    void ForgetInProjectiles(TorvaneApi::IActor* actor);

    /// The projectiles the weapons fired, owned here.
    std::vector<std::unique_ptr<CProjectile>> Projectiles;
};

}

#endif
