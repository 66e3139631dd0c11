// The project's mesh and texture stages through the real graphics facade on
// the headless harness: which resources reach the files, meshes left as
// loaded as they were, hand-made files with unknown meshes and submeshes,
// and the project load's after-step that gives meshes their tangents.

#include "tests/support/StageSerializer.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/database/LoggedFolder.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/NullTextureManager.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/Event.h>
#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTextureManager.h>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;

/// The serializer with its run state open to the test.
using CResourceStages = TestSupport::CStageSerializer;

std::string MeshLine(const std::string& name)
{
    return "Database - Reading mesh ' " + name + " ' failed. Some graphic mesh instances may not load correctly\n";
}

class ResourceStagesTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        stages.paths.projectGraphics = folder;
        stages.modules.graphics = &Graphics();
        fixtures.Keep(TestSupport::MakeSplitCubeMesh("Box"));
        // A submesh takes only a material that exists.
        for (const char* material : {"Red", "Blue", "Green", "Rock"})
            harness.ogre.MakeMaterial(material);
    }

    void TearDown() override
    {
        Ogre::TextureManager::getSingleton().removeAll();
        LoggedFolderTest::TearDown();
    }

    TorvaneApi::IGraphicsInterface& Graphics() { return harness.facade; }

    void Run(void (Vaultane::CFileSystemDatabaseSerializerInterface::*stage)(), bool load)
    {
        stages.loading = load;
        (stages.*stage)();
    }
    void Meshes(bool load) { Run(&Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsMeshesResources, load); }
    void Textures(bool load)
    {
        Run(&Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsTexturesResources, load);
    }

    /// The names of the saved records of `stem`.xml, in file order.
    std::vector<std::string> Saved(const std::string& stem) const
    {
        TiXmlDocument document;
        document.Parse(ReadFile(folder + "/" + stem + ".xml").c_str());
        std::vector<std::string> names;
        if (TiXmlElement* root = document.FirstChildElement())
            for (TiXmlElement* record = root->FirstChildElement(); record != nullptr;
                 record = record->NextSiblingElement())
                names.push_back(record->Attribute("Name") != nullptr ? record->Attribute("Name") : "");
        return names;
    }

    /// A plane mesh Ogre can load again by itself, left unloaded.
    Ogre::MeshPtr UnloadedPlane(const std::string& name)
    {
        Ogre::MeshPtr plane = fixtures.Keep(Ogre::MeshManager::getSingleton().createPlane(
            name, Ogre::RGN_DEFAULT, Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), 4, 4, 1, 1, true, 1, 1, 1, Ogre::Vector3::UNIT_Z));
        plane->unload();
        return plane;
    }

    /// A texture of that type, declared and not loaded: what the stage reads
    /// of it needs no pixels (the renderer's checks of 3-D and array
    /// textures need a render system).
    static void DeclareTexture(const std::string& name, Ogre::TextureType type)
    {
        Ogre::static_pointer_cast<Ogre::Texture>(
            Ogre::TextureManager::getSingleton().create(name, Ogre::RGN_DEFAULT, true))
            ->setTextureType(type);
    }

    std::string SubmeshMaterial(const std::string& mesh, unsigned short index)
    {
        return Graphics().MeshGetByName(mesh)->GetSubMesh(index)->GetPropertyValue("Material_name");
    }

    TestSupport::CHeadlessFacade harness;
    TestSupport::CNullTextureManager textureManager;
    TestSupport::CMeshFixtures fixtures;
    CResourceStages stages;
};

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    for (const std::string& each : names)
        if (each == name)
            return true;
    return false;
}

