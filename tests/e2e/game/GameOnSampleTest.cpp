// The game module in the real program, on a copy of the sample project that
// keeps the game: it loads, opens its log, publishes its API object for the
// other modules, parks the main camera away from a scene (the menu's intro
// scene then shows itself from its own camera), and ends with the engine.
// It reads the game's rule files and hands them to other modules through
// its API object, changing none of them.

#include "tests/e2e/database/SampleScene.h"
#include "tests/support/BuildTree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{

using HostRunner::SGrab;

/// The sample with the game and the probe module that looks for its API.
class GameOnSampleTest : public SampleScene::CSampleSceneTest
{
protected:
    GameOnSampleTest() { keepGame = true; }

    void SetUp() override
    {
        CSampleSceneTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string modules = HostRunner::ReadFile(bin + "/modules.cfg");
        ASSERT_NE(modules.find("\nAshgrave\n"), std::string::npos) << "the sample's module list lacks the game";
        modules.insert(modules.find("[/modules]"), "TestGameProbe\n");
        WriteBin("modules.cfg", modules);
    }

    /// The host run until the probe has taken the game's screens away and
    /// the window shows `done` (or the show limit passed), grabbed, closed.
    HostRunner::HostRun RunAndGrab(SGrab& grab, const std::function<bool(const SGrab&)>& done)
    {
        Window window = 0;
        std::chrono::steady_clock::time_point hidden;
        return Run(0, [&] {
            if (window == 0)
            {
                if (Recorded().find("GUI hidden") == std::string::npos || (window = FindWindow()) == 0)
                    return false;
                hidden = std::chrono::steady_clock::now();
                XRaiseWindow(display, window);
                XFlush(display);
            }
            // The frames after the screens went may take a while on a loaded machine.
            const auto since = std::chrono::steady_clock::now() - hidden;
            if (since < std::chrono::milliseconds(500))
                return false;
            grab = GrabAll(window);
            if (!done(grab) && since < HostRunner::ShowTimeLimit)
                return false;
            Close(window);
            return true;
        });
    }

    std::string GameLog() const { return HostRunner::ReadFile(bin + "/Ashgrave.log"); }

    /// The copy's menu scene with the plain scene actor "Scene" instead of
    /// the intro's, and a mode of the base rules instead of the intro's
    /// (which places the camera itself): nothing stages the view.
    void WithoutTheIntroStaging() const
    {
        const std::string path = game + "/Scenes/intro2/AIScripting/actors.xml";
        std::string actors = HostRunner::ReadFile(path);
        const std::pair<std::string, std::string> changes[] = {
            {"Type=\"IntroScene\"", "Type=\"Scene\""},
            {"<Type Custom=\"False\" Value=\"IntroScene\" />", "<Type Custom=\"False\" Value=\"Scene\" />"},
            {"<Game_mode Custom=\"False\" Value=\"Intro\" />",
             "<Game_mode Custom=\"False\" Value=\"EscortScientist\" />"}};
        for (const auto& change : changes)
        {
            const std::string::size_type at = actors.find(change.first);
            ASSERT_NE(std::string::npos, at) << change.first;
            actors.replace(at, change.first.size(), change.second);
        }
        HostRunner::WriteFile(path, actors);
    }
};

TEST_F(GameOnSampleTest, TheHostLoadsTheGameWhichPublishesItsApiAndEndsOnSigint)
{
    const HostRunner::HostRun run = Run(SIGINT);
    ASSERT_TRUE(run.signalSent) << run.Outcome() << Diagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    EXPECT_TRUE(std::filesystem::exists(bin + "/Ashgrave.log")) << Diagnostics();
    const std::vector<std::string> probe = Observations();
    EXPECT_EQ(std::vector<std::string>{"Ashgrave 1.0 found"}, probe) << Diagnostics();
    EXPECT_TRUE(Logged("Ashgrave")) << Diagnostics();
    EXPECT_EQ(Log().find("Module 'Ashgrave' failed"), std::string::npos) << Diagnostics();
    // The game's lines name it as every module's name theirs.
    EXPECT_TRUE(Logged("Ashgrave - Initialize\n")) << Diagnostics();
    EXPECT_EQ(std::vector<std::string>(), HostRunner::LinesWithoutTheirModule(Log()));
    ExpectStartLines();
    ExpectNormalEnd();
}

