#ifndef TESTS_GAME_GAMESHELLFAKES_H
#define TESTS_GAME_GAMESHELLFAKES_H

// Recording doubles for the game shell's tests: the role-playing parts, the
// scene actor with its game mode, a logic module that finds that actor and
// records factory registrations, a graphics module that records the calls
// the game makes, and the game singleton put back between tests.

#include "game/flow/GameManager.h"
#include "game/world/actors/ScenePlayer.h"
#include "game/screens/character/CharacterGUI.h"
#include "game/base/console/GameConsole.h"
#include "game/base/GameScene.h"
#include "game/flow/module/RPGParts.h"
#include "game/flow/states/GameStates.h"

#include "logic/Actor.h"
#include "tests/support/LogicFakes.h"
#include "tests/support/StubGUIInterface.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/StubLogicInterface.h"
#include "tests/support/graphics/StubCamera.h"

#include "tests/support/MemoryLog.h"

#include <Core/CoreException.h>
#include <Core/Interface.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameShellFakes
{

/// The role-playing parts, writing each step's name to a shared record.
class RecordingParts : public Ashgrave::IRPGParts
{
public:
    explicit RecordingParts(std::vector<std::string>& theCalls) : calls(theCalls) {}
    void LoadGUIFonts() override { calls.push_back("LoadGUIFonts"); }
    void SetupGUI() override { calls.push_back("SetupGUI"); }
    void Initialize() override { calls.push_back("Parts.Initialize"); }
    void OnSceneLoaded(const std::string& name) override { calls.push_back("Parts.OnSceneLoaded " + name); }
    void SetCurrentLocation(const std::string& name) override { calls.push_back("SetCurrentLocation " + name); }
    void PrepareForScene() override { calls.push_back("PrepareForScene"); }
    void LoadSceneSettings() override { calls.push_back("LoadSceneSettings"); }
    void OnGameStartedHook() override { calls.push_back("FillQuestBoard"); }
    void OnSceneUnloaded() override { calls.push_back("Parts.OnSceneUnloaded"); }
    void PrepareSceneLoad() override { calls.push_back("Parts.PrepareSceneLoad"); }
    void EndGame() override { calls.push_back("Parts.EndGame"); }
    void Update(std::uint64_t ms) override { calls.push_back("Parts.Update " + std::to_string(ms)); }

    std::vector<std::string>& calls;
};

/// A human player actor controlling `unit` (null: none), as the scene
/// finds its player.
class FakeHumanPlayer : public Axilane::CActor, public Ashgrave::IScenePlayer
{
public:
    explicit FakeHumanPlayer(Ashgrave::CBaseUnit* theUnit = nullptr)
        : Axilane::CActor("Me", nullptr, "Player", nullptr), unit(theUnit)
    {
        AddProperty("PlayerType")->SetValue("Human");
    }
    Ashgrave::CBaseUnit* GetControlledUnit() override { return unit; }
    void OnControlledUnitDown() override {}
    bool HasCurrentController() override { return false; }
    void ReleaseCurrentController() override {}

    Ashgrave::CBaseUnit* unit = nullptr;
};

/// The scene actor "Scene" with a game mode of a chosen type.
class FakeSceneActor : public Axilane::CActor, public Ashgrave::IGameScene
{
public:
    explicit FakeSceneActor(std::vector<std::string>& theCalls)
        : Axilane::CActor("Scene", nullptr, "Scene", nullptr), calls(theCalls)
    {
    }
    int RaiseEvent(Core::IEvent* event) override
    {
        calls.push_back("Scene event " + std::to_string(event->GetType()));
        return 0;
    }
    bool HasGameMode() override { return hasMode; }
    int GetGameModeType() override { return modeType; }
    std::string GetGameModeName() override { return modeName; }
    bool GetGameModeSkipsHardcoreSave() override { return skipsHardcoreSave; }
    void Populate() override { calls.push_back("Populate"); }
    void Release() override { calls.push_back("Scene.Release"); }
    bool IsReleased() const override { return false; }
    void SaveSceneState(bool forced) override { calls.push_back(forced ? "SaveSceneState forced" : "SaveSceneState"); }
    void ApplyTimeOfDay() override { calls.push_back("ApplyTimeOfDay"); }
    void SetCameraDistances(float h, float b, float height) override
    {
        calls.push_back("SetCameraDistances " + std::to_string(int(h * 10)) + " " + std::to_string(int(b * 10)) +
                        " " + std::to_string(int(height * 10)));
    }

    std::vector<std::string>& calls;
    bool hasMode = true;
    int modeType = 0;
    std::string modeName = "Story";
    bool skipsHardcoreSave = false;
};

/// A published logic module: finds the scene actor it holds (code 5 without
/// one) and records factory registrations.
class FakeLogic : public Core::CInterface, public CStubLogicInterface
{
public:
    explicit FakeLogic(std::vector<std::string>& theCalls) : calls(theCalls) {}
    TorvaneApi::IActor* ActorGet(const std::string& name) override
    {
        if (scene == nullptr || name != "Scene")
            throw Core::CCoreException(5, "No actor " + name, "FakeLogic::ActorGet", "GameShellFakes", __LINE__);
        return scene;
    }
    void ActorFactoryRegister(TorvaneApi::IActorFactory* factory) override
    {
        calls.push_back("register " + factory->GetTypeName());
    }
    void ActorFactoryUnregister(const std::string& typeName) override { calls.push_back("unregister " + typeName); }

    std::vector<std::string>& calls;
    TorvaneApi::IActor* scene = nullptr;
};

/// The main camera: records where it is put; its viewport is null.
class FakeCamera : public CStubCamera
{
public:
    explicit FakeCamera(std::vector<std::string>& theCalls) : calls(theCalls) {}
    void SetPosition(const TorvaneMath::CVector3& at) override
    {
        calls.push_back("SetPosition " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) + " " +
                        std::to_string(int(at.z)));
    }
    TorvaneApi::IViewport* GetViewport() override { return nullptr; }

    std::vector<std::string>& calls;
};

