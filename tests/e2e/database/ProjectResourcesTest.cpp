// The sample's graphics resources saved with the project and loaded back,
// on a copy: a first run marks the ground's and the stones' materials to be
// saved and saves the project through the recorder's request; its four
// resource files go to the project's Graphics folder. A second run loads
// them: the two materials are rebuilt from the file (the media's own are
// not marked to be saved, the rebuilt ones are, as they were saved), and
// the window shows the scene in their colours, with no database error.

#include "tests/e2e/database/SampleScene.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

/// Whether the recorder wrote `line`.
bool Saw(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

const char* const ResourceFiles[] = {"meshes.xml", "particles.xml", "textures.xml", "gmaterials.xml"};

class ProjectResourcesEndToEnd : public SampleScene::CConfiguredSampleTest
{
protected:
    /// The copy with the recorder first in its modules, and the recorder's
    /// section `recorder` in its Main.ini.
    void WithRecorder(const std::string& recorder) { Configure("TestRecorder\n", "[recorder]\n" + recorder); }
};

TEST_F(ProjectResourcesEndToEnd, ASavedProjectLoadsItsResourceFilesBackAndShowsTheSceneInTheRebuiltMaterials)
{
    const std::string materials = "Sample/Grass Sample/Stone";
    WithRecorder("ProjectSaveAfterUpdates = 10\nQuitAfterUpdates = 20\nSerializeMaterials = " + materials +
                 "\nReportMaterials = " + materials + "\n");
    const HostRun saving = Run();
    ASSERT_EQ("exit code 0", saving.Outcome()) << Diagnostics();
    const std::vector<std::string> saved = Observations();
    // At the first load the media's materials are not to be saved.
    EXPECT_TRUE(Saw(saved, "Material Sample/Grass serializable False")) << Diagnostics();
    EXPECT_TRUE(Saw(saved, "Post save 0x41 " + game)) << Diagnostics();
    for (const char* file : ResourceFiles)
        EXPECT_TRUE(std::filesystem::exists(game + "/Common/Graphics/" + file)) << file;
    const std::string materialFile = ReadFile(game + "/Common/Graphics/gmaterials.xml");
    EXPECT_NE(materialFile.find("<Material Name=\"Sample/Grass\""), std::string::npos) << materialFile;
    EXPECT_NE(materialFile.find("<Material Name=\"Sample/Stone\""), std::string::npos);
    ExpectNoLoadErrors();

    // The second start loads the four files; the recorder only reports.
    WithRecorder("ReportMaterials = " + materials + "\n");
    Window window = 0;
    SGrab grab;
    const HostRun loading = RunUntilTheSceneShows(window, grab);
    ASSERT_EQ("exit code 0", loading.Outcome()) << Diagnostics();
    ASSERT_FALSE(grab.pixels.empty()) << "the window could not be grabbed" << Diagnostics();
    const std::vector<std::string> loaded = Observations();
    EXPECT_TRUE(Saw(loaded, "Material Sample/Grass serializable True")) << Diagnostics();
    EXPECT_TRUE(Saw(loaded, "Material Sample/Stone serializable True")) << Diagnostics();
    ExpectTheSceneInItsColours(grab);
    ExpectNoLoadErrors();
    ExpectNormalEnd();
}

}
