// The resource locations: the two fixed archives, the folders of the active
// profiles of profiles.ini, both separators, paths that would leave the
// project folder, missing archives, folders, sections and files.

#include "graphics/config/ResourceLocations.h"

#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Prismane;

// Declared outside the namespaces so that the operators and the fixture below can share the short
// name.
typedef CResourceLocations::SLocation SLocation;

namespace Prismane
{

// Beside the type, where the test macros look for them.
static bool operator==(const SLocation& a, const SLocation& b)
{
    // All three parts count: the same path in another group or of another type is a different
    // location.
    return a.group == b.group && a.path == b.path && a.type == b.type;
}

// Lets googletest print a location in words when a comparison fails; without it the message would
// show raw bytes.
static std::ostream& operator<<(std::ostream& out, const SLocation& location)
{
    return out << "{" << location.group << ", " << location.path << ", " << location.type << "}";
}

}

namespace
{

/// A project folder with Bin (where profiles.ini is) and Media holding the
/// two fixed archives, inside the test's folder so that a path can lead
/// out of the project and still stay in the test's folder.
class ResourceLocationsTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        // Has to run before the paths are set, since they start from the base class's folder.
        TempFolderTest::SetUp();
        project = folder + "/Project";
        bin = project + "/Bin";
        std::filesystem::create_directories(bin);
        MakeFolder("Media");
        MakeFile("Media/Ondrel.zip");
        MakeFile("Media/GUI.zip");
    }

    // Two bytes do not make a readable archive, so the reads that succeed with such a file do not
    // depend on opening it.
    void MakeFile(const std::string& projectPath) const { TestSupport::WriteFile(project + "/" + projectPath, "PK"); }
    // Also makes missing parent folders and accepts a folder that is already there, so tests may
    // call it again for the same path.
    void MakeFolder(const std::string& projectPath) const
    {
        std::filesystem::create_directories(project + "/" + projectPath);
    }
    // Deletes a file or an empty folder. With nothing there it returns false and does not throw,
    // which the loop over missing archives relies on.
    void Remove(const std::string& projectPath) const { std::filesystem::remove(project + "/" + projectPath); }
    // Replaces the file on each call and returns its path, so a loop can write and read in one
    // expression.
    std::string Profiles(const std::string& text) const { return Write("Project/Bin/profiles.ini", text); }

    /// Where Ogre looks for a location below the project folder.
    std::string InBin(const std::string& projectPath) const { return bin + "/../" + projectPath; }
    // The two locations that come first in a successful read, in this order. Tests append the
    // folders they expect to it.
    std::vector<SLocation> Fixed() const
    {
        return {{"Bootstrap", InBin("Media/Ondrel.zip"), "Zip"}, {"Default", InBin("Media/GUI.zip"), "Zip"}};
    }

    std::string project;
    std::string bin;
};

TEST_F(ResourceLocationsTest, FixedArchivesComeFirstThenTheFoldersOfEveryActiveProfile)
{
    // Media/Tools is left out on purpose: the profile that names it is not active, so its missing
    // folder must not fail the read.
    MakeFolder("Media/Textures");
    MakeFolder("Media/Meshes");
    MakeFolder("Media/Extra");
    // A star before or after a profile's name makes it active, so Game and Extra count and Tools
    // does not. The paths mix the separators and add spare ones; "Media//Extra/" has to come out
    // as "Media/Extra".
    const std::string file = Profiles(
        "[Profiles]\n"
        "*Game = GameMedia\n"
        "Tools = ToolMedia\n"
        "Extra* = ExtraMedia\n"
        "[GameMedia]\n"
        "Textures = Media/Textures\n"
        "Meshes = Media\\Meshes\n"
        "[ToolMedia]\n"
        "Tools = Media/Tools\n"
        "[ExtraMedia]\n"
        "Extra = Media//Extra/\n");
    CResourceLocations locations;
    ASSERT_TRUE(locations.Read(file, bin)) << locations.GetError();
    EXPECT_EQ("", locations.GetError());
    std::vector<SLocation> expected = Fixed();
    // Profiles and their keys in file order: the first folder holding a
    // file wins.
    expected.push_back({"Default", InBin("Media/Textures"), "FileSystem"});
    // "Media\\Meshes" in the file comes out with a forward slash.
    expected.push_back({"Default", InBin("Media/Meshes"), "FileSystem"});
    expected.push_back({"Default", InBin("Media/Extra"), "FileSystem"});
    EXPECT_EQ(expected, locations.GetLocations());
}

