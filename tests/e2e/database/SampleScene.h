#ifndef TORVANE_E2E_SAMPLESCENE_H
#define TORVANE_E2E_SAMPLESCENE_H

// What a grab of the sample's start-up scene shows, counted by colour, and
// the texts of the database's error lines: the start-up scene's tests read
// both.

#include "tests/e2e/SampleWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace SampleScene
{

using HostRunner::SGrab;

/// One pixel's channels.
struct SColour
{
    explicit SColour(std::uint32_t pixel) : r(int(pixel >> 16 & 0xff)), g(int(pixel >> 8 & 0xff)), b(int(pixel & 0xff)) {}
    int Brightness() const { return r + g + b; }
    int r, g, b;
};

/// What the middle of the window shows, against the viewport's background.
struct SSceneCounts
{
    int pixels = 0;
    int background = 0;
    int grass = 0;      ///< green: the ground's material
    int stone = 0;      ///< orange-brown: the cube's and the pillar's
    int darkestGrass = 3 * 255, brightestGrass = 0;

    void Add(std::uint32_t pixel, std::uint32_t backgroundPixel)
    {
        ++pixels;
        if (pixel == backgroundPixel)
        {
            ++background;
            return;
        }
        const SColour colour(pixel);
        if (colour.g > colour.r + 10 && colour.g > colour.b + 10)
        {
            ++grass;
            darkestGrass = std::min(darkestGrass, colour.Brightness());
            brightestGrass = std::max(brightestGrass, colour.Brightness());
        }
        else if (colour.r > colour.g + 10 && colour.g > colour.b)
            ++stone;
    }
};

/// Texts of the database's error lines for a load; "failed" covers the
/// per-object lines of every stage.
inline const char* const LoadErrorMarks[] = {"failed", "Unexpected error", "not serialized", "not loaded correctly",
                                      "read as empty"};

/// What the middle band of the grab shows: the ground with the cube and
/// the pillar on it. The camera looks down on the ground from above its
/// near edge, so the top-left corner is the viewport's colour.
inline SSceneCounts Middle(const SGrab& grab)
{
    if (grab.pixels.empty())
        return SSceneCounts();
    const std::uint32_t background = grab.At(0, 0);
    SSceneCounts middle;
    for (int y = grab.height / 8; y < grab.height * 5 / 8; ++y)
        for (int x = grab.width / 4; x < grab.width * 3 / 4; ++x)
            middle.Add(grab.At(x, y), background);
    return middle;
}

/// The sample on a copy, run until its start-up scene shows in the window.
class CSampleSceneTest : public HostRunner::SampleWindowTest
{
protected:
    /// Runs the host until the window shows the scene (or ShowTimeLimit went),
    /// grabs it into `grab` and closes the window, which ends the run.
    HostRunner::HostRun RunUntilTheSceneShows(Window& window, SGrab& grab)
    {
        std::chrono::steady_clock::time_point firstSeen;
        return Run(0, [&] {
            if (window == 0)
            {
                if (!Logged("Core - Load request 0x42") || (window = FindWindow()) == 0)
                    return false;
                firstSeen = std::chrono::steady_clock::now();
                // Without a window manager, windows of other tests may cover it.
                XRaiseWindow(display, window);
                XFlush(display);
            }
            // The load and the first frames after it may take a while on a
            // loaded machine: grab until the scene shows, or give up.
            const auto shown = std::chrono::steady_clock::now() - firstSeen;
            if (shown < std::chrono::milliseconds(500))
                return false;
            XWindowAttributes attributes;
            XGetWindowAttributes(display, window, &attributes);
            grab = Grab(window, 0, 0, attributes.width, attributes.height);
            const SSceneCounts middle = Middle(grab);
            if (!grab.pixels.empty() && middle.background >= middle.pixels / 4 && shown < HostRunner::ShowTimeLimit)
                return false;
            Close(window);
            return true;
        });
    }

    /// The ground, the cube and the pillar fill the middle of the grab in
    /// their materials' colours, lit.
    static void ExpectTheSceneInItsColours(const SGrab& grab)
    {
        const SSceneCounts middle = Middle(grab);
        EXPECT_LT(middle.background, middle.pixels / 4) << "the scene does not fill the middle of the window";
        EXPECT_GT(middle.grass, middle.pixels / 2) << "the ground is missing or not in its material";
        EXPECT_GT(middle.stone, middle.pixels / 50) << "the cube and the pillar are missing or not in their material";
        // The point light falls off across the ground: an unlit or flat scene
        // shows one shade.
        EXPECT_GT(middle.brightestGrass - middle.darkestGrass, 30) << "the ground shows no shading";
    }

    /// No line of the run's log is a database error line.
    void ExpectNoLoadErrors()
    {
        for (const std::string& line : HostRunner::Lines(Log()))
            for (const char* mark : LoadErrorMarks)
                EXPECT_EQ(line.find(mark), std::string::npos) << "log line: " << line;
    }
};

/// The sample on a copy whose module list and settings each run of a test
/// sets anew, starting from the copy's own.
class CConfiguredSampleTest : public CSampleSceneTest
{
protected:
    void SetUp() override
    {
        CSampleSceneTest::SetUp();
        originalSettings = HostRunner::ReadFile(bin + "/Main.ini");
        originalModules = HostRunner::ReadFile(bin + "/modules.cfg");
    }

    /// The copy's modules with `modules` (one name per line) first and
    /// `lastModules` last, its Main.ini with `sections` added; the last
    /// run's log and record go. A module that uses the others' classes goes
    /// last: the core loads the libraries in the list's order.
    void Configure(const std::string& modules, const std::string& sections, const std::string& lastModules = "")
    {
        std::string list = originalModules;
        list.insert(list.find("[/modules]"), lastModules);
        list.insert(list.find("[modules]\n") + 10, modules);
        WriteBin("modules.cfg", list);
        WriteBin("Main.ini", originalSettings + "\n" + sections);
        std::filesystem::remove(bin + "/Recorder.txt");
        std::filesystem::remove(bin + "/Main.log");
    }

    std::string originalSettings, originalModules;
};

}

#endif
