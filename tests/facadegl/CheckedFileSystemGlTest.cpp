// A folder the project supplies as a resource location, on a real GL
// application: a mesh, a material script or a texture with a FIFO, a link out
// of the project or a folder in its place is not read (refused with one line
// naming the file and the reason), without a hang;
// the good file of the same kind beside it loads and the next frame renders.
// A location named outside the project folder (only the engine adds one: the
// facade refuses it to scripts and stages) keeps the regular-file rule
// alone; one named inside it that links out of it does not.

#include "tests/support/FacadeScene.h"
#include "tests/support/ProcessWatchdog.h"

#include "graphics/application/CheckedFileSystemArchive.h"
#include "graphics/facade/GraphicsAPIInterface.h"

#include <Core/os/SuppliedFile.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace
{

const char* const kCheckedGroup = "Checked";

/// What a file of the location holds.
enum class EMedium
{
    Mesh,
    Material,
    Texture
};

/// What stands in the place of the bad file.
enum class EInPlace
{
    Fifo,    ///< a named pipe nobody writes to: Ogre's own open would wait for good
    LinkOut, ///< a link to the sample's file of the same kind, outside the project folder
    Folder   ///< an empty folder of the file's name
};

/// Where the location lies.
enum class ELocation
{
    Project,  ///< in the project folder
    Outside,  ///< named outside the project folder
    LinkedOut ///< named in the project folder, a link to a folder outside it
};

/// One bad file and what becomes of it.
struct SCheckedCase
{
    const char* name;
    EMedium medium;
    EInPlace inPlace;
    ELocation location;
    bool read;          ///< the bad file is read all the same
    const char* reason; ///< the reason of the refusal's line; null: no line
};

void PrintTo(const SCheckedCase& row, std::ostream* out) { *out << row.name; }

const SCheckedCase kCheckedCases[] = {
    {"FifoMesh", EMedium::Mesh, EInPlace::Fifo, ELocation::Project, false, "not a regular file"},
    {"LinkOutMesh", EMedium::Mesh, EInPlace::LinkOut, ELocation::Project, false, "outside the project folder"},
    {"FifoMaterial", EMedium::Material, EInPlace::Fifo, ELocation::Project, false, "not a regular file"},
    {"LinkOutMaterial", EMedium::Material, EInPlace::LinkOut, ELocation::Project, false, "outside the project folder"},
    {"FolderMaterial", EMedium::Material, EInPlace::Folder, ELocation::Project, false, "not a regular file"},
    {"FifoTexture", EMedium::Texture, EInPlace::Fifo, ELocation::Project, false, "not a regular file"},
    {"LinkOutTexture", EMedium::Texture, EInPlace::LinkOut, ELocation::Project, false, "outside the project folder"},
    // Ogre indexes files alone: a folder of a mesh's or a texture's name is
    // named when the location is indexed, and its load fails as for a
    // missing file.
    {"FolderMesh", EMedium::Mesh, EInPlace::Folder, ELocation::Project, false, "not a regular file"},
    {"FolderTexture", EMedium::Texture, EInPlace::Folder, ELocation::Project, false, "not a regular file"},
    // Ogre's media and system fonts lie outside any project: their files
    // are read wherever they lead, but a FIFO still never is.
    {"FifoMeshOfAnOutsideFolder", EMedium::Mesh, EInPlace::Fifo, ELocation::Outside, false, "not a regular file"},
    {"LinkedMeshOfAnOutsideFolder", EMedium::Mesh, EInPlace::LinkOut, ELocation::Outside, true, nullptr},
    {"LinkedMaterialOfAnOutsideFolder", EMedium::Material, EInPlace::LinkOut, ELocation::Outside, true, nullptr},
    // A folder of the project that leads out of it is no way out: its files
    // are refused as outside.
    {"LinkedMeshOfAFolderLinkedOut", EMedium::Mesh, EInPlace::LinkOut, ELocation::LinkedOut, false,
     "outside the project folder"},
};

/// The bad and the good file of each kind, and the sample's file a link leads to.
struct SMediumFiles
{
    const char* bad;
    const char* good;
    const char* sample;
};

SMediumFiles FilesOf(EMedium medium)
{
    switch (medium)
    {
    case EMedium::Mesh:
        return {"Bad.mesh", "Good.mesh", "/Media/Meshes/Cube.mesh"};
    case EMedium::Material:
        return {"Bad.material", "Good.material", "/Media/Materials/Sample.material"};
    case EMedium::Texture:
        return {"bad.png", "good.png", "/Media/Textures/terrain_grass.png"};
    }
    return {"", "", ""};
}

class CheckedFileSystemGlTest : public TestSupport::FacadeSceneTest,
                                public ::testing::WithParamInterface<SCheckedCase>
{
protected:
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        previousProject = Core::Os::ProjectFolder();
        // The media folder lies in the project, or beside a project of the
        // Bin folder alone (where a link of the project may lead to it).
        const ELocation location = GetParam().location;
        Core::Os::SetProjectFolder(location == ELocation::Project ? folder : folder + "/Bin");
        const std::string target = folder + "/Media/Checked";
        std::filesystem::create_directories(target);
        media = location == ELocation::LinkedOut ? folder + "/Bin/Linked" : target;
        if (location == ELocation::LinkedOut)
            std::filesystem::create_directory_symlink(target, media);
        TestSupport::WriteFile(media + "/Good.mesh",
                               TestSupport::ReadFile(TestSupport::SampleFolder() + "/Media/Meshes/Cube.mesh"));
        TestSupport::WriteFile(media + "/Good.material",
                               "material CheckedGood\n{\n technique\n {\n  pass\n  {\n  }\n }\n}\n");
        Ogre::Image image(Ogre::PF_BYTE_RGBA, 2, 2);
        image.setColourAt(Ogre::ColourValue::Red, 0, 0, 0);
        image.save(media + "/good.png");
    }

    void TearDown() override
    {
        Core::Os::SetProjectFolder(previousProject);
        FacadeSceneTest::TearDown();
    }

    /// Puts the row's stand-in where its bad file would be.
    void PlaceBadFile(const SCheckedCase& row) const
    {
        const SMediumFiles files = FilesOf(row.medium);
        const std::string path = media + "/" + files.bad;
        switch (row.inPlace)
        {
        case EInPlace::Fifo:
            ASSERT_EQ(0, ::mkfifo(path.c_str(), 0644)) << path;
            return;
        case EInPlace::LinkOut:
            std::filesystem::create_symlink(TestSupport::SampleFolder() + files.sample, path);
            return;
        case EInPlace::Folder:
            std::filesystem::create_directory(path);
            return;
        }
    }

    /// Whether the file of that name is read: a mesh or texture loaded by
    /// name, a material script's materials made by the group's set-up.
    bool Loads(EMedium medium, const std::string& file) const
    {
        switch (medium)
        {
        case EMedium::Mesh:
            return Succeeds([&] {
                facade->MeshLoadFromFile(file, kCheckedGroup, TorvaneApi::GHBU_STATIC, TorvaneApi::GHBU_STATIC, false,
                                         false);
            });
        case EMedium::Material:
            return Ogre::MaterialManager::getSingleton().resourceExists(
                file == "Good.material" ? "CheckedGood" : "Sample/Stone", kCheckedGroup);
        case EMedium::Texture:
            return Succeeds([&] { facade->TextureLoad(file, kCheckedGroup, TorvaneApi::GTT_2D, 0, 1.0f, false); });
        }
        return false;
    }

    std::string RefusalLine(const SCheckedCase& row) const
    {
        return std::string("Graphics - The file ") + media + "/" + FilesOf(row.medium).bad +
               " is not opened: " + row.reason + "\n";
    }

    std::string media;

private:
    static bool Succeeds(const std::function<void()>& call)
    {
        try
        {
            call();
            return true;
        }
        catch (const Core::CCoreException&)
        {
            return false;
        }
    }

    std::string previousProject;
};

