// The sample's start-up scene saved and loaded back on the next start, on a
// copy: a first run lets the showcase module build its words into the scene
// and the recorder save the project (templates the words make in code
// travel with it) and then the scene. A second run starts on the saved
// scene without the showcase, so everything it shows comes from the files,
// and saves the scene again: both saves write the same scene folder, no
// database error is logged, and the window shows the loaded objects moving.

#include "tests/e2e/database/SampleScene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace HostRunner;

/// The files of a folder and their texts, by name.
std::map<std::string, std::string> FolderTexts(const std::string& folder)
{
    std::map<std::string, std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            texts[std::filesystem::relative(entry.path(), folder).string()] = ReadFile(entry.path().string());
    return texts;
}

/// A text's decimal numbers, and the text with each of them replaced by "#".
struct SNumbersAndWords
{
    explicit SNumbersAndWords(const std::string& text)
    {
        static const std::regex number("-?[0-9]+\\.[0-9]+");
        std::sregex_token_iterator part(text.begin(), text.end(), number, {-1, 0}), end;
        for (bool isNumber = false; part != end; ++part, isNumber = !isNumber)
        {
            if (isNumber)
                numbers.push_back(std::stod(*part));
            words += isNumber ? std::string("#") : part->str();
        }
    }

    std::string words;
    std::vector<double> numbers;
};

/// Whether two saves of a file say the same: other files than XML ones
/// byte for byte. In an XML file, a derived value (a node's
/// "World_orientation") is computed from the orientation as read back from
/// its six decimals, so it may differ from the first save's in the last of
/// them; everything else must match.
bool SameSave(const std::string& file, const std::string& first, const std::string& second)
{
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".xml") != 0)
        return first == second;
    const SNumbersAndWords a(first), b(second);
    if (a.words != b.words || a.numbers.size() != b.numbers.size())
        return false;
    for (std::size_t i = 0; i < a.numbers.size(); ++i)
        if (std::fabs(a.numbers[i] - b.numbers[i]) > 1e-3)
            return false;
    return true;
}

/// One round trip: the showcase's words, the scene files that must hold an
/// object they built (its name starts with "Show"), and more lines of the
/// recorder's and the showcase's sections.
struct SRoundTrip
{
    const char* words;
    std::vector<const char*> files;
    const char* recorder = "";
    const char* showcase = "";
};

void PrintTo(const SRoundTrip& trip, std::ostream* out) { *out << trip.words; }

const SRoundTrip RoundTrips[] = {
    // The showcase builds its objects after the first frame, the water
    // surface last: the recorder counts its updates from then on.
    {"particles billboards",
     {"Graphics/particles.xml", "Graphics/billboardsets.xml", "Graphics/billboardchains.xml",
      "Graphics/ribbontrails.xml"},
     "WaitForNodes = ShowWaterNode\n"},
    // Every graphics word whose objects a scene keeps (vegetation has no
    // stage; physics and the GUI have their own round trips).
    // The retinted material is made in code: the project keeps it once it
    // is marked serializable. The file keeps a terrain's size only, so the
    // hills are built as a scene file brings them back.
    {"materials particles billboards terrain",
     {"Graphics/particles.xml", "Graphics/billboardsets.xml", "Graphics/ribbontrails.xml",
      "Graphics/Terrains/terrains.xml"},
     "SerializeMaterials = Showcase/Tinted\nWaitForNodes = ShowcaseTerrainNode\n",
     "SceneTerrain = 1\n"},
};

/// The first line where two texts differ, both ways, for a failure message.
std::string FirstDifference(const std::string& first, const std::string& second)
{
    const std::vector<std::string> a = Lines(first), b = Lines(second);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    {
        const std::string one = i < a.size() ? a[i] : "(end)", other = i < b.size() ? b[i] : "(end)";
        if (one != other && !SameSave(".xml", one, other))
            return "line " + std::to_string(i + 1) + ":\n" + one + "\n" + other + "\n";
    }
    return "(no line differs)\n";
}

