// The game's actor factories: what each declares (type name, events), what
// Create and CreateInstance make, and how actors are taken down, alone and
// through the real logic module (its components with them, the scene let go
// by the game singleton, a unit that removes itself in the scene's walk).

#include "tests/game/support/ActorFactoriesFixture.h"

#include "game/flow/GameManager.h"
#include "game/world/actors/AICoverArea.h"
#include "game/world/actors/ActorIntroScene.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/actors/factories/ActorFactoryScene.h"
#include "game/world/actors/factories/PlainActorFactories.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/AIUnitFactory.h"
#include "game/world/units/BaseUnit.h"

#include "logic/Component.h"

#include <TorvaneApi/EventHandler.h>
#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using TorvaneApi::IActor;

/// One event as a blueprint should hold it.
struct SExpectedEvent
{
    const char* name;
    std::int16_t id;
    std::uint16_t flags;
    // Tells on which side of the custom index 128 the id must fall. OnNewGame with 119 lies below
    // it and is a system event; OnEndGame with 216 lies above it, so its row sets false.
    bool system = true;
};

// A factory must hold all of these, with no call flags. The events are looked up by id, so their
// order here is free, but their number is not: a unit factory must fill exactly 7 slots, a scene
// factory 7 + 9 = 16.
const std::vector<SExpectedEvent> kBaseEvents = {
    {"OnUpdate", 0, 0},           {"OnKeyboardInput", 10, 0}, {"OnMouseInput", 11, 0}, {"OnJoystickInput", 12, 0},
    {"OnGeneralPhysicsCollision", 15, 0}, {"OnEnable", 1, 0}, {"OnDisable", 2, 0},
};

/// One factory of the game with what it should declare and build.
struct SFactoryCase
{
    const char* typeName;
    // Returns a new factory that the caller has to take over: tests that use a factory alone wrap
    // it in a unique_ptr, the logic fixture gives it to ActorFactoryRegister.
    std::function<CGameActorFactory*()> make;
    std::function<bool(IActor*)> isOwnClass;
    std::vector<SExpectedEvent> ownEvents;
    /// CreateInstance makes the complete actor (Instanced), not the bare one.
    bool completeInstance = false;
};

// The cast also accepts classes derived from T. A null actor yields false, so a check through
// isOwnClass fails when nothing was made, too.
template <class T>
bool Is(IActor* actor)
{
    return dynamic_cast<T*>(actor) != nullptr;
}

/// The events of both scene factories.
const std::vector<SExpectedEvent> kSceneEvents = {{"OnStart", 115, 0},
                                                  {"OnStop", 114, 0},
                                                  {"OnPause", 112, 0},
                                                  {"OnResume", 113, 0},
                                                  {"OnRunShowCursor", 116, 0},
                                                  {"OnRunHideCursor", 117, 0},
                                                  {"OnQuitApplication", 118, 0},
                                                  {"OnNewGame", 119, 0},
                                                  {"OnEndGame", 216, TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, false}};

// The table is built on the first call and copies kSceneEvents into both scene rows at that
// moment. The calls come from running tests, when the namespace-scope vectors are ready; a call
// from a static initialiser placed above kSceneEvents would read it before it is built.
const std::vector<SFactoryCase>& FactoryCases()
{
    static const std::vector<SFactoryCase> cases = {
        {"Scene", [] { return new CActorFactoryScene(); }, &Is<CActorScene>, kSceneEvents, true},
        {"IntroScene", [] { return new CActorFactoryIntroScene(); }, &Is<CActorIntroScene>, kSceneEvents, true},
        {"BaseUnit", [] { return new CBaseUnitFactory(); }, &Is<CBaseUnit>, {}},
        {"AIUnit", [] { return new Ashgrave::CAIUnitFactory(); }, &Is<Ashgrave::CAIUnit>, {}},
        {"AICoverArea", [] { return new CAICoverAreaFactory(); }, &Is<CAICoverArea>, {}},
    };
    return cases;
}

