// One frame of a wave of 200 dedaros chasing the party's unit, as the game
// runs it: the scene actor's update of the frame (every enemy's state
// machine, its planner choosing the target and steering, the walk stepping
// it on the path grid, its node following) and the graphics module's
// animation step of the same frame over the enemies' skinned meshes;
// beside bare Ogre doing what shows of it: each of the same 200 entities'
// playing animation states stepped by the frame's time with addTime, and
// each enemy's scene node moved along the same straight line towards the
// same target at the same speed.
//
// The enemies are the game's own: made by the factory of the plain dedaro
// ("EnemyUnit") from the game's factory table on the real logic module,
// dressed from an enemy template with the sample's skinned dedaro
// (sample/Media/Meshes/dedaro_m1.mesh, converted by the build), set up as
// the wave spawner sets its enemies up, with the planner and states of the
// game's dedaro brain. They stand on a ring 50 m around the party's unit,
// within their wake distance, on a flat path grid, so that each goes
// straight for it. Before anything is timed, a second of frames must have
// every enemy hunting, walking towards the unit and animated; the program
// aborts otherwise, since a frame of idle enemies measures nothing. While
// the runs go on the enemies come nearer; each side's run starts with them
// put back on the ring when they have come too near, so that none arrives.
//
// The scene's main camera looks down on the whole wave, so that every enemy
// is seen and animates, as in a battle the player watches. Headless Ogre
// (no display): nothing is rendered, so neither side skins the meshes.

#include "bench/BenchmarkPairs.h"
#include "bench/GameBenchApis.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/FaceLookup.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/actors/ScenePlayer.h"
#include "game/world/ai/AIUnitCommand.h"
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
#include "logic/LogicManager.h"
#include "logic/module/Axilane.h"

#include "tests/support/BuildTree.h"
#include "tests/support/HeadlessOgre.h"

#include <OGRE/Ogre.h>

#include <TorvaneApi/Component.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Vector3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kDedaros(200, 20);
/// The frame: one slice of the scene's update.
constexpr int kFrameMilliseconds = Ashgrave::CActorScene::kDefaultUpdateStep;
constexpr float kFrameSeconds = static_cast<float>(kFrameMilliseconds) * 0.001f;
/// The ring the enemies start on around the party's unit (metres), and how
/// near they may come before a run puts them back on it.
constexpr float kRingRadius = 50.0f;
constexpr float kNearest = 40.0f;
/// The enemies wake this far (the template's "Threat_area"), well beyond the ring.
const char* const kWakeDistance = "80";
/// The frames of the set-up's check that the enemies chase: one second.
constexpr int kCheckFrames = 25;
/// The ratio the pair aims at: the game's frame within three bare ones.
constexpr double kTarget = 3.0;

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

/// The scene made current for the units.
class CWaveCurrentScene : public Ashgrave::ICurrentScene
{
public:
    explicit CWaveCurrentScene(CWaveScene& theScene) : scene(theScene) {}
    TorvaneApi::IActor* GetCurrentScene() const override { return &scene; }
    Ashgrave::IGameScene* GetGameScene() const override { return &scene; }
    const std::string& GetCurrentSceneName() const override { return name; }
    const std::string& GetIntroScene() const override { return name; }
    void ForgetScene(const TorvaneApi::IActor*) override {}
    void AdoptScene(TorvaneApi::IActor*) override {}
    Ashgrave::IUnitScene* GetUnitScene() const override { return &scene; }

private:
    CWaveScene& scene;
    std::string name = "Wave";
    Ashgrave::CHandedFace<Ashgrave::ICurrentScene> handed{*this};
};

/// The party's unit the wave goes for.
class CPartyUnit : public Ashgrave::CAIUnit
{
public:
    CPartyUnit() : CAIUnit("Party", nullptr, "MainCharacterUnit", nullptr)
    {
        Ashgrave::CRPGAttribute* health = RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
        health->SetBase(100.0f);
        health->SetCurrent(100.0f);
    }
};

/// The human player, controlling the party's unit.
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

/// One enemy and what the bare side drives of it.
struct SDedaro
{
    Ashgrave::CEnemyUnit* unit = nullptr;
    TorvaneMath::CVector3 start; ///< its place on the ring
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
};

