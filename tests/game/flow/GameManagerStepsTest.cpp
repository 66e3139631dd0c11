// The game singleton's scene-flow steps on recording doubles: the scene
// requests it posts, the states a scene start mode leads to, which games it
// loads and saves, pause and update, the camera modes and the input copies.

#include "tests/game/support/GameShellFakes.h"

#include "game/flow/GameManager.h"
#include "game/base/GameScene.h"
#include "game/flow/module/KeyboardInputCallback.h"
#include "game/flow/module/MouseInputCallback.h"

#include "tests/support/MemoryLog.h"

#include "logic/components/GuiEventHandOver.h"
#include "tests/support/TempFolder.h"

#include <Core/Event.h>
#include <Core/SerializableEvent.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using GameShellFakes::FakeGraphics;
using GameShellFakes::FakeLogic;
using GameShellFakes::FakeSceneActor;
using GameShellFakes::RecordingParts;

// Compares whole entries, arguments included, and ignores where in the list the call stands; tests
// that care about order compare the full vector instead.
bool Has(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

/// The game singleton with a logic module holding the scene actor, a
/// graphics module, recording parts, and the project in a folder of its own.
class GameManagerStepsTest : public TestSupport::TempFolderTest
{
protected:
    // The base class goes first because the project directory is built from its folder. The
    // manager is a singleton shared by the tests, so every double is handed to it anew here.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        Ashgrave::SModuleInterfaces found;
        found.logic = &logic;
        found.graphics = &graphics;
        found.gui = &gui;
        manager.SetInterfaces(found);
        manager.SetParts(&parts);
        // Saves are looked for beside Bin, not in it: from Game/Bin the manager reaches
        // Game/Common/Save and the current profile's name, the path SaveFolder() spells out.
        manager.SetProjectDirectory(folder + "/Game/Bin");
        manager.SetGameLog(&gameLog);
        logic.scene = &scene;
        GameShellFakes::AddNamedStates();
        // The player's profile, not the start-up one ("Default"), names the save folder.
        manager.GetProfiles().AddProfile("Iris", "episode1_1.scs", "", false, false);
        // The profile has to be added before it can be picked by name.
        manager.GetProfiles().SetCurrentProfile("Iris");
    }

    // The singleton outlives the fixture, while the doubles it was given die with it. The test's
    // profile is therefore taken out, the default one put back and the manager reset before the
    // next test begins.
    void TearDown() override
    {
        manager.GetProfiles().DeleteProfile("Iris");
        manager.GetProfiles().AddDefaultProfile();
        GameShellFakes::ResetGameManager();
        TempFolderTest::TearDown();
    }

    /// Loads the scene of that archive with the start mode; the calls it made.
    std::vector<std::string> LoadScene(const std::string& archive, int startMode = 0)
    {
        // The start mode must be set before the scene is reported as loaded, since it decides
        // which state the load leads to. Clearing the list in between leaves only the load's own
        // calls in the result, which is a copy: later calls still go to the member.
        manager.SetSceneStartMode(startMode);
        calls.clear();
        manager.OnSceneLoaded(false, archive);
        return calls;
    }

    std::string SaveFolder() const { return folder + "/Game/Common/Save/Iris"; }

    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    // Has to stay declared before the doubles: members are initialised in the order of
    // declaration, and each double below is built with this list. Sharing one list also keeps the
    // order of calls across different doubles.
    std::vector<std::string> calls;
    RecordingParts parts{calls};
    FakeLogic logic{calls};
    FakeGraphics graphics{calls};
    GameShellFakes::FakeGUI gui{calls};
    FakeSceneActor scene{calls};
    TestSupport::CMemoryLog gameLog;
};

TEST(GameManagerLoadingPictureTest, RandomValuesChooseThePictureModuloEight)
{
    // The remainder by eight picks the name: 11 gives 3 and so "Loading4.dds", 8 wraps to 0 and
    // the name without a number. The names do not simply count up with the remainder, as 2 gives
    // "Loading2.dds" but 3 gives "Loading4.dds".
    const std::pair<int, const char*> cases[] = {{0, "Loading.dds"},   {2, "Loading2.dds"}, {3, "Loading4.dds"},
                                                 {11, "Loading4.dds"}, {7, "Loading8.dds"}, {8, "Loading.dds"}};
    for (const auto& one : cases)
        EXPECT_STREQ(one.second, Ashgrave::CGameManager::LoadingPicture(one.first)) << one.first;
}

