// One frame of a wave of dedaros chasing the party, as the game runs it, at
// three sizes (100, 500 and 2,000 dedaros): the scene actor's update of the
// frame (every enemy's state machine, its planner choosing the target and
// steering, the walk stepping it on the path grid, its node following) and
// the graphics module's animation step of the same frame over the enemies'
// skinned meshes. Each size is set against two baselines:
// - a plain loop doing the work the game's rules ask of the same enemies,
//   in plain structs: each re-plans on the same timer and at the same phase,
//   choosing the same target over the same party units (the nearest one it
//   hears within its wake distance) and checking the line to it on a plain
//   copy of the path grid; each frame it steps towards the target at its
//   walk speed, the cell ahead checked and its footprint carried on the
//   plain grid, its node moved and turned, whether the camera sees it asked,
//   and its playing animation states stepped with addTime (target 2);
// - bare Ogre doing only what shows of it: the same entities' playing
//   animation states stepped with addTime, each node moved along a straight
//   line towards its target at the same speed (no target: it shows what a
//   frame costs that decides nothing).
// And the frame's growth: its cost per dedaro at 500 and at 2,000 against
// its cost per dedaro at 100 (target 1.3 at 2,000: the frame grows with the
// wave, not with its square).
//
// The enemies are the game's own: made by the factory of the plain dedaro
// ("EnemyUnit") from the game's factory table on the real logic module,
// dressed from an enemy template with the sample's skinned dedaro
// (sample/Media/Meshes/dedaro_m1.mesh, converted by the build), set up as
// the wave spawner sets its enemies up, with the planner and states of the
// game's dedaro brain. A wave is rings of 100 dedaros, each ring 50 m about
// a party unit of its own, within the dedaros' wake distance; the rings
// stand 200 m apart, beyond it, so that every dedaro of every size meets
// the same crowd and goes for its ring's unit: what grows with the size is
// the scene, not a dedaro's work. Each size is a scene of its own (its path
// grid, its party units, the human player controlling the first); the
// benchmark makes a size's scene current before its frames, and keeps the
// other sizes' animations aside, so that the graphics step only the size
// measured.
//
// Before anything is timed, a second of each size's frames must have every
// enemy hunting, walking towards its ring's unit and animated; the program
// aborts otherwise, since a frame of idle enemies measures nothing. While
// the runs go on the enemies come nearer; each side's run puts them back on
// their rings whenever they have come too near (looked at every two seconds
// of chase, outside the timing), so that none arrives however many frames a
// run takes: a run of a thousand frames is forty seconds of chase, and a
// wave that arrives crowds its unit, blocks its lines and searches paths,
// which would make a faster frame's longer run dearer per frame.
//
// The scene's main camera looks down on the whole of the largest wave, so
// that every enemy is seen and animates, as in a battle the player watches.
// Headless Ogre (no display): nothing is rendered, so no side skins the meshes.

#include "bench/BenchmarkPairs.h"
#include "bench/GameBenchApis.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/FaceLookup.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/actors/ScenePlayer.h"
#include "game/world/ai/AIUnitCommand.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/world/ai/dedaro/DedaroAIPlanner.h"
#include "game/world/ai/dedaro/DedaroStates.h"
#include "game/world/ai/dedaro/DedaroUnit.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/enemies/EnemyUnit.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/MeshInstance.h"
#include "graphics/objects/Node.h"
#include "graphics/scene/AnimationManager.h"
#include "graphics/scene/AnimationsCollection.h"
#include "logic/LogicManager.h"
#include "logic/module/Axilane.h"

#include "tests/support/BuildTree.h"
#include "tests/support/HeadlessOgre.h"

#include <OGRE/Ogre.h>

#include <TorvaneApi/Component.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Vector3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

/// The three sizes of the wave, and the dedaros of one ring (every size is whole rings).
const BenchSupport::Sized<int> kSmallWave(100, 10);
const BenchSupport::Sized<int> kMiddleWave(500, 20);
const BenchSupport::Sized<int> kLargeWave(2000, 40);
const BenchSupport::Sized<int> kRingDedaros(100, 10);
/// The frame: one slice of the scene's update.
constexpr int kFrameMilliseconds = Ashgrave::CActorScene::kDefaultUpdateStep;
constexpr float kFrameSeconds = static_cast<float>(kFrameMilliseconds) * 0.001f;
/// The ring the enemies start on around their party unit (metres), and how
/// near they may come before a run puts them back on it.
constexpr float kRingRadius = 50.0f;
constexpr float kNearest = 40.0f;
/// The frames between two looks at how near a run's wave came: two seconds
/// of chase, under two metres of walk.
constexpr int kKeepAwayFrames = 50;
/// The enemies wake this far (the template's "Threat_area"), well beyond the ring.
const char* const kWakeDistance = "80";
/// The rings stand on a lattice this far apart (metres), five to a row: a
/// dedaro awake (its wake distance by the planner's keep factor, and the
/// loudest noise) hears no other ring's unit.
constexpr float kRingSpacing = 200.0f;
constexpr int kRingsPerRow = 5;
/// The frames of the set-up's check that the enemies chase: one second.
constexpr int kCheckFrames = 25;
/// The ratio the frame pairs aim at against the plain loop of the same work,
/// and the growth of the cost per dedaro to 2,000 against 100 set against
/// the plain loop's own growth. At 2,000 the dedaros' objects, entities,
/// nodes and playing states and the grid are megabytes, far past a level-2
/// cache, and every loop over them pays for memory as well as work, bare
/// Ogre most (about three times its cost per dedaro at 100): what grows
/// linearly is the game's cost beside the plain loop's, not its cost alone.
constexpr double kPlainTarget = 2.0;
constexpr double kGrowthTarget = 1.3;

