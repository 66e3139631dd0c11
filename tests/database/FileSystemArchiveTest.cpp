// How the file-system format reads names from a request and lays out folders.

#include "database/reading/DatabaseConverters.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

typedef Vaultane::CFileSystemDatabaseSerializerInterface Format;

// The field name is compared with the project name in one test, and with both the scene name and
// the scene folder name in the other.
struct NamesCase
{
    const char* archive;
    const char* rootFolder;
    const char* name;
};

TEST(FileSystemArchiveTest, ProjectArchiveGivesRootAndProjectName)
{
    // The path is cut at its last separator, whichever kind that is: "C:\Game/Proj" gives
    // "C:\Game" and "Proj". Fields after the first semicolon play no part here.
    const std::vector<NamesCase> cases = {
        {"C:\\Game\\Proj", "C:\\Game", "Proj"},
        {"/home/game/Proj", "/home/game", "Proj"},
        {"C:\\Game/Proj;ignored;fields", "C:\\Game", "Proj"},
    };
    for (const NamesCase& c : cases)
    {
        SCOPED_TRACE(c.archive);
        const Vaultane::SRunNames names = Format::ParseProjectArchive(c.archive);
        EXPECT_EQ(c.rootFolder, names.rootFolder);
        EXPECT_EQ(c.name, names.projectName);
    }
}

TEST(FileSystemArchiveTest, SceneArchiveStripsOnlyTheFinalExtension)
{
    // Only the last dot counts, so "a.v1.scs" gives "a.v1". A semicolon before the extension
    // belongs to the name, while the field after it is dropped: "a;b.scs;dropped" gives "a;b".
    const std::vector<NamesCase> cases = {
        {"C:\\Game\\Proj\\Scenes\\Level1.scs", "C:\\Game\\Proj\\Scenes", "Level1"},
        {"/game/Proj/Scenes/Level1.scs", "/game/Proj/Scenes", "Level1"},
        {"/game/Scenes/a.v1.scs", "/game/Scenes", "a.v1"},
        {"/game/Scenes/a;b.scs;dropped", "/game/Scenes", "a;b"},
    };
    for (const NamesCase& c : cases)
    {
        SCOPED_TRACE(c.archive);
        const Vaultane::SRunNames names = Format::ParseSceneArchive(c.archive);
        EXPECT_EQ(c.rootFolder, names.rootFolder);
        EXPECT_EQ(c.name, names.sceneName);
        EXPECT_EQ(c.name, names.sceneFolderName);
    }
    // A snapshot request has its path in the last field, so a field before it is passed over; with
    // no semicolon the whole text is the path.
    EXPECT_EQ("Level1", Format::ParseSnapshotArchive("field;/game/Scenes/Level1.scs").sceneName);
    EXPECT_EQ("/game/Scenes", Format::ParseSnapshotArchive("/game/Scenes/Level1.scs").rootFolder);
}

TEST(FileSystemArchiveTest, PrefabArchiveFieldsCountFromTheEnd)
{
    struct PrefabCase
    {
        const char* archive;
        const char* prefix;
    };
    // The name is last and the parent just before it in both forms. Counted from the front, the
    // third field would be the prefix "Car_7_" in the long form but the parent "PrefabTest" in the
    // short one, which has no prefix.
    const std::vector<PrefabCase> cases = {
        {"/game/Proj/Common/Archetypes;Car;Car_7_;archetype;PrefabTest;Car", "Car_7_"},
        {"/game/Proj/Common/Archetypes;Car;PrefabTest;Car", ""},
    };
    for (const PrefabCase& c : cases)
    {
        SCOPED_TRACE(c.archive);
        const Vaultane::SRunNames names = Format::ParsePrefabArchive(c.archive);
        EXPECT_EQ("/game/Proj/Common/Archetypes", names.rootFolder);
        EXPECT_EQ(c.prefix, names.prefabPrefix);
        EXPECT_EQ("Car", names.prefabName);
        EXPECT_EQ("Car", names.sceneName);
        EXPECT_EQ("Car", names.sceneFolderName);
        EXPECT_EQ("PrefabTest", names.prefabParent);
    }
    EXPECT_EQ("archetype", Format::ParsePrefabArchive(cases[0].archive).prefabKind);
}

/// Gives the tests the run state the driver fills.
class CPathFormat : public Format
{
public:
    // Copies the names as they are now. A later change to the caller's struct has no effect until
    // it is handed over again, as the test below does before the snapshot part.
    void SetNames(const Vaultane::SRunNames& runNames) { names = runNames; }
};

class FileSystemPathsTest : public TestSupport::TempFolderTest
{
};

// Building a run's paths makes no folder: a save makes each one only as it
// writes a file into it, so a part with nothing to keep leaves none.
TEST_F(FileSystemPathsTest, ProjectSceneAndSnapshotPathsAreBuiltWithoutMakingAFolder)
{
    // The project folder is the one the request names: it exists already.
    std::filesystem::create_directory(folder + "/Proj");
    CPathFormat format;
    Vaultane::SRunNames names;
    names.rootFolder = folder;
    names.projectName = "Proj";
    names.sceneFolderName = "Level1";
    format.SetNames(names);
    // Project paths hang below the root folder and the project name, scene paths directly below
    // the root folder and the scene folder name. That is why Level1 ends up beside Proj here and
    // not inside it.
    format.BuildProjectPaths();
    format.BuildScenePaths();
    const Vaultane::SRunPaths& paths = format.GetPaths();
    EXPECT_EQ(folder + "/Proj/Common", paths.common);
    EXPECT_EQ(folder + "/Proj/Common/AIScripting", paths.projectAIScripting);
    EXPECT_EQ(folder + "/Level1/AIScripting/Scripts", paths.sceneScripts);
    EXPECT_EQ(folder + "/Level1/Graphics/Terrains", paths.sceneTerrains);

    // A snapshot adds the scene folder name below its own root once more, so Level1 occurs twice
    // in the resulting path.
    names.rootFolder = folder + "/Level1/_snapshot";
    format.SetNames(names);
    format.BuildSnapshotPaths();
    EXPECT_EQ(folder + "/Level1/_snapshot/Level1/Layers", format.GetPaths().sceneLayers);
    // is_empty throws for a folder that does not exist, so Proj had to be made above; Level1 was
    // never made, so it is asked for with exists.
    EXPECT_TRUE(std::filesystem::is_empty(folder + "/Proj"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/Level1"));
}

// The match takes case into account: "box" falls to the default 1 just as an empty text does. The
// default is per converter; for sound resources it is 0.
TEST(DatabaseConvertersTest, UnknownTextsGiveTheDefault)
{
    EXPECT_EQ(5, Vaultane::GetGeometryTypeFromString("Composite"));
    EXPECT_EQ(1, Vaultane::GetGeometryTypeFromString("box"));
    EXPECT_EQ(1, Vaultane::GetGeometryTypeFromString(""));
    EXPECT_EQ(2, Vaultane::GetSpaceTypeFromString("Quad"));
    EXPECT_EQ(5, Vaultane::GetJointTypeFromString("Vehicle suspension"));
    EXPECT_EQ(1, Vaultane::GetSoundResourceTypeFromString("Mpeg stream"));
    EXPECT_EQ(0, Vaultane::GetSoundResourceTypeFromString("Ogg"));
}

}