TEST_F(GameOnSampleTest, TheLoadedGameParksTheMainCameraAwayFromTheSceneAndClosesWithCodeZero)
{
    // The title screen stands over the view: the probe takes it away.
    WriteBin("Main.ini", HostRunner::ReadFile(bin + "/Main.ini") + "\n[gameprobe]\nHideGui = 1\n");
    WithoutTheIntroStaging();
    ASSERT_FALSE(HasFatalFailure());
    SGrab grab;
    // Until the game has parked the camera the view shows the ground.
    const HostRunner::HostRun run = RunAndGrab(grab, [](const SGrab& shown) {
        const SampleScene::SSceneCounts middle = SampleScene::Middle(shown);
        return middle.grass == 0 && middle.background > middle.pixels * 99 / 100;
    });
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics() << "--- Ashgrave.log ---\n" << GameLog();
    ASSERT_FALSE(grab.pixels.empty()) << Diagnostics();
    // The camera looks at nothing from (0, 10000, 0): no ground, no stone, one dark colour.
    const SampleScene::SSceneCounts middle = SampleScene::Middle(grab);
    EXPECT_EQ(0, middle.grass) << Diagnostics();
    EXPECT_EQ(0, middle.stone) << Diagnostics();
    // The GUI's mouse arrow may stand in the middle: all but a few pixels are the background.
    EXPECT_GT(middle.background, middle.pixels * 99 / 100);
    EXPECT_LT(SampleScene::SColour(grab.At(0, 0)).Brightness(), 60) << std::hex << grab.At(0, 0);
    ExpectNormalEnd();
}

TEST_F(GameOnSampleTest, TheIntroSceneShowsTheMenusSceneFromItsOwnCameraInsteadOfTheParkedView)
{
    WriteBin("Main.ini", HostRunner::ReadFile(bin + "/Main.ini") + "\n[gameprobe]\nHideGui = 1\n");
    // The lit pixels of the middle band: the parked camera shows none.
    const auto litMiddle = [](const SGrab& shown) {
        const SampleScene::SSceneCounts middle = SampleScene::Middle(shown);
        int lit = 0;
        for (int y = shown.height / 8; y < shown.height * 5 / 8; ++y)
            for (int x = shown.width / 4; x < shown.width * 3 / 4; ++x)
                lit += SampleScene::SColour(shown.At(x, y)).Brightness() > 60;
        return std::make_pair(lit, middle.pixels);
    };
    SGrab grab;
    // Once the intro is set up the main camera stands where "Camera0" does,
    // looking at the ground from beside the view node.
    const HostRunner::HostRun run = RunAndGrab(grab, [&](const SGrab& shown) {
        const auto lit = litMiddle(shown);
        return lit.first > lit.second / 2;
    });
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics() << "--- Ashgrave.log ---\n" << GameLog();
    ASSERT_FALSE(grab.pixels.empty()) << Diagnostics();
    const auto lit = litMiddle(grab);
    EXPECT_GT(lit.first, lit.second / 2) << "the staged view shows the ground";
    // The intro found its camera and its overlay.
    const std::string log = GameLog();
    for (const char* missing : {"Camera0", "the intro overlay"})
        EXPECT_EQ(std::string::npos, log.find(missing)) << missing << "\n" << log;
    ExpectNormalEnd();
}

/// The files of a folder and their bytes, by name.
std::map<std::string, std::string> FolderFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = HostRunner::ReadFile(entry.path().string());
    return files;
}

