// The sample project in the real program, on copies with a FIFO nobody writes
// to in place of one file Ogre opens from the project's folders: a mesh of
// the start-up scene, the sample's material script, a terrain's height map.
// Ogre's own archive would wait on the FIFO for good, holding the graphics
// thread or the scene load; the engine logs the one line naming the file,
// loads the rest, and ends with exit code 0 on SIGINT.

#include "tests/e2e/HostRunner.h"

#include "tests/support/XDisplay.h"

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

/// One file of the copy replaced by a FIFO.
struct SMediaFifoCase
{
    const char* name;
    const char* file;     ///< below the project folder
    const char* location; ///< the resource location that holds it, as the line names it ("" : the file's folder)
    bool byStage;         ///< the scene's stage checks the file before Ogre is asked for it
};

void PrintTo(const SMediaFifoCase& row, std::ostream* out) { *out << row.name; }

/// The terrain the start-up scene gets for the height-map case: no splat
/// layers, and its three maps in the terrain folder.
const char* const kTerrainDocument = "<Terrains>\n"
                                     "  <Terrain Name=\"Valley\" Size_X=\"32.000000\" Size_Y=\"32.000000\">\n"
                                     "    <SplatTextures />\n"
                                     "    <SplatMaps />\n"
                                     "    <Heightmap Name=\"ValleyHeightmap.tga\" />\n"
                                     "    <Colourmap Name=\"ValleyColourmap.tga\" />\n"
                                     "    <Lightmap Name=\"ValleyLightmap.tga\" />\n"
                                     "  </Terrain>\n"
                                     "</Terrains>\n"
                                     "<Brushes />\n";
const char* const kTerrainFolder = "Scenes/Start/Graphics/Terrains";

const SMediaFifoCase kMediaFifoCases[] = {
    {"FifoForTheGroundMesh", "Media/Meshes/Ground.mesh", "../Media/Meshes", false},
    {"FifoForTheMaterialScript", "Media/Materials/Sample.material", "../Media/Materials", false},
    {"FifoForATerrainHeightMap", "Scenes/Start/Graphics/Terrains/ValleyHeightmap.tga", "", true},
};

class MalformedMediaEndToEnd : public HostTest, public ::testing::WithParamInterface<SMediaFifoCase>
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        HostTest::SetUp();
        CopyProject(TestSupport::SampleFolder());
    }

    /// The line the refusal logs: the file as the location joins it, or as
    /// the stage that checked it names it.
    std::string RefusalLine() const
    {
        const SMediaFifoCase& row = GetParam();
        const std::string file = row.file;
        if (row.byStage)
            return "Database - The terrain map ' " + game + "/" + file + " ' is not read: not a regular file";
        const std::string location =
            *row.location != '\0' ? std::string(row.location) : game + "/" + file.substr(0, file.rfind('/'));
        return "Graphics - The file " + location + file.substr(file.rfind('/')) +
               " is not opened: not a regular file";
    }

    /// Tells Run to send the signal: it watches the recorder's file for the
    /// line, so the test appends it there once the engine got far enough.
    void SignalNow() const { std::ofstream(bin + "/Recorder.txt", std::ios::app) << "Seen\n"; }
};

TEST_P(MalformedMediaEndToEnd, TheFifoIsRefusedWithItsLineAndSigintEndsTheEngine)
{
    const SMediaFifoCase& row = GetParam();
    if (std::string(row.file).rfind(kTerrainFolder, 0) == 0)
        WriteFile(game + "/" + kTerrainFolder + "/terrains.xml", kTerrainDocument);
    const std::string fifo = game + "/" + row.file;
    std::filesystem::remove(fifo);
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0644)) << fifo;
    // The recorder beside the sample's modules shows the load and the quit.
    std::string modules = ReadFile(bin + "/modules.cfg");
    modules.insert(modules.find("[/modules]"), "TestRecorder\n");
    WriteBin("modules.cfg", modules);
    WriteBin("Main.ini", ReadFile(bin + "/Main.ini") + "\n[recorder]\n");

    const std::string scene = game + "/Scenes/Start.scs";
    const std::string line = RefusalLine();
    bool loaded = false;
    const HostRun run = Run(SIGINT, [&] {
        if (Recorded().find("Post load 0x42 " + scene + "\n") == std::string::npos ||
            Log().find(line + "\n") == std::string::npos)
            return false;
        loaded = true;
        SignalNow();
        return true;
    }, "Seen");
    ASSERT_TRUE(loaded) << "the load never ended or the line never came: the FIFO stalled it" << Diagnostics();
    ASSERT_TRUE(run.signalSent) << run.Outcome() << Diagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << Diagnostics();

    // Every refusal names this one file (a mesh is asked for again by each
    // request for it).
    for (const std::string& logged : Lines(Log()))
    {
        if (logged.find("is not opened") != std::string::npos || logged.find("is not read") != std::string::npos)
        {
            EXPECT_EQ(line, logged) << Diagnostics();
        }
    }
    EXPECT_NE(std::string::npos, Log().find("Core - Quit requested by signal\n")) << Diagnostics();
    ExpectNormalEnd();
}

INSTANTIATE_TEST_SUITE_P(Fifos, MalformedMediaEndToEnd, ::testing::ValuesIn(kMediaFifoCases),
                         [](const ::testing::TestParamInfo<SMediaFifoCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

}
