// The whole project round-trips byte for byte, on a copy of the sample
// whose start-up scene gains scripted logic turning a node, a falling body
// and sounds
// (WholeProject.h): a first run saves the project and the scene; a second,
// fresh host starts on what it saved, loads the scene again and saves the
// project and the scene in that same update, before the next tick moves
// anything. Both saves write the same files with the same bytes, both runs
// run the scene's scripts, and no load or save logs a failure.

#include "tests/e2e/database/WholeProject.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

class ProjectRoundTripEndToEnd : public SampleScene::CConfiguredSampleTest
{
protected:
    void SetUp() override
    {
        CConfiguredSampleTest::SetUp();
        WholeProject::AddScriptedLogicPhysicsAndSound(game, 12.0);
    }

    /// One run with the recorder's `requests` for the start-up scene and the
    /// sound module; it must end normally, with no database error and both
    /// scripts run.
    void RunTheProject(const std::string& requests)
    {
        Configure("TestRecorder\nTestSound\n", "[recorder]\nScene = /Scenes/Start.scs\n" + requests);
        const HostRun run = Run();
        ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
        ExpectNoLoadErrors();
        ExpectNormalEnd();
        const std::string log = Log();
        for (const char* line : {WholeProject::BootLine, WholeProject::KeeperLine})
            EXPECT_NE(std::string::npos, log.find(line)) << line << Diagnostics();
    }

    /// How many of the recorder's lines start with `start`.
    int Recorded(const std::string& start) const
    {
        const std::vector<std::string> lines = Observations();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return StartsWith(line, start); }));
    }
};

TEST_F(ProjectRoundTripEndToEnd, TheWholeProjectSavedLoadedIntoAFreshHostAndSavedAgainGivesTheSameFiles)
{
    ASSERT_NO_FATAL_FAILURE(
        RunTheProject("ProjectSaveAfterUpdates = 30\nSceneSaveAfterUpdates = 30\nQuitAfterUpdates = 40\n"));
    ASSERT_EQ(1, Recorded("Post save 0x41")) << Diagnostics();
    ASSERT_EQ(1, Recorded("Post save 0x42")) << Diagnostics();
    const std::map<std::string, std::string> first = WholeProject::SavedTree(game);
    // Every part of the scene wrote what the additions gave it.
    const struct
    {
        const char* file;
        const char* holds;
    } parts[] = {
        {"Scenes/Start/Graphics/nodes.xml", "<Node Name=\"KeeperNode\""},
        {"Scenes/Start/Graphics/entities.xml", "<Entity Name=\"KeeperCube\""},
        {"Scenes/Start/Physics/pworlds.xml", "<Body Name=\"KeeperBody\""},
        {"Scenes/Start/Sounds/sounds.xml", "<Source Name=\"Steps\" Buffer=\"step.wav\""},
        {"Scenes/Start/AIScripting/processes.xml", "<File Name=\"Boot\" Run_at_startup=\"True\""},
        {"Scenes/Start/AIScripting/actors.xml", "<Actor Name=\"Keeper\""},
        {"Scenes/Start/AIScripting/components.xml", "Object=\"KeeperNode\""},
        {"Scenes/Start/AIScripting/RoundTrip/Keep/Keeper/OnUpdate.script", "keeperRan = true"},
    };
    for (const auto& part : parts)
    {
        ASSERT_EQ(1u, first.count(part.file)) << part.file << " was not saved";
        EXPECT_NE(std::string::npos, first.at(part.file).find(part.holds)) << part.file << ":\n" << first.at(part.file);
    }
    EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                            [](const auto& file) { return StartsWith(file.first, "Common/"); }))
        << "the project save wrote nothing";
    // The body fell before the save: the second save must not see it move on.
    const double saved = WholeProject::SavedCoordinate(first.at("Scenes/Start/Graphics/nodes.xml"), "Node",
                                                       "KeeperNode", "Position", "Y");
    EXPECT_LT(saved, 12.0 - 1e-3) << "the body did not fall before the first save";
    const double turned = WholeProject::SavedCoordinate(first.at("Scenes/Start/Graphics/nodes.xml"), "Node",
                                                        "KeeperTurn", "Orientation", "W");
    EXPECT_LT(turned, 0.99999) << "the handler did not turn its node before the first save";

    // A fresh host on the saved project: the scene loaded at start-up, then
    // loaded again and saved with the project in one update.
    ASSERT_NO_FATAL_FAILURE(RunTheProject("SceneLoadAfterUpdates = 30\nProjectSaveAfterUpdates = 30\n"
                                          "SceneSavesAs = 30=/Scenes/Start.scs\nQuitAfterUpdates = 40\n"));
    ASSERT_EQ(2, Recorded("Post load 0x42")) << Diagnostics();
    ASSERT_EQ(1, Recorded("Post save 0x42")) << Diagnostics();
    const std::map<std::string, std::string> second = WholeProject::SavedTree(game);
    for (const auto& [file, bytes] : first)
    {
        const auto again = second.find(file);
        EXPECT_TRUE(again != second.end() && again->second == bytes)
            << file << " differs after the reload:\n"
            << WholeProject::FirstDifference(bytes, again != second.end() ? again->second : "");
    }
    for (const auto& file : second)
        EXPECT_EQ(1u, first.count(file.first)) << file.first << " is new in the second save";
}

}