const char* const kMeshGroup = "WaveDedaros";
const char* const kMesh = "dedaro_m1.mesh";
const char* const kTemplate = "WaveDedaro";
/// The looks the plain dedaro picks from, whatever its template names.
const char* const kPlainLooks[] = {"Dedaro1", "Dedaro1_1", "Dedaro1_2", "Dedaro1_3"};

/// The rules' game of the wave: its enemy template and seeded draws.
class CWaveRpgGame : public Ashgrave::IRpgGame
{
public:
    CWaveRpgGame() { random.Seed(91u); }
    Ashgrave::CRPGTemplateManager& GetTemplates() override { return templates; }
    Ashgrave::CRpgRandom& GetRandom() override { return random; }
    Ashgrave::IRpgWorld& GetRpgWorld() override { return world; }
    void DispatchGameEvent(const Ashgrave::CGameEvent*) override {}
    Ashgrave::CAchievements& GetAchievements() override { return achievements; }

    Ashgrave::CRPGTemplateManager templates;
    Ashgrave::CRpgRandom random;
    Ashgrave::CAbsentRpgWorld world;
    Ashgrave::CAchievements achievements;

private:
    Ashgrave::CHandedFace<Ashgrave::IRpgGame> handed{*this};
};

/// The scene actor, with the main camera its load would have found.
class CWaveScene : public Ashgrave::CActorScene
{
public:
    CWaveScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    void SetMainCamera(TorvaneApi::ICamera* camera) { MainCamera = camera; }
    /// The human player, as a "Player" child of type "Human" becomes it.
    void SetHumanPlayer(Axilane::CActor* player) { HumanPlayer = player; }
};

/// The scene of the size measured made current for the units.
class CWaveCurrentScene : public Ashgrave::ICurrentScene
{
public:
    TorvaneApi::IActor* GetCurrentScene() const override { return scene; }
    Ashgrave::IGameScene* GetGameScene() const override { return scene; }
    const std::string& GetCurrentSceneName() const override { return name; }
    const std::string& GetIntroScene() const override { return name; }
    void ForgetScene(const TorvaneApi::IActor*) override {}
    void AdoptScene(TorvaneApi::IActor*) override {}
    Ashgrave::IUnitScene* GetUnitScene() const override { return scene; }

    CWaveScene* scene = nullptr; ///< the current one, not owned

private:
    std::string name = "Wave";
    Ashgrave::CHandedFace<Ashgrave::ICurrentScene> handed{*this};
};

/// A party unit a ring goes for.
class CPartyUnit : public Ashgrave::CAIUnit
{
public:
    explicit CPartyUnit(const std::string& name) : CAIUnit(name, nullptr, "MainCharacterUnit", nullptr)
    {
        Ashgrave::CRPGAttribute* health = RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
        health->SetBase(100.0f);
        health->SetCurrent(100.0f);
    }
};

/// The human player, controlling the first ring's party unit.
class CHumanPlayer : public Axilane::CActor, public Ashgrave::IScenePlayer
{
public:
    explicit CHumanPlayer(Ashgrave::CBaseUnit& theUnit) : CActor("Player", nullptr, "Player", nullptr), unit(theUnit) {}
    Ashgrave::CBaseUnit* GetControlledUnit() override { return &unit; }
    void OnControlledUnitDown() override {}
    bool HasCurrentController() override { return false; }
    void ReleaseCurrentController() override {}

private:
    Ashgrave::CBaseUnit& unit;
};

/// One enemy and what the baselines drive of it.
struct SDedaro
{
    Ashgrave::CEnemyUnit* unit = nullptr;
    TorvaneMath::CVector3 start; ///< its place on the ring
    std::size_t party = 0;       ///< its ring's party unit
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    Prismane::CAnimationsCollection* animations = nullptr; ///< its entity's, the animation manager's while its size is measured
};