TEST(ActorFactoriesTest, EachFactoryDeclaresTheBaseEventsThenItsOwn)
{
    for (const SFactoryCase& one : FactoryCases())
    {
        SCOPED_TRACE(one.typeName);
        std::unique_ptr<CGameActorFactory> factory(one.make());
        EXPECT_EQ(one.typeName, factory->GetTypeName());
        TorvaneApi::IEventHandlerBlueprint* blueprint = factory->GetBlueprint();
        ASSERT_NE(nullptr, blueprint);
        // Stops here if the boundary has moved, since the system flags in the tables were chosen
        // for this value.
        ASSERT_EQ(128, blueprint->GetFirstCustomHandlerIndex());
        std::vector<SExpectedEvent> expected = kBaseEvents;
        expected.insert(expected.end(), one.ownEvents.begin(), one.ownEvents.end());
        // The count rules out events that nobody listed, and the lookup by id below rules out
        // missing ones. Together they fix the exact set, as long as no id appears twice in a row's
        // list.
        EXPECT_EQ(expected.size(), blueprint->GetOccupiedSlots().size());
        for (const SExpectedEvent& event : expected)
        {
            SCOPED_TRACE(event.name);
            TorvaneApi::IEventHandler* handler = blueprint->GetEventHandler(event.id);
            ASSERT_NE(nullptr, handler);
            EXPECT_EQ(event.name, handler->GetName());
            EXPECT_EQ(event.id, handler->GetHandlerID());
            EXPECT_EQ(event.flags, handler->GetCallConvention());
            EXPECT_EQ(nullptr, handler->GetScriptingEvent());
            // The blueprint files system handlers below its first custom index, custom ones from it on.
            EXPECT_EQ(event.system, event.id < blueprint->GetFirstCustomHandlerIndex());
        }
    }
}

// Each row is built without and with persistence in four ways, so 5 x 2 x 4 = 40 actors pass the
// full list of checks. The ways must agree on name, type, factory and persistence; only the
// Instanced flag may differ between them.
TEST(ActorFactoriesTest, CreateBuildsTheBareActorOfItsClassWithTheRowsAdditions)
{
    for (const SFactoryCase& one : FactoryCases())
        for (bool persistent : {false, true})
        {
            SCOPED_TRACE(std::string(one.typeName) + (persistent ? " persistent" : ""));
            // One factory serves a whole round, and the lambdas reach it by reference. It has to
            // outlive the actors, because they point back to it and are destroyed through it.
            std::unique_ptr<CGameActorFactory> factory(one.make());
            // Create and CreateInstance, and the logic module's ways to them.
            const std::vector<std::function<IActor*()>> ways = {
                [&] { return factory->Create(nullptr, "Made", persistent); },
                [&] { return factory->CreateInstance(nullptr, "Made", persistent); },
                [&] { return factory->CreateActor(nullptr, "Made", persistent); },
                [&] { return factory->CreateArchetypeActor(nullptr, "Made", persistent); },
            };
            for (std::size_t way = 0; way < ways.size(); ++way)
            {
                SCOPED_TRACE("way " + std::to_string(way));
                IActor* actor = ways[way]();
                ASSERT_NE(nullptr, actor);
                EXPECT_TRUE(one.isOwnClass(actor));
                EXPECT_EQ("Made", actor->GetName());
                EXPECT_EQ(one.typeName, actor->GetTypeName());
                EXPECT_EQ(factory.get(), actor->GetFactory());
                EXPECT_EQ(persistent, actor->GetPersistent());
                EXPECT_FALSE(actor->GetAutomaticUpdate()) << "its owner updates it";
                // Ways 1 and 3 are CreateInstance's.
                EXPECT_EQ(one.completeInstance && way % 2 == 1, actor->IsInstanced());
                EXPECT_FALSE(actor->IsArchetype());
                // Nothing else in this test frees the actor, so each way has to give its own back
                // before the next one runs.
                factory->Destroy(actor);
            }
            // The two-argument forms ask for no persistence.
            for (TorvaneApi::IComponent* made : {factory->Create(nullptr, "Plain"), factory->CreateInstance(nullptr, "Plain")})
            {
                ASSERT_NE(nullptr, dynamic_cast<IActor*>(made));
                EXPECT_FALSE(made->GetPersistent());
                factory->Destroy(made);
            }
        }
}

TEST(ActorFactoriesTest, ASceneActorIsBuiltAloneWithoutPlayerOrEventsOfItsOwn)
{
    CActorFactoryScene factory;
    IActor* made = factory.Create(nullptr, "Scene", false);
    auto* scene = dynamic_cast<CActorScene*>(made);
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(nullptr, scene->GetHumanPlayer());
    EXPECT_TRUE(scene->ComponentGetAll().empty());
    ASSERT_NE(nullptr, scene->GetBlueprint());
    // The actor has a blueprint of its own, and that one is empty. The nine scene events sit in
    // the factory's blueprint, which the first test examines.
    EXPECT_TRUE(scene->GetBlueprint()->GetOccupiedSlots().empty());
    EXPECT_FALSE(scene->IsReleased());
    factory.Destroy(made);
}

