// The sample project as run.sh runs it, on copies whose start-up scene is
// damaged one way each (a NaN in a node's scale, a node under itself, a FIFO
// in place of a stage file) or all ways at once: the host starts, logs one
// line naming each bad item and nothing else as failed, renders what is
// left, and ends with exit code 0 on SIGINT. A damage that stalls the load
// (a blocking read of the FIFO) never reaches the load's end.

#include "tests/e2e/SampleWindow.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

/// One way of damaging the start-up scene's files.
enum class EDamage
{
    NanScale,   ///< CubeNode's Scale X reads "nan"
    SelfParent, ///< PillarNode hangs under PillarNode
    NodesFifo,  ///< nodes.xml is a named pipe nobody writes to
    LightsFifo, ///< lights.xml is a named pipe nobody writes to
    CutMesh     ///< Cube.mesh, of the box, the cube and the pillar, ends half-way
};

/// What the middle of the window shows.
enum class EShown
{
    Scene,  ///< the ground in its material, with stone (cube or pillar) on it
    Ground, ///< the ground in its material
    Empty   ///< no object: only the cursor proves the frames
};

/// A copy of the sample damaged one or more ways, and what the run shows.
struct SMalformedCase
{
    const char* name;
    std::vector<EDamage> damages;
    EShown shown;
};

/// The case's name, for GoogleTest's and CTest's listings.
void PrintTo(const SMalformedCase& damaged, std::ostream* out) { *out << damaged.name; }

const SMalformedCase MalformedCases[] = {
    { "NanInANodesScale", { EDamage::NanScale }, EShown::Scene },
    { "NodeUnderItself", { EDamage::SelfParent }, EShown::Scene },
    { "FifoForTheNodesFile", { EDamage::NodesFifo }, EShown::Empty },
    // The first two damages live in nodes.xml, so the pipe takes the place
    // of another stage file; without the sun only the ambient light is left.
    { "CutCubeMesh", { EDamage::CutMesh }, EShown::Ground },
    { "AllAtOnce", { EDamage::NanScale, EDamage::SelfParent, EDamage::LightsFifo }, EShown::Ground },
};

/// Texts of the database's error lines for a load; "failed" covers the
/// per-object lines of every stage.
const char* const FailureMarks[] = { "failed", "Unexpected error", "not serialized", "not loaded correctly",
                                     "read as empty", "is not a regular file", "is damaged" };

/// What the middle of the window shows, against the viewport's background.
struct SMiddle
{
    int pixels = 0;
    int background = 0;
    int grass = 0; ///< green, light or dark: the ground's material
    int stone = 0; ///< orange-brown: the cube's and the pillar's
    int lit = 0;   ///< not black

    void Add(std::uint32_t pixel, std::uint32_t backgroundPixel)
    {
        ++pixels;
        lit += pixel != 0;
        if (pixel == backgroundPixel)
        {
            ++background;
            return;
        }
        const int r = int(pixel >> 16 & 0xff), g = int(pixel >> 8 & 0xff), b = int(pixel & 0xff);
        // Lit by the ambient light alone the ground is a dark green
        // (0x0b130b), its green still ahead of red and blue.
        if (g > r + 5 && g > b + 5)
            ++grass;
        else if (r > g + 10 && g > b)
            ++stone;
    }
};

class MalformedSceneEndToEnd : public SampleWindowTest, public ::testing::WithParamInterface<SMalformedCase>
{
protected:
    std::string Graphics() const { return game + "/Scenes/Start/Graphics/"; }

    void Damage(EDamage damage) const
    {
        switch (damage)
        {
        case EDamage::NanScale:
            return ReplaceInNode("CubeNode", "<Scale>\n            <X Custom=\"False\" Value=\"1.000000\" />",
                                 "<Scale>\n            <X Custom=\"False\" Value=\"nan\" />");
        case EDamage::SelfParent:
            ReplaceInNode("PillarNode", "Parent_node=\"SceneRoot\"", "Parent_node=\"PillarNode\"");
            return ReplaceInNode("PillarNode", "<Parent_node Custom=\"False\" Value=\"Ogre/SceneRoot\" />",
                                 "<Parent_node Custom=\"False\" Value=\"PillarNode\" />");
        case EDamage::NodesFifo:
            return MakeFifo("nodes.xml");
        case EDamage::LightsFifo:
            return MakeFifo("lights.xml");
        case EDamage::CutMesh:
            return std::filesystem::resize_file(game + "/Media/Meshes/Cube.mesh", 700);
        }
    }

