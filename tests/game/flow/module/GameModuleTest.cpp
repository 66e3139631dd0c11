// The game module object as the core library drives it: which of the game
// singleton's steps each load hook runs, the events it acts on, the
// interfaces it finds and the values of its own section.

#include "tests/game/support/GameShellFakes.h"

#include "game/flow/GameManager.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/flow/module/AshgraveModule.h"
#include "game/flow/module/DedaroGameAPIInterface.h"
#include "game/base/ModuleValues.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubWorld.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/InterfaceCollection.h>
#include <Core/Log.h>
#include <Core/SerializableEvent.h>
#include <TorvaneApi/GameAPI.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using GameShellFakes::FakeGraphics;
using GameShellFakes::FakeLogic;
using GameShellFakes::FakeSceneActor;
using GameShellFakes::RecordingParts;

void* Flags(std::uintptr_t bits) { return reinterpret_cast<void*>(bits); }

/// The module in a folder of its own (its log "Ashgrave.log" lands there),
/// with a logic and a graphics module published under their names.
class GameModuleTest : public TestSupport::WorkingFolderTest
{
protected:
    void SetUp() override
    {
        WorkingFolderTest::SetUp();
        module = new Ashgrave::CAshgraveModule();
        Ashgrave::GetRPGGameManager().SetProjectDirectory(folder + "/Game/Bin");
        Ashgrave::GetRPGGameManager().SetParts(&parts);
        logic.Initialize(1.0f, nullptr);
        logicModule.AddInterface(&logic);
        graphics.Initialize(1.0f, nullptr);
        graphicModule.AddInterface(&graphics);
    }

    void TearDown() override
    {
        GameShellFakes::ResetGameManager();
        // The fake logic module keeps no factories: it deletes what it was given as the real one would.
        for (const auto& registered : module->GetRegisteredFactories())
            delete registered.factory;
        module->EndModule();
        WorkingFolderTest::TearDown();
    }

    /// Finds the modules published so far; with `editor`, the editor too.
    void FindModules(bool editor = false)
    {
        collections.AddInstance("Axilane", &logicModule);
        collections.AddInstance("GraphicModule", &graphicModule);
        if (editor)
            collections.AddInstance("Loomwright", &editorModule);
        module->RegisterAditionalInterfaces(&collections);
    }

    /// Both load hooks' steps, each hook's apart.
    std::vector<std::string> Hook(bool pre, std::uintptr_t flags, bool load = true)
    {
        calls.clear();
        std::string archive = "C:\\Game\\Scenes\\Level.scs";
        if (pre)
            module->PreSerialize(&archive, load, Flags(flags), nullptr);
        else
            module->PostSerialize(&archive, load, Flags(flags), nullptr);
        return calls;
    }

    std::vector<std::string> calls;
    RecordingParts parts{calls};
    FakeLogic logic{calls};
    FakeGraphics graphics{calls};
    Core::CInterfaceCollection logicModule, graphicModule, editorModule;
    Core::CInterfaceCollectionsByModule collections;
    Ashgrave::CAshgraveModule* module = nullptr;
};