TEST_F(ResourceLocationsTest, FromTheWorkingFolderPathsStartAtItsParent)
{
    MakeFolder("Media/Textures");
    Profiles("[Profiles]\n*Game=GameMedia\n[GameMedia]\nTextures=Media\\Textures\n");
    // The paths below are relative to Bin, so the working folder must be set before the read looks
    // for them.
    TestSupport::CWorkingFolder inBin(bin);
    CResourceLocations locations;
    // An empty folder means the working folder: paths begin with "../" and not with "/../", which
    // would start at the root. The file's name is also given in another case than on disk.
    ASSERT_TRUE(locations.Read("Profiles.INI", "")) << locations.GetError();
    const std::vector<SLocation> expected = {
        {"Bootstrap", "../Media/Ondrel.zip", "Zip"},
        {"Default", "../Media/GUI.zip", "Zip"},
        {"Default", "../Media/Textures", "FileSystem"},
    };
    EXPECT_EQ(expected, locations.GetLocations());
}

TEST_F(ResourceLocationsTest, WithoutProfilesOnlyTheFixedArchivesAreUsed)
{
    // No text at all, no list of profiles, a profile without a star, and an active profile whose
    // section is there but empty. Media/Missing does not exist, so a reader that took a folder
    // from the wrong section would fail the read.
    const char* files[] = {
        "",
        "[GameMedia]\nTextures=Media/Textures\n",
        "[Profiles]\nGame=GameMedia\n[GameMedia]\nTextures=Media/Missing\n",
        "[Profiles]\n*Game=GameMedia\n[GameMedia]\n[Other]\nTextures=Media/Missing\n",
    };
    for (const char* text : files)
    {
        SCOPED_TRACE(text);
        CResourceLocations locations;
        ASSERT_TRUE(locations.Read(Profiles(text), bin)) << locations.GetError();
        EXPECT_EQ(Fixed(), locations.GetLocations());
    }
}

TEST_F(ResourceLocationsTest, AMissingArchiveOrFolderFailsTheReadAndIsNamed)
{
    struct SCase
    {
        const char* remove;  // below the project folder
        bool makeFolder;     // put a folder where the archive was
        const char* named;
    };
    // The third case puts a folder in the archive's place, so a name that merely exists is not
    // enough: the archive must be a file.
    const SCase cases[] = {
        {"Media/Ondrel.zip", false, "/../Media/Ondrel.zip"},
        {"Media/GUI.zip", false, "/../Media/GUI.zip"},
        {"Media/GUI.zip", true, "/../Media/GUI.zip"},
        {"Media/Textures", false, "/../Media/Textures"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.remove);
        // Each pass starts from the complete set, because the pass before it took something away.
        MakeFile("Media/Ondrel.zip");
        MakeFile("Media/GUI.zip");
        MakeFolder("Media/Textures");
        Remove(test.remove);
        if (test.makeFolder)
            MakeFolder(test.remove);
        // The same text in each case; only what is on disk differs.
        const std::string file = Profiles("[Profiles]\n*Game=GameMedia\n[GameMedia]\nTextures=Media/Textures\n");

        CResourceLocations locations;
        EXPECT_FALSE(locations.Read(file, bin));
        EXPECT_NE(std::string::npos, locations.GetError().find(test.named)) << locations.GetError();
        // Textures is looked up after both archives, so in the last case these had been found
        // already; they must not stay in the list.
        EXPECT_TRUE(locations.GetLocations().empty());
        // Clears away the folder named GUI.zip that the third case leaves, since MakeFile could
        // not write a file over it.
        Remove(test.remove);
    }
}