/// The ground-plane distance of two points.
float Apart(const TorvaneMath::CVector3& a, const TorvaneMath::CVector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Aborts the program with the reason: a wave that does not chase measures nothing.
[[noreturn]] void Refuse(const std::string& reason)
{
    std::fprintf(stderr, "WaveBenchmark: %s\n", reason.c_str());
    std::abort();
}

/// Ogre without a display, the facade, the logic module with the game's
/// enemy factory, the scene with its path grid, the party's unit and the wave.
struct CWaveWorld
{
    CWaveWorld() : facade(&manager, manager.GetRenderCriticalSection()), current(scene)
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
        if (!scene.GetScenePathGrid().Build(4.0f * kRingRadius, 4.0f * kRingRadius, 1.0f, 1.0f, 0.0f, false))
            Refuse("the path grid was refused");
        party.SetPosition(TorvaneMath::CVector3(0.0f, 0.0f, 0.0f));
        scene.AddUnit(&party);
        party.OnEnterWorld();
        scene.SetHumanPlayer(&player);
        for (int index = 0; index < kDedaros; ++index)
            Spawn(index);
        CheckTheyChase();
    }

    ~CWaveWorld()
    {
        // The scene takes its units out of the world first, as at a scene's
        // end; the logic module then destroys the enemies.
        scene.SetHumanPlayer(nullptr);
        scene.Release();
        for (SDedaro& dedaro : dedaros)
            logic->ActorRemove(dedaro.unit);
        dedaros.clear();
        party.ComponentRemoveAll();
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

    /// The main camera high above the party's unit, looking down on the ring.
    void AimCamera()
    {
        camera = facade.CameraAdd("WaveCamera");
        Ogre::Camera* ogreCamera = ogre.Scene()->getCamera("WaveCamera");
        Ogre::SceneNode* node = ogre.Scene()->getRootSceneNode()->createChildSceneNode("WaveCameraNode");
        node->attachObject(ogreCamera);
        node->setPosition(0.0f, 6.0f * kRingRadius, 0.0f);
        node->setDirection(Ogre::Vector3::NEGATIVE_UNIT_Y, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
        ogreCamera->setFarClipDistance(20.0f * kRingRadius);
        scene.SetMainCamera(camera);
    }

    /// One enemy made as the wave spawner makes one, on its place of the ring.
    void Spawn(int index)
    {
        const float angle = 2.0f * static_cast<float>(M_PI) * static_cast<float>(index) / static_cast<float>(kDedaros);
        SDedaro dedaro;
        dedaro.start = TorvaneMath::CVector3(kRingRadius * std::cos(angle), 0.0f, kRingRadius * std::sin(angle));
        TorvaneApi::IActor* made = logic->ActorCreate("Dedaro" + std::to_string(index), "EnemyUnit", nullptr);
        dedaro.unit = dynamic_cast<Ashgrave::CEnemyUnit*>(made);
        if (dedaro.unit == nullptr)
            Refuse("the factory of \"EnemyUnit\" made no enemy unit");
        dedaro.unit->SetStartInSpawnState(false);
        dedaro.unit->SetPropertyValueAsInt("Level", 1);
        dedaro.unit->SetPropertyValue("Template", kTemplate);
        dedaro.unit->SetPosition(dedaro.start);
        scene.AddUnit(dedaro.unit);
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
        dedaros.push_back(dedaro);
    }

    /// The game's frame: the scene's update, then the graphics' animation step.
    void GameFrame()
    {
        scene.Update(kFrameMilliseconds);
        manager.GetAnimationManager().Update(kFrameSeconds);
    }

    /// A second of frames must have every enemy hunting: walking towards
    /// the party's unit, its walk animation playing.
    void CheckTheyChase()
    {
        std::vector<float> before;
        for (const SDedaro& dedaro : dedaros)
            before.push_back(Apart(dedaro.unit->GetPosition(), party.GetPosition()));
        for (int frame = 0; frame < kCheckFrames; ++frame)
            GameFrame();
        for (std::size_t index = 0; index < dedaros.size(); ++index)
        {
            const SDedaro& dedaro = dedaros[index];
            const std::string who = "enemy " + std::to_string(index);
            auto* walk = dynamic_cast<Ashgrave::CDedaroWalkState*>(dedaro.unit->WalkState);
            if (dedaro.unit->GetCurrentState() != dedaro.unit->MovementState || walk == nullptr || !walk->IsActive())
                Refuse(who + " does not chase the party's unit after a second");
            // The first moments go to turning; half a second's walk at least.
            const float closer = before[index] - Apart(dedaro.unit->GetPosition(), party.GetPosition());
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

    /// Puts the wave back on the ring when an enemy came near the party's unit.
    void KeepAway()
    {
        bool near = false;
        for (const SDedaro& dedaro : dedaros)
            near = near || Apart(dedaro.unit->GetPosition(), party.GetPosition()) < kNearest;
        if (!near)
            return;
        for (SDedaro& dedaro : dedaros)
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
    CWaveScene scene;
    CWaveCurrentScene current;
    CPartyUnit party;
    CHumanPlayer player{party};
    TorvaneApi::ICamera* camera = nullptr;
    std::vector<SDedaro> dedaros;
};

std::unique_ptr<CWaveWorld> wave;

CWaveWorld& Wave()
{
    if (!wave)
        wave = std::make_unique<CWaveWorld>();
    return *wave;
}

void GameWaveFrame(benchmark::State& state)
{
    CWaveWorld& world = Wave();
    world.KeepAway();
    for (auto _ : state)
        world.GameFrame();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(world.dedaros.size()));
}

void BareOgreWaveFrame(benchmark::State& state)
{
    CWaveWorld& world = Wave();
    world.KeepAway();
    // Each enemy's line: from where it stands towards the party's unit, at
    // the speed its walk steps it; its playing states.
    struct SLine
    {
        Ogre::SceneNode* node;
        Ogre::Vector3 step;
        std::vector<Ogre::AnimationState*> states;
    };
    std::vector<SLine> lines;
    std::vector<Ogre::Vector3> kept;
    const TorvaneMath::CVector3 target = world.party.GetPosition();
    for (const SDedaro& dedaro : world.dedaros)
    {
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
    const std::string name = "a frame of " + std::to_string(kDedaros) + " chasing dedaros";
    const int result = BenchSupport::RunPairs(
        argc, argv, {{name.c_str(), "GameWaveFrame", GameWaveFrame, "BareOgreWaveFrame", BareOgreWaveFrame}},
        "game/bare", kTarget);
    wave.reset();
    return result;
}