TEST(ActorFactoriesTest, DestroyLeavesWhatIsNoActorAlone)
{
    CBaseUnitFactory factory;
    Axilane::CComponent lamp("Lamp", nullptr, "Light", nullptr);
    factory.Destroy(nullptr);
    // The lamp lives on the stack, so a Destroy that deleted it would free memory that was never
    // allocated. The factory has to notice that a component is no actor and return; reading the
    // name afterwards needs the object intact.
    factory.Destroy(&lamp);
    EXPECT_EQ("Lamp", lamp.GetName());
}

// ---- through the logic module ---------------------------------------------------------

/// How many units the scene lists (every unit stands at the origin).
std::size_t ListedUnits(CActorScene& scene)
{
    CActorScene::CActorList found;
    // With a radius of a million, distance excludes no unit at the origin. The list starts empty,
    // so its size afterwards is the count.
    scene.FindUnitsInRange("", 1.0e6f, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), true, false, found);
    return found.size();
}

class ActorFactoriesLogicTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    // The base set-up goes first because the steps after it work on the logic module. Once the
    // factories are registered, ActorAdd can make an actor from a type name such as "AIUnit".
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        LoadLogicProject();
        for (const SFactoryCase& one : FactoryCases())
            logic->ActorFactoryRegister(one.make());
    }

    // Adds the scene actor through the logic module, then tells the game singleton that a level is
    // loaded; after that the game reports it as the current scene. The module owns the actor, so
    // the returned pointer is dead after ActorRemove or a project reset. It is null if the actor
    // made is no CActorScene.
    CActorScene* LoadScene()
    {
        auto* scene = dynamic_cast<CActorScene*>(logic->ActorAdd("Scene", "Scene", nullptr));
        CRPGGameManager& game = GetRPGGameManager();
        game.SetSceneStartMode(-1);
        game.OnSceneLoaded(false, "Level.scs");
        return scene;
    }
};

TEST_F(ActorFactoriesLogicTest, RemovingAnActorTakesItsComponentsWithIt)
{
    for (const SFactoryCase& one : FactoryCases())
    {
        SCOPED_TRACE(one.typeName);
        IActor* actor = logic->ActorAdd(std::string(one.typeName) + "1", one.typeName, nullptr);
        ASSERT_TRUE(one.isOwnClass(actor));
        // What a scene loader attaches: components, and a sub-actor with its own.
        actor->ComponentAdd(logic->ComponentAdd("Lamp", "Light", nullptr));
        IActor* part = logic->ActorAdd("Part", "Default", nullptr);
        part->ComponentAdd(logic->ComponentAdd("PartLamp", "Light", nullptr));
        actor->ComponentAdd(part);
        // The two are Lamp and PartLamp; the sub-actor itself is not counted among the components.
        // PartLamp hangs two levels down, so the single ActorRemove below has to follow the whole
        // tree, and the empty actor list shows that Part went with it.
        ASSERT_EQ(2u, logic->ComponentGetAll().size());

        logic->ActorRemove(actor);
        EXPECT_TRUE(logic->ActorGetAll().empty());
        EXPECT_TRUE(logic->ComponentGetAll().empty());
    }
}

/// A unit that notes when its scene's release takes it out of the world.
class LeavingUnit : public CBaseUnit
{
public:
    using CBaseUnit::CBaseUnit;
    // Counts first and then passes on to the base, so the unit leaves the world like any other
    // while the test can tell one call from two.
    void OnLeaveWorld() override
    {
        ++leaves;
        CBaseUnit::OnLeaveWorld();
    }
    int leaves = 0;
};

TEST_F(ActorFactoriesLogicTest, RemovingTheSceneReleasesItOnceAndTheGameForgetsIt)
{
    CActorScene* scene = LoadScene();
    ASSERT_NE(nullptr, scene);
    ASSERT_EQ(scene, GetRPGGameManager().GetCurrentScene());
    auto* unit = dynamic_cast<CBaseUnit*>(logic->ActorAdd("Grunt", "BaseUnit", nullptr));
    scene->AddUnit(unit);
    // This unit stays on the stack and is not given to the logic module, so it survives the
    // scene's removal and its count can be read afterwards.
    LeavingUnit leaving("Walker", nullptr, "BaseUnit", nullptr);
    scene->AddUnit(&leaving);
    ASSERT_EQ(2u, ListedUnits(*scene));

    logic->ActorRemove(scene);
    EXPECT_EQ(1, leaving.leaves) << "the scene's release took its units out of the world";
    EXPECT_EQ(nullptr, GetRPGGameManager().GetCurrentScene());
    EXPECT_EQ(nullptr, GetRPGGameManager().GetGameScene());
    // The unit outlives the scene; its removal does not reach the gone scene.
    logic->ActorRemove(unit);
    EXPECT_TRUE(logic->ActorGetAll().empty());
}