TEST_F(GameManagerStepsTest, ASceneRequestPostsStopLoadAndStartThroughTheNotifiable)
{
    // The return value is 1 when nothing could be posted and 0 once the request is on its way.
    EXPECT_EQ(1, manager.SerializeScene("/Game/Scenes/Level.scs", true, 0x42)) << "no notifiable: nothing posted";
    LogicFakes::RecordingNotifiable notifiable;
    manager.SetNotifiable(&notifiable);
    EXPECT_EQ(0, manager.SerializeScene("/Game/Scenes/Level.scs", true, 0x42));
    // An assertion, not an expectation, because the lines below index into the list and must not
    // run on a shorter one.
    ASSERT_EQ(3u, notifiable.posted.size());
    EXPECT_EQ(0x10000102u, notifiable.posted[0]->GetType());
    EXPECT_EQ(0x40000000u, notifiable.posted[1]->GetType());
    // The command travels as the event's data pointer itself; it is a number in pointer form and
    // must not be dereferenced.
    EXPECT_EQ(reinterpret_cast<void*>(0x42), notifiable.posted[1]->GetData());
    const auto* load = dynamic_cast<Core::CSerializableEvent*>(notifiable.posted[1]);
    ASSERT_NE(nullptr, load);
    // The archive of the load event is a pointer to a std::string with the scene's path, handed
    // over untyped, so the receiver has to cast it to exactly that type.
    EXPECT_EQ("/Game/Scenes/Level.scs", *static_cast<const std::string*>(load->GetArchive()));
    EXPECT_EQ(0x10000101u, notifiable.posted[2]->GetType());
    // A save posts only its request; a negative command stays sign-extended.
    EXPECT_EQ(0, manager.SerializeScene("/Game/Scenes/Level.scs", false, -2));
    // The list still holds the three events of the load, so a save adds just one, without a stop
    // or a start around it.
    ASSERT_EQ(4u, notifiable.posted.size());
    EXPECT_EQ(0x30000000u, notifiable.posted[3]->GetType());
    // With 64-bit pointers -2 must arrive as 0xFFFFFFFFFFFFFFFE; widening it as unsigned would
    // give 0x00000000FFFFFFFE and the receiver would read another command.
    EXPECT_EQ(reinterpret_cast<void*>(std::intptr_t(-2)), notifiable.posted[3]->GetData());
    // Without "Overlay/Loading" the game goes on, with one Warning.
    EXPECT_TRUE(gameLog.Contains("The loading picture is not shown")) << gameLog.Text();
    // The notifiable is a local of this test and the manager is not, so it is detached before it
    // goes out of scope.
    manager.SetNotifiable(nullptr);
}

TEST_F(GameManagerStepsTest, TheSceneNameIsTheArchivesLowerCaseFilePartAndTheCameraIsParked)
{
    // Backslashes, forward slashes and subfolders must all be cut off, whichever platform runs the
    // test, and the extension stays part of the name.
    const std::vector<std::string> loaded = LoadScene("C:\\Game\\Scenes\\Episode1.SCS");
    EXPECT_EQ("episode1.scs", manager.GetCurrentSceneName());
    EXPECT_EQ(&scene, manager.GetCurrentScene());
    EXPECT_TRUE(Has(loaded, "SetPosition 0 10000 0"));
    EXPECT_TRUE(Has(loaded, "Scene event 119"));
    EXPECT_TRUE(manager.IsRunning());
    LoadScene("/home/game/Scenes/Sub/Town.scs");
    EXPECT_EQ("town.scs", manager.GetCurrentSceneName());
}