class SceneRoundTripEndToEnd : public SampleScene::CConfiguredSampleTest,
                               public ::testing::WithParamInterface<SRoundTrip>
{
protected:
    /// Whether the recorder's scene save has run.
    bool SceneSaved() const { return Recorded().find("Post save 0x42") != std::string::npos; }

    /// The recorder's settings: the start-up scene saved after 60 updates.
    static std::string Recorder(const std::string& more)
    {
        return "[recorder]\nScene = /Scenes/Start.scs\nSceneSaveAfterUpdates = 60\n" + more;
    }
};

TEST_P(SceneRoundTripEndToEnd, ObjectsSavedWithTheSceneComeBackOnTheNextStartAndSaveTheSameFiles)
{
    const std::string scene = game + "/Scenes/Start";
    Configure("TestRecorder\n",
              Recorder("ProjectSaveAfterUpdates = 50\nQuitAfterUpdates = 70\n" + std::string(GetParam().recorder) +
                       "\n[showcase]\nShow=" + GetParam().words + "\n" + GetParam().showcase),
              "TestShowcase\n");
    const HostRun showing = Run();
    ASSERT_EQ("exit code 0", showing.Outcome()) << Diagnostics();
    ASSERT_TRUE(SceneSaved()) << Diagnostics();
    ExpectNoLoadErrors();
    const std::map<std::string, std::string> first = FolderTexts(scene);
    for (const char* file : GetParam().files)
    {
        ASSERT_EQ(1u, first.count(file)) << file;
        EXPECT_NE(std::string::npos, first.at(file).find("Name=\"Show")) << file << ":\n" << first.at(file);
    }
    EXPECT_EQ(std::string::npos, first.at("Graphics/nodes.xml").find("Ogre/ShadowTexture"))
        << "Ogre's own nodes were saved";
    // The showcase's water mesh and render textures are made in code and
    // have no files: a project listing them reports each on its next load.
    for (const char* file : {"meshes.xml", "textures.xml"})
        std::filesystem::remove(game + "/Common/Graphics/" + file);

    // The second start loads the saved scene: the effects come from its files.
    // The recorder loads it once more in the update it saves in, so the save
    // runs before the world steps: the start-up scene's turning cube and
    // falling box are where the first save left them.
    Configure("TestRecorder\n",
              "[recorder]\nScene = /Scenes/Start.scs\nSceneLoadAfterUpdates = 60\nSceneSavesAs = 60=/Scenes/Start.scs\n");
    Window window = 0;
    SGrab before, after;
    const HostRun loading = Run(0, [&] {
        if (window == 0 && (window = FindWindow()) == 0)
            return false;
        if (!SceneSaved())
            return false;
        XRaiseWindow(display, window);
        XFlush(display);
        // The fountain's first drops take a while to rise into the view;
        // then two grabs a second apart.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        before = GrabAll(window);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        after = GrabAll(window);
        Close(window);
        return true;
    });
    ASSERT_EQ("exit code 0", loading.Outcome()) << Diagnostics();
    ExpectNoLoadErrors();
    const std::map<std::string, std::string> second = FolderTexts(scene);
    ASSERT_EQ(first.size(), second.size()) << "the second save wrote another set of files";
    for (const auto& [file, text] : first)
        EXPECT_TRUE(second.count(file) == 1 && SameSave(file, text, second.at(file)))
            << file << " differs after the load:\n" << FirstDifference(text, second.count(file) ? second.at(file) : "");
    ASSERT_FALSE(after.pixels.empty()) << "the window could not be grabbed";
    EXPECT_GT(before.Differences(after), 100) << "the loaded effects do not move";
    ExpectNormalEnd();
}

INSTANTIATE_TEST_SUITE_P(Words, SceneRoundTripEndToEnd, ::testing::ValuesIn(RoundTrips),
                         [](const ::testing::TestParamInfo<SRoundTrip>& trip) {
                             std::string name = trip.param.words;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}
