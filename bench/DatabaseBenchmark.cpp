// A scene load of 1,000 and 10,000 mesh instances, each on its own node,
// through the database's scene stages (the file-system format's Serialize
// into a fresh scene) beside the plain way: TinyXML's LoadFile, a walk of
// the elements and bare Ogre creating the same nodes and entities at the
// files' positions. The files are written once by the stages; each side
// runs once a round on a fresh headless scene, whose set-up is not timed.
//
// A scene save of the same scenes as one request, through its commit
// (every file a synced temporary, the journal, the renames, the folder
// syncs), beside the same stages writing the same files one by one, each
// replaced on its own with WriteFileAtomically: the ratio is what the
// all-or-nothing promise costs.

#include "BenchmarkPairs.h"

#include "HeadlessFacade.h"
#include "MemoryLog.h"

#include "DatabaseLog.h"
#include "FileSystemDatabaseSerializerInterface.h"

#include <Core/Event.h>
#include <Core/Log.h>
#include <TorvaneApi/Graphics.h>

#include <OGRE/Ogre.h>

#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

namespace fs = std::filesystem;

const char* const kMesh = "Cube.mesh";

/// What the database logs: a load that logs an error times nothing.
TestSupport::CMemoryLog databaseLog;

bool LoggedAnError()
{
    for (const TestSupport::CMemoryLog::Line& line : databaseLog.Lines())
        if (line.second == Core::LMT_ERROR)
            return true;
    return false;
}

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
    static const fs::path folder = fs::temp_directory_path() / ("DatabaseBenchmark." + std::to_string(::getpid()));
    return (folder / ("Scene" + std::to_string(instances) + ".scs")).string();
}

std::string GraphicsFolder(int instances)
{
    const std::string archive = SceneArchive(instances);
    return archive.substr(0, archive.size() - 4) + "/Graphics";
}

void Serialize(TestSupport::CHeadlessFacade& harness, int instances, bool load)
{
    Vaultane::CFileSystemDatabaseSerializerInterface format;
    format.SetModuleInterfaces(Vaultane::SModuleInterfaces{&harness.facade});
    std::string archive = SceneArchive(instances);
    format.Serialize(&archive, load, Core::SF_SCENE | Core::SF_BY_PATH, nullptr);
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

void CommitSave1k(benchmark::State& state) { CommitSave(state, 1000); }
void CommitSave10k(benchmark::State& state) { CommitSave(state, 10000); }
void FileByFileSave1k(benchmark::State& state) { FileByFileSave(state, 1000); }
void FileByFileSave10k(benchmark::State& state) { FileByFileSave(state, 10000); }

void StagesLoad1k(benchmark::State& state) { StagesLoad(state, 1000); }
void StagesLoad10k(benchmark::State& state) { StagesLoad(state, 10000); }
void BareLoad1k(benchmark::State& state) { BareLoad(state, 1000); }
void BareLoad10k(benchmark::State& state) { BareLoad(state, 10000); }

}

int main(int argc, char** argv)
{
    Vaultane::SetDatabaseLog(&databaseLog);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { BenchSupport::OneRun({ "Scene load of 1,000 mesh instances", "StagesLoad1k", StagesLoad1k, "BareLoad1k", BareLoad1k }),
          BenchSupport::OneRun({ "Scene load of 10,000 mesh instances", "StagesLoad10k", StagesLoad10k, "BareLoad10k",
                   BareLoad10k }),
          { "Scene save of 1,000 mesh instances through the commit", "CommitSave1k", CommitSave1k,
            "FileByFileSave1k", FileByFileSave1k, 1.30 },
          { "Scene save of 10,000 mesh instances through the commit", "CommitSave10k", CommitSave10k,
            "FileByFileSave10k", FileByFileSave10k, 1.30 } },
        "engine/plain", 1.50);
    Vaultane::SetDatabaseLog(nullptr);
    fs::remove_all(fs::path(SceneArchive(0)).parent_path());
    return result;
}