/// A published graphics module that records what the game asks of it:
/// shadows, the main camera, the frame callback and compositors. It has no
/// render queue and no materials (code 4).
class FakeGraphics : public Core::CInterface, public CStubGraphicsInterface
{
public:
    explicit FakeGraphics(std::vector<std::string>& theCalls) : calls(theCalls), camera(theCalls) {}
    TorvaneApi::ICamera* CameraGet(std::string name) override
    {
        if (name != "MainCamera")
            throw Core::CCoreException(5, "No camera " + name, "FakeGraphics::CameraGet", "GameShellFakes", __LINE__);
        return &camera;
    }
    void ShadowsSetTechnique(TorvaneApi::SHADOW_TECHNIQUE technique) override
    {
        calls.push_back("ShadowsSetTechnique " + std::to_string(int(technique)));
    }
    void FrameCallbackAdd(int id, Core::ICallback*) override { calls.push_back("FrameCallbackAdd " + std::to_string(id)); }
    void CompositorAdd(TorvaneApi::IViewport*, std::string name, short) override
    {
        calls.push_back("CompositorAdd " + name);
    }
    void CompositorEnable(TorvaneApi::IViewport*, std::string name, bool) override
    {
        calls.push_back("CompositorEnable " + name);
    }

    std::vector<std::string>& calls;
    FakeCamera camera;
};

/// A GUI that records its time pulses and whether they came inside its render section.
class FakeGUI : public CStubGUIInterface
{
public:
    explicit FakeGUI(std::vector<std::string>& theCalls) : calls(theCalls) {}
    void EnterContext() override { ++held; }
    void LeaveContext() override { --held; }
    bool InjectTimePulse(float seconds) override
    {
        calls.push_back("InjectTimePulse " + std::to_string(int(seconds * 1000)) + (held > 0 ? " held" : " unheld"));
        return true;
    }

    std::vector<std::string>& calls;
    int held = 0;
};

/// Puts the game singleton back as the next test expects to find it.
/// Every window link of the character window record the menu build fills,
/// released, and the doctrines window's rows a project load made.
inline void ReleaseCharacterWindows(Ashgrave::CCharacterGUI& sheet)
{
    // The rows' pulses let go of the test's windows before the rows go.
    sheet.ForgetWindows();
    sheet.levelUpDoctrines.clear();
    sheet.lootDoctrines.clear();
    sheet.skillDoctrines.clear();
    for (const char* name :
         {"ChName", "ChLevel", "ChExperiencePrg", "ChAttributes", "ChSkills", "ChDoctrines", "ChDoctrinesList",
          "ChSecondaryAttributes", "ChSecondaryAttributesAlt", "ChInfo", "DoctrineOptions", "DocOption1",
          "DocOption2", "DocOption3"})
        sheet.TakeWindow(name, nullptr);
    for (const char* row : Ashgrave::CCharacterGUI::kRowNames)
        for (const char* suffix : {"", "Prg", "Lvl"})
            sheet.TakeWindow(std::string(row) + suffix, nullptr);
    sheet.selectedDoctrineItem = nullptr;
}