// The engine's own meshes and textures, and every texture that is not one
// plain 2-D image, never reach the files; the mark stays for later saves.
TEST_F(ResourceStagesTest, TheNameAndTypeFiltersKeepTheEnginesOwnResourcesOutAndTheMarkStays)
{
    struct Case
    {
        const char* name;
        bool mesh;
        Ogre::TextureType type;
        bool saved;
    };
    const Case cases[] = {
        {"Crate", true, Ogre::TEX_TYPE_2D, true},
        {"Field_GrassLDR_3", true, Ogre::TEX_TYPE_2D, false},
        {"SceneManagerSkyBoxPlane2", true, Ogre::TEX_TYPE_2D, false},
        {"Tree.SBSmesh", true, Ogre::TEX_TYPE_2D, false},
        {"sbsMESH", true, Ogre::TEX_TYPE_2D, true},
        {"Stone.png", false, Ogre::TEX_TYPE_2D, true},
        {"Taxis.png", false, Ogre::TEX_TYPE_2D, false},
        {"Ogre/ShadowTexture0", false, Ogre::TEX_TYPE_2D, false},
        {"CompositorInstance7/rt0", false, Ogre::TEX_TYPE_2D, false},
        {"ceguiFont", false, Ogre::TEX_TYPE_2D, false},
        {"Tree_Impostor", false, Ogre::TEX_TYPE_2D, false},
        {"Sky.dds", false, Ogre::TEX_TYPE_CUBE_MAP, false},
        {"Fog.dds", false, Ogre::TEX_TYPE_3D, false},
        {"Ramp.png", false, Ogre::TEX_TYPE_1D, false},
        {"Layers.dds", false, Ogre::TEX_TYPE_2D_ARRAY, false},
        {"Rect.png", false, Ogre::TEX_TYPE_2D_RECT, false},
    };
    for (const Case& test : cases)
    {
        if (test.mesh)
            fixtures.Keep(TestSupport::MakeSplitCubeMesh(test.name));
        else
            DeclareTexture(test.name, test.type);
    }
    for (int save = 0; save < 2; ++save)
    {
        Meshes(false);
        Textures(false);
        const std::vector<std::string> meshes = Saved("meshes");
        const std::vector<std::string> textures = Saved("textures");
        for (const Case& test : cases)
        {
            EXPECT_EQ(test.saved, Contains(test.mesh ? meshes : textures, test.name)) << test.name << " save " << save;
            Core::CBase* object = test.mesh ? static_cast<Core::CBase*>(Graphics().MeshGetByName(test.name))
                                            : Graphics().TextureGet(test.name);
            EXPECT_EQ(test.saved, object->IsSerializable()) << test.name;
        }
    }
    EXPECT_EQ("", log.Text());
}

TEST_F(ResourceStagesTest, AMeshNotLoadedBeforeASaveOrALoadIsNotLoadedAfter)
{
    const Ogre::MeshPtr plane = UnloadedPlane("Floor");
    Meshes(false);
    EXPECT_FALSE(plane->isLoaded());
    const std::string text = ReadFile(folder + "/meshes.xml");
    // Its submesh was read while the stage had it loaded.
    const std::size_t floor = text.find("<Mesh Name=\"Floor\">");
    ASSERT_NE(std::string::npos, floor) << text;
    EXPECT_LT(text.find("<Submeshes>", floor), text.find("<Submesh>", floor)) << text;

    WriteFile(folder + "/meshes.xml", "<Meshes><Mesh Name=\"Floor\"><Submeshes><Submesh>"
                                      "<Material_name Custom=\"False\" Value=\"Rock\" />"
                                      "</Submesh></Submeshes></Mesh></Meshes>");
    Meshes(true);
    EXPECT_FALSE(plane->isLoaded());
    EXPECT_EQ("", log.Text());
}

// The list of submeshes is recognised before the rows: its i-th "Submesh"
// is submesh i; one past the count, or an unknown mesh, costs itself only.
TEST_F(ResourceStagesTest, SubmeshElementsReachTheirSubmeshesAndAnUnknownMeshIsOneError)
{
    fixtures.Keep(TestSupport::MakeSplitCubeMesh("Crate"));
    WriteFile(folder + "/meshes.xml",
              "<Other>"
              "<Mesh Name=\"Ghost\"><Submeshes><Submesh><Material_name Value=\"Red\" /></Submesh></Submeshes></Mesh>"
              "<Mesh Name=\"Box\"><Autobuild_edge_list Custom=\"False\" Value=\"False\" /><Submeshes>"
              "<Submesh><Material_name Custom=\"False\" Value=\"Red\" /></Submesh>"
              "<Submesh><Material_name Custom=\"False\" Value=\"Blue\" /></Submesh>"
              "<Submesh><Material_name Custom=\"False\" Value=\"Green\" /></Submesh>"
              "</Submeshes></Mesh>"
              "<Mesh Name=\"Crate\"><Submeshes /></Mesh>"
              "</Other>");
    Meshes(true);

    EXPECT_EQ(MeshLine("Ghost") +
                  "Database - Reading submesh ' Submesh2 ' failed. Some graphic mesh instances may not load correctly\n",
              log.Text());
    EXPECT_EQ("Red", SubmeshMaterial("Box", 0));
    EXPECT_EQ("Blue", SubmeshMaterial("Box", 1));
    EXPECT_EQ("False", Graphics().MeshGetByName("Box")->GetPropertyValue("Autobuild_edge_list"));
    EXPECT_EQ("BaseWhite", SubmeshMaterial("Crate", 0));
}

