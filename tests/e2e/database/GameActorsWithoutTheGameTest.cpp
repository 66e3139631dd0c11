// The sample's game scenes run by the real host without the game module:
// their game actors are of types only the game's factories make. The load
// keeps those records, warns once per type, and a save of the scene in
// place gives the checked-in actors and components files byte for byte:
// the kept actors and the live components they own, with their owners.

#include "tests/e2e/database/SampleScene.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

/// One game scene of the sample and the game's actor types its actors file holds.
struct SGameScene
{
    const char* name;
    /// The Warning's count text of each type.
    std::map<std::string, std::string> types;
};

/// A failing case names its scene.
void PrintTo(const SGameScene& scene, std::ostream* out) { *out << scene.name; }

class GameActorsWithoutTheGameEndToEnd : public SampleScene::CConfiguredSampleTest,
                                         public ::testing::WithParamInterface<SGameScene>
{
};

TEST_P(GameActorsWithoutTheGameEndToEnd, TheSavedSceneKeepsTheGameActorsAndTheirComponentsByteForByte)
{
    const SGameScene& scene = GetParam();
    const std::string path = std::string("/Scenes/") + scene.name + ".scs";
    std::string settings = originalSettings;
    const std::string startup = "StartupScene = /Scenes/Start.scs";
    ASSERT_NE(std::string::npos, settings.find(startup));
    originalSettings = settings.replace(settings.find(startup), startup.size(), "StartupScene = " + path);
    Configure("TestRecorder\n",
              "[recorder]\nSceneSavesAs = 5=" + path + "\nQuitAfterUpdates = 10\n");
    const HostRun run = Run();
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    const std::vector<std::string> lines = Observations();
    ASSERT_EQ(1, std::count(lines.begin(), lines.end(), "Post save 0x42 " + game + path)) << Diagnostics();

    const std::vector<std::string> log = Lines(Log());
    const std::string actorsFile = game + "/Scenes/" + scene.name + "/AIScripting/actors.xml";
    for (const auto& type : scene.types)
    {
        const std::string warning = "Database - No registered factory makes the actor type ' " + type.first +
                                    " ': " + type.second + " of it in ' " + actorsFile + " '";
        EXPECT_EQ(1, std::count_if(log.begin(), log.end(),
                                   [&](const std::string& line) { return StartsWith(line, warning); }))
            << warning << Diagnostics();
    }
    EXPECT_EQ(0, std::count_if(log.begin(), log.end(), [](const std::string& line) {
                  return line.find("Reading ai") != std::string::npos;
              })) << Diagnostics();

    for (const char* file : {"actors.xml", "components.xml"})
    {
        const std::string relative = std::string("/Scenes/") + scene.name + "/AIScripting/" + file;
        EXPECT_EQ(ReadFile(TestSupport::SampleFolder() + relative), ReadFile(game + relative)) << relative;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameActorsWithoutTheGameEndToEnd,
                         ::testing::Values(SGameScene{"intro2", {{"IntroScene", "1 record"}}},
                                           SGameScene{"dovo_1", {{"BaseUnit", "1 record"},
                                                                 {"MainCharacterUnit", "1 record"},
                                                                 {"TeammateSpawner", "1 record"},
                                                                 {"NPCSpawner", "2 records"},
                                                                 {"RoundTrigger", "5 records"},
                                                                 {"Building", "1 record"},
                                                                 {"PickupItem", "1 record"},
                                                                 {"ItemSpawner", "1 record"},
                                                                 {"ItemContainer", "1 record"},
                                                                 {"Location", "1 record"},
                                                                 {"Player", "1 record"},
                                                                 {"Scene", "1 record"}}}),
                         [](const ::testing::TestParamInfo<SGameScene>& scene) { return scene.param.name; });

}