TEST_F(GameManagerStepsTest, EachStartModeMovesToItsState)
{
    // The order of the rows matters, because the manager carries its state from one load to the
    // next. Mode 12 appears twice for that reason: after mode 2 it stays in GameRuntime, after
    // mode 0 it stays in MainMenu, so it keeps the current state instead of choosing one.
    const std::pair<int, const char*> cases[] = {{0, "MainMenu"}, {1, "StoryBoard"},  {2, "GameRuntime"},
                                                 {9, "GameRuntime"}, {12, "GameRuntime"}, {-1, "GameRuntime"},
                                                 {0, "MainMenu"},    {12, "MainMenu"}};
    for (const auto& one : cases)
    {
        LoadScene("C:\\Game\\Scenes\\Level.scs", one.first);
        EXPECT_EQ(one.second, GameShellFakes::CurrentStateName()) << "start mode " << one.first;
    }
    LoadScene("C:\\Game\\Scenes\\Level.scs", 1);
    EXPECT_TRUE(manager.GetStoryBoardStart());
}

TEST_F(GameManagerStepsTest, StartModeFiveDeletesTheFiveStorySavesAndEntersTheStoryBoard)
{
    std::filesystem::create_directories(SaveFolder());
    // Six files, of which the last is not a story save and has to survive; it shows that the start
    // deletes by name and does not empty the folder.
    const char* const saves[] = {"dovo_1.sav", "dovo_2.sav", "dovo_3.sav", "cp_1.sav", "Story_game.sav",
                                 "DefendArea_game.sav"};
    for (const char* save : saves)
        Write(std::string("Game/Common/Save/Iris/") + save, "x");
    std::filesystem::remove(SaveFolder() + "/dovo_2.sav");   // a missing one is no error
    LoadScene("C:\\Game\\Scenes\\Level.scs", 5);
    EXPECT_EQ("StoryBoard", GameShellFakes::CurrentStateName());
    EXPECT_TRUE(manager.GetStoryBoardStart());
    for (const char* save : saves)
        EXPECT_EQ(std::string(save) == "DefendArea_game.sav", std::filesystem::exists(SaveFolder() + "/" + save))
            << save;
}

TEST_F(GameManagerStepsTest, WhichGamesLoadAndSave)
{
    struct SCase
    {
        const char* scene;
        int modeType;
        bool force, load, expected;
    };
    // The columns after the type are force, load and expected. Read for saves: type 0 saves
    // unforced, type 9 only when forced, type 1 not when unforced, and intro2.scs not even when
    // forced. Its second spelling, "Intro2.SCS", relies on the scene name being lower-cased at the
    // load.
    const SCase cases[] = {
        {"Level.scs", 0, false, false, true},   {"Level.scs", 0, false, true, true},
        {"Level.scs", 9, false, false, false},  {"Level.scs", 9, true, false, true},
        {"Level.scs", 9, false, true, true},    {"Level.scs", 1, false, true, false},
        {"Level.scs", 1, false, false, false},  {"Level.scs", 1, true, true, true},
        {"intro2.scs", 0, true, false, false},  {"Intro2.SCS", 0, true, true, false},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(testing::Message() << one.scene << " type " << one.modeType << (one.force ? " forced" : "")
                                        << (one.load ? " load" : " save"));
        // Each row loads its scene again, because the rule for intro2.scs goes by the name taken
        // from the archive.
        LoadScene(std::string("C:\\Game\\Scenes\\") + one.scene);
        scene.modeType = one.modeType;
        // Without this a folder made by an earlier row would still be there and pass for a save of
        // this one.
        std::filesystem::remove_all(folder + "/Game/Common");
        if (one.load)
            manager.LoadGame(one.force);
        else
            manager.SaveGame(one.force);
        // A save makes the profile's save folder first; a load makes nothing.
        EXPECT_EQ(!one.load && one.expected, std::filesystem::is_directory(SaveFolder()));
    }
    scene.modeType = 0;
}

TEST_F(GameManagerStepsTest, ASceneWithoutAGameModeLoadsAndSavesNoGame)
{
    LoadScene("C:\\Game\\Scenes\\Level.scs");
    // The mode is taken away only after the load, so just the save and load below run without one.
    // Both are forced, which shows that force does not stand in for a missing mode.
    scene.hasMode = false;
    manager.SaveGame(true);
    manager.LoadGame(true);
    EXPECT_FALSE(std::filesystem::exists(folder + "/Game/Common"));
    const std::string log = gameLog.Text();
    const std::string line = "A scene without a game mode loads and saves no game";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    scene.hasMode = true;
}

