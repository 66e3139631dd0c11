// The sample project's start-up scene (sample/Scenes/Start.scs and its
// folder) is what the database writes, not hand-made: the scene built
// through the graphics facade saves to exactly the checked-in graphics
// files, and the checked-in files load and save again unchanged. Only the
// graphics module is here: the scene's scripting, logic and physics files
// are the running engine's (its round trips check them). Run with
// TORVANE_WRITE_SAMPLE_SCENE=1 to rewrite the checked-in files after a
// change to the scene or to the writer.

#include "tests/support/BuildTree.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/database/LoggedFolder.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/Event.h>
#include <Core/Log.h>
#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreSceneManager.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace
{

namespace fs = std::filesystem;
using TorvaneApi::IGraphicsInterface;
using TorvaneMath::CVector3;

/// The sample project's scenes.
std::string SampleScenes()
{
    return TestSupport::SampleFolder() + "/Scenes";
}

/// The scene's settings: their shadow rows make shadow textures, which the
/// headless world has no render system for (the engine run loads them).
const std::string Settings = "Start/Graphics/graphics.xml";

/// The scene's root file and every file of its graphics folder below
/// `folder`, by path relative to it.
std::map<std::string, std::string> SceneFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    files["Start.scs"] = TestSupport::ReadFile(folder + "/Start.scs");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder + "/Start/Graphics"))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = TestSupport::ReadFile(entry.path().string());
    return files;
}

class SampleSceneTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        // The meshes stand in for the sample's own: one submesh each, with
        // the sample's materials, which is all the scene files record.
        harness.ogre.MakeMaterial("Sample/Stone");
        harness.ogre.MakeMaterial("Sample/Grass");
        harness.ogre.MakeCubeMesh("Cube.mesh", 1, "Sample/Stone");
        harness.ogre.MakeCubeMesh("Ground.mesh", 10, "Sample/Grass");
        // The engine's window camera, which the scene's camera settles on;
        // the harness's own camera node is no part of the scene.
        harness.ogre.Scene()->createCamera("MainCamera");
        Graphics().NodeRemove(Graphics().NodeGet("CameraNode"));
        format.SetModuleInterfaces(Vaultane::SModuleInterfaces{&Graphics()});
    }
    IGraphicsInterface& Graphics() { return harness.facade; }

    /// The Error lines logged so far (Warnings name the absent modules).
    std::string Errors() const
    {
        std::string errors;
        for (const TestSupport::CMemoryLog::Line& line : log.Lines())
            if (line.second == Core::LMT_ERROR)
                errors += line.first;
        return errors;
    }

    void Run(const std::string& scenesFolder, bool load)
    {
        std::string archive = scenesFolder + "/Start.scs";
        format.Serialize(&archive, load, Core::SF_SCENE | Core::SF_BY_PATH, nullptr);
    }

    TorvaneApi::INode* AddNode(const std::string& name, const CVector3& position)
    {
        TorvaneApi::INode* node = Graphics().NodeAdd(name);
        Graphics().NodeGet("SceneRoot")->AddChildNode(node);
        node->SetPosition(position);
        return node;
    }

    /// The start-up scene: a ground, a cube, a pillar and a box, each on its
    /// node, one light above them and the window's camera on a node looking
    /// at them. The ground's node names the physics world's floor shape, as
    /// the physics module marks it, and the box hangs above the ground.
    void BuildScene()
    {
        TorvaneApi::CColourValue ambient(0.3f, 0.3f, 0.3f);
        Graphics().AmbientLightSet(ambient);
        TorvaneApi::INode* ground = AddNode("GroundNode", CVector3(0, 0, 0));
        ground->AttachMeshInstance(Graphics().MeshInstanceAdd("Ground", "Ground.mesh"));
        ground->SetPropertyValue("Static_shape_link", "Floor");
        ground->SetPropertyValue("World_static_shape_link", "StartWorld");
        AddNode("CubeNode", CVector3(-1.5f, 0.5f, 0))->AttachMeshInstance(Graphics().MeshInstanceAdd("Cube", "Cube.mesh"));
        TorvaneApi::INode* box = AddNode("BoxNode", CVector3(0, 3, 1.5f));
        box->SetScale(CVector3(0.5f, 0.5f, 0.5f));
        box->AttachMeshInstance(Graphics().MeshInstanceAdd("Box", "Cube.mesh"));
        TorvaneApi::INode* pillar = AddNode("PillarNode", CVector3(1.5f, 1.5f, -0.5f));
        pillar->SetScale(CVector3(0.6f, 3, 0.6f));
        pillar->AttachMeshInstance(Graphics().MeshInstanceAdd("Pillar", "Cube.mesh"));
        TorvaneApi::ILight* light = Graphics().LightAdd("Sun");
        light->SetType(TorvaneApi::GLT_POINT);
        light->SetAttenuation(100, 1, 0, 0);
        AddNode("LightNode", CVector3(4, 6, 5))->AttachLight(light);
        // The camera looks down at them along a direction whose components
        // the files hold exactly (a unit vector with short decimals), so a
        // load gives back the very direction saved.
        AddNode("ViewNode", CVector3(0, 4, 9));
        TorvaneApi::ICamera* camera = Graphics().CameraAdd("MainCamera");
        camera->SetSerializable(true);
        camera->SetNearClipDistance(0.1f);
        Graphics().NodeGet("ViewNode")->AttachCamera(camera);
        camera->SetDirection(CVector3(0, -0.6f, -0.8f));
    }

    TestSupport::CHeadlessFacade harness;
    Vaultane::CFileSystemDatabaseSerializerInterface format;
};

TEST_F(SampleSceneTest, TheBuiltSceneSavesToTheCheckedInFiles)
{
    BuildScene();
    Run(folder, false);
    EXPECT_EQ("", Errors());
    if (std::getenv("TORVANE_WRITE_SAMPLE_SCENE") != nullptr)
    {
        fs::copy(folder + "/Start.scs", SampleScenes(), fs::copy_options::overwrite_existing);
        fs::copy(folder + "/Start", SampleScenes() + "/Start",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(SceneFiles(SampleScenes()), SceneFiles(folder));
}

TEST_F(SampleSceneTest, TheCheckedInSceneLoadsAndSavesUnchanged)
{
    // A load makes the scene's folders: it reads a copy, not the source tree.
    const std::string copy = folder + "/copy";
    fs::create_directory(copy);
    fs::copy(SampleScenes() + "/Start.scs", copy);
    fs::copy(SampleScenes() + "/Start", copy + "/Start", fs::copy_options::recursive);
    fs::remove(copy + "/" + Settings);
    Run(copy, true);
    EXPECT_EQ("", Errors());
    ASSERT_TRUE(Graphics().HasMeshInstance("Pillar"));
    EXPECT_EQ("PillarNode", Graphics().MeshInstanceGet("Pillar")->GetPropertyValue("Parent_node"));

    const std::string again = folder + "/again";
    fs::create_directory(again);
    Run(again, false);
    std::map<std::string, std::string> expected = SceneFiles(SampleScenes()), saved = SceneFiles(again);
    expected.erase(Settings);
    saved.erase(Settings);
    EXPECT_EQ(expected, saved);
}

}
