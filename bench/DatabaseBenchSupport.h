#ifndef BENCH_DATABASEBENCHSUPPORT_H
#define BENCH_DATABASEBENCHSUPPORT_H

// What the database benchmark's pairs share, whichever file holds them: the
// log the database writes to, the folder of this run's files, a scene save
// or load through the file-system format, the walks of a stage file their
// plain sides make, and the scenes of the families of stages with their
// plain sides, which the whole-project pairs put together (each defined in
// its family's file).

#include "tests/support/HeadlessFacade.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/MeshFixtures.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/Base.h>
#include <Core/Log.h>

#include <tinyxml.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace TorvaneApi
{
class ILogicInterface;
class IPhysicsInterface;
class IScriptingInterface;
}

namespace DatabaseBench
{

/// What the database logs: a side whose run logs an error times nothing.
inline TestSupport::CMemoryLog databaseLog;

/// The texture manager a render system would make, which texture stages
/// and rows reach: made once, kept until the program's main ends
/// (DatabaseBenchmark.cpp).
void KeepTextureManager();

/// True when the database logged an error since the program started.
inline bool LoggedAnError()
{
    for (const TestSupport::CMemoryLog::Line& line : databaseLog.Lines())
        if (line.second == Core::LMT_ERROR)
            return true;
    return false;
}

/// The folder of this run's files, removed when the program ends.
inline std::filesystem::path RunFolder()
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("DatabaseBenchmark." + std::to_string(::getpid()));
    return folder;
}

/// Saves or loads the scene `archive` (its root file) by path through the
/// file-system format, every scene stage as the driver runs them.
inline void SerializeScene(TestSupport::CHeadlessFacade& harness, const std::string& archive, bool load)
{
    Vaultane::CFileSystemDatabaseSerializerInterface format;
    format.SetModuleInterfaces(Vaultane::SModuleInterfaces{&harness.facade});
    std::string path = archive;
    format.Serialize(&path, load, Core::SF_SCENE | Core::SF_BY_PATH, nullptr);
}