TEST_F(ResourceLocationsTest, LocationsThatWouldLeaveTheProjectFolderAreRefused)
{
    // Every one of these exists, so only the path's form can refuse it.
    MakeFolder("../Outside");
    // A good folder for the first key, so that the failure can come only from the second one.
    MakeFolder("Media/Textures");
    // The same folder as "../Outside" but as an absolute path, which is refused too.
    const std::string outside = folder + "/Outside";
    // The last value leads to Media and so stays within the project, yet it is refused like the
    // rest: a ".." part is enough, wherever the path ends. The separators are mixed so that a
    // check for one kind alone would miss some values.
    const std::string values[] = {
        "../Outside",
        "..\\Outside",
        "Media/../../Outside",
        "Media\\..\\..\\Outside",
        "..",
        outside,
        "/",
        "\\",
        "Bin/..\\Media",
    };
    for (const std::string& value : values)
    {
        SCOPED_TRACE(value);
        const std::string file = Profiles("[Profiles]\n*Game=GameMedia\n[GameMedia]\nTextures=Media/Textures\nBad=" +
                                          value + "\n");
        CResourceLocations locations;
        EXPECT_FALSE(locations.Read(file, bin));
        // The value is quoted before any change of separators, as it stands in the file.
        EXPECT_NE(std::string::npos, locations.GetError().find("'" + value + "'")) << locations.GetError();
        // The key is named as well, so the line can be found when several keys hold similar paths.
        EXPECT_NE(std::string::npos, locations.GetError().find("'Bad'")) << locations.GetError();
        EXPECT_TRUE(locations.GetLocations().empty());
    }
}

// An empty value would otherwise stand for the project folder itself, which exists and would be
// accepted.
TEST_F(ResourceLocationsTest, AnEmptyLocationIsRefused)
{
    const std::string file = Profiles("[Profiles]\n*Game=GameMedia\n[GameMedia]\nNothing=\n");
    CResourceLocations locations;
    EXPECT_FALSE(locations.Read(file, bin));
    EXPECT_NE(std::string::npos, locations.GetError().find("'Nothing'")) << locations.GetError();
}

TEST_F(ResourceLocationsTest, AnActiveProfileWhoseSectionIsMissingFailsAndIsNamed)
{
    // The first text names a section that is not there, the second names none. A section that is
    // there but empty is accepted, as tested above.
    const char* files[] = {
        "[Profiles]\n*Game=GameMedia\n",
        "[Profiles]\n*Game=\n",
    };
    for (const char* text : files)
    {
        SCOPED_TRACE(text);
        CResourceLocations locations;
        EXPECT_FALSE(locations.Read(Profiles(text), bin));
        // The key is quoted with its star, as it stands in the file.
        EXPECT_NE(std::string::npos, locations.GetError().find("'*Game'")) << locations.GetError();
        EXPECT_TRUE(locations.GetLocations().empty());
    }
}

TEST_F(ResourceLocationsTest, AMissingFileFailsAndIsNamed)
{
    CResourceLocations locations;
    // The folder and both archives exist here, so the file is the one thing the read can fail on.
    EXPECT_FALSE(locations.Read(bin + "/absent.ini", bin));
    EXPECT_NE(std::string::npos, locations.GetError().find("absent.ini")) << locations.GetError();
    EXPECT_TRUE(locations.GetLocations().empty());
}

TEST_F(ResourceLocationsTest, TheSampleProfilesNameTheSampleMediaFolders)
{
    // Copied into the test's own Bin, so that the sample's paths are looked up in the test's
    // project and the sample's media are not needed.
    std::filesystem::copy_file(TestSupport::SampleFolder() + "/Bin/profiles.ini", bin + "/profiles.ini");
    for (const char* media : {"Media/Materials", "Media/Meshes", "Media/Textures"})
        MakeFolder(media);
    CResourceLocations locations;
    ASSERT_TRUE(locations.Read(bin + "/profiles.ini", bin)) << locations.GetError();
    std::vector<SLocation> expected = Fixed();
    // The order is that of the sample's profiles.ini, so moving a line there changes this result
    // too.
    for (const char* media : {"Media/Materials", "Media/Meshes", "Media/Textures"})
        expected.push_back({"Default", InBin(media), "FileSystem"});
    EXPECT_EQ(expected, locations.GetLocations());
}

}
