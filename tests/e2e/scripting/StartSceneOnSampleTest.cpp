// The sample project's own start-up scene, as run.sh shows it, on a copy:
// the actor's node component turns the cube a few degrees every tick under
// its script, a click on the "Spin" button (through the desktop's pointer)
// stops it at the next logic tick, and the box of the scene's physics world
// falls onto the floor and stays there. The recorder saves the scene late
// in the run, so the box's height is read from the saved world.

#include "tests/e2e/SampleWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace HostRunner;

/// The middle of the "Spin" button the start-up file places, in window pixels.
const int SpinX = 16 + 120 / 2;
const int SpinY = 56 + 36 / 2;
/// The box's half height (the cube mesh at half scale) on a floor whose top is 0.
const double RestingHeight = 0.25;
/// How far the box may sink into the floor (the world lets contacts overlap a little).
const double RestingTolerance = 0.06;
/// After this many updates the box has long landed (the host runs hundreds a
/// second): the recorder saves the scene beside the start-up one.
const char* const LandedSave = "1500=/Scenes/Landed.scs";

/// The smallest rectangle [x0, x1) x [y0, y1) holding every pixel that
/// differs between two grabs of one window; empty when none does.
struct SChange
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int pixels = 0;   ///< how many differ
};

SChange ChangeBetween(const SGrab& first, const SGrab& second)
{
    SChange change;
    if (first.pixels.empty() || first.width != second.width || first.height != second.height)
        return change;
    change.x0 = first.width;
    change.y0 = first.height;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            if (first.At(x, y) != second.At(x, y))
            {
                ++change.pixels;
                change.x0 = std::min(change.x0, x);
                change.y0 = std::min(change.y0, y);
                change.x1 = std::max(change.x1, x + 1);
                change.y1 = std::max(change.y1, y + 1);
            }
    return change;
}

/// How many pixels of `area` differ between two grabs.
int DifferencesIn(const SChange& area, const SGrab& first, const SGrab& second)
{
    if (first.pixels.empty() || first.width != second.width || first.height != second.height)
        return -1;
    int differences = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x)
            differences += first.At(x, y) != second.At(x, y);
    return differences;
}

/// The height of the body in a saved worlds file; NaN without one.
double SavedBodyHeight(const std::string& file, const std::string& body)
{
    const std::string text = ReadFile(file);
    const std::size_t record = text.find("<Body Name=\"" + body + "\"");
    const std::size_t position = text.find("<Position>", record);
    const std::size_t y = text.find("<Y Custom=\"False\" Value=\"", position);
    if (record == std::string::npos || position == std::string::npos || y == std::string::npos)
        return std::nan("");
    return std::strtod(text.c_str() + text.find("Value=\"", y) + 7, nullptr);
}

class StartSceneOnSampleEndToEnd : public SampleWindowTest
{
protected:
    void SetUp() override
    {
        SampleWindowTest::SetUp();
        // The desktop keeps the pointer, so xdotool puts the GUI's cursor
        // where it says; the recorder saves the scene once the box landed.
        std::string settings = ReadFile(bin + "/Main.ini");
        const std::string exclusive = "MouseMode = Exclusive";
        ASSERT_NE(settings.find(exclusive), std::string::npos);
        settings.replace(settings.find(exclusive), exclusive.size(), "MouseMode = Shared");
        WriteBin("Main.ini", settings + "\n[recorder]\nScene = /Scenes/Start.scs\nSceneSavesAs = " + LandedSave + "\n");
        std::string modules = ReadFile(bin + "/modules.cfg");
        modules.insert(modules.find("[/modules]"), "TestRecorder\n");
        WriteBin("modules.cfg", modules);
    }

    /// Puts the pointer on (x, y) of the window. The sample's camera flies
    /// with the mouse, so the view turns once here and then stays.
    static void PointAt(Window window, int x, int y)
    {
        const std::string to = std::to_string(x) + " " + std::to_string(y);
        ASSERT_EQ(0, std::system(("xdotool mousemove --window " + std::to_string(window) + " " + to).c_str()));
    }

    /// Two grabs of the window a second apart.
    void GrabTwice(Window window, SGrab& first, SGrab& second) const
    {
        first = GrabAll(window);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        second = GrabAll(window);
    }

    /// Two grabs of the turning cube, a click on "Spin", two grabs after
    /// it, then the window closed, which ends the run. The click comes once
    /// the recorder's late save is done (or 40 seconds went), so the box
    /// lies still and only the cube moves.
    /// Two grabs that differ in no more pixels than this show a still view.
    static constexpr int kStillPixels = 2;

    HostRun ClickSpinOnceSettled(Window& window, SGrab& turning1, SGrab& turning2, SGrab& stopped1, SGrab& stopped2)
    {
        const auto started = std::chrono::steady_clock::now();
        const auto over = [&] { return std::chrono::steady_clock::now() - started > ShowTimeLimit; };
        return Run(0, [&] {
            if (window == 0)
            {
                if (!Logged("Core - Load request 0x42") || (window = FindWindow()) == 0)
                    return false;
                // Without a window manager, windows of other tests may cover it.
                XRaiseWindow(display, window);
                XFlush(display);
            }
            // The box lands within the first second; the recorder's save comes later.
            if (Recorded().find("Post save 0x42") == std::string::npos && !over())
                return false;
            PointAt(window, SpinX, SpinY);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // Only the cube moves now: what changes in a second is where it shows.
            GrabTwice(window, turning1, turning2);
            EXPECT_EQ(0, std::system("xdotool click 1"));
            // The click reaches the button's script at the next logic tick, and
            // the frame after shows the cube where it stopped: on a busy
            // machine that tick may come late, so the grabs go on until two a
            // second apart agree (or the limit passes, and the check tells).
            const auto clicked = std::chrono::steady_clock::now();
            do
                GrabTwice(window, stopped1, stopped2);
            while (ChangeBetween(stopped1, stopped2).pixels > kStillPixels &&
                   std::chrono::steady_clock::now() - clicked < ShowTimeLimit);
            Close(window);
            return true;
        });
    }

