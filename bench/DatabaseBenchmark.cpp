// A scene load of 1,000 and 10,000 mesh instances, each on its own node,
// through the database's scene stages (the file-system format's Serialize
// into a fresh scene) beside the plain way: TinyXML's LoadFile, a walk of
// the elements and bare Ogre creating the same nodes and entities at the
// files' positions. The files are written once by the stages; each side
// runs once a round on a fresh headless scene, whose set-up is not timed.
//
// A project's 500 graphics materials (2 techniques x 2 passes x 2 texture
// units each) saved through the material stage beside TinyXML building and
// printing the same document and writing it the same way (replaced in one
// go); and loaded through the stage beside TinyXML parsing the file, a walk
// of every row's value and bare Ogre creating the same trees and compiling
// them. Each side runs once a round on a fresh headless graphics state.
//
// A scene save of the same scenes as one request, through its commit
// (every file a synced temporary, the journal, the renames, the folder
// syncs), beside the same stages writing the same files one by one, each
// replaced on its own with WriteFileAtomically: the ratio is what the
// all-or-nothing promise costs.
//
// The pairs of other families of stages come from files of their own
// (DatabasePairs.h); main runs them after these.

#include "bench/BenchmarkPairs.h"
#include "bench/DatabaseBenchSupport.h"
#include "bench/DatabasePairs.h"

#include "tests/support/HeadlessFacade.h"
#include "tests/support/NullTextureManager.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/Event.h>
#include <Core/os/SafeFile.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsResources.h>

#include <OGRE/Ogre.h>
#include <OGRE/OgreMaterialManager.h>

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

namespace fs = std::filesystem;

using DatabaseBench::ForEachListed;
using DatabaseBench::LoggedAnError;
using DatabaseBench::ReadValues;

const char* const kMesh = "Cube.mesh";

/// A fresh headless scene with the mesh the instances use.
std::unique_ptr<TestSupport::CHeadlessFacade> FreshScene()
{
    auto harness = std::make_unique<TestSupport::CHeadlessFacade>();
    harness->ogre.MakeCubeMesh(kMesh);
    return harness;
}

/// The scene's archive: its root file below a folder of this run.
std::string SceneArchive(int instances)
{
    return (DatabaseBench::RunFolder() / ("Scene" + std::to_string(instances) + ".scs")).string();
}

std::string GraphicsFolder(int instances)
{
    const std::string archive = SceneArchive(instances);
    return archive.substr(0, archive.size() - 4) + "/Graphics";
}

void Serialize(TestSupport::CHeadlessFacade& harness, int instances, bool load)
{
    DatabaseBench::SerializeScene(harness, SceneArchive(instances), load);
}

/// A fresh scene of `instances` nodes, each carrying one mesh instance.
std::unique_ptr<TestSupport::CHeadlessFacade> SceneOf(int instances)
{
    auto harness = FreshScene();
    // The harness's camera node is no part of the scene: each fresh scene
    // has its own already.
    harness->facade.NodeRemove(harness->facade.NodeGet("CameraNode"));
    TorvaneApi::INode* root = harness->facade.NodeGet("SceneRoot");
    for (int i = 0; i < instances; ++i)
    {
        const std::string name = std::to_string(i);
        TorvaneApi::INode* node = harness->facade.NodeAdd("Node" + name);
        root->AddChildNode(node);
        node->SetPosition(TorvaneMath::CVector3(float(i % 100), float(i / 100 % 100), float(i / 10000)));
        node->AttachMeshInstance(harness->facade.MeshInstanceAdd("Mesh" + name, kMesh));
    }
    return harness;
}

/// Writes the scene of `instances` nodes, each carrying one mesh instance,
/// through the stages, once; keeps only the node and entity files, which
/// the load reads (the other stages find no file and pass).
void WriteScene(int instances)
{
    static std::map<int, bool> written;
    if (written[instances])
        return;
    fs::create_directories(fs::path(SceneArchive(instances)).parent_path());
    auto harness = SceneOf(instances);
    Serialize(*harness, instances, false);
    for (const fs::directory_entry& entry : fs::directory_iterator(GraphicsFolder(instances)))
        if (entry.path().filename() != "nodes.xml" && entry.path().filename() != "entities.xml")
            fs::remove_all(entry.path());
    written[instances] = true;
}