inline void ResetGameManager()
{
    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    // The test's GUI goes with the test: the windows the game took from it
    // are forgotten, as the module forgets them when its GUI ends.
    manager.ForgetGuiWindows();
    manager.SetInterfaces(Ashgrave::SModuleInterfaces());
    manager.SetNotifiable(nullptr);
    manager.SetParts(nullptr);
    manager.SetEditorMode(false);
    manager.SetSceneStartMode(0);
    manager.SetStoryBoardStart(false);
    manager.SetProfile("Default");
    manager.SetGameLog(nullptr);
    manager.GetGameStates().ReleaseStates();
    manager.GetGameStates().ResumeStates();
    manager.GetGameStates().SetStatesActive();
    // The quest manager took a menu build's windows: its clearing below must not reach a test's.
    if (Ashgrave::CQuestManager* quests = manager.GetQuestManager())
    {
        quests->SetQuestListWindow(nullptr);
        quests->SetQuestTextWindow(nullptr);
        quests->SetTrackButton(nullptr);
        quests->SetAbortButton(nullptr);
    }
    // No scene any more, without ending a game: the next step finds none.
    manager.SetEditorMode(true);
    manager.OnSceneUnloaded(std::string());
    manager.SetEditorMode(false);
    manager.PauseGame(false);
    // The game's records take windows from a menu build: they must not keep a test's.
    Ashgrave::GetGameConsole().SetListWindow(nullptr);
    Ashgrave::GetGameConsole().SetInputWindow(nullptr);
    for (int category = 0; category < Ashgrave::CAchievements::kCategories; ++category)
        manager.GetAchievements().SetWindow(category, nullptr);
    // The journal too, and what a test wrote into it goes with the test.
    Ashgrave::CJournalManager& journal = manager.GetJournal();
    for (int page = 0; page < Ashgrave::CJournalManager::kPageCount; ++page)
        journal.SetListWindow(page, nullptr);
    journal.ClearJournal();
    journal.ClearInfo();
    journal.ClearBooks();
    journal.SetNoticesOn(false);
    if (Ashgrave::CLoadSaveManager* saves = journal.GetOwner())
        saves->UnregisterObject(&journal);
    ReleaseCharacterWindows(manager.GetCharacterGUI());
}

/// The flow states the scene start modes move to, added to the game's machine.
inline void AddNamedStates()
{
    Core::CStateable& states = Ashgrave::GetRPGGameManager().GetGameStates();
    for (const char* name : {"MainMenu", "StoryBoard", "GameRuntime"})
        if (states.GetState(name) == nullptr)
            states.AddState(new Core::CLogicState(name));
}

/// The game singleton with the scene actor `Scene` loaded from `archive`
/// (start mode -1: the flow states stay), its game log recording only what
/// comes after the load, and the singleton put back after the test.
template <class Scene>
class TLoadedSceneTest : public ::testing::Test
{
protected:
    explicit TLoadedSceneTest(const char* theArchive) : archive(theArchive) {}

    void SetUp() override
    {
        Ashgrave::SModuleInterfaces found;
        found.logic = &logic;
        logic.scene = &scene;
        manager.SetInterfaces(found);
        manager.SetSceneStartMode(-1);
        manager.OnSceneLoaded(false, archive);
        manager.SetGameLog(&log);
        ASSERT_EQ(&scene, manager.GetCurrentScene());
    }
    void TearDown() override { ResetGameManager(); }

    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    std::vector<std::string> calls;
    FakeLogic logic{calls};
    Scene scene;
    TestSupport::CMemoryLog log;

private:
    const char* archive;
};

/// The name of the flow states' current state ("" without one).
inline std::string CurrentStateName()
{
    const Core::CLogicState* state = Ashgrave::GetRPGGameManager().GetGameStates().GetCurrentState();
    return state != nullptr ? state->GetName() : std::string();
}

}

#endif
