// One stage file, or one family of stages that read files of one layout,
// through its stages as a scene or project load runs them: the graphics
// facade on the headless harness (Ogre without a display), the physics
// module's own API object, the logic module and, in the logic family's
// program, a scripting module with Lua processes (StageScripting.h), made
// once per process. Compiled once for all the stage
// programs: each names its family in FuzzSupport::kStageName
// (StageChoice.h), looked up in the table below; the input is written, as
// each file of the family, into a folder in RAM. Between inputs the scene,
// the worlds and the logic objects are emptied and the folder cleared, so
// memory stays flat and one input never changes what the next does.
//
// The scene stages of objects that hang on nodes find the sample's nodes
// loaded first, so that the objects they read have parents to join.

#include "tests/fuzz/FuzzTempFolder.h"
#include "tests/fuzz/StageChoice.h"
#include "tests/fuzz/StageScripting.h"
#include "tests/support/BuildTree.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"
#include "logic/module/BuiltInFactories.h"
#include "physics/api/PhysicsAPIInterface.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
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

/// One stage of a family and the file it reads.
struct SStageStep
{
    const char* file;
    Stage stage;
};

/// A stage family a program can fuzz: its stages, run in this order over
/// the one input written under each of their files, and whether the
/// sample's nodes load first. A family's stages read files of one layout
/// (a scene's effect instances and the project's templates of the same
/// kind, say), so what the fuzzer learns from one serves the others.
struct SStageKind
{
    const char* name;
    std::vector<SStageStep> steps;
    bool nodesFirst;
};

const std::vector<SStageKind>& StageKinds()
{
    static const std::vector<SStageKind> kinds = {
        {"Nodes", {{"nodes.xml", &Serializer::SerializeGraphicsNodeInstances}}, false},
        {"Entities", {{"entities.xml", &Serializer::SerializeGraphicsEntityInstances}}, true},
        {"Lights", {{"lights.xml", &Serializer::SerializeGraphicsLightInstances}}, true},
        {"Cameras", {{"cameras.xml", &Serializer::SerializeGraphicsCameraInstances}}, true},
        {"Graphics", {{"graphics.xml", &Serializer::SerializeGraphicsApplication}}, false},
        {"PhysicsMaterials", {{"pmaterials.xml", &Serializer::SerializePhysicsMaterialsResources}}, false},
        // The project's effect templates and the scene's effects read files
        // of one layout, but one input read as both would make only
        // templates: the instances of the same names clash with them.
        {"EffectTemplates",
         {{"particles.xml", &Serializer::SerializeGraphicsParticleTemplatesResources},
          {"billboardsets.xml", &Serializer::SerializeGraphicsBillboardSetTemplates},
          {"billboardchains.xml", &Serializer::SerializeGraphicsBillboardChainTemplates},
          {"ribbontrails.xml", &Serializer::SerializeGraphicsRibbonTrailTemplates}},
         true},
        {"Effects",
         {{"particles.xml", &Serializer::SerializeGraphicsParticleInstances},
          {"billboardsets.xml", &Serializer::SerializeGraphicsBillboardSetInstances},
          {"billboardchains.xml", &Serializer::SerializeGraphicsBillboardChainInstances},
          {"ribbontrails.xml", &Serializer::SerializeGraphicsRibbonTrailInstances}},
         true},
        {"PhysicsWorlds", {{"pworlds.xml", &Serializer::SerializePhysicsWorlds}}, true},
        {"Resources",
         {{"meshes.xml", &Serializer::SerializeGraphicsMeshesResources},
          {"textures.xml", &Serializer::SerializeGraphicsTexturesResources},
          {"gmaterials.xml", &Serializer::SerializeGraphicsMaterialsResources}},
         false},
        // The order of a scene load: processes, then behaviors, components,
        // actors, then the graphs that link them.
        {"Logic",
         {{"components.xml", &Serializer::SerializeScriptingAIComponentFactories},
          {"behaviors.xml", &Serializer::SerializeScriptingAIBehaviorFactories},
          {"actors.xml", &Serializer::SerializeScriptingAIActorFactories},
          {"processes.xml", &Serializer::SerializeScriptingProcesses},
          {"behaviors.xml", &Serializer::SerializeScriptingAIBehaviors},
          {"components.xml", &Serializer::SerializeScriptingAIComponents},
          {"actors.xml", &Serializer::SerializeScriptingAIActors},
          {"graphs.xml", &Serializer::SerializeLogicGraphs}},
         true},
    };
    return kinds;
}

