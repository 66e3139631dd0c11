// The logic module library Axilane in the real Torvane program: the host
// loads it beside the recording module library in a throw-away project
// folder <tmp>/Game/Bin, and the recorder asks the logic module's API object
// what the project loads registered (Recorder.txt). Main.log shows what the
// logic module itself wrote.

#include "tests/e2e/HostRunner.h"

namespace
{

using namespace HostRunner;

/// What every project load registers: 86 component kinds, the "Default"
/// behavior and actor factories and the "Path" graph factory.
const std::string BuiltInTypes = "LogicTypes components 86 behaviors 1 actors 1 graphs 1";

class LogicModuleEndToEnd : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        WriteBin("modules.cfg", "[modules]\nTestRecorder\nAxilane\n[/modules]\n");
    }
};

TEST_F(LogicModuleEndToEnd, EachProjectLoadRegistersTheBuiltInFactoriesOnceAndTheSceneStarts)
{
    // The recorder posts a second project load after two updates and quits
    // after four; the host loads the project, then the startup scene, and
    // starts it.
    WriteBin("Main.ini",
              "[engine]\nStartupScene = /Scenes/Intro.scene\n\n"
              "[recorder]\nLogicTypes = 1\nProjectLoadAfterUpdates = 2\nQuitAfterUpdates = 4\n");

    ASSERT_EQ("exit code 0", Run().Outcome()) << Diagnostics();

    const std::string scene = game + "/Scenes/Intro.scene";
    const std::vector<std::string> expected = {
        "InitializeData ProjectDirectory=" + bin,
        "Pre load 0x41 " + game, "Serialize load 0x41 " + game, "Post load 0x41 " + game, BuiltInTypes,
        "Pre load 0x42 " + scene, "Serialize load 0x42 " + scene, "Post load 0x42 " + scene,
        "RaiseEvent 0x10000101",
        // The second load finds the first one's factories registered.
        "Pre load 0x41 " + game, "Serialize load 0x41 " + game, "Post load 0x41 " + game, BuiltInTypes,
        "RaiseEvent 0x20000000",
        "EndModule",
    };
    EXPECT_EQ(expected, Observations()) << Diagnostics();

    // The logic module's own lines, in order, and no hook of any module failed.
    const std::string log = Log();
    std::string::size_type at = 0;
    for (const char* line : { "\nLogic - InitializeData\n", "\nLogic - EndModule - delete this module\n" })
    {
        at = log.find(line, at);
        EXPECT_NE(std::string::npos, at) << "no line " << line << " in order" << Diagnostics();
    }
    EXPECT_EQ(std::string::npos, log.find(" failed")) << Diagnostics();
}

}
