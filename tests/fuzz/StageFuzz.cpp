// One stage file through its stage, as a scene or project load runs it: the
// graphics facade on the headless harness (Ogre without a display) and the
// physics module's own API object, both made once per process. The build
// picks the stage with one TORVANE_FUZZ_STAGE_<Name> definition; the input
// is that stage's file, written into a folder in RAM. Between inputs the
// scene is emptied and the folder cleared, so memory stays flat and one
// input never changes what the next does.
//
// The scene stages of lights, cameras and mesh instances find the sample's
// nodes loaded first, so that the objects they read have parents to join.

#include "tests/fuzz/FuzzTempFolder.h"
#include "tests/support/BuildTree.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "physics/api/PhysicsAPIInterface.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

typedef void (Vaultane::CFileSystemDatabaseSerializerInterface::*Stage)();

#if defined(TORVANE_FUZZ_STAGE_Nodes)
const char* const kFile = "nodes.xml";
const Stage kStage = &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsNodeInstances;
const bool kNodesFirst = false;
#elif defined(TORVANE_FUZZ_STAGE_Entities)
const char* const kFile = "entities.xml";
const Stage kStage = &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsEntityInstances;
const bool kNodesFirst = true;
#elif defined(TORVANE_FUZZ_STAGE_Lights)
const char* const kFile = "lights.xml";
const Stage kStage = &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsLightInstances;
const bool kNodesFirst = true;
#elif defined(TORVANE_FUZZ_STAGE_Cameras)
const char* const kFile = "cameras.xml";
const Stage kStage = &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsCameraInstances;
const bool kNodesFirst = true;
#elif defined(TORVANE_FUZZ_STAGE_Graphics)
const char* const kFile = "graphics.xml";
const Stage kStage = &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsApplication;
const bool kNodesFirst = false;
#elif defined(TORVANE_FUZZ_STAGE_PhysicsMaterials)
const char* const kFile = "pmaterials.xml";
const Stage kStage = &Vaultane::CFileSystemDatabaseSerializerInterface::SerializePhysicsMaterialsResources;
const bool kNodesFirst = false;
#else
#error "Define TORVANE_FUZZ_STAGE_<Name> to choose the stage"
#endif

const char* const kDefaultMaterial = "Default_physics_material";

/// The serializer with the run state of a load by path, every folder the
/// stages read pointing at one folder.
class CFuzzStageRunner : public Vaultane::CFileSystemDatabaseSerializerInterface
{
public:
    CFuzzStageRunner(const std::string& folder, TorvaneApi::IGraphicsInterface& graphics,
                     TorvaneApi::IPhysicsInterface& physics)
    {
        loading = true;
        mode = Vaultane::SM_BY_PATH;
        paths.sceneGraphics = paths.projectPhysics = paths.scenePhysics = folder;
        modules.graphics = &graphics;
        modules.physics = &physics;
    }
};

/// Everything a process sets up once.
class CFuzzEngine
{
public:
    CFuzzEngine() : folder("stage"), runner(folder.Path(), harness.facade, physics)
    {
        // The meshes the sample's entities name.
        fixtures.Keep(TestSupport::MakeSplitCubeMesh("Cube.mesh"));
        fixtures.Keep(TestSupport::MakeSplitCubeMesh("Ground.mesh"));
        const std::string sampleNodes = TestSupport::SampleFolder() + "/Scenes/Start/Graphics/nodes.xml";
        std::ifstream stream(sampleNodes, std::ios::binary);
        nodes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    /// Runs the stage over `size` bytes at `data`, then empties the scene.
    void Run(const std::uint8_t* data, std::size_t size)
    {
        if (kNodesFirst)
        {
            folder.Write("nodes.xml", reinterpret_cast<const std::uint8_t*>(nodes.data()), nodes.size());
            runner.SerializeGraphicsNodeInstances();
        }
        folder.Write(kFile, data, size);
        (runner.*kStage)();
        ClearScene();
        ClearMaterials();
        folder.Clear();
    }

private:
    void ClearScene()
    {
        TorvaneApi::IGraphicsInterface& graphics = harness.facade;
        graphics.MeshInstanceRemoveAll();
        graphics.LightRemoveAll();
        for (TorvaneApi::ICamera* camera : graphics.CameraGetAll())
            graphics.CameraRemove(camera);
        graphics.NodeRemoveAll();
    }

    /// Own materials go; the default one gets a new material's values back.
    void ClearMaterials()
    {
        std::vector<std::string> own;
        for (TorvaneApi::IPhysicsMaterial* material : physics.MaterialGetAll())
            if (material->GetName() != kDefaultMaterial)
                own.push_back(material->GetName());
        for (const std::string& name : own)
            physics.MaterialRemoveFromStock(name);
        TorvaneApi::IPhysicsMaterial* fresh = physics.MaterialAddToStock("StageFuzz.fresh");
        physics.MaterialCopy(physics.MaterialGetFromStock(kDefaultMaterial), fresh);
        physics.MaterialRemoveFromStock(fresh);
    }

    TestSupport::CHeadlessFacade harness;
    TestSupport::CMeshFixtures fixtures;
    TorvaneApi::CPhysicsAPIInterface physics{0, nullptr};
    FuzzSupport::CFuzzTempFolder folder;
    CFuzzStageRunner runner;
    std::string nodes;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made on first use and kept for the process: Ogre's root is one per process.
    static CFuzzEngine* const engine = new CFuzzEngine();
    engine->Run(data, size);
    return 0;
}