/// The steps before, a registration of every built row of the factory table in its order, the steps after.
std::vector<std::string> WithRegistrations(std::vector<std::string> before, const std::vector<std::string>& after)
{
    for (const Ashgrave::SActorFactoryRow& row : Ashgrave::CActorFactoryTable::Rows())
        if (row.maker != nullptr)
            before.push_back(std::string("register ") + row.typeName);
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

TEST_F(GameModuleTest, EachLoadCommandRunsItsStepsBeforeAndAfterTheLoad)
{
    FindModules();
    struct SCase
    {
        std::uintptr_t flags;
        bool load;
        std::vector<std::string> before, after;
    };
    const SCase cases[] = {
        // A project load: factories anew (none registered before) and fonts
        // before, Initialize after (the compositors on the main camera's viewport).
        {0x41, true, WithRegistrations({"Parts.PrepareSceneLoad"}, {"LoadGUIFonts"}),
         {"SetupGUI", "CompositorAdd Bloom", "CompositorEnable Bloom", "CompositorAdd OldMovie",
          "CompositorEnable OldMovie", "CompositorAdd Distortion", "CompositorEnable Distortion",
          "Parts.Initialize"}},
        // A scene by path: unloaded before; callback, parked camera and loaded after.
        {0x42, true, {"Parts.OnSceneUnloaded"},
         {"FrameCallbackAdd 1", "SetPosition 0 10000 0", "Parts.OnSceneLoaded level.scs"}},
        // A snapshot counts as a scene change; the callback is added once.
        {0x82, true, {"Parts.OnSceneUnloaded"}, {"SetPosition 0 10000 0", "Parts.OnSceneLoaded level.scs"}},
        // The scene bit alone, a prefab, a save: nothing of the game's.
        {0x2, true, {}, {}},
        {0x200, true, {}, {}},
        {0x42, false, {}, {}},
        {0x41, false, {}, {}},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << one.flags << (one.load ? " load" : " save"));
        EXPECT_EQ(one.before, Hook(true, one.flags, one.load));
        EXPECT_EQ(one.after, Hook(false, one.flags, one.load));
    }
    EXPECT_NE(nullptr, Ashgrave::GetRPGGameManager().GetGameStates().GetLinks().GetGlobalKeys())
        << "the project load puts the game's global key rules before the states";
}

TEST_F(GameModuleTest, ASaveLeavesTheGameUntouched)
{
    FindModules();
    FakeSceneActor scene(calls);
    logic.scene = &scene;
    Hook(false, 0x42);
    const bool running = Ashgrave::GetRPGGameManager().IsRunning();
    calls.clear();
    std::string archive = "C:\\Game\\Scenes\\Other.scs";
    Core::CSerializableEvent save;
    save.SetType(Core::CET_SAVE);
    module->RaiseEvent(&save);
    module->PreSerialize(&archive, false, Flags(0x42), nullptr);
    module->Serialize(&archive, false, Flags(0x42), nullptr);
    module->PostSerialize(&archive, false, Flags(0x42), nullptr);
    EXPECT_TRUE(calls.empty()) << calls.front();
    EXPECT_EQ("level.scs", Ashgrave::GetRPGGameManager().GetCurrentSceneName());
    EXPECT_EQ(running, Ashgrave::GetRPGGameManager().IsRunning());
    GameShellFakes::ResetGameManager();
}

/// A world that keeps the listener it is given.
class ListenedWorld : public CStubWorld
{
public:
    void SetListener(TorvaneApi::IListener* given) override { listener = given; }
    void SetCollisionListener() override { consults = true; }
    TorvaneApi::IListener* listener = nullptr;
    bool consults = false;
};

/// A physics module with two worlds.
class TwoWorldsPhysics : public Core::CInterface, public CStubPhysicsInterface
{
public:
    std::vector<TorvaneApi::IWorld*> WorldGetAll() override { return {&first, &second}; }
    ListenedWorld first, second;
};

TEST_F(GameModuleTest, EverySceneLoadHandsEachPhysicsWorldTheGamesCollider)
{
    TwoWorldsPhysics physics;
    physics.Initialize(1.0f, nullptr);
    Core::CInterfaceCollection physicModule;
    physicModule.AddInterface(&physics);
    collections.AddInstance("PhysicModule", &physicModule);
    FindModules();

    // The scene bit alone is no scene change: the worlds keep their own way.
    Hook(false, 0x2);
    EXPECT_EQ(nullptr, physics.first.listener);
    Hook(false, 0x42);
    for (ListenedWorld* world : {&physics.first, &physics.second})
    {
        ASSERT_NE(nullptr, world->listener);
        EXPECT_TRUE(world->consults);
        // Until the game's units decide, every pair collides.
        EXPECT_TRUE(world->listener->OnCollision(nullptr, nullptr, nullptr));
    }
    EXPECT_EQ(physics.first.listener, physics.second.listener);
}

