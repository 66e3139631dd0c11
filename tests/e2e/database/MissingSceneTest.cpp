// The sample project, on a copy, whose start-up scene is missing: the host
// starts, the database module refuses the load with one Error naming the
// scene, the host logs the failed request, and the program runs on until
// its window is closed.

#include "tests/e2e/SampleWindow.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace
{

using namespace HostRunner;

class MissingSceneEndToEnd : public SampleWindowTest
{
protected:
    /// Points the copy's StartupScene at `scene`.
    void StartWith(const std::string& scene) const
    {
        std::string settings = ReadFile(bin + "/Main.ini");
        const std::string::size_type start = settings.find("\nStartupScene");
        ASSERT_NE(start, std::string::npos);
        const std::string::size_type end = settings.find('\n', start + 1);
        settings.replace(start + 1, end - start - 1, "StartupScene = " + scene);
        WriteFile(bin + "/Main.ini", settings);
    }

    /// How many lines of the log hold `text`.
    int LinesWith(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : Lines(Log()))
            count += line.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(MissingSceneEndToEnd, TheHostLogsTheRefusedLoadOnceAndRunsOn)
{
    StartWith("/Scenes/Missing.scs");
    const std::string scene = game + "/Scenes/Missing.scs";
    Window window = 0;
    std::chrono::steady_clock::time_point refused;
    const HostRun run = Run(0, [&] {
        if (window == 0 && (window = FindWindow()) == 0)
            return false;
        if (refused == std::chrono::steady_clock::time_point())
        {
            if (!Logged("MainModule - The load request 0x42 failed"))
                return false;
            refused = std::chrono::steady_clock::now();
        }
        // Frames go on after the refusal: the program did not stop with it.
        if (std::chrono::steady_clock::now() - refused < std::chrono::milliseconds(500))
            return false;
        Close(window);
        return true;
    });

    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ASSERT_NE(window, Window(0)) << "the window never opened" << Diagnostics();
    EXPECT_EQ(1, LinesWith("' " + scene + " ' cannot be loaded")) << Diagnostics();
    EXPECT_EQ(1, LinesWith("MainModule - The load request 0x42 failed")) << Diagnostics();
    EXPECT_FALSE(std::filesystem::exists(game + "/Scenes/Missing")) << "the load created the scene's folder";
    ExpectNormalEnd();
}

}