    /// The cube turned before the click and nothing else moved; after it,
    /// the cube's area stays as it is but for a few pixels of the box
    /// settling beside it, when the box falls within it.
    void ExpectTheClickStoppedTheCube(const SGrab& turning1, const SGrab& turning2, const SGrab& stopped1,
                                      const SGrab& stopped2) const
    {
        ASSERT_FALSE(turning1.pixels.empty()) << "no grab" << Diagnostics();
        // A cube turned by a few degrees a tick moves hundreds of its pixels in
        // a second, and nothing else in the view moves once the box has landed.
        const SChange cube = ChangeBetween(turning1, turning2);
        EXPECT_GT(cube.pixels, 200) << "the cube does not turn" << Diagnostics();
        EXPECT_LT((cube.x1 - cube.x0) * (cube.y1 - cube.y0), turning1.width * turning1.height / 4)
            << "more than the cube changes" << Diagnostics();
        EXPECT_LE(DifferencesIn(cube, stopped1, stopped2), cube.pixels / 100)
            << "the click on Spin did not stop the cube" << Diagnostics();
    }
};

TEST_F(StartSceneOnSampleEndToEnd, TheCubeTurnsUntilSpinIsClickedAndTheBoxLandsOnTheFloor)
{
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    const std::string landed = game + "/Scenes/Landed/Physics/pworlds.xml";
    Window window = 0;
    SGrab turning1, turning2, stopped1, stopped2;
    const HostRun run = ClickSpinOnceSettled(window, turning1, turning2, stopped1, stopped2);

    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ASSERT_NE(window, Window(0)) << "the window never opened" << Diagnostics();
    ExpectTheClickStoppedTheCube(turning1, turning2, stopped1, stopped2);
    const double height = SavedBodyHeight(landed, "BoxBody");
    EXPECT_NEAR(height, RestingHeight, RestingTolerance) << "the box does not lie on the floor" << Diagnostics();
    for (const std::string& line : Lines(Log()))
        EXPECT_EQ(std::string::npos, line.find("failed")) << line;
    ExpectNormalEnd();
}

// Loaded again by the recorder, the scene goes with its windows and its
// start-up script makes the sheet, the label and "Spin" again: the button
// shows where it did, and its click reaches the new scene's component.
TEST_F(StartSceneOnSampleEndToEnd, LoadedAgainTheSceneMakesItsButtonAgainAndItsClickStillStopsTheCube)
{
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    WriteBin("Main.ini", ReadFile(bin + "/Main.ini") + "SceneLoadAfterUpdates = 200\n");
    Window window = 0;
    SGrab turning1, turning2, stopped1, stopped2;
    const HostRun run = ClickSpinOnceSettled(window, turning1, turning2, stopped1, stopped2);

    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ASSERT_NE(window, Window(0)) << "the window never opened" << Diagnostics();
    const std::vector<std::string> lines = Observations();
    EXPECT_EQ(2, std::count_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return StartsWith(line, "Post load 0x42"); }))
        << "the scene was not loaded twice" << Diagnostics();
    ExpectTheClickStoppedTheCube(turning1, turning2, stopped1, stopped2);
    for (const std::string& line : Lines(Log()))
        EXPECT_EQ(std::string::npos, line.find("failed")) << line;
    ExpectNormalEnd();
}

/// The host this thread started last (the one Run waits on): its only child.
pid_t RunningHost()
{
    std::ifstream children("/proc/thread-self/children");
    long pid = 0;
    children >> pid;
    return static_cast<pid_t>(pid);
}

// A cube script that enters the render section every tick and never leaves
// it: each call's end leaves it for the script, so the graphics thread goes
// on drawing the turning cube, and SIGINT still ends the engine.
TEST_F(StartSceneOnSampleEndToEnd, ACubeScriptThatNeverLeavesTheRenderSectionStopsNeitherFramesNorTheEnd)
{
    WriteFile(game + "/Scenes/Start/AIScripting/Main/Game/Turner/OnUpdate.script",
              "if spinning and _object ~= nil then\n"
              "    gapi:EnterContext()\n"
              "    gapi:NodeGet('CubeNode'):Yaw(Radian(0.05))\n"
              "end\n");
    Window window = 0;
    SGrab first, second;
    bool interrupted = false;
    const HostRun run = Run(0, [&] {
        if (window == 0)
        {
            if (!Logged("Core - Load request 0x42") || (window = FindWindow()) == 0)
                return false;
            XRaiseWindow(display, window);
            XFlush(display);
        }
        if (Recorded().find("Ready") == std::string::npos)
            return false;
        first = GrabAll(window);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        second = GrabAll(window);
        const pid_t host = RunningHost();
        interrupted = host > 0 && ::kill(host, SIGINT) == 0;
        return true;
    });

    ASSERT_TRUE(interrupted) << Diagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ASSERT_FALSE(first.pixels.empty()) << "no grab" << Diagnostics();
    EXPECT_GT(ChangeBetween(first, second).pixels, 200) << "the frames stopped" << Diagnostics();
    EXPECT_TRUE(Logged("ended with 1 context")) << Diagnostics();
}

}