TEST_F(ActorFactoriesLogicTest, ASecondSceneActorsRemovalLeavesTheCurrentScene)
{
    CActorScene* scene = LoadScene();
    // This scene is added but not announced through OnSceneLoaded, so the game still holds the
    // first one, and the removal must not clear that.
    IActor* other = logic->ActorAdd("OtherScene", "Scene", nullptr);
    logic->ActorRemove(other);
    EXPECT_EQ(scene, GetRPGGameManager().GetCurrentScene());
    // A released scene is not released again on its removal.
    LeavingUnit leaving("Walker", nullptr, "BaseUnit", nullptr);
    scene->AddUnit(&leaving);
    scene->Release();
    // Listed again, the unit would give a second release something to take out. The explicit
    // Release brings the count to 1, and the removal must leave it there while still making the
    // game forget the scene.
    scene->AddUnit(&leaving);
    logic->ActorRemove(scene);
    EXPECT_EQ(1, leaving.leaves);
    EXPECT_EQ(nullptr, GetRPGGameManager().GetCurrentScene());
}

/// A unit that takes itself out of the logic module in its own update.
class DyingUnit : public CBaseUnit
{
public:
    using CBaseUnit::CBaseUnit;
    // The normal update runs in full before the removal, which destroys this object while the
    // scene is still inside its walk over the units.
    void Update(int elapsedMilliseconds) override
    {
        CBaseUnit::Update(elapsedMilliseconds);
        if (dies)
            Axilane::CLogicManager::GetInstance()->GetLogicInterface()->ActorRemove(this);   // last: this is gone
    }
    bool dies = false;
};

const SFactoryRow kDyingUnitRow = {"DyingUnit", true, false, nullptr, 0};

TEST_F(ActorFactoriesLogicTest, AUnitRemovedInTheScenesWalkLeavesTheWalkIntact)
{
    // ActorAdd goes by type name, so this factory has to be registered before the loop asks for
    // "DyingUnit".
    logic->ActorFactoryRegister(new TGameActorFactory<DyingUnit>(kDyingUnitRow));
    CActorScene* scene = LoadScene();
    std::vector<DyingUnit*> units;
    for (const char* name : {"First", "Second", "Third"})
    {
        units.push_back(dynamic_cast<DyingUnit*>(logic->ActorAdd(name, "DyingUnit", nullptr)));
        ASSERT_NE(nullptr, units.back());
        scene->AddUnit(units.back());
    }
    // With the middle unit dying, the walk has one unit behind it and one still ahead when the
    // list changes. After the update units[1] points to a destroyed object and must not be used.
    units[1]->dies = true;
    scene->Enable();
    scene->Update(40);
    EXPECT_EQ(2u, ListedUnits(*scene));
    EXPECT_EQ(3u, logic->ActorGetAll().size());   // the scene and two units
    // The second walk would call into the destroyed unit if its entry had stayed in the list.
    scene->Update(40);
    EXPECT_EQ(2u, ListedUnits(*scene));
}

TEST_F(ActorFactoriesLogicTest, AProjectResetRemovesTheSceneAndItsUnitsInAnyOrder)
{
    CActorScene* scene = LoadScene();
    // "Alpha" goes before the scene in the logic module's walk, "Zulu" after it.
    for (const char* name : {"Alpha", "Zulu"})
        scene->AddUnit(dynamic_cast<CBaseUnit*>(logic->ActorAdd(name, "BaseUnit", nullptr)));
    // Loading a project again clears the actors of the first. Alpha has to drop out of a scene
    // that still lives, while Zulu goes when the scene is already gone, so neither side may reach
    // a destroyed partner. The scene pointer is dead from here on.
    LoadLogicProject();
    EXPECT_TRUE(logic->ActorGetAll().empty());
    EXPECT_EQ(nullptr, GetRPGGameManager().GetCurrentScene());
}

}