TEST_F(GameModuleTest, TheEventCodeCountsWhateverItsCategory)
{
    FindModules();
    FakeSceneActor scene(calls);
    logic.scene = &scene;
    Hook(false, 0x42);
    for (unsigned int type : {0x10000101u, 0x00000101u, 0x7f000101u})
    {
        SCOPED_TRACE(type);
        calls.clear();
        Core::CEvent event;
        event.SetType(type);
        module->RaiseEvent(&event);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ("SetCurrentLocation level.scs", calls.front());
        EXPECT_NE(std::find(calls.begin(), calls.end(), "Populate"), calls.end());
    }
    Core::CEvent event;
    const std::pair<unsigned int, bool> pauses[] = {{0x10000109u, true}, {0x1000010au, false}, {0x0109u, true}};
    for (const auto& pause : pauses)
    {
        event.SetType(pause.first);
        module->RaiseEvent(&event);
        EXPECT_EQ(pause.second, Ashgrave::GetRPGGameManager().IsPaused()) << std::hex << pause.first;
    }
    calls.clear();
    event.SetType(0x50000102u);
    module->RaiseEvent(&event);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Scene.Release"), calls.end());
    EXPECT_TRUE(Ashgrave::GetRPGGameManager().IsPaused());
    GameShellFakes::ResetGameManager();
}

TEST_F(GameModuleTest, TheQuitEventEndsTheRunningGameBeforeTheModulesEnd)
{
    FindModules();
    FakeSceneActor scene(calls);
    logic.scene = &scene;
    Hook(false, 0x42);
    Core::CEvent event;
    event.SetType(0x10000101u);
    module->RaiseEvent(&event);
    ASSERT_FALSE(Ashgrave::GetRPGGameManager().IsPaused());
    calls.clear();
    event.SetType(Core::CET_QUIT);
    module->RaiseEvent(&event);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Scene.Release"), calls.end())
        << "the game ends (and saves) while the scene and its units still exist";
    EXPECT_TRUE(Ashgrave::GetRPGGameManager().IsPaused());
    GameShellFakes::ResetGameManager();
}

TEST_F(GameModuleTest, AMissingModuleLeavesItsInterfaceNullInTheModuleAndTheGame)
{
    FindModules();
    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    EXPECT_EQ(nullptr, module->GetSound());
    EXPECT_EQ(nullptr, manager.GetSound());
    EXPECT_EQ(nullptr, manager.GetPhysics());
    EXPECT_EQ(&graphics, module->GetGraphics());
    EXPECT_EQ(&graphics, manager.GetGraphics());
    EXPECT_EQ(&logic, manager.GetLogic());
    EXPECT_FALSE(module->IsEditorPresent());
    EXPECT_FALSE(manager.IsEditorMode());
}

TEST_F(GameModuleTest, TheEditorModuleTurnsEditorModeOnForBothHooks)
{
    FindModules(true);
    EXPECT_TRUE(module->IsEditorPresent());
    EXPECT_TRUE(Ashgrave::GetRPGGameManager().IsEditorMode());
    GameShellFakes::AddNamedStates();
    // In the editor Initialize leaves the main view without the game's compositors.
    for (const std::string& call : Hook(false, 0x41))
        EXPECT_EQ(call.find("Compositor"), std::string::npos) << call;
    // A scene in the editor: shadows off and the runtime state, whatever the start mode.
    Ashgrave::GetRPGGameManager().SetSceneStartMode(0);
    const std::vector<std::string> after = Hook(false, 0x42);
    EXPECT_NE(std::find(after.begin(), after.end(), "ShadowsSetTechnique 0"), after.end());
    EXPECT_EQ("GameRuntime", GameShellFakes::CurrentStateName());
}

TEST_F(GameModuleTest, TheSectionSetsTheMouseFactorsItKnows)
{
    const float wheel = Ashgrave::CModuleValues::GetMouseWheelFactor();
    Core::CIniPairs values = {{"ProjectDirectory", folder + "/Game/Bin"},
                              {"MouseRotationFactor", "0.25"},
                              {"MouseVehicleRotationFactor", "nan"},
                              {"MouseFactor", "9"},
                              {"Difficulty", "Hard"}};
    EXPECT_EQ(0, module->InitializeData(&values));
    EXPECT_FLOAT_EQ(0.25f, Ashgrave::CModuleValues::GetMouseRotationFactor());
    EXPECT_FLOAT_EQ(wheel, Ashgrave::CModuleValues::GetMouseWheelFactor());
    EXPECT_FLOAT_EQ(1.0f, Ashgrave::CModuleValues::GetMouseVehicleRotationFactor());
    EXPECT_EQ(folder + "/Game/Bin", Ashgrave::GetRPGGameManager().GetProjectDirectory());
    EXPECT_EQ("Hard", Ashgrave::GetRPGGameManager().GetDifficulty());
    EXPECT_EQ("Default", Ashgrave::GetRPGGameManager().GetProfile());
    Ashgrave::CModuleValues::SetMouseRotationFactor(0.5f);
    Ashgrave::GetRPGGameManager().SetDifficulty("Normal");
}