/// Every row's value under `element`, as a loader reads it: the length of
/// all of them, so that the reads cannot be left out.
inline std::size_t ReadValues(const TiXmlElement& element)
{
    std::size_t length = 0;
    for (const TiXmlElement* row = element.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
    {
        if (const char* value = row->Attribute("Value"))
            length += std::strlen(value);
        else
            length += ReadValues(*row);
    }
    return length;
}

/// Calls `make` on every `tag` element of the `list` child of `item`.
template <class Make>
void ForEachListed(const TiXmlElement& item, const char* list, const char* tag, Make make)
{
    const TiXmlElement* children = item.FirstChildElement(list);
    for (const TiXmlElement* child = children != nullptr ? children->FirstChildElement(tag) : nullptr;
         child != nullptr; child = child->NextSiblingElement(tag))
        make(*child);
}

// ---- the families' scenes -----------------------------------------------------

/// How many objects of each kind a graphics scene holds: nodes below the
/// root; mesh instances, the first `skinned` of them skinned, each with a
/// light, a particle system and a billboard set on its bones; lights,
/// particle systems and billboard sets, all others on nodes.
struct SGraphicsCounts
{
    int nodes, meshInstances, skinned, lights, systems, sets;
};

/// A fresh headless scene whose only node is the scene root, with the
/// cube and the skinned mesh; the meshes go before the harness.
struct SGraphicsScene
{
    std::unique_ptr<TestSupport::CHeadlessFacade> harness;
    std::unique_ptr<TestSupport::CMeshFixtures> fixtures;   ///< the skinned mesh and its skeleton

    /// The harness's Ogre scene, which the plain sides work on.
    Ogre::SceneManager& Scene() const { return *harness->ogre.Scene(); }
    /// The facade the stages and the scene's set-up go through.
    TorvaneApi::IGraphicsInterface& Graphics() const { return harness->facade; }
};

/// A fresh graphics scene without objects, with the cube mesh and, when
/// `skinnedMesh`, the skinned one (DatabaseGraphicsPairs.cpp).
std::unique_ptr<SGraphicsScene> FreshGraphicsScene(bool skinnedMesh = true);
/// A fresh graphics scene holding `counts`' objects, made through the facade.
std::unique_ptr<SGraphicsScene> GraphicsScene(const SGraphicsCounts& counts);
/// True when the Ogre scene holds every object of `counts`.
bool AllGraphicsThere(Ogre::SceneManager& scene, const SGraphicsCounts& counts);
/// True when the graphics files in `folder` hold every object of `counts`.
bool GraphicsSavedWhole(const std::filesystem::path& folder, const SGraphicsCounts& counts);
/// The plain load of the graphics files in `folder`: TinyXML and bare Ogre.
void BareLoadGraphics(Ogre::SceneManager& scene, const std::filesystem::path& folder);
/// The plain save of the Ogre scene into `folder`, its elements cloned from
/// the stages' files in `source`.
void BareSaveGraphics(Ogre::SceneManager& scene, const std::filesystem::path& folder,
                      const std::filesystem::path& source);

/// How many bodies (each with a box of its own) and ball joints a physics
/// world holds; joint `j` joins bodies 2j and 2j+1.
struct SPhysicsCounts
{
    int bodies, joints;
};

/// A bare ODE world and what it holds (DatabasePhysicsPairs.cpp).
struct SBareWorld;

/// The world "BenchWorld" of `counts` made through the physics API.
void BuildPhysicsWorld(TorvaneApi::IPhysicsInterface& physics, const SPhysicsCounts& counts);
/// True when the physics API holds the whole world of `counts`.
bool WholePhysicsWorld(TorvaneApi::IPhysicsInterface& physics, const SPhysicsCounts& counts);
/// True when the worlds' file holds the whole world of `counts`.
bool PhysicsSavedWhole(const std::filesystem::path& file, const SPhysicsCounts& counts);
/// A bare world holding nothing yet.
std::shared_ptr<SBareWorld> FreshBareWorld();
/// A bare world holding what BuildPhysicsWorld makes, with the same values.
std::shared_ptr<SBareWorld> BarePhysicsScene(const SPhysicsCounts& counts);
/// True when the bare world holds the whole world of `counts`.
bool BareWorldWhole(const SBareWorld& bare, const SPhysicsCounts& counts);
/// The plain load of the worlds' file into a bare world: TinyXML and bare ODE.
void BareLoadPhysics(SBareWorld& bare, const std::filesystem::path& file);
/// The plain save of the bare world into `file`, its elements cloned from
/// the stage's file `source`.
void BareSavePhysics(const SBareWorld& bare, const std::filesystem::path& file, const std::filesystem::path& source);

/// How many actors (each with a "Bool" and a "Float" component of its own
/// and one handler) and behaviors a scene's logic holds.
struct SLogicCounts
{
    int actors, behaviors;
};

namespace LogicBench
{
/// The logic module, emptied, and a new scripting module (DatabaseLogicPairs.cpp).
struct SLogicModules;
}

/// Fresh logic and scripting modules without objects.
std::shared_ptr<LogicBench::SLogicModules> FreshLogicModules();
/// Fresh modules holding the logic of `counts`, made through the logic API.
std::shared_ptr<LogicBench::SLogicModules> LogicScene(const SLogicCounts& counts);
/// The modules' logic API object.
TorvaneApi::ILogicInterface& LogicOf(LogicBench::SLogicModules& modules);
/// The modules' scripting API object.
TorvaneApi::IScriptingInterface& ScriptingOf(LogicBench::SLogicModules& modules);
/// True when the logic module holds the whole logic of `counts`.
bool WholeLogicScene(TorvaneApi::ILogicInterface& logic, const SLogicCounts& counts);
/// The plain load of the logic files in `folder`: TinyXML and logic calls,
/// components linked to the objects of `scripting` their records name.
void BareLoadLogic(TorvaneApi::ILogicInterface& logic, const std::filesystem::path& folder,
                   TorvaneApi::IScriptingInterface* scripting = nullptr);
/// The plain save of the logic into `folder`, its elements cloned from the
/// stages' files in `source`.
void BareSaveLogic(TorvaneApi::ILogicInterface& logic, const std::filesystem::path& folder,
                   const std::filesystem::path& source);

}

#endif