TEST_P(CheckedFileSystemGlTest, ABadFileIsRefusedWithOneLineAndTheRestGoesOn)
{
    const SCheckedCase& row = GetParam();
    PlaceBadFile(row);
    // A blocking open of the FIFO would never return: the watchdog turns
    // that into a failure.
    TestSupport::ProcessWatchdog watchdog(row.name, std::chrono::seconds(240));
    facade->ResourceGroupAdd(kCheckedGroup);
    if (row.location == ELocation::Outside)
    {
        // Only the engine adds a folder outside the project (Ogre's media):
        // a script or a stage asking for one is refused.
        try
        {
            facade->ResourceGroupAddResourceLocation(media, "FileSystem", kCheckedGroup, false);
            ADD_FAILURE() << "a location outside the project was added";
        }
        catch (const Core::CCoreException& refused)
        {
            EXPECT_EQ(Core::E_INVALID_OPERATION, refused.GetErrorCode());
            EXPECT_NE(std::string::npos, refused.GetDescription().find("outside the project folder"));
        }
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
            media, Prismane::CCheckedFileSystemArchiveFactory::LocationType("FileSystem"), kCheckedGroup);
    }
    else
        facade->ResourceGroupAddResourceLocation(media, "FileSystem", kCheckedGroup, false);
    ASSERT_NO_THROW(facade->ResourceGroupInitialize(kCheckedGroup)) << log.Text();

    const SMediumFiles files = FilesOf(row.medium);
    EXPECT_EQ(row.read, Loads(row.medium, files.bad)) << log.Text();
    // A folder linked out of the project has no good file.
    if (row.location != ELocation::LinkedOut)
    {
        EXPECT_TRUE(Loads(row.medium, files.good)) << log.Text();
    }
    if (row.reason != nullptr)
    {
        // One line for the bad file; in a folder linked out, the good
        // material script the group's set-up asked for has its own.
        EXPECT_EQ(row.location == ELocation::LinkedOut ? 2 : 1, log.Count("is not opened")) << log.Text();
        EXPECT_TRUE(log.Contains(RefusalLine(row))) << log.Text();
    }
    else
        EXPECT_EQ(0, log.Count("is not opened")) << log.Text();
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(BadFiles, CheckedFileSystemGlTest, ::testing::ValuesIn(kCheckedCases),
                         [](const ::testing::TestParamInfo<SCheckedCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

}