TEST_F(GameModuleTest, TheModuleOpensItsLogAndPublishesTheGameApi)
{
    EXPECT_TRUE(std::filesystem::exists(folder + "/Ashgrave.log"));
    EXPECT_NE(nullptr, Ashgrave::GetRPGGameManager().GetGameLog());
    module->CreateInterfaces();
    TorvaneApi::IDedaroGameAPIInterface* api =
        Core::FindPublished<TorvaneApi::IDedaroGameAPIInterface>(module->GetInterfaceCollection(), 1.0f);
    ASSERT_NE(nullptr, api);
    EXPECT_EQ(Ashgrave::GetRPGGameManager().GetCurrentSceneName(), api->GetCurrentSceneName());
    // The API forwards to the game's template lists and settings.
    std::filesystem::create_directories(folder + "/Game/Common/Templates");
    std::filesystem::create_directories(folder + "/Game/Bin");
    const int quests = api->GetQuestsTemplateCount();
    TorvaneApi::IRPGQuestsTemplate* rescue = api->GetOrCreateQuestsTemplate("Rescue");
    ASSERT_NE(nullptr, rescue);
    EXPECT_EQ(rescue, api->FindQuestsTemplate("Rescue"));
    EXPECT_EQ(quests + 1, api->GetQuestsTemplateCount());
    EXPECT_EQ(nullptr, api->GetQuestsTemplate(-1));
    EXPECT_EQ(nullptr, api->GetAlliesTemplate(api->GetAlliesTemplateCount()));
    EXPECT_TRUE(api->RemoveQuestsTemplate("Rescue"));
    EXPECT_FALSE(api->RemoveQuestsTemplate("Rescue"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Game/Common/Templates/Quests.template"));
    EXPECT_EQ(&Ashgrave::GetRPGGameManager().GetTemplates().GetGameSettings(), api->GetRpgGameSettings());
    module->DestroyInterfaces();
    EXPECT_EQ(nullptr, Core::FindPublished<TorvaneApi::IDedaroGameAPIInterface>(module->GetInterfaceCollection(), 1.0f));
    // The game log goes with StopModule; the singleton forgets it.
    module->StopModule();
    EXPECT_EQ(nullptr, Ashgrave::GetRPGGameManager().GetGameLog());
}

/// Parts whose fonts the GUI refuses.
class RefusedFontParts : public RecordingParts
{
public:
    using RecordingParts::RecordingParts;
    void LoadGUIFonts() override
    {
        RecordingParts::LoadGUIFonts();
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "no font file", "CreateFont", "fake", 0);
    }
};

TEST_F(GameModuleTest, AFontTheGuiRefusesIsLoggedAndTheLoadGoesOnWithItsCode)
{
    FindModules();
    RefusedFontParts refused{calls};
    Ashgrave::GetRPGGameManager().SetParts(&refused);
    TestSupport::CMemoryLog moduleLog;
    module->RegisterLogHandler(&moduleLog);
    std::string archive = "C:\\Game\\Scenes\\Level.scs";
    int result = 0;
    // A project load with its scene: the scene still leaves after the failed fonts.
    ASSERT_NO_THROW(result = module->PreSerialize(&archive, true, Flags(0x43), nullptr));
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND, result);
    EXPECT_EQ(WithRegistrations({"Parts.PrepareSceneLoad"}, {"LoadGUIFonts", "Parts.OnSceneUnloaded"}), calls);
    bool logged = false;
    for (const auto& line : moduleLog.Lines())
        logged = logged || (line.second == Core::LMT_ERROR && line.first.find("no font file") != std::string::npos);
    EXPECT_TRUE(logged);
    Ashgrave::GetRPGGameManager().SetParts(&parts);
}

}