/// One enemy of the plain loop: the rules' numbers and where it is.
struct SPlainDedaro
{
    float x = 0.0f, z = 0.0f;           ///< where it stands
    float startX = 0.0f, startZ = 0.0f; ///< its place on the ring
    float speed = 0.0f;                 ///< its walk's metres a second
    float wake = 0.0f;                  ///< its wake distance
    float reach = 0.0f;                 ///< its bare hands' reach
    int period = 0;                     ///< milliseconds between re-plans
    int sinceReplan = 0;                ///< milliseconds since the last one
    int target = -1;                    ///< the party unit it goes for; -1 none
    bool clear = false;                 ///< the line to the target was clear at the last re-plan
    int cell = -1;                      ///< the cell its footprint takes
    Ogre::SceneNode* node = nullptr;
    std::vector<Ogre::AnimationState*> states;
};

/// A party unit of the plain loop.
struct SPlainParty
{
    float x = 0.0f, z = 0.0f;
    float noise = 0.0f;
};

/// The path grid as the plain loop reads it: walkable flags and occupants by cell.
struct SPlainGrid
{
    float sizeX = 0.0f, sizeZ = 0.0f, cell = 1.0f;
    int cellsX = 0, cellsZ = 0;
    std::vector<std::uint8_t> walkable;
    std::vector<int> occupant; ///< the plain dedaro standing there; -1 none

    /// The cell of a point, -1 off the grid (the path grid's addressing).
    int CellOf(float x, float z) const
    {
        const float i = std::floor((x + sizeX * 0.5f + cell * 0.5f) / cell);
        const float k = std::floor((z + sizeZ * 0.5f + cell * 0.5f) / cell);
        if (!(i >= 0.0f && k >= 0.0f && i < static_cast<float>(cellsX) && k < static_cast<float>(cellsZ)))
            return -1;
        return static_cast<int>(i) * cellsZ + static_cast<int>(k);
    }
    /// Whether the dedaro may stand on the cell.
    bool FreeFor(int index, int self) const
    {
        return index >= 0 && walkable[static_cast<std::size_t>(index)] != 0 &&
               (occupant[static_cast<std::size_t>(index)] < 0 || occupant[static_cast<std::size_t>(index)] == self);
    }
};