/// The program's stage family; a name the table lacks is a fault of the build.
const SStageKind& ChosenStage()
{
    for (const SStageKind& kind : StageKinds())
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
    CFuzzStageRunner(const std::string& folder, const Vaultane::SModuleInterfaces& interfaces)
    {
        loading = true;
        mode = Vaultane::SM_BY_PATH;
        for (std::string* path : {&paths.common, &paths.projectGraphics, &paths.projectArchetypes,
                                  &paths.projectPrefabs, &paths.projectPhysics, &paths.projectGui,
                                  &paths.projectAIScripting, &paths.projectSounds, &paths.sceneFolder,
                                  &paths.sceneGraphics, &paths.scenePhysics, &paths.sceneAIScripting,
                                  &paths.sceneScripts, &paths.sceneTerrains, &paths.sceneSounds, &paths.sceneLayers})
            *path = folder;
        modules = interfaces;
    }
};

/// Everything a process sets up once.
class CFuzzEngine
{
public:
    CFuzzEngine() : kind(ChosenStage()), folder("stage"), runner(folder.Path(), Interfaces())
    {
        // The meshes the sample's entities name.
        fixtures.Keep(TestSupport::MakeSplitCubeMesh("Cube.mesh"));
        fixtures.Keep(TestSupport::MakeSplitCubeMesh("Ground.mesh"));
        const std::string sampleNodes = TestSupport::SampleFolder() + "/Scenes/Start/Graphics/nodes.xml";
        std::ifstream stream(sampleNodes, std::ios::binary);
        nodes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        logicManager->ResetScene();
        logicManager->ResetProject();
        Axilane::RegisterBuiltInFactories(*logicManager);
    }

    /// Runs the family's stages over `size` bytes at `data`, then empties the scene.
    void Run(const std::uint8_t* data, std::size_t size)
    {
        if (kind.nodesFirst)
        {
            folder.Write("nodes.xml", reinterpret_cast<const std::uint8_t*>(nodes.data()), nodes.size());
            runner.SerializeGraphicsNodeInstances();
        }
        for (const SStageStep& step : kind.steps)
            folder.Write(step.file, data, size);
        for (const SStageStep& step : kind.steps)
            (runner.*step.stage)();
        ClearScene();
        ClearMaterials();
        ClearWorlds();
        ClearLogic();
        folder.Clear();
    }

private:
    Vaultane::SModuleInterfaces Interfaces()
    {
        Vaultane::SModuleInterfaces interfaces;
        interfaces.graphics = &harness.facade;
        interfaces.physics = &physics;
        interfaces.logic = &logic;
        interfaces.scripting = scripting ? &scripting->Api() : nullptr;
        return interfaces;
    }

    void ClearScene()
    {
        TorvaneApi::IGraphicsInterface& graphics = harness.facade;
        graphics.MeshInstanceRemoveAll();
        graphics.LightRemoveAll();
        for (TorvaneApi::ICamera* camera : graphics.CameraGetAll())
            graphics.CameraRemove(camera);
        graphics.ParticleSystemRemoveAll();
        graphics.ParticleSystemRemoveAllTemplates();
        graphics.BillboardSetRemoveAll();
        graphics.BillboardChainRemoveAll();
        graphics.RibbonTrailRemoveAll();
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

    void ClearWorlds()
    {
        std::vector<std::string> names;
        for (TorvaneApi::IWorld* world : physics.WorldGetAll())
            names.push_back(world->GetName());
        for (const std::string& name : names)
            physics.WorldRemove(name);
    }

    /// The logic objects go first: they watch the scripting objects they
    /// link. The factories the handler files named go with the project, the
    /// processes (and their Lua states) with the scene.
    void ClearLogic()
    {
        logicManager->ResetScene();
        logicManager->ResetProject();
        Axilane::RegisterBuiltInFactories(*logicManager);
        if (scripting)
            scripting->Api().ProcessRemoveAll();
    }

    const SStageKind& kind;
    TestSupport::CHeadlessFacade harness;
    TestSupport::CMeshFixtures fixtures;
    TorvaneApi::CPhysicsAPIInterface physics{0, nullptr};
    Axilane::CLogicManager* logicManager = Axilane::CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface logic;
    std::unique_ptr<FuzzSupport::CStageScripting> scripting = FuzzSupport::MakeStageScripting();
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