TEST_F(GameOnSampleTest, TheGameReadsItsRuleFilesAndOtherModulesReachThemWithoutAChange)
{
    const std::string templates = game + "/Common/Templates";
    const std::map<std::string, std::string> before = FolderFiles(templates);
    // Beside the rule files lie the scenes' day/night presets, which no rule reads.
    std::map<std::string, std::string> rules = before;
    ASSERT_EQ(1u, rules.erase("DayNight.presets"));
    ASSERT_EQ(17u, rules.size()) << "the sample's templates folder should hold the 17 rule files";
    WriteBin("Main.ini", HostRunner::ReadFile(bin + "/Main.ini") + "\n[gameprobe]\nTemplates = 1\n");
    const HostRunner::HostRun run = Run(SIGINT, nullptr, "Templates done");
    ASSERT_TRUE(run.signalSent) << run.Outcome() << Diagnostics() << "--- Ashgrave.log ---\n" << GameLog();
    EXPECT_EQ("exit code 0", run.Outcome()) << Diagnostics();

    // Through "Ashgrave" 1.0: each list's count, a template by name, a save
    // that writes the same bytes again.
    const std::vector<std::string> expected = {
        "Ashgrave 1.0 found",   "Templates Items 14",       "Templates SpawnItems 5", "Templates Monsters 1",
        "Templates SpawnMonsters 1", "Templates Quests 2", "Templates Allies 2",     "Templates SpawnAllies 1",
        "Templates NPC 2",      "Templates SpawnNPC 2",    "Find Field Knife found", "SaveItems true",
        "Templates done"};
    EXPECT_EQ(expected, Observations()) << Diagnostics();
    EXPECT_EQ(before, FolderFiles(templates)) << "a plain run or the save through the API changed a rule file";

    // The game log names every rule file and how many records it held.
    const std::string log = GameLog();
    for (const auto& file : rules)
        EXPECT_NE(std::string::npos, log.find(file.first + ": ")) << file.first << " is not named in Ashgrave.log\n"
                                                                 << log;
    EXPECT_EQ(std::string::npos, log.find("is no number")) << log;
    EXPECT_EQ(std::string::npos, log.find("names no property")) << log;
}

/// Whether the sample's media hold the game's "OldMovie" compositor script.
bool SampleHasOldMovie()
{
    const std::filesystem::path media = TestSupport::SampleFolder() + "/Media/Ondrel";
    if (!std::filesystem::is_directory(media))
        return false;
    for (const auto& entry : std::filesystem::directory_iterator(media))
        if (entry.path().extension() == ".compositor" &&
            HostRunner::ReadFile(entry.path().string()).find("compositor OldMovie") != std::string::npos)
            return true;
    return false;
}

TEST_F(GameOnSampleTest, TheOldMovieCompositorShowsAWhiteBoxInSepia)
{
    if (!SampleHasOldMovie())
        GTEST_SKIP() << "the sample's media have no \"OldMovie\" compositor yet";
    WriteBin("Main.ini", HostRunner::ReadFile(bin + "/Main.ini") + "\n[gameprobe]\nWhiteBox = 1\nHideGui = 1\n");
    // The probe's box stands in front of the parked camera, which the intro would move.
    WithoutTheIntroStaging();
    ASSERT_FALSE(HasFatalFailure());
    Window window = 0;
    SGrab grab;
    const HostRunner::HostRun run = Run(0, [&] {
        if (Recorded().find("Box shown") == std::string::npos || (window = FindWindow()) == 0)
            return Recorded().find("Box failed") != std::string::npos;
        XRaiseWindow(display, window);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        grab = GrabAll(window);
        Close(window);
        return true;
    });
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ASSERT_FALSE(grab.pixels.empty()) << Diagnostics() << "--- Ashgrave.log ---\n" << GameLog();
    // The middle of the window is the box's lit front face, toned by the compositor.
    const SampleScene::SColour middle(grab.At(grab.width / 2, grab.height / 2 + grab.height / 10));
    EXPECT_GT(middle.r, middle.g) << std::hex << grab.At(grab.width / 2, grab.height / 2) << "\n" << GameLog();
    EXPECT_GT(middle.g, middle.b) << std::hex << grab.At(grab.width / 2, grab.height / 2);
    EXPECT_GT(middle.Brightness(), 200) << "the box is not lit";
}

/// The same copy without the game: the engine's own start-up scene shows.
class EngineWithoutGameTest : public SampleScene::CSampleSceneTest
{
};

TEST_F(EngineWithoutGameTest, CopiesOfTheSampleDropTheGameByDefault)
{
    EXPECT_EQ(HostRunner::ReadFile(bin + "/modules.cfg").find("\nAshgrave\n"), std::string::npos);
    EXPECT_NE(HostRunner::ReadFile(bin + "/Main.ini").find("\nStartupScene = /Scenes/Start.scs"), std::string::npos);
}

}