/// The ground-plane distance of two points.
float Apart(const TorvaneMath::CVector3& a, const TorvaneMath::CVector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Aborts the program with the reason: a wave that does not chase measures nothing.
[[noreturn]] void Refuse(const std::string& reason)
{
    std::fprintf(stderr, "WaveBenchmark: %s\n", reason.c_str());
    std::abort();
}

/// One size of the wave: its scene with its path grid, its party units, the
/// human player, its enemies, and the plain loop's copies of them.
struct SWave
{
    CWaveScene scene;
    std::vector<std::unique_ptr<CPartyUnit>> parties;
    std::unique_ptr<CHumanPlayer> player;
    std::vector<SDedaro> dedaros;
    std::vector<SPlainDedaro> plain;
    std::vector<SPlainParty> plainParties;
    SPlainGrid plainGrid;
};

/// Ogre without a display, the facade, the logic module with the game's
/// enemy factory, and the three sizes of the wave.
struct CWaveWorld
{
    CWaveWorld() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
        manager.GetAnimationManager().Init(ogre.Scene());
        LoadDedaroMesh();
        logicModule = new Axilane::CAxilane();
        logicModule->CreateInterfaces();
        Axilane::CLogicManager* logicManager = Axilane::CLogicManager::GetInstance();
        logic = logicManager->GetLogicInterface();
        std::string archive = "Game.xml";
        logicModule->PreSerialize(&archive, true, reinterpret_cast<void*>(std::uintptr_t{0x41}), nullptr);
        logicManager->SetGraphicsInterface(&facade);
        apis.graphics = &facade;
        apis.logic = logic;
        RegisterEnemyFactory();
        MakeTemplate();
        AimCamera();
        for (int size : {kSmallWave.Get(), kMiddleWave.Get(), kLargeWave.Get()})
        {
            waves.push_back(std::make_unique<SWave>());
            MakeWave(*waves.back(), size);
        }
        for (std::size_t index = 0; index < waves.size(); ++index)
        {
            Activate(index);
            CheckTheyChase(*waves[index]);
            MakePlain(*waves[index]);
        }
    }

    ~CWaveWorld()
    {
        // Every collection back with the animation manager, which owns them.
        Activate(waves.size());
        // Each scene takes its units out of the world first, as at a scene's
        // end; the logic module then destroys the enemies.
        for (auto& wave : waves)
        {
            current.scene = &wave->scene;
            wave->scene.SetHumanPlayer(nullptr);
            wave->scene.Release();
            for (SDedaro& dedaro : wave->dedaros)
                logic->ActorRemove(dedaro.unit);
            for (auto& party : wave->parties)
                party->ComponentRemoveAll();
        }
        waves.clear();
        Axilane::CLogicManager* logicManager = Axilane::CLogicManager::GetInstance();
        logicManager->ResetScene();
        logicManager->ResetProject();
        logicManager->SetGraphicsInterface(nullptr);
        logicModule->DestroyInterfaces();
        logicModule->EndModule();
        manager.GetAnimationManager().Release();
        Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup(kMeshGroup);
    }

    /// The sample's dedaro and its skeleton, and the plain dedaro's looks
    /// (empty materials: nothing is drawn).
    void LoadDedaroMesh()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup(kMeshGroup);
        groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Meshes", "FileSystem", kMeshGroup);
        groups.initialiseResourceGroup(kMeshGroup);
        for (const char* look : kPlainLooks)
            ogre.MakeMaterial(look);
        if (!Ogre::MeshManager::getSingleton().load(kMesh, kMeshGroup)->hasSkeleton())
            Refuse(std::string(kMesh) + " has no skeleton");
    }

    /// The plain dedaro's factory, from its row of the game's table.
    void RegisterEnemyFactory()
    {
        for (const Ashgrave::SActorFactoryRow& row : Ashgrave::CActorFactoryTable::Rows())
            if (std::string(row.typeName) == "EnemyUnit" && row.maker != nullptr)
            {
                logic->ActorFactoryRegister(row.maker());
                return;
            }
        Refuse("the factory table has no maker of \"EnemyUnit\"");
    }

    /// The enemy template of the wave: the sample's dedaro, awake far out.
    void MakeTemplate()
    {
        Ashgrave::CRPGMonstersTemplate* made = game.templates.GetOrCreateMonstersTemplate(kTemplate);
        made->SetPropertyValue("Name", kTemplate);
        made->SetPropertyValue("Mesh", kMesh);
        made->SetPropertyValue("Threat_area", kWakeDistance);
        made->SetPropertyValue("Health", "100");
    }

    /// The main camera high above the largest wave's lattice, looking down on all its rings.
    void AimCamera()
    {
        camera = facade.CameraAdd("WaveCamera");
        Ogre::Camera* ogreCamera = ogre.Scene()->getCamera("WaveCamera");
        Ogre::SceneNode* node = ogre.Scene()->getRootSceneNode()->createChildSceneNode("WaveCameraNode");
        node->attachObject(ogreCamera);
        node->setPosition(0.0f, 8.0f * kRingSpacing, 0.0f);
        node->setDirection(Ogre::Vector3::NEGATIVE_UNIT_Y, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
        ogreCamera->setFarClipDistance(40.0f * kRingSpacing);
        cameraObject = ogreCamera;
    }

    /// Where the ring of that number stands in a wave of that many rings:
    /// the lattice's rows of kRingsPerRow, centred on the origin.
    static TorvaneMath::CVector3 RingCentre(int ring, int rings)
    {
        const int columns = std::min(rings, kRingsPerRow);
        const int rows = (rings + kRingsPerRow - 1) / kRingsPerRow;
        const float x = (static_cast<float>(ring % kRingsPerRow) - 0.5f * static_cast<float>(columns - 1)) * kRingSpacing;
        const float z = (static_cast<float>(ring / kRingsPerRow) - 0.5f * static_cast<float>(rows - 1)) * kRingSpacing;
        return TorvaneMath::CVector3(x, 0.0f, z);
    }

    /// One size's scene: its path grid over its lattice, a party unit in the
    /// middle of each ring, the human player controlling the first, the enemies.
    void MakeWave(SWave& wave, int size)
    {
        current.scene = &wave.scene;
        const int rings = std::max(1, size / kRingDedaros);
        const int columns = std::min(rings, kRingsPerRow);
        const int rows = (rings + kRingsPerRow - 1) / kRingsPerRow;
        wave.scene.SetMainCamera(camera);
        if (!wave.scene.GetScenePathGrid().Build(static_cast<float>(columns) * kRingSpacing,
                                                  static_cast<float>(rows) * kRingSpacing, 1.0f, 1.0f, 0.0f, false))
            Refuse("the path grid was refused");
        for (int ring = 0; ring < rings; ++ring)
        {
            wave.parties.push_back(std::make_unique<CPartyUnit>("Party" + std::to_string(size) + "_" + std::to_string(ring)));
            CPartyUnit& party = *wave.parties.back();
            party.SetPosition(RingCentre(ring, rings));
            wave.scene.AddUnit(&party);
            party.OnEnterWorld();
        }
        wave.player = std::make_unique<CHumanPlayer>(*wave.parties.front());
        wave.scene.SetHumanPlayer(wave.player.get());
        for (int index = 0; index < size; ++index)
            Spawn(wave, size, index, rings);
    }

    /// One enemy made as the wave spawner makes one, on its place of its ring.
    void Spawn(SWave& wave, int size, int index, int rings)
    {
        const int ring = index / kRingDedaros % rings;
        const int place = index % kRingDedaros;
        const float angle = 2.0f * static_cast<float>(M_PI) * static_cast<float>(place) / static_cast<float>(kRingDedaros);
        SDedaro dedaro;
        dedaro.party = static_cast<std::size_t>(ring);
        dedaro.start = RingCentre(ring, rings) +
                       TorvaneMath::CVector3(kRingRadius * std::cos(angle), 0.0f, kRingRadius * std::sin(angle));
        const std::string name = "Wave" + std::to_string(size) + "_Enemy" + std::to_string(index);
        TorvaneApi::IActor* made = logic->ActorCreate(name, "EnemyUnit", nullptr);
        dedaro.unit = dynamic_cast<Ashgrave::CEnemyUnit*>(made);
        if (dedaro.unit == nullptr)
            Refuse("the factory of \"EnemyUnit\" made no enemy unit");
        dedaro.unit->SetStartInSpawnState(false);
        dedaro.unit->SetPropertyValueAsInt("Level", 1);
        dedaro.unit->SetPropertyValue("Template", kTemplate);
        dedaro.unit->SetPosition(dedaro.start);
        wave.scene.AddUnit(dedaro.unit);
        dedaro.unit->OnEnterWorld();

        dedaro.unit->SetSerializable(false);
        auto* node = dynamic_cast<TorvaneApi::CNode*>(
            dedaro.unit->NodeComponent != nullptr ? dedaro.unit->NodeComponent->GetWrappedObject() : nullptr);
        auto* mesh = dynamic_cast<TorvaneApi::CMeshInstance*>(
            dedaro.unit->MeshComponent != nullptr ? dedaro.unit->MeshComponent->GetWrappedObject() : nullptr);
        if (node == nullptr || mesh == nullptr)
            Refuse("an enemy got no body from its template");
        if (dedaro.unit->AnimationSlots[Ashgrave::ENEMY_WALK1] == nullptr)
            Refuse("an enemy found no walk animation on its mesh");
        dedaro.node = node->GetOgreObject();
        dedaro.entity = mesh->GetOgreObject();
        Prismane::CAnimationManager& animation = manager.GetAnimationManager();
        if (!animation.IsEntityRegistered(dedaro.entity))
            Refuse("an enemy's mesh was not registered for animation");
        dedaro.animations = animation.GetAnimationsCollection(dedaro.entity);
        wave.dedaros.push_back(dedaro);
    }

    /// The size's scene becomes the current one and its entities the only
    /// ones the animation manager steps: the graphics' step of a frame walks
    /// no other size's (the others' collections are kept aside, alive).
    void Activate(std::size_t index)
    {
        if (active == index)
            return;
        active = index;
        current.scene = index < waves.size() ? &waves[index]->scene : nullptr;
        Prismane::CAnimationManager& animation = manager.GetAnimationManager();
        for (std::size_t other = 0; other < waves.size(); ++other)
        {
            const bool wanted = other == index || index >= waves.size();
            for (SDedaro& dedaro : waves[other]->dedaros)
            {
                const bool registered = animation.IsEntityRegistered(dedaro.entity);
                if (registered && !wanted)
                    animation.ClearInstance(dedaro.entity);
                else if (!registered && wanted)
                    animation.AddInstance(dedaro.entity, dedaro.animations);
            }
        }
    }

    /// The game's frame: the scene's update, then the graphics' animation step.
    void GameFrame(SWave& wave)
    {
        wave.scene.Update(kFrameMilliseconds);
        manager.GetAnimationManager().Update(kFrameSeconds);
    }

    /// A second of frames must have every enemy hunting: walking towards
    /// its ring's party unit, its walk animation playing.
    void CheckTheyChase(SWave& wave)
    {
        std::vector<float> before;
        for (const SDedaro& dedaro : wave.dedaros)
            before.push_back(Apart(dedaro.unit->GetPosition(), wave.parties[dedaro.party]->GetPosition()));
        for (int frame = 0; frame < kCheckFrames; ++frame)
            GameFrame(wave);
        for (std::size_t index = 0; index < wave.dedaros.size(); ++index)
        {
            const SDedaro& dedaro = wave.dedaros[index];
            const std::string who = "enemy " + std::to_string(index) + " of " + std::to_string(wave.dedaros.size());
            auto* walk = dynamic_cast<Ashgrave::CDedaroWalkState*>(dedaro.unit->WalkState);
            if (dedaro.unit->GetCurrentState() != dedaro.unit->MovementState || walk == nullptr || !walk->IsActive())
                Refuse(who + " does not chase its party unit after a second");
            // The first moments go to turning; half a second's walk at least.
            const float closer = before[index] - Apart(dedaro.unit->GetPosition(), wave.parties[dedaro.party]->GetPosition());
            if (!(closer > 0.5f * walk->GetStepSpeed()))
                Refuse(who + " came only " + std::to_string(closer) + " m nearer in a second");
            const Ogre::Vector3 shown = dedaro.node->_getDerivedPosition();
            if (Apart(TorvaneMath::CVector3(shown.x, shown.y, shown.z), dedaro.unit->GetPosition()) > 1e-3f)
                Refuse(who + "'s node does not follow it");
            bool animated = false;
            if (Ogre::AnimationStateSet* states = dedaro.entity->getAllAnimationStates())
                for (const Ogre::AnimationState* state : states->getEnabledAnimationStates())
                    animated = animated || state->getTimePosition() > 0.0f;
            if (!animated)
                Refuse(who + " plays no animation");
        }
    }

    /// The plain loop's copies: the enemies as they stand after the check,
    /// with their walk speeds, wake distances, reach and re-plan phases; the
    /// party units; the path grid's walkable cells.
    void MakePlain(SWave& wave)
    {
        const Ashgrave::CPathFindingDataSource& grid = wave.scene.GetScenePathGrid().GetGrid();
        SPlainGrid& plainGrid = wave.plainGrid;
        plainGrid.sizeX = grid.GetSizeX();
        plainGrid.sizeZ = grid.GetSizeZ();
        plainGrid.cell = grid.GetCellSizeX();
        plainGrid.cellsX = grid.GetCellsX();
        plainGrid.cellsZ = grid.GetCellsZ();
        plainGrid.walkable.resize(static_cast<std::size_t>(grid.GetCellCount()));
        plainGrid.occupant.assign(static_cast<std::size_t>(grid.GetCellCount()), -1);
        for (int index = 0; index < grid.GetCellCount(); ++index)
            plainGrid.walkable[static_cast<std::size_t>(index)] =
                (grid.CellFlags(index) & Ashgrave::CPathFindingDataSource::kWalkable) != 0;
        for (const auto& party : wave.parties)
            wave.plainParties.push_back({party->GetPosition().x, party->GetPosition().z, party->NoiseLevel});
        for (const SDedaro& dedaro : wave.dedaros)
        {
            SPlainDedaro plain;
            auto* walk = dynamic_cast<Ashgrave::CDedaroWalkState*>(dedaro.unit->WalkState);
            plain.speed = walk != nullptr ? walk->GetStepSpeed() : 0.0f;
            plain.x = plain.startX = dedaro.unit->GetPosition().x;
            plain.z = plain.startZ = dedaro.unit->GetPosition().z;
            plain.wake = dedaro.unit->AIWakeDistance;
            const Ashgrave::SDedaroPlannerKind& kind = Ashgrave::CDedaroAIPlanner::KindOf("EnemyUnit");
            plain.reach = kind.unarmedReach;
            plain.period = kind.replanPeriod;
            plain.sinceReplan = static_cast<int>(std::hash<std::string>()(dedaro.unit->GetName()) %
                                                 static_cast<std::size_t>(plain.period));
            plain.node = dedaro.node;
            for (Ogre::AnimationState* playing : dedaro.entity->getAllAnimationStates()->getEnabledAnimationStates())
                plain.states.push_back(playing);
            wave.plain.push_back(plain);
        }
        for (std::size_t index = 0; index < wave.plain.size(); ++index)
        {
            SPlainDedaro& plain = wave.plain[index];
            plain.cell = plainGrid.CellOf(plain.x, plain.z);
            if (plain.cell >= 0)
                plainGrid.occupant[static_cast<std::size_t>(plain.cell)] = static_cast<int>(index);
        }
    }

    /// Puts the wave back on its rings when an enemy came near its party unit.
    static void KeepAway(SWave& wave)
    {
        bool near = false;
        for (const SDedaro& dedaro : wave.dedaros)
            near = near || Apart(dedaro.unit->GetPosition(), wave.parties[dedaro.party]->GetPosition()) < kNearest;
        if (!near)
            return;
        for (SDedaro& dedaro : wave.dedaros)
        {
            dedaro.unit->SetPosition(dedaro.start);
            if (dedaro.unit->CurrentCommand != nullptr)
                dedaro.unit->CurrentCommand->GetPath().clear();
        }
    }

    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    Axilane::CAxilane* logicModule = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    Bench::CGameBenchApis apis;
    CWaveRpgGame game;
    CWaveCurrentScene current;
    TorvaneApi::ICamera* camera = nullptr;
    Ogre::Camera* cameraObject = nullptr;
    std::vector<std::unique_ptr<SWave>> waves;
    std::size_t active = static_cast<std::size_t>(-1);
};