TEST_F(GameManagerStepsTest, HardcoreWithTheModesFlagEndsTheGameWithoutASave)
{
    // The settings' "Hardcore" text decides; the default is not "On", so the game saves.
    LoadScene("C:\\Game\\Scenes\\Level.scs");
    // The flag alone does not prevent the save; the "Hardcore" setting must also be "On". With any
    // other setting text the save folder is made although the flag is set.
    scene.skipsHardcoreSave = true;
    manager.OnGameEnded();
    // The expectation is worked out from the setting in force, so the test holds for either value.
    const bool hardcore = manager.GetSettings().GetHardcore() == "On";
    EXPECT_EQ(!hardcore, std::filesystem::is_directory(SaveFolder()));
    EXPECT_TRUE(Has(calls, "Scene.Release"));
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_TRUE(manager.AreGameEventsBlocked());
    scene.skipsHardcoreSave = false;
}

TEST_F(GameManagerStepsTest, AGameStartSetsTheSceneUpAndLetsInputReachTheStates)
{
    LoadScene("C:\\Game\\Scenes\\Level.scs", 3);
    calls.clear();
    manager.OnGameStarted();
    // Compared as a whole, so an added, dropped or reordered step fails the test. The location is
    // set first, under the lower-case scene name that the load derived from "Level.scs".
    const std::vector<std::string> expected = {"SetCurrentLocation level.scs", "PrepareForScene", "Populate",
                                               "LoadSceneSettings", "ApplyTimeOfDay", "FillQuestBoard",
                                               "SetCameraDistances 30 50 100"};
    EXPECT_EQ(expected, calls);
    EXPECT_TRUE(manager.GetKeyboardCallback().IsEnabled());
    EXPECT_TRUE(manager.GetMouseCallback().IsEnabled());
    EXPECT_FALSE(manager.AreGameEventsBlocked());
    // The start mode is used up: the 3 set before the load is back to 0 once the game runs, so it
    // does not carry over to the next scene.
    EXPECT_EQ(0, manager.GetSceneStartMode());
    manager.OnGameEnded();
    // Ending the game shuts both callbacks again, so input copies are taken only between start and
    // end.
    EXPECT_FALSE(manager.GetKeyboardCallback().IsEnabled());
    EXPECT_FALSE(manager.GetMouseCallback().IsEnabled());
}

TEST_F(GameManagerStepsTest, APausedUpdateStillPulsesTheStatesButNoRolePlayingPart)
{
    LoadScene("C:\\Game\\Scenes\\Level.scs", 3);
    calls.clear();
    manager.Update(40);
    // The role-playing parts are updated before the GUI gets its pulse, both with the same 40
    // passed to Update.
    EXPECT_EQ((std::vector<std::string>{"Parts.Update 40", "InjectTimePulse 40 held"}), calls);
    manager.PauseGame(true);
    // Cleared after the pause, not before it, so that whatever pausing itself records does not
    // count as part of the update.
    calls.clear();
    manager.Update(40);
    EXPECT_EQ(std::vector<std::string>{"InjectTimePulse 40 held"}, calls);
    manager.PauseGame(false);
    // In the editor the editor's GUI has its own pulse.
    manager.SetEditorMode(true);
    calls.clear();
    manager.Update(40);
    // The reverse of the paused case: the parts still run and only the pulse is left out.
    EXPECT_EQ(std::vector<std::string>{"Parts.Update 40"}, calls);
    manager.SetEditorMode(false);
}

