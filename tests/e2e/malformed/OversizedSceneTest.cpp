// The sample project as run.sh runs it, on copies with one value past what
// the engine can work through: a physics step so fine the stepper never
// catches up, a terrain of 4,096 a side, a billboard set of 100,000, one in
// view holding the most billboards after some whose positions are no
// numbers, 20,000 boxes in one space, a GUI file of 20,000 buttons. Each is
// refused with its one line naming the value and the bound, the frames go
// on after the load, and SIGINT ends the engine with exit code 0.

#include "tests/e2e/SampleWindow.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

/// One damaged copy: the files written into it and the line the load logs.
struct SOversizedCase
{
    const char* name;
    std::function<void(const std::string& game)> damage;
    std::string line;
    std::vector<std::string> recorded = {}; ///< what the recorder saw besides
};

/// The case's name, for GoogleTest's and CTest's listings.
void PrintTo(const SOversizedCase& damaged, std::ostream* out) { *out << damaged.name; }

/// `count` copies of what `make` gives for 0, 1, ...
std::string Many(int count, const std::function<std::string(int)>& make)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += make(i);
    return text;
}

std::string StartFile(const std::string& game, const std::string& file) { return game + "/Scenes/Start/" + file; }

/// Replaces every `from` of the start-up scene's file.
void Replace(const std::string& game, const std::string& file, const std::string& from, const std::string& to)
{
    const std::string path = StartFile(game, file);
    std::string text = TestSupport::ReadFile(path);
    std::string::size_type at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    for (; at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    TestSupport::WriteFile(path, text);
}

/// A static box on a grid below the floor, apart from every other.
std::string Crate(int i)
{
    const auto row = [](const char* axis, int value) {
        return std::string("<") + axis + " Custom=\"False\" Value=\"" + std::to_string(value) + "\" />";
    };
    return "<Geometry Name=\"Crate" + std::to_string(i) +
           "\" Collision_group_parent=\"RootSpace\" Dynamic_shape_parent=\"\" Type=\"Box\" Mesh_template=\"\" "
           "Instanced=\"False\"><Position>" +
           row("X", (i % 150) * 3) + row("Y", -50) + row("Z", (i / 150) * 3) + "</Position></Geometry>";
}

const SOversizedCase OversizedCases[] = {
    {"StepTooFine",
     [](const std::string& game) {
         Replace(game, "Physics/pworlds.xml", "Step=\"0.010000\"", "Step=\"1e-30\"");
         Replace(game, "Physics/pworlds.xml", "<Step Custom=\"False\" Value=\"0.010000\" />",
                 "<Step Custom=\"False\" Value=\"1e-30\" />");
     },
     "Database - pworlds.xml: world ' StartWorld ' Step '1e-30' is below the smallest step 0.0001"},
    {"TerrainOf4096ASide",
     [](const std::string& game) {
         TestSupport::WriteFile(StartFile(game, "Graphics/Terrains/terrains.xml"),
                                "<Terrains><Terrain Name=\"Huge\" Size_X=\"4096.000000\" Size_Y=\"4096.000000\">"
                                "<SplatTextures /><SplatMaps /><Heightmap Name=\"HugeHeightmap.tga\" />"
                                "<Colourmap Name=\"HugeColourmap.tga\" /><Lightmap Name=\"HugeLightmap.tga\" />"
                                "</Terrain></Terrains><Brushes />");
     },
     "Database - terrains.xml: terrain ' Huge ' Size_X '4096.000000' is above the largest size 2048: the terrain is refused"},
    {"HundredThousandBillboards",
     [](const std::string& game) {
         TestSupport::WriteFile(StartFile(game, "Graphics/billboardsets.xml"),
                                "<BillboardSets><BillboardSet Name=\"Stars\" Parent_node=\"\" Material=\"\" "
                                "Template=\"False\" Instanced=\"False\"><Billboards>" +
                                    Many(100000, [](int) { return std::string("<Billboard Name=\"\" />"); }) +
                                    "</Billboards></BillboardSet></BillboardSets>");
     },
     "Database - billboardsets.xml: billboard set ' Stars ' Billboards '100000' is above the most 10000 billboards of a set: "
     "the 90000 past them are refused"},
    // Drawn where the camera looks, on the scene root: the most billboards a
    // set holds, small and spread over the floor, after ten whose positions
    // the value guard refuses.
    {"CrowdedSetInView",
     [](const std::string& game) {
         static const char* const refused[] = {"nan", "inf", "-inf", "1e39", "-nan"};
         TestSupport::WriteFile(
             StartFile(game, "Graphics/billboardsets.xml"),
             "<BillboardSets><BillboardSet Name=\"Sparks\" Parent_node=\"SceneRoot\" Material=\"\" "
             "Template=\"False\" Instanced=\"False\"><Material Value=\"BaseWhiteNoLighting\" />"
             "<Default_width Value=\"0.05\" /><Default_height Value=\"0.05\" /><Billboards>" +
                 Many(10,
                      [](int i) {
                          return "<Billboard Name=\"Lost" + std::to_string(i) + "\"><Position><X Value=\"" +
                                 refused[i % 5] + "\" /></Position></Billboard>";
                      }) +
                 Many(10000,
                      [](int i) {
                          return "<Billboard Name=\"\"><Position><X Value=\"" + std::to_string(i % 100 - 50) +
                                 "\" /><Y Value=\"1\" /><Z Value=\"" + std::to_string(-(i / 100)) +
                                 "\" /></Position></Billboard>";
                      }) +
                 "</Billboards></BillboardSet></BillboardSets>");
     },
     "Database - billboardsets.xml: billboard set ' Sparks ' Billboards '10010' is above the most 10000 billboards of a set: "
     "the 10 past them are refused"},
    // The sample's box and floor lie in the same space, before the crates.
    {"TwentyThousandBoxesInASpace",
     [](const std::string& game) {
         Replace(game, "Physics/pworlds.xml", "        </Geometries>", Many(20000, Crate) + "</Geometries>");
     },
     "Database - pworlds.xml: space ' RootSpace ' Geometries '20002' is above the most 4096 geometries: the 15906 past them are "
     "refused"},
    {"GuiOfTwentyThousandButtons",
     [](const std::string& game) {
         std::filesystem::create_directories(game + "/Common/GUI");
         TestSupport::WriteFile(game + "/Common/GUI/gui.xml",
                                "<Sheets><Sheet Name=\"Crowd\" Type=\"DefaultWindow\" Parent=\"\" "
                                "Instanced=\"False\"><Windows>" +
                                    Many(20000,
                                         [](int i) {
                                             return "<Window Name=\"Button" + std::to_string(i) +
                                                    "\" Type=\"TaharezLook/Button\" Parent=\"Crowd\"><Windows />"
                                                    "</Window>";
                                         }) +
                                    "</Windows></Sheet></Sheets>");
     },
     "Database - gui.xml: 20001 windows are above the most 2000 read from one file: the 18001 past them are refused",
     // The sheet is the first of the 2,000.
     {"Window Button1998 present after 120", "Window Button1999 missing after 120"}},
};

class OversizedSceneEndToEnd : public SampleWindowTest, public ::testing::WithParamInterface<SOversizedCase>
{
protected:
    /// Tells Run to send the signal: it watches the recorder's file for the
    /// line, so the test appends it there (the recorder may be writing too).
    void SignalNow() const { std::ofstream(bin + "/Recorder.txt", std::ios::app) << "Seen\n"; }
};

TEST_P(OversizedSceneEndToEnd, RefusesTheValueWithOneLineAndEndsOnSigint)
{
    GetParam().damage(game);
    if (HasFatalFailure())
        return;
    // The recorder beside the sample's modules shows the load and, some
    // updates on, that the frames went on after it.
    std::string modules = ReadFile(bin + "/modules.cfg");
    modules.insert(modules.find("[/modules]"), "TestRecorder\n");
    WriteBin("modules.cfg", modules);
    WriteBin("Main.ini", ReadFile(bin + "/Main.ini") +
                             "\n[recorder]\nReportWindows = Crowd Button1998 Button1999\n"
                             "ReportWindowsAfterUpdates = 30 120\n");

    const std::string loaded = "Post load 0x42 " + game + "/Scenes/Start.scs\n";
    const std::string framesOn = "Window Crowd ";
    bool refused = false;
    bool framed = false;
    const HostRun run = Run(SIGINT, [&] {
        const std::string recorded = Recorded();
        const std::string::size_type load = recorded.find(loaded);
        if (load == std::string::npos)
            return false;
        refused = Logged(GetParam().line + "\n");
        // The last report comes updates after the load: the frames go on.
        framed = recorded.find(framesOn + "missing after 120") != std::string::npos ||
                 recorded.find(framesOn + "present after 120") != std::string::npos;
        if (!framed)
            return false;
        SignalNow();
        return true;
    }, "Seen");
    ASSERT_TRUE(framed) << "the frames never went on past the load" << Diagnostics();
    ASSERT_TRUE(run.signalSent) << run.Outcome() << Diagnostics();
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    EXPECT_TRUE(refused) << GetParam().line << Diagnostics();
    const std::vector<std::string> lines = Lines(Log());
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), GetParam().line)) << Diagnostics();
    for (const std::string& observation : GetParam().recorded)
        EXPECT_NE(std::string::npos, Recorded().find(observation + "\n")) << observation << Diagnostics();
    EXPECT_TRUE(Logged("Core - Quit requested by signal\n")) << Diagnostics();
    ExpectNormalEnd();
}

INSTANTIATE_TEST_SUITE_P(Values, OversizedSceneEndToEnd, ::testing::ValuesIn(OversizedCases),
                         [](const ::testing::TestParamInfo<SOversizedCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

}