    /// The lines the load logs for `damage`, each naming what it refused.
    std::vector<std::string> LinesFor(EDamage damage) const
    {
        switch (damage)
        {
        case EDamage::NanScale:
            return { "Database - Reading node instance ' CubeNode ' failed. The scene may not look correctly" };
        case EDamage::SelfParent:
            return { "Database - Reading node instance ' PillarNode ' failed. The scene may not look correctly" };
        case EDamage::NodesFifo:
            // Without nodes every object that hangs on one is refused too,
            // each with its own line.
            return { NotRegularLine("nodes.xml"),
                     "Database - Reading graphics mesh instance ' Box ' failed. The scene may not look correctly",
                     "Database - Reading graphics mesh instance ' Cube ' failed. The scene may not look correctly",
                     "Database - Reading graphics mesh instance ' Ground ' failed. The scene may not look correctly",
                     "Database - Reading graphics mesh instance ' Pillar ' failed. The scene may not look correctly",
                     "Database - Reading light instance ' Sun ' failed. The scene may not look correctly",
                     "Database - Reading camera instance ' MainCamera ' failed. The scene may not look correctly",
                     // The actor's node component names the cube's node.
                     "Database - Reading component property' CubeTurner ' failed. The scene may not look correctly" };
        case EDamage::LightsFifo:
            return { NotRegularLine("lights.xml") };
        case EDamage::CutMesh:
            // Each entity of the mesh asks for it again, and is refused again
            // (the first entity's request opens the file twice).
            return { CutMeshLine(), CutMeshLine(),
                     "Database - Reading graphics mesh instance ' Box ' failed. The scene may not look correctly",
                     CutMeshLine(),
                     "Database - Reading graphics mesh instance ' Cube ' failed. The scene may not look correctly",
                     CutMeshLine(),
                     "Database - Reading graphics mesh instance ' Pillar ' failed. The scene may not look correctly" };
        }
        return {};
    }

    std::vector<std::string> ExpectedLines() const
    {
        std::vector<std::string> expected;
        for (const EDamage damage : GetParam().damages)
            for (const std::string& line : LinesFor(damage))
                expected.push_back(line);
        return expected;
    }

    /// The log's lines that report a failed or refused item.
    std::vector<std::string> FailureLines() const
    {
        std::vector<std::string> failures;
        for (const std::string& line : Lines(Log()))
            for (const char* mark : FailureMarks)
                if (line.find(mark) != std::string::npos)
                {
                    failures.push_back(line);
                    break;
                }
        return failures;
    }

    /// The middle band of the window, where the sample shows its ground
    /// with the cube and the pillar on it; the top-left corner shows the
    /// viewport's colour.
    SMiddle Middle(Window window) const
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        const SGrab grab = Grab(window, 0, 0, attributes.width, attributes.height);
        SMiddle middle;
        if (grab.pixels.empty())
            return middle;
        const std::uint32_t background = grab.At(0, 0);
        for (int y = grab.height / 8; y < grab.height * 5 / 8; ++y)
            for (int x = grab.width / 4; x < grab.width * 3 / 4; ++x)
                middle.Add(grab.At(x, y), background);
        return middle;
    }

    /// Whether the middle shows what the case leaves of the scene.
    static bool ShowsTheRest(const SMiddle& middle, EShown shown)
    {
        switch (shown)
        {
        case EShown::Scene:
            return middle.grass > middle.pixels / 2 && middle.stone > middle.pixels / 100;
        case EShown::Ground:
            return middle.grass > middle.pixels / 2;
        case EShown::Empty:
            // CEGUI's cursor, which follows the pointer put in the middle,
            // draws in every frame.
            return middle.lit > 20;
        }
        return false;
    }

    /// Tells Run to send the signal: it watches the recorder's file for the
    /// line, so the test appends it there (the recorder may be writing too)
    /// once it has seen the frame.
    void SignalNow() const { std::ofstream(bin + "/Recorder.txt", std::ios::app) << "Seen\n"; }