void CheckLoaded(benchmark::State& state, Ogre::SceneManager& scene, int instances)
{
    if (LoggedAnError())
        state.SkipWithError("the load logged an error");
    else if (scene.getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME).size() != std::size_t(instances))
        state.SkipWithError("the load made the wrong number of entities");
}

void StagesLoad(benchmark::State& state, int instances)
{
    WriteScene(instances);
    auto harness = FreshScene();
    for (auto _ : state)
        Serialize(*harness, instances, true);
    CheckLoaded(state, *harness->ogre.Scene(), instances);
}

float ValueOf(TiXmlElement* row, const char* axis)
{
    TiXmlElement* value = row != nullptr ? row->FirstChildElement(axis) : nullptr;
    const char* text = value != nullptr ? value->Attribute("Value") : nullptr;
    return text != nullptr ? std::strtof(text, nullptr) : 0.0f;
}

/// The parent named in the files: the scene root by its file name.
Ogre::SceneNode* ParentOf(Ogre::SceneManager& scene, const char* name)
{
    return name == nullptr || std::string(name) == "SceneRoot" ? scene.getRootSceneNode() : scene.getSceneNode(name);
}

void BareLoad(benchmark::State& state, int instances)
{
    WriteScene(instances);
    auto harness = FreshScene();
    Ogre::SceneManager& scene = *harness->ogre.Scene();
    const std::string folder = GraphicsFolder(instances);
    for (auto _ : state)
    {
        TiXmlDocument nodes;
        nodes.LoadFile(folder + "/nodes.xml");
        for (TiXmlElement* element = nodes.RootElement()->FirstChildElement(); element;
             element = element->NextSiblingElement())
        {
            const char* parent = element->Attribute("Parent_node");
            if (parent == nullptr || *parent == '\0')
                continue;   // the scene root itself
            Ogre::SceneNode* node = scene.createSceneNode(element->Attribute("Name"));
            ParentOf(scene, parent)->addChild(node);
            TiXmlElement* position = element->FirstChildElement("Position");
            node->setPosition(ValueOf(position, "X"), ValueOf(position, "Y"), ValueOf(position, "Z"));
        }
        TiXmlDocument entities;
        entities.LoadFile(folder + "/entities.xml");
        for (TiXmlElement* element = entities.RootElement()->FirstChildElement(); element;
             element = element->NextSiblingElement())
        {
            Ogre::Entity* entity = scene.createEntity(element->Attribute("Name"), element->Attribute("Mesh"));
            ParentOf(scene, element->Attribute("Parent_node"))->attachObject(entity);
        }
    }
    CheckLoaded(state, scene, instances);
}

/// The archive a save pair writes: apart from the files the loads read.
std::string SaveArchive(int instances)
{
    const std::string load = SceneArchive(instances);
    return fs::path(load).replace_filename("Save" + std::to_string(instances) + ".scs").string();
}

/// A scene format that saves its request's stages one by one, without the
/// request around them: each file replaced on its own.
class CFileByFileFormat : public Vaultane::CFileSystemDatabaseSerializerInterface
{
public:
    /// Takes the names and folders of the request `archive`, as a save would.
    void Prepare(TestSupport::CHeadlessFacade& harness, int instances)
    {
        SetModuleInterfaces(Vaultane::SModuleInterfaces{&harness.facade});
        std::string archive = SaveArchive(instances);
        Serialize(&archive, false, Core::SF_SCENE | Core::SF_BY_PATH, nullptr);
    }

    /// The scene stages of a save, in the driver's order, without a commit.
    void SaveStages()
    {
        TorvaneApi::CHeldGraphicsContext held(GetModuleInterfaces().graphics);
        typedef void (CFileSystemDatabaseSerializerInterface::*Stage)();
        static const Stage stages[] = {&CFileByFileFormat::SerializeSceneFile,
            &CFileByFileFormat::SerializeGraphicsApplication, &CFileByFileFormat::SerializeGraphicsNodeInstances,
            &CFileByFileFormat::SerializeGraphicsStaticGeometryInstances,
            &CFileByFileFormat::SerializeGraphicsEntityInstances, &CFileByFileFormat::SerializeGraphicsParticleInstances,
            &CFileByFileFormat::SerializeGraphicsBillboardSetInstances,
            &CFileByFileFormat::SerializeGraphicsBillboardChainInstances,
            &CFileByFileFormat::SerializeGraphicsRibbonTrailInstances,
            &CFileByFileFormat::SerializeGraphicsLightInstances, &CFileByFileFormat::SerializeGraphicsCameraInstances,
            &CFileByFileFormat::SerializeGraphicsAnimationInstances, &CFileByFileFormat::SerializeTerrainInstances,
            &CFileByFileFormat::BuildGraphicsStaticGeometries, &CFileByFileFormat::SerializePhysicsApplication,
            &CFileByFileFormat::SerializePhysicsWorlds, &CFileByFileFormat::SerializeSoundApplication,
            &CFileByFileFormat::SerializeScriptingProcesses, &CFileByFileFormat::SerializeLogicGraphs,
            &CFileByFileFormat::SerializeScriptingAIBehaviors, &CFileByFileFormat::SerializeScriptingAIComponents,
            &CFileByFileFormat::SerializeScriptingAIActors};
        for (const Stage stage : stages)
            (this->*stage)();
    }
};

