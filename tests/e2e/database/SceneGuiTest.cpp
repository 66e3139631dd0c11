// The GUI a scene's script builds belongs to that scene, on a copy of the
// sample run by the real host with the recorder: the start-up scene's
// script makes the sheet "StartSheet" with its label and the "Spin"
// button. A project save then leaves the project's GUI file as it was (the
// sample has none, so none is made), a scene save leaves the button
// component's link to the scene's "Spin" out (the script makes the window
// and links it again), and the load of another scene takes the sheet and its
// windows away.

#include "tests/e2e/database/SampleScene.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

namespace fs = std::filesystem;

/// The start-up script's windows, as the recorder's key lists them.
const char* const kScriptWindows[] = {"StartSheet", "SpinLabel", "Spin"};

class SceneGuiEndToEnd : public SampleScene::CConfiguredSampleTest
{
protected:
    /// How many of the recorder's lines start with `start` and end with `end`.
    int RecordedLines(const std::string& start, const std::string& end = std::string()) const
    {
        const std::vector<std::string> lines = Observations();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return StartsWith(line, start) && line.size() >= start.size() + end.size() &&
                   line.compare(line.size() - end.size(), end.size(), end) == 0;
        }));
    }
};

TEST_F(SceneGuiEndToEnd, AScriptedSheetIsNotSavedWithTheProjectAndGoesWithItsScene)
{
    ASSERT_FALSE(fs::exists(game + "/Common/GUI")) << "the sample has a GUI of its own now";
    // A scene with nothing in it: its root file and its folder, no stage file.
    WriteFile(game + "/Scenes/Empty.scs", ReadFile(game + "/Scenes/Start.scs"));
    fs::create_directories(game + "/Scenes/Empty");
    Configure("TestRecorder\n", "[recorder]\nScene = /Scenes/Empty.scs\nReportWindows = StartSheet SpinLabel Spin\n"
                                "ReportWindowsAfterUpdates = 4 20\nProjectSaveAfterUpdates = 5\n"
                                "SceneSavesAs = 6=/Scenes/Saved.scs\nSceneLoadAfterUpdates = 10\n"
                                "QuitAfterUpdates = 25\n");
    const HostRun run = Run();
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ExpectNoLoadErrors();
    ASSERT_EQ(1, RecordedLines("Post save 0x41 ")) << Diagnostics();
    ASSERT_EQ(1, RecordedLines("Post load 0x42 ", "/Scenes/Empty.scs")) << Diagnostics();
    for (const char* window : kScriptWindows)
    {
        EXPECT_EQ(1, RecordedLines("Window " + std::string(window) + " present after 4")) << Diagnostics();
        EXPECT_EQ(1, RecordedLines("Window " + std::string(window) + " missing after 20")) << Diagnostics();
    }
    // The save ran with the scene's sheet up: the project's GUI stays as it was.
    EXPECT_FALSE(fs::exists(game + "/Common/GUI/gui.xml")) << ReadFile(game + "/Common/GUI/gui.xml");
    EXPECT_FALSE(fs::exists(game + "/Common/GUI"));
    // The saved scene's button links no window: none of that name is there
    // when the scene's components load, before its script runs.
    const std::string components = ReadFile(game + "/Scenes/Saved/AIScripting/components.xml");
    const std::size_t button = components.find("<Component Name=\"SpinButton\" Type=\"GUIButton\" Object=\"\"");
    ASSERT_NE(std::string::npos, button) << components;
    EXPECT_NE(std::string::npos, components.find("<Object Custom=\"False\" Value=\"\" />", button)) << components;
    EXPECT_EQ(std::string::npos, components.find("Value=\"Spin\"")) << components;
}

}
