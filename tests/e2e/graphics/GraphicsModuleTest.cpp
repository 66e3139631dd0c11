// The graphics module library Prismane in the real Torvane program: the
// host loads it by name beside the recording module library in a throw-away
// project folder with no media but the GUI's. A usable set-up renders until the recorder
// quits; an unusable one ends the start-up with exit code -1 and a log line,
// never a crash or a hang.

#include "tests/e2e/HostRunner.h"

#include "tests/support/BuildTree.h"
#include "tests/support/GraphicsProject.h"
#include "tests/support/XDisplay.h"

#include <cstdlib>

namespace
{

using namespace HostRunner;

class GraphicsModuleEndToEnd : public HostTest
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        HostTest::SetUp();
        // The engine starts its GUI with the set-up.
        TestSupport::WriteGraphicsProjectWithGUI(game, TestSupport::SampleFolder() + "/Media/GUI.zip");
        WriteBin("modules.cfg", "[modules]\nTestRecorder\nPrismane\n[/modules]\n");
    }

    /// `extra` holds further lines of the section "graphics".
    void WriteMainIni(const std::string& driver, const std::string& extra = "") const
    {
        WriteBin("Main.ini", "[engine]\n\n[graphics]\nProgram = Engine\n" + extra + "Driver = " + driver +
                                 "\nResolution = 320 x 240\nGUISchemeName = TaharezLook.scheme\n"
                                 "GUIFontFileName = DejaVuSans-12.font\nGUIFontName = DejaVuSans-12\n"
                                 "GUIMouseArrorImageSet = TaharezLook\nGUIMouseArrorName = MouseArrow\n\n[recorder]\nQuitAfterUpdates = 20\n");
    }

    bool Logged(const std::string& line) const { return Log().find(line) != std::string::npos; }
};

TEST_F(GraphicsModuleEndToEnd, LoadsByNameRendersAndEndsWithTheEngine)
{
    WriteMainIni("OpenGL Rendering Subsystem");

    ASSERT_EQ("exit code 0", Run().Outcome()) << Diagnostics();

    for (const char* line : { "Graphics - Torvane graphics manager created\n",
                              "Graphics - read .ini property : Driver with value : OpenGL Rendering Subsystem\n",
                              "Graphics - EndModule\n", "Graphics - delete this module\n" })
        EXPECT_TRUE(Logged(line)) << line << Diagnostics();
    EXPECT_FALSE(Logged("Graphics - rendering stops")) << Diagnostics();
    EXPECT_FALSE(Logged("failed to initialize")) << Diagnostics();
}

TEST_F(GraphicsModuleEndToEnd, AHugeWindowNameIsCutWithALogLineAndTheEngineRuns)
{
    const std::string huge(16u << 20, 'W');
    WriteMainIni("OpenGL Rendering Subsystem", "WindowName = " + huge + "\n");
    // A failure shows the start of the log, not megabytes of it.
    auto diagnostics = [this] { return Diagnostics().substr(0, 8192); };

    ASSERT_EQ("exit code 0", Run().Outcome()) << diagnostics();

    EXPECT_TRUE(Logged("Graphics - key WindowName of section [graphics] is 16777216 bytes long; only its first 255 "
                       "are used\n"))
        << diagnostics();
    EXPECT_TRUE(Logged("Graphics - read .ini property : WindowName with value : " + huge.substr(0, 255) + "\n"))
        << diagnostics();
    EXPECT_LT(Log().size(), 1u << 20) << "the log holds no copy of the whole name";
}

TEST_F(GraphicsModuleEndToEnd, AFailedSetUpEndsTheStartUpWithMinusOneAndALogLine)
{
    WriteMainIni("No Such Render System");

    ASSERT_EQ("exit code 255", Run().Outcome()) << Diagnostics();

    EXPECT_TRUE(Logged("Graphics - the graphics set-up failed\n")) << Diagnostics();
    EXPECT_TRUE(Logged("Module 'GraphicModule' failed to initialize")) << Diagnostics();
}

TEST_F(GraphicsModuleEndToEnd, ASecondGraphicsModuleFailsTheStartUpAndEveryModuleIsEnded)
{
    // The first module's thread already renders when the second one's
    // set-up fails: the failed start must end both before the process goes.
    WriteBin("modules.cfg", "[modules]\nTestRecorder\nPrismane\nPrismane\n[/modules]\n");
    WriteMainIni("OpenGL Rendering Subsystem");

    ASSERT_EQ("exit code 255", Run().Outcome()) << Diagnostics();

    EXPECT_TRUE(Logged("failed to initialize")) << Diagnostics();
    EXPECT_TRUE(Logged("start-up failed: ending the modules that started")) << Diagnostics();
    const std::string log = Log();
    size_t ended = 0;
    for (size_t at = log.find("Graphics - delete this module\n"); at != std::string::npos;
         at = log.find("Graphics - delete this module\n", at + 1))
        ++ended;
    EXPECT_EQ(2u, ended) << Diagnostics();
    EXPECT_EQ(Observations(), (std::vector<std::string>{ "InitializeData ProjectDirectory=" + bin, "EndModule" }))
        << Diagnostics();
}

}