void CommitSave(benchmark::State& state, int instances)
{
    fs::create_directories(fs::path(SaveArchive(instances)).parent_path());
    auto harness = SceneOf(instances);
    Vaultane::CFileSystemDatabaseSerializerInterface format;
    format.SetModuleInterfaces(Vaultane::SModuleInterfaces{&harness->facade});
    for (auto _ : state)
    {
        std::string archive = SaveArchive(instances);
        format.Serialize(&archive, false, Core::SF_SCENE | Core::SF_BY_PATH, nullptr);
    }
    if (LoggedAnError() || format.LastRequestFailed())
        state.SkipWithError("the save failed");
}

void FileByFileSave(benchmark::State& state, int instances)
{
    fs::create_directories(fs::path(SaveArchive(instances)).parent_path());
    auto harness = SceneOf(instances);
    CFileByFileFormat format;
    format.Prepare(*harness, instances);
    for (auto _ : state)
        format.SaveStages();
    if (LoggedAnError())
        state.SkipWithError("the save logged an error");
}


const BenchSupport::Sized<int> kMaterials(500, 20);

std::string MaterialsFolder()
{
    const fs::path folder = DatabaseBench::RunFolder() / "Materials";
    fs::create_directories(folder);
    return folder.string();
}

/// The material stage alone, on a harness's graphics API object.
class CMaterialStage : public Vaultane::CFileSystemDatabaseSerializerInterface
{
public:
    explicit CMaterialStage(TorvaneApi::IGraphicsInterface& graphics)
    {
        modules.graphics = &graphics;
        paths.projectGraphics = MaterialsFolder();
    }

    /// Saves or loads gmaterials.xml under the render section, as the driver runs it.
    void Run(bool load)
    {
        TorvaneApi::CHeldGraphicsContext held(modules.graphics);
        loading = load;
        SerializeGraphicsMaterialsResources();
    }
};

/// Takes away the materials an earlier round left in the process's Ogre,
/// which outlives every harness, so that each side starts without them.
void RemoveBenchMaterials()
{
    TestSupport::CHeadlessOgre::Root();
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    for (int i = 0; i < kMaterials; ++i)
        if (Ogre::MaterialPtr material = materials.getByName("BenchMaterial" + std::to_string(i), Ogre::RGN_AUTODETECT))
            materials.remove(material);
}

/// The texture manager a render system would make, which the texture
/// units' rows reach: one for the process, made with the first state and
/// kept until the materials are gone (ShutDownMaterials).
std::unique_ptr<TestSupport::CNullTextureManager> textureManager;

}

void DatabaseBench::KeepTextureManager()
{
    TestSupport::CHeadlessOgre::Root();
    if (!textureManager)
        textureManager = std::make_unique<TestSupport::CNullTextureManager>();
}