TEST_F(GameManagerStepsTest, CameraModesSetTheirDistancesAndOthersOnlyTheMode)
{
    struct SCase
    {
        std::int16_t mode;
        float horizontal, behind, height;
    };
    // The rows build on each other. Mode 1 lowers the height to 10 and mode 3 brings it back to
    // 14.5, so both set it themselves. Modes 7 and 0 expect exactly the values of the row before
    // them, as a mode without distances of its own leaves the last ones standing. Moving a row
    // changes what the next one should expect.
    const SCase cases[] = {{2, 0.0f, 5.0f, 14.5f}, {7, 0.0f, 5.0f, 14.5f}, {1, 3.0f, 5.0f, 10.0f},
                           {3, 3.0f, 5.0f, 14.5f}, {0, 3.0f, 5.0f, 14.5f}};
    for (const SCase& one : cases)
    {
        manager.SetCameraMode(one.mode);
        EXPECT_EQ(one.mode, manager.GetCameraMode());
        EXPECT_EQ(one.horizontal, manager.GetCameraHorizontalDistance()) << one.mode;
        EXPECT_EQ(one.behind, manager.GetCameraBehindDistance()) << one.mode;
        EXPECT_EQ(one.height, manager.GetCameraHeight()) << one.mode;
    }
    manager.SetCameraMode(1);
}

/// A key event as the input listener hands it to the callback.
class FakeKeyInfo : public TorvaneApi::IControlExecutionInfo
{
public:
    explicit FakeKeyInfo(std::uint8_t theCode) : code(theCode) {}
    int GetState() override { return 2; }
    unsigned int GetModifiers() override { return 1; }
    // Points into this object, so the fake must live at least as long as the call it is passed to.
    void* GetData() override { return &code; }
    unsigned int GetTime() override { return 500; }
    std::uint8_t code;
};

/// A mouse movement as the input listener hands it to the callback.
class FakeMouseInfo : public TorvaneApi::IControlExecutionInfo, public TorvaneApi::IMouseControlStructure
{
public:
    int GetState() override { return 1; }
    unsigned int GetModifiers() override { return 0; }
    // The cast is needed because the class has two bases, and the mouse interface does not start
    // at the same address as the object. Once the pointer is a void*, the receiver can only cast
    // it back correctly if it was that interface's pointer before.
    void* GetData() override { return static_cast<TorvaneApi::IMouseControlStructure*>(this); }
    unsigned int GetTime() override { return 700; }
    int GetType() override { return 7; }
    float* GetValues() override { return values; }
    float values[3] = {4.0f, -2.0f, 0.0f};
};

TEST_F(GameManagerStepsTest, InputCopiesOnlyWhileEnabledAndOnlyAtTheNextUpdate)
{
    // The copy is queued, not handed over on the calling (graphics) thread;
    // a disabled callback queues nothing. What reaches the states is the
    // flow states' business: here only the queue's emptying is seen.
    Ashgrave::CAshgraveKeyboardInputCallback& keyboard = manager.GetKeyboardCallback();
    FakeKeyInfo key(30);
    keyboard.SetEnabled(false);
    // The queue is a singleton too, so the checks below compare with this count instead of
    // assuming that it starts empty.
    const std::size_t before = Axilane::CGuiEventHandOver::GetInstance().GetQueuedCount();
    // The callback answers true even while disabled; the result does not tell whether a copy was
    // queued, only the count does.
    EXPECT_TRUE(keyboard.Call(&key));
    EXPECT_EQ(before, Axilane::CGuiEventHandOver::GetInstance().GetQueuedCount());
    keyboard.SetEnabled(true);
    EXPECT_TRUE(keyboard.Call(&key));
    // A null event is accepted while the callback is enabled, but adds nothing to the queue.
    EXPECT_TRUE(keyboard.Call(nullptr));
    FakeMouseInfo movement;
    Ashgrave::CAshgraveMouseInputCallback& mouse = manager.GetMouseCallback();
    EXPECT_TRUE(mouse.Call(&movement)) << "disabled: nothing queued";
    mouse.SetEnabled(true);
    EXPECT_TRUE(mouse.Call(&movement));
    mouse.SetEnabled(false);
    // Five calls leave two copies: one key and one movement. The disabled calls and the null event
    // add none, and switching the mouse callback off afterwards does not withdraw the copy it
    // already queued.
    EXPECT_EQ(before + 2, Axilane::CGuiEventHandOver::GetInstance().GetQueuedCount());
    // The update takes the queued copies out on its own thread, even when no time has passed.
    manager.Update(0);
    EXPECT_EQ(before, Axilane::CGuiEventHandOver::GetInstance().GetQueuedCount());
    keyboard.SetEnabled(false);
}

}