std::unique_ptr<CWaveWorld> wave;

CWaveWorld& Wave()
{
    if (!wave)
        wave = std::make_unique<CWaveWorld>();
    return *wave;
}

template <std::size_t Size>
void GameWaveFrame(benchmark::State& state)
{
    CWaveWorld& world = Wave();
    world.Activate(Size);
    SWave& size = *world.waves[Size];
    CWaveWorld::KeepAway(size);
    int frames = 0;
    for (auto _ : state)
    {
        world.GameFrame(size);
        if (++frames % kKeepAwayFrames == 0)
        {
            state.PauseTiming();
            CWaveWorld::KeepAway(size);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(size.dedaros.size()));
}

/// The plain loop's frame of one dedaro: a re-plan when its timer ran out
/// (the nearest party unit heard, the line to it checked), then a step
/// towards its target, the node moved and turned, the camera asked, the
/// playing states stepped.
void PlainDedaroFrame(SWave& size, std::size_t index, const Ogre::Camera& camera)
{
    SPlainDedaro& dedaro = size.plain[index];
    SPlainGrid& grid = size.plainGrid;
    const int self = static_cast<int>(index);
    dedaro.sinceReplan += kFrameMilliseconds;
    if (dedaro.sinceReplan >= dedaro.period)
    {
        dedaro.sinceReplan = 0;
        const float wake = dedaro.wake * (dedaro.target >= 0 ? Ashgrave::CDedaroAIPlanner::kKeepFactor : 1.0f);
        int chosen = -1;
        float nearest = 0.0f;
        for (std::size_t party = 0; party < size.plainParties.size(); ++party)
        {
            const SPlainParty& unit = size.plainParties[party];
            const float noise = std::min(std::max(unit.noise, 0.0f), Ashgrave::CDedaroAIPlanner::kLoudest);
            const float distance = std::hypot(unit.x - dedaro.x, unit.z - dedaro.z);
            if (distance > wake + noise || (chosen >= 0 && distance >= nearest))
                continue;
            chosen = static_cast<int>(party);
            nearest = distance;
        }
        dedaro.target = chosen;
        if (chosen >= 0)
        {
            // The line to the target, sampled every half metre, up to the target's own cells.
            const SPlainParty& unit = size.plainParties[static_cast<std::size_t>(chosen)];
            const int samples = static_cast<int>(nearest / 0.5f);
            dedaro.clear = true;
            for (int sample = 1; sample < samples && dedaro.clear; ++sample)
            {
                const float t = static_cast<float>(sample) / static_cast<float>(samples);
                dedaro.clear = grid.FreeFor(grid.CellOf(dedaro.x + (unit.x - dedaro.x) * t, dedaro.z + (unit.z - dedaro.z) * t), self);
            }
        }
    }
    if (dedaro.target >= 0)
    {
        const SPlainParty& unit = size.plainParties[static_cast<std::size_t>(dedaro.target)];
        const float dx = unit.x - dedaro.x;
        const float dz = unit.z - dedaro.z;
        const float distance = std::hypot(dx, dz);
        const float step = dedaro.speed * kFrameSeconds;
        if (distance > dedaro.reach * Ashgrave::CDedaroAIPlanner::kApproach && distance > 0.0f)
        {
            const float x = dedaro.x + dx / distance * step;
            const float z = dedaro.z + dz / distance * step;
            const int cell = grid.CellOf(x, z);
            if (grid.FreeFor(cell, self))
            {
                if (dedaro.cell >= 0 && grid.occupant[static_cast<std::size_t>(dedaro.cell)] == self)
                    grid.occupant[static_cast<std::size_t>(dedaro.cell)] = -1;
                grid.occupant[static_cast<std::size_t>(cell)] = self;
                dedaro.cell = cell;
                dedaro.x = x;
                dedaro.z = z;
            }
            dedaro.node->setPosition(dedaro.x, 0.0f, dedaro.z);
            dedaro.node->setOrientation(Ogre::Quaternion(Ogre::Radian(std::atan2(dx, dz)), Ogre::Vector3::UNIT_Y));
        }
    }
    if (camera.isVisible(Ogre::Vector3(dedaro.x, 0.0f, dedaro.z)))
        for (Ogre::AnimationState* playing : dedaro.states)
            playing->addTime(kFrameSeconds);
}

/// Puts the plain dedaros back on their rings when one came near its party
/// unit, as KeepAway does the game's.
void KeepPlainAway(SWave& size)
{
    bool near = false;
    for (std::size_t index = 0; index < size.plain.size(); ++index)
    {
        const SPlainParty& party = size.plainParties[size.dedaros[index].party];
        near = near || std::hypot(size.plain[index].x - party.x, size.plain[index].z - party.z) < kNearest;
    }
    if (near)
    {
        std::fill(size.plainGrid.occupant.begin(), size.plainGrid.occupant.end(), -1);
        for (std::size_t index = 0; index < size.plain.size(); ++index)
        {
            SPlainDedaro& plain = size.plain[index];
            plain.x = plain.startX;
            plain.z = plain.startZ;
            plain.cell = size.plainGrid.CellOf(plain.x, plain.z);
            if (plain.cell >= 0)
                size.plainGrid.occupant[static_cast<std::size_t>(plain.cell)] = static_cast<int>(index);
        }
    }
}

template <std::size_t Size>
void PlainWaveFrame(benchmark::State& state)
{
    CWaveWorld& world = Wave();
    SWave& size = *world.waves[Size];
    CWaveWorld::KeepAway(size);
    // The plain dedaros come near as the game's do; a run puts them on their rings again.
    KeepPlainAway(size);
    // The nodes are the enemies' own: each goes back to where its enemy stands.
    std::vector<std::pair<Ogre::Vector3, Ogre::Quaternion>> kept;
    for (const SPlainDedaro& plain : size.plain)
        kept.emplace_back(plain.node->getPosition(), plain.node->getOrientation());
    int frames = 0;
    for (auto _ : state)
    {
        for (std::size_t index = 0; index < size.plain.size(); ++index)
            PlainDedaroFrame(size, index, *world.cameraObject);
        benchmark::ClobberMemory();
        if (++frames % kKeepAwayFrames == 0)
        {
            state.PauseTiming();
            KeepPlainAway(size);
            state.ResumeTiming();
        }
    }
    for (std::size_t index = 0; index < size.plain.size(); ++index)
    {
        size.plain[index].node->setPosition(kept[index].first);
        size.plain[index].node->setOrientation(kept[index].second);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(size.plain.size()));
}

template <std::size_t Size>
void BareOgreWaveFrame(benchmark::State& state)
{
    CWaveWorld& world = Wave();
    SWave& size = *world.waves[Size];
    CWaveWorld::KeepAway(size);
    // Each enemy's line: from where it stands towards its party unit, at
    // the speed its walk steps it; its playing states.
    struct SLine
    {
        Ogre::SceneNode* node;
        Ogre::Vector3 step;
        std::vector<Ogre::AnimationState*> states;
    };
    std::vector<SLine> lines;
    std::vector<Ogre::Vector3> kept;
    for (const SDedaro& dedaro : size.dedaros)
    {
        const TorvaneMath::CVector3 target = size.parties[dedaro.party]->GetPosition();
        auto* walk = dynamic_cast<Ashgrave::CDedaroWalkState*>(dedaro.unit->WalkState);
        const float speed = walk != nullptr ? walk->GetStepSpeed() : 0.0f;
        const Ogre::Vector3 at = dedaro.node->getPosition();
        Ogre::Vector3 way(target.x - at.x, 0.0f, target.z - at.z);
        way.normalise();
        SLine line{dedaro.node, way * speed * kFrameSeconds, {}};
        for (Ogre::AnimationState* playing : dedaro.entity->getAllAnimationStates()->getEnabledAnimationStates())
            line.states.push_back(playing);
        lines.push_back(line);
        kept.push_back(at);
    }
    for (auto _ : state)
    {
        for (SLine& line : lines)
        {
            for (Ogre::AnimationState* playing : line.states)
                playing->addTime(kFrameSeconds);
            line.node->translate(line.step);
        }
        benchmark::ClobberMemory();
    }
    // The nodes are the enemies' own: each goes back to where its enemy stands.
    for (std::size_t index = 0; index < lines.size(); ++index)
        lines[index].node->setPosition(kept[index]);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    Wave();
    BenchSupport::GrowthPairs pairs({kSmallWave, kMiddleWave, kLargeWave});
    pairs.AddSeries(
        "GameWaveFrame", {GameWaveFrame<0>, GameWaveFrame<1>, GameWaveFrame<2>},
        [](const std::string& count) { return "a frame of " + count + " chasing dedaros"; },
        "the wave frame's cost per dedaro",
        {{"PlainWaveFrame", {PlainWaveFrame<0>, PlainWaveFrame<1>, PlainWaveFrame<2>}, "game/plain", kPlainTarget,
          "the plain loop"},
         {"BareOgreWaveFrame", {BareOgreWaveFrame<0>, BareOgreWaveFrame<1>, BareOgreWaveFrame<2>}, "game/bare", 0.0}},
        kGrowthTarget, "the game");
    const int result = BenchSupport::RunPairs(argc, argv, pairs.Pairs(), "game/plain", kPlainTarget);
    wave.reset();
    return result;
}