namespace
{

/// A fresh headless state without the project's materials.
std::unique_ptr<TestSupport::CHeadlessFacade> FreshGraphics()
{
    RemoveBenchMaterials();
    auto harness = std::make_unique<TestSupport::CHeadlessFacade>();
    DatabaseBench::KeepTextureManager();
    return harness;
}

void ShutDownMaterials()
{
    if (!textureManager)
        return;
    RemoveBenchMaterials();
    textureManager.reset();
}

/// A fresh headless state holding the project's kMaterials materials, each
/// with its tree and a few edited values, all to be saved.
std::unique_ptr<TestSupport::CHeadlessFacade> MaterialProject()
{
    auto harness = FreshGraphics();
    for (int i = 0; i < kMaterials; ++i)
    {
        TorvaneApi::IMaterial& material = *harness->facade.MaterialAdd("BenchMaterial" + std::to_string(i), "General");
        material.SetSerializable(true);
        for (int t = 0; t < 2; ++t)
        {
            TorvaneApi::ITechnique& technique = *material.CreateTechnique();
            for (int p = 0; p < 2; ++p)
            {
                TorvaneApi::IPass& pass = *technique.CreatePass();
                pass.SetPropertyValue("Shininess", std::to_string(i % 64 + p));
                for (int u = 0; u < 2; ++u)
                    pass.CreateTextureUnitState()->SetPropertyValue("Texture_name_alias", "Alias" + std::to_string(u));
            }
        }
    }
    return harness;
}

std::string MaterialsFile() { return MaterialsFolder() + "/gmaterials.xml"; }

/// The file the loads read, written once by the stage.
void WriteMaterials()
{
    static bool written = false;
    if (written)
        return;
    auto graphics = MaterialProject();
    CMaterialStage(graphics->facade).Run(false);
    written = true;
}

bool AllMaterialsLoaded()
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    for (int i = 0; i < kMaterials; ++i)
    {
        Ogre::MaterialPtr material = materials.getByName("BenchMaterial" + std::to_string(i), "Custom");
        if (!material || material->getNumTechniques() != 2 || material->getTechnique(1)->getNumPasses() != 2 ||
            material->getTechnique(1)->getPass(1)->getNumTextureUnitStates() != 2)
            return false;
    }
    return true;
}

void CheckMaterials(benchmark::State& state, bool loaded)
{
    if (LoggedAnError())
        state.SkipWithError("the stage logged an error");
    else if (!loaded)
        state.SkipWithError("the materials did not come back whole");
}

void StageMaterialsSave(benchmark::State& state)
{
    auto graphics = MaterialProject();
    CMaterialStage stage(graphics->facade);
    for (auto _ : state)
        stage.Run(false);
    CheckMaterials(state, fs::file_size(MaterialsFile()) > 0);
}

/// The document the stage writes, built by TinyXML from a copy of it, then
/// printed and written the same way.
void BareMaterialsSave(benchmark::State& state)
{
    WriteMaterials();
    TiXmlDocument source;
    source.LoadFile(MaterialsFile());
    const std::string copy = MaterialsFolder() + "/bare.xml";
    for (auto _ : state)
    {
        TiXmlDocument document;
        document.LinkEndChild(source.RootElement()->Clone());
        TiXmlPrinter printer;
        document.Accept(&printer);
        Core::Os::WriteFileAtomically(copy, printer.Str());
    }
    CheckMaterials(state, fs::file_size(copy) == fs::file_size(MaterialsFile()));
}

void StageMaterialsLoad(benchmark::State& state)
{
    WriteMaterials();
    auto graphics = FreshGraphics();
    CMaterialStage stage(graphics->facade);
    for (auto _ : state)
        stage.Run(true);
    CheckMaterials(state, AllMaterialsLoaded());
}

void BareMaterialsLoad(benchmark::State& state)
{
    WriteMaterials();
    auto graphics = FreshGraphics();
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    std::size_t read = 0;
    for (auto _ : state)
    {
        TiXmlDocument document;
        document.LoadFile(MaterialsFile());
        for (const TiXmlElement* record = document.RootElement()->FirstChildElement(); record != nullptr;
             record = record->NextSiblingElement())
        {
            const std::string name = record->Attribute("Name");
            if (Ogre::MaterialPtr old = materials.getByName(name))
                materials.remove(old);
            Ogre::MaterialPtr material = materials.create(name, "Custom");
            material->removeAllTechniques();
            read += ReadValues(*record);
            ForEachListed(*record, "Techniques", "Technique", [&](const TiXmlElement& t) {
                Ogre::Technique* technique = material->createTechnique();
                ForEachListed(t, "Passes", "Pass", [&](const TiXmlElement& p) {
                    Ogre::Pass* pass = technique->createPass();
                    ForEachListed(p, "Texture_units", "Texture_unit",
                                  [&](const TiXmlElement&) { pass->createTextureUnitState(); });
                });
            });
            material->compile(false);
        }
    }
    benchmark::DoNotOptimize(read);
    CheckMaterials(state, AllMaterialsLoaded());
}