// A mesh refusing a row costs that mesh only; the next one is read.
TEST_F(ResourceStagesTest, AMeshRefusingARowCostsItselfOnly)
{
    fixtures.Keep(TestSupport::MakeSplitCubeMesh("Crate"));
    WriteFile(folder + "/meshes.xml",
              "<Meshes><Mesh Name=\"Box\"><No_such_row Value=\"1\" /></Mesh>"
              "<Mesh Name=\"Crate\"><Submeshes><Submesh><Material_name Value=\"Red\" /></Submesh></Submeshes></Mesh>"
              "</Meshes>");
    Meshes(true);
    EXPECT_EQ(MeshLine("Box") + "Database - meshes.xml: Box No_such_row '1' is refused (Property not found)\n", log.Text());
    EXPECT_EQ("Red", SubmeshMaterial("Crate", 0));
}

TEST_F(ResourceStagesTest, MeshesRoundTripAndAMeshWithoutSubmeshesWritesAnEmptyList)
{
    fixtures.Keep(Ogre::MeshManager::getSingleton().createManual("Hollow", Ogre::RGN_DEFAULT));
    Graphics().MeshGetByName("Box")->GetSubMesh(static_cast<unsigned short>(1))->SetPropertyValue("Material_name",
                                                                                                  "Blue");
    Meshes(false);
    const std::string first = ReadFile(folder + "/meshes.xml");
    EXPECT_NE(std::string::npos, first.find("<Mesh Name=\"Hollow\">")) << first;
    const std::size_t hollow = first.find("<Mesh Name=\"Hollow\">");
    EXPECT_NE(std::string::npos, first.find("<Submeshes />", hollow)) << first;

    Graphics().MeshGetByName("Box")->GetSubMesh(static_cast<unsigned short>(1))->SetPropertyValue("Material_name",
                                                                                                  "BaseWhite");
    Meshes(true);
    EXPECT_EQ("", log.Text());
    EXPECT_EQ("Blue", SubmeshMaterial("Box", 1));
    Meshes(false);
    EXPECT_EQ(first, ReadFile(folder + "/meshes.xml"));
}

TEST_F(ResourceStagesTest, TexturesGetTheirCategoryBackAndAnUnknownOneIsOneError)
{
    Ogre::TextureManager::getSingleton().createManual("Stone.png", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 16, 8, 1, 0,
                                                      Ogre::PF_A8R8G8B8);
    Graphics().TextureGet("Stone.png")->SetPropertyValue("Category", "Rocks");
    Textures(false);
    const std::string text = ReadFile(folder + "/textures.xml");
    EXPECT_NE(std::string::npos, text.find("<Texture Name=\"Stone.png\" Category=\"Rocks\">")) << text;
    EXPECT_NE(std::string::npos, text.find("<Width Custom=\"False\" Value=\"16\" />")) << text;

    Graphics().TextureGet("Stone.png")->SetPropertyValue("Category", "");
    WriteFile(folder + "/textures.xml", "<Textures><Texture Name=\"Gone.png\" Category=\"X\" />" +
                                            text.substr(text.find("<Texture ")));
    Textures(true);
    EXPECT_EQ("Database - Reading texture ' Gone.png ' failed. Some materials may not load correctly\n", log.Text());
    EXPECT_EQ("Rocks", Graphics().TextureGet("Stone.png")->GetPropertyValue("Category"));
}

// Without the graphics interface a save keeps the old files and warns, and a
// load does nothing and logs nothing.
TEST_F(ResourceStagesTest, WithoutGraphicsNothingIsWrittenOrRead)
{
    stages.modules.graphics = nullptr;
    WriteFile(folder + "/meshes.xml", "<Meshes><Mesh Name=\"Box\" /></Meshes>");
    Meshes(true);
    Textures(true);
    EXPECT_EQ("", log.Text());
    Meshes(false);
    Textures(false);
    EXPECT_EQ(2, log.Count("is not saved: its module is absent")) << log.Text();
    EXPECT_EQ("<Meshes><Mesh Name=\"Box\" /></Meshes>", ReadFile(folder + "/meshes.xml"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/textures.xml"));
}

// The project load's after-step tries every mesh on its own: one whose file
// is gone refuses its tangents, and the meshes after it still get theirs.
TEST_F(ResourceStagesTest, TheAfterLoadStepGoesOnPastARefusingMesh)
{
    fixtures.Keep(Ogre::MeshManager::getSingleton().create("Gone.mesh", Ogre::RGN_DEFAULT));
    fixtures.Keep(TestSupport::MakeSplitCubeMesh("Late"));
    ASSERT_EQ("False", Graphics().MeshGetByName("Late")->GetPropertyValue("Generate_tangents"));
    stages.SerializeProjectOrScene(folder, true, Core::SF_PROJECT);
    EXPECT_EQ("True", Graphics().MeshGetByName("Late")->GetPropertyValue("Generate_tangents"));
    EXPECT_EQ("True", Graphics().MeshGetByName("Box")->GetPropertyValue("Generate_tangents"));
}

}
