// One stage file through its stage, as a scene or project load runs it: the
// graphics facade on the headless harness (Ogre without a display) and the
// physics module's own API object, both made once per process. Compiled
// once for all the stage programs: each names its stage in
// FuzzSupport::kStageName (StageChoice.h), looked up in the table below;
// the input is that stage's file, written into a folder in RAM. Between
// inputs the scene is emptied and the folder cleared, so memory stays flat
// and one input never changes what the next does.
//
// The scene stages of lights, cameras and mesh instances find the sample's
// nodes loaded first, so that the objects they read have parents to join.

#include "tests/fuzz/FuzzTempFolder.h"
#include "tests/fuzz/StageChoice.h"
#include "tests/support/BuildTree.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "physics/api/PhysicsAPIInterface.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

typedef Vaultane::CFileSystemDatabaseSerializerInterface Serializer;
typedef void (Serializer::*Stage)();

/// A stage a program can fuzz: the file it reads and whether the sample's
/// nodes load before it.
struct SStageKind
{
    const char* name;
    const char* file;
    Stage stage;
    bool nodesFirst;
};

const SStageKind kStageKinds[] = {
    {"Nodes", "nodes.xml", &Serializer::SerializeGraphicsNodeInstances, false},
    {"Entities", "entities.xml", &Serializer::SerializeGraphicsEntityInstances, true},
    {"Lights", "lights.xml", &Serializer::SerializeGraphicsLightInstances, true},
    {"Cameras", "cameras.xml", &Serializer::SerializeGraphicsCameraInstances, true},
    {"Graphics", "graphics.xml", &Serializer::SerializeGraphicsApplication, false},
    {"PhysicsMaterials", "pmaterials.xml", &Serializer::SerializePhysicsMaterialsResources, false},
};

/// The program's stage; a name the table lacks is a fault of the build.
const SStageKind& ChosenStage()
{
    for (const SStageKind& kind : kStageKinds)
        if (std::strcmp(kind.name, FuzzSupport::kStageName) == 0)
            return kind;
    std::fprintf(stderr, "StageFuzz: no stage is named \"%s\"\n", FuzzSupport::kStageName);
    std::abort();
}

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
    CFuzzEngine()
        : kind(ChosenStage()), folder("stage"), runner(folder.Path(), harness.facade, physics)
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
        if (kind.nodesFirst)
        {
            folder.Write("nodes.xml", reinterpret_cast<const std::uint8_t*>(nodes.data()), nodes.size());
            runner.SerializeGraphicsNodeInstances();
        }
        folder.Write(kind.file, data, size);
        (runner.*kind.stage)();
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

    const SStageKind& kind;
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