private:
    /// Replaces the first `from` inside the element of the node `node`.
    void ReplaceInNode(const std::string& node, const std::string& from, const std::string& to) const
    {
        const std::string path = Graphics() + "nodes.xml";
        std::string nodes = ReadFile(path);
        const std::string::size_type start = nodes.find("<Node Name=\"" + node + "\"");
        ASSERT_NE(start, std::string::npos) << node;
        const std::string::size_type at = nodes.find(from, start);
        ASSERT_LT(at, nodes.find("</Node>", start)) << node << ": " << from;
        nodes.replace(at, from.size(), to);
        WriteFile(path, nodes);
    }

    void MakeFifo(const std::string& file) const
    {
        const std::string path = Graphics() + file;
        std::filesystem::remove(path);
        ASSERT_EQ(0, ::mkfifo(path.c_str(), 0644)) << path;
    }

    static std::string CutMeshLine()
    {
        return "Graphics - The mesh file Cube.mesh is damaged: chunk 0x3000 at byte 26 runs past the end of the file "
               "(resource group Default); the mesh is not loaded";
    }

    std::string NotRegularLine(const std::string& file) const
    {
        return "Database - ' " + Graphics() + file + " ' is not a regular file. It is read as empty";
    }
};

TEST_P(MalformedSceneEndToEnd, LogsEachBadItemOnceRendersTheRestAndEndsOnSigint)
{
    for (const EDamage damage : GetParam().damages)
        Damage(damage);
    // The recorder beside the sample's modules shows the load and the quit.
    std::string modules = ReadFile(bin + "/modules.cfg");
    modules.insert(modules.find("[/modules]"), "TestRecorder\n");
    WriteBin("modules.cfg", modules);
    WriteBin("Main.ini", ReadFile(bin + "/Main.ini") + "\n[recorder]\n");

    const std::string scene = game + "/Scenes/Start.scs";
    std::chrono::steady_clock::time_point loadedAt;
    bool loaded = false;
    Window window = 0;
    SMiddle middle;
    bool shown = false;
    const HostRun run = Run(SIGINT, [&] {
        if (window == 0)
        {
            if ((window = FindWindow()) == 0)
                return false;
            // Without a window manager, windows of other tests may cover it.
            XRaiseWindow(display, window);
            XFlush(display);
        }
        if (!loaded)
        {
            if (Recorded().find("Post load 0x42 " + scene + "\n") == std::string::npos)
                return false;
            loaded = true;
            loadedAt = std::chrono::steady_clock::now();
            if (GetParam().shown == EShown::Empty)
            {
                // Nothing but the cursor shows: it goes where it is seen.
                XWindowAttributes attributes;
                XGetWindowAttributes(display, window, &attributes);
                XWarpPointer(display, 0, window, 0, 0, 0, 0, attributes.width / 2, attributes.height * 3 / 8);
                XFlush(display);
            }
        }
        shown = ShowsTheRest(middle = Middle(window), GetParam().shown);
        // The first frames after the load may take a while on a loaded
        // machine: grab until the rest shows, or give up.
        if (!shown && std::chrono::steady_clock::now() - loadedAt < ShowTimeLimit)
            return false;
        SignalNow();
        return true;
    }, "Seen");
    ASSERT_TRUE(loaded) << "the load never ended: a damaged file stalled it" << Diagnostics();
    ASSERT_TRUE(run.signalSent) << run.Outcome() << Diagnostics();
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ASSERT_NE(window, Window(0)) << "the window never opened" << Diagnostics();

    EXPECT_EQ(ExpectedLines(), FailureLines()) << Diagnostics();
    EXPECT_TRUE(shown) << "grass " << middle.grass << " stone " << middle.stone << " lit " << middle.lit << " of "
                       << middle.pixels << Diagnostics();
    EXPECT_TRUE(Logged("Core - Quit requested by signal\n")) << Diagnostics();
    const std::vector<std::string> seen = Observations();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "RaiseEvent 0x20000000"), seen.end()) << Diagnostics();
    ExpectNormalEnd();
}

INSTANTIATE_TEST_SUITE_P(Damages, MalformedSceneEndToEnd, ::testing::ValuesIn(MalformedCases),
                         [](const ::testing::TestParamInfo<SMalformedCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

}
