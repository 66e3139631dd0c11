// The project's mesh and texture files over a running GL application: real
// textures read from image files and a mesh with its own material keep what
// was edited on them, and a project saved, loaded and saved again writes the
// same files.

#include "tests/support/StageSerializer.h"
#include "tests/support/FacadeScene.h"
#include "tests/database/LoggedFolder.h"
#include "tests/support/MemoryLog.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <OGRE/Ogre.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

using TestSupport::ReadFile;
using namespace TorvaneApi;

// Builds a small picture and a project folder on disk, then drives the mesh and texture stages
// over them through one switch that saves or loads. Both tests follow the same path: edit a
// property through the facade, save, overwrite the edit in memory, load, and check that the saved
// value came back with an empty database log. The overwrite matters, since without it a load that
// did nothing would pass. The fixture owns the log and the stages, while the stages only borrow
// the facade, so teardown detaches the log first.
const char* const kGroup = "ResourceStagesGl";

/// The serializer with its run state open to the test.
class CGlResourceStages : public TestSupport::CStageSerializer
{
public:
    /// Both stages in the driver's order, under the render section as the driver runs them.
    void Run(bool load)
    {
        // The stages take no arguments; this member tells them the direction and keeps its value
        // until the next run.
        loading = load;
        // Held to the end of the scope, so the context covers both stages.
        TorvaneApi::CHeldGraphicsContext held(modules.graphics);
        SerializeGraphicsMeshesResources();
        SerializeGraphicsTexturesResources();
    }
};

class ResourceStagesGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        Vaultane::SetDatabaseLog(&databaseLog);
        media = folder + "/StageMedia";
        files = folder + "/StageFiles";
        std::filesystem::create_directory(media);
        std::filesystem::create_directory(files);
        // The sides differ, 8 by 4, so an exchanged width and height would show in the saved size.
        Ogre::Image image(Ogre::PF_BYTE_RGBA, 8, 4);
        for (unsigned int y = 0; y < 4; ++y)
            for (unsigned int x = 0; x < 8; ++x)
                image.setColourAt(Ogre::ColourValue::Green, x, y, 0);
        image.save(media + "/wall.png");
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The picture must be on disk before this call, because Ogre indexes a folder's files when
        // the location is added.
        groups.addResourceLocation(media, "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
        stages.paths.projectGraphics = files;
        stages.modules.graphics = facade.get();
    }

    void TearDown() override
    {
        // The log is a member of this fixture, so the global pointer to it is dropped before the
        // fixture goes.
        Vaultane::SetDatabaseLog(nullptr);
        facade.reset();
        // The pointer form gives null when Ogre is not up, and the group may not exist if setup
        // stopped early; both cases skip the removal.
        if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
            if (groups->resourceGroupExists(kGroup))
                groups->destroyResourceGroup(kGroup);
        FacadeSceneTest::TearDown();
    }

    std::string File(const std::string& stem) const { return ReadFile(files + "/" + stem + ".xml"); }

    std::string media;
    std::string files;
    TestSupport::CMemoryLog databaseLog;
    CGlResourceStages stages;
};

TEST_F(ResourceStagesGlTest, ATexturesSizeAndCategoryRoundTrip)
{
    ITexture* wall = facade->TextureLoad("wall.png", kGroup, GTT_2D, 0, 1.0f, false);
    wall->SetPropertyValue("Category", "Walls");
    stages.Run(false);
    const std::string text = File("textures");
    const std::size_t record = text.find("<Texture Name=\"wall.png\" Category=\"Walls\">");
    ASSERT_NE(std::string::npos, record) << text;
    const std::size_t size = text.find("<Size>", record);
    ASSERT_NE(std::string::npos, size) << text;
    const std::size_t sizeEnd = text.find("</Size>", size);
    // A missing element makes find return npos, the largest size_t, so the comparison fails
    // without a separate check.
    EXPECT_LT(text.find("<Width Custom=\"False\" Value=\"8\" />", size), sizeEnd) << text;
    EXPECT_LT(text.find("<Height Custom=\"False\" Value=\"4\" />", size), sizeEnd) << text;

    // Emptied in memory, so "Walls" can only come back from the file.
    wall->SetPropertyValue("Category", "");
    stages.Run(true);
    EXPECT_EQ("", databaseLog.Text());
    EXPECT_EQ("Walls", facade->TextureGet("wall.png")->GetPropertyValue("Category"));
    EXPECT_EQ("8", wall->GetPropertyValue("Width", wall->GetCollection("Size")));
}

TEST_F(ResourceStagesGlTest, SavingLoadingAndSavingAgainWritesTheSameFiles)
{
    facade->TextureLoad("wall.png", kGroup, GTT_2D, 0, 1.0f, false)->SetPropertyValue("Category", "Walls");
    Ogre::MaterialPtr brick = Ogre::MaterialManager::getSingleton().create("Brick", kGroup);
    Ogre::MeshManager::getSingleton().createPlane("Floor", kGroup, Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), 4, 4, 1, 1,
                                                  true, 1, 1, 1, Ogre::Vector3::UNIT_Z);
    facade->MeshGetByName("Floor")->GetSubMesh(static_cast<unsigned short>(0))->SetPropertyValue("Material_name", "Brick");
    stages.Run(false);
    const std::string meshes = File("meshes");
    const std::string textures = File("textures");
    EXPECT_NE(std::string::npos, meshes.find("Value=\"Brick\"")) << meshes;

    // BaseWhite is a material Ogre itself provides, so the change is valid and differs from the
    // saved name.
    facade->MeshGetByName("Floor")->GetSubMesh(static_cast<unsigned short>(0))->SetPropertyValue("Material_name",
                                                                                                "BaseWhite");
    facade->TextureGet("wall.png")->SetPropertyValue("Category", "");
    stages.Run(true);
    EXPECT_EQ("", databaseLog.Text());
    EXPECT_EQ("Brick",
              facade->MeshGetByName("Floor")->GetSubMesh(static_cast<unsigned short>(0))->GetPropertyValue("Material_name"));
    // This run overwrites both files, which is why the first save was copied into strings above.
    stages.Run(false);
    EXPECT_EQ(meshes, File("meshes"));
    EXPECT_EQ(textures, File("textures"));
}

}
