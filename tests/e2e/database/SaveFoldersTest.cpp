// The folders a save makes, on a copy of the sample run by the real host:
// the project is loaded with its start-up scene, then saved in place with
// the scene saved into a fresh scene folder. The saves make a folder only
// for a file they write into it (or below it), so no empty folder is left
// anywhere in the project, every folder they made holds a file, and an
// empty folder that was there before them is still there after them.

#include "tests/e2e/database/SampleScene.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

namespace fs = std::filesystem;

/// Every folder below `top`, by path relative to it.
std::set<std::string> FoldersBelow(const std::string& top)
{
    std::set<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(top))
        if (entry.is_directory())
            folders.insert(fs::relative(entry.path(), top).string());
    return folders;
}

/// Whether a regular file lies in `folder` or below it.
bool HoldsAFile(const std::string& folder)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            return true;
    return false;
}

class SaveFoldersEndToEnd : public SampleScene::CConfiguredSampleTest
{
};

TEST_F(SaveFoldersEndToEnd, ASaveLeavesNoEmptyFolderAndKeepsTheEmptyFoldersThatWereThere)
{
    // The user's own empty folders: one where the project keeps its prefabs,
    // one of their own in the scenes folder.
    const std::set<std::string> usersEmpty = {"Common/Prefabs", "Scenes/Drafts"};
    for (const std::string& kept : usersEmpty)
        fs::create_directories(game + "/" + kept);
    const std::set<std::string> before = FoldersBelow(game);

    Configure("TestRecorder\n", "[recorder]\nScene = /Scenes/Start.scs\nProjectSaveAfterUpdates = 5\n"
                                "SceneSavesAs = 5=/Scenes/Fresh.scs\nQuitAfterUpdates = 10\n");
    const HostRun run = Run();
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ExpectNoLoadErrors();
    const std::vector<std::string> lines = Observations();
    for (const char* save : {"Post save 0x41", "Post save 0x42"})
        ASSERT_EQ(1, std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
                      return StartsWith(line, save);
                  })) << save << Diagnostics();
    // The scene went into its fresh folder.
    EXPECT_TRUE(fs::is_regular_file(game + "/Scenes/Fresh/Graphics/nodes.xml")) << Diagnostics();

    std::set<std::string> empty;
    for (const std::string& below : FoldersBelow(game))
    {
        const std::string path = game + "/" + below;
        if (fs::is_empty(path))
        {
            empty.insert(below);
        }
        else if (before.count(below) == 0)
        {
            EXPECT_TRUE(HoldsAFile(path)) << below << " was made by the save and holds no file";
        }
    }
    EXPECT_EQ(usersEmpty, empty);
}

}