void CommitSave1k(benchmark::State& state) { CommitSave(state, BenchSupport::BySize(1000, 20)); }
void CommitSave10k(benchmark::State& state) { CommitSave(state, BenchSupport::BySize(10000, 100)); }
void FileByFileSave1k(benchmark::State& state) { FileByFileSave(state, BenchSupport::BySize(1000, 20)); }
void FileByFileSave10k(benchmark::State& state) { FileByFileSave(state, BenchSupport::BySize(10000, 100)); }

void StagesLoad1k(benchmark::State& state) { StagesLoad(state, BenchSupport::BySize(1000, 20)); }
void StagesLoad10k(benchmark::State& state) { StagesLoad(state, BenchSupport::BySize(10000, 100)); }
void BareLoad1k(benchmark::State& state) { BareLoad(state, BenchSupport::BySize(1000, 20)); }
void BareLoad10k(benchmark::State& state) { BareLoad(state, BenchSupport::BySize(10000, 100)); }

/// This file's scene pairs: mesh instances on nodes, loaded and saved.
std::vector<BenchSupport::Pair> MeshInstancePairs()
{
    return { BenchSupport::OneRun({ "Scene load of 1,000 mesh instances", "StagesLoad1k", StagesLoad1k, "BareLoad1k",
                                    BareLoad1k, 1.30 }),
             BenchSupport::OneRun({ "Scene load of 10,000 mesh instances", "StagesLoad10k", StagesLoad10k, "BareLoad10k",
                                    BareLoad10k, 1.30 }),
             { "Scene save of 1,000 mesh instances through the commit", "CommitSave1k", CommitSave1k,
               "FileByFileSave1k", FileByFileSave1k, 1.30 },
             { "Scene save of 10,000 mesh instances through the commit", "CommitSave10k", CommitSave10k,
               "FileByFileSave10k", FileByFileSave10k, 1.30 } };
}

/// This file's project pairs: material trees saved and loaded.
std::vector<BenchSupport::Pair> MaterialTreePairs()
{
    return { BenchSupport::OneRun({ "Project save of 500 material trees", "StageMaterialsSave", StageMaterialsSave,
                                    "BareMaterialsSave", BareMaterialsSave }),
             BenchSupport::OneRun({ "Project load of 500 material trees", "StageMaterialsLoad", StageMaterialsLoad,
                                    "BareMaterialsLoad", BareMaterialsLoad }) };
}

/// The families of pairs, each run by a process of its own (the suite runs
/// one per family): a family's pairs share the kind of objects they time.
/// In one process the families slow one another: measured, the 1,000
/// mesh-instance load gives 1.46 alone and 1.86 after the material trees'
/// rounds, the material save 1.12 alone and 1.54 beside the loads (the
/// freed blocks of each family's files and objects stay in the allocator's
/// pools, and the material manager keeps what the other family made).
const struct
{
    const char* name;
    std::vector<BenchSupport::Pair> (*pairs)();
} kFamilies[] = {
    {"scenes", MeshInstancePairs},       {"materials", MaterialTreePairs},
    {"effects", DatabaseBench::EffectsPairs},
    {"graphics", DatabaseBench::GraphicsPairs}, {"physics", DatabaseBench::PhysicsPairs},
    {"logic", DatabaseBench::LogicPairs},         {"project", DatabaseBench::ProjectPairs},
};

/// The pairs of the family named by a "--family=<name>" argument, which is
/// taken out of the arguments; every family's pairs without one. Empty for
/// an unknown family.
std::vector<BenchSupport::Pair> SelectedPairs(int& argc, char** argv)
{
    const std::string option = "--family=";
    std::string family;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).compare(0, option.size(), option) == 0)
        {
            family = std::string(argv[i]).substr(option.size());
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    std::vector<BenchSupport::Pair> pairs;
    for (const auto& each : kFamilies)
        if (family.empty() || family == each.name)
        {
            const std::vector<BenchSupport::Pair> more = each.pairs();
            pairs.insert(pairs.end(), more.begin(), more.end());
        }
    return pairs;
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const std::vector<BenchSupport::Pair> pairs = SelectedPairs(argc, argv);
    if (pairs.empty())
    {
        std::fprintf(stderr, "unknown family; one of: scenes materials effects graphics physics logic project\n");
        return 2;
    }
    Vaultane::SetDatabaseLog(&DatabaseBench::databaseLog);
    const int result = BenchSupport::RunPairs(argc, argv, pairs, "engine/plain", 1.50);
    ShutDownMaterials();
    Vaultane::SetDatabaseLog(nullptr);
    fs::remove_all(DatabaseBench::RunFolder());
    return result;
}
