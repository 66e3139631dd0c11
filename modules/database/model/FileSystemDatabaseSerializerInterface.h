#ifndef VAULTANE_FILESYSTEMDATABASESERIALIZERINTERFACE_H
#define VAULTANE_FILESYSTEMDATABASESERIALIZERINTERFACE_H

// The file-system format, version 0.3: a project and its scenes as folders
// of XML files. The dispatch picks the kind of run from the request's bits,
// the stage driver builds the folders and runs the stages in a fixed order,
// and each stage reads or writes one file (or one family of objects).
//
// Every stage reads the state of the current run kept here: the load flag,
// the command flags, the mode, the names and the folder paths, and the
// other modules' interfaces (each may be absent).
//
// The class is large because the format is one object with one state; its
// operations live in several source files, one per group of stages, each in
// the folder of its stage's family (scene/, effects/, physics/, ...).

#include "database/model/DatabaseSerializerInterface.h"
#include "database/model/KeptRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TiXmlElement;

namespace Core
{
class CCoreProperty;
class CPropertiesCollection;
}

namespace TorvaneApi
{
class IGraphicsInterface;
class IPhysicsInterface;
class IInputInterface;
class IGUIInterface;
class IGUIWindow;
class IScriptingInterface;
class ISoundInterface;
class ILogicInterface;
class IQuernelInterface;
class IScriptingEventText;
class IScriptingFileText;
}

namespace Vaultane
{

class CSaveCommit;

/// The run modes: the request bit the dispatch acted on.
enum SERIALIZATION_MODE : std::uint16_t
{
    SM_NONE = 0,
    SM_BY_PATH = 0x40,
    SM_SNAPSHOT = 0x80,
    SM_MERGE = 0x100,
    SM_PREFAB = 0x200
};

/// The interfaces of the other modules the stages reach the scene through;
/// none is owned, any may be null.
struct SModuleInterfaces
{
    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    TorvaneApi::IPhysicsInterface* physics = nullptr;
    TorvaneApi::IGUIInterface* gui = nullptr;
    TorvaneApi::IScriptingInterface* scripting = nullptr;
    TorvaneApi::ISoundInterface* sound = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    TorvaneApi::IQuernelInterface* editor = nullptr;
};

/// The sixteen folder paths of a run: eight of the project, eight of the scene.
struct SRunPaths
{
    std::string common, projectGraphics, projectArchetypes, projectPrefabs, projectPhysics, projectGui,
        projectAIScripting, projectSounds;
    std::string sceneFolder, sceneGraphics, scenePhysics, sceneAIScripting, sceneScripts, sceneTerrains, sceneSounds,
        sceneLayers;
};

/// The names of the current run.
struct SRunNames
{
    std::string projectName;
    std::string rootFolder;
    std::string sceneName;
    /// The scene name, except in prefab runs (the prefab name).
    std::string sceneFolderName;
    /// The four fields of a prefab request.
    std::string prefabPrefix, prefabKind, prefabParent, prefabName;
    /// What the prefab file recorded ("Parent", "Prefab"), read by the scene file stage.
    std::string savedPrefabParent, savedPrefabPrefix;
};

class CFileSystemDatabaseSerializerInterface : public TorvaneApi::CDatabaseSerializerInterface
{
public:
    /// Version 0.3, no module interfaces, empty names and paths, mode 0.
    CFileSystemDatabaseSerializerInterface();
    ~CFileSystemDatabaseSerializerInterface() override;

    /// The module object hands over the other modules' interfaces.
    void SetModuleInterfaces(const SModuleInterfaces& interfaces) { modules = interfaces; }
    const SModuleInterfaces& GetModuleInterfaces() const { return modules; }

    // The state of the current run, as the stages read it.
    bool IsLoading() const { return loading; }
    std::uint16_t GetCommandFlags() const { return commandFlags; }
    std::uint16_t GetMode() const { return mode; }
    const SRunNames& GetNames() const { return names; }
    const SRunPaths& GetPaths() const { return paths; }
    /// Whether the last request failed: a save that committed nothing (or
    /// not durably), a load whose stage broke, a refused name.
    bool LastRequestFailed() const { return lastRequestFailed; }

    /// Where a load of the part's file `name` keeps the records it cannot
    /// make: emptied first, as the file is loaded anew, except in a merge,
    /// which adds the merged scene's; null in a prefab run, whose records
    /// carry the prefab's names and are not the scene's.
    CKeptFile* KeepForLoad(EKeptPart part, const std::string& name);
    /// What a load of the part's file `name` kept: a save of that file (in
    /// place or into another folder) writes it back, and a later stage's
    /// live records keep their links to it. Null when it kept nothing, and
    /// in a prefab run, which reads and writes only the prefab's objects.
    const CKeptFile* Kept(EKeptPart part, const std::string& name) const;

    // [section D] dispatch, stage driver, snapshot, folders
    //             (model/FileSystemDispatch.cpp, project/FileSystemPaths.cpp)
    /// Stores the request's bits and runs the kind of run the first of
    /// 0x40, 0x80, 0x100, 0x200 names; none of them does nothing. False when
    /// a part broke, a name was refused or a file was not written.
    bool Serialize(void* archive, bool load, std::uint16_t data, Core::ISerializableAdditionalData* additional) override;
    /// Does nothing: the format has no filtered saves.
    void SerializeFiltered(void* archive, bool load, std::uint16_t data, TorvaneApi::DatabaseNameList first,
                           TorvaneApi::DatabaseNameList second) override;
    /// The project part (bit 0x1), then the scene part (bit 0x2); false
    /// when a stage failed, a file was not saved or the scene's name was refused.
    bool SerializeProjectOrScene(std::string archive, bool load, std::uint16_t flags);
    /// The scene part of a run; `openCommit` recovers its folder and, on a
    /// save, opens the request's commit when no part has yet. False when it failed.
    bool SerializeScenePart(const std::string& archive, std::uint16_t flags,
                            const std::function<void(const std::string&)>& openCommit,
                            const std::unique_ptr<CSaveCommit>& commit);
    /// Takes or restores a snapshot of the scene the archive names; false
    /// when it failed or the scene's name was refused.
    bool SerializeSnapshot(void* archive, bool load, std::uint16_t flags);
    /// Builds the eight project folder paths; none is made: a save makes a
    /// folder as it writes a file into it.
    void BuildProjectPaths();
    /// Builds the eight scene folder paths; none is made, as for the project's.
    void BuildScenePaths();
    /// Builds the scene folder paths below the snapshot's root folder; none is made.
    void BuildSnapshotPaths();
    /// Creates one folder (an editor's load makes the archetype folders the
    /// editor keeps its archetypes in); an existing one is fine, a failure is passed over.
    static void CreateFolder(const std::string& path);

    /// Root folder and project name of a project archive (first ";" on ignored).
    static SRunNames ParseProjectArchive(const std::string& archive);
    /// Root folder, scene name and scene folder name of a scene path (last ";" on ignored).
    static SRunNames ParseSceneArchive(const std::string& archive);
    /// Root folder and the prefab fields of a ";"-separated prefab request.
    static SRunNames ParsePrefabArchive(const std::string& archive);
    /// Root folder and scene names of a snapshot archive (up to the first ";" ignored).
    static SRunNames ParseSnapshotArchive(const std::string& archive);

    // [section R] rows of objects and stage files
    //             (reading/FileSystemRows.cpp, reading/StageDocument.*)
    //
    // The rows of an object: one element per property, one element per
    // sub-collection holding its rows. Loading declares custom properties
    // before their value is set. ReadObjectRows lets the object's
    // Core::CCoreException ("Property not found", a refused value) out, with
    // the rows before it applied: a stage that loads several objects catches
    // it around each object, writes that object's failure line and goes on
    // with the next, so one bad row costs one object, not the stage.

    /// Writes "Custom" and, for a custom property (flag 0x1), its type, flags,
    /// description and options into `element`; true for a custom property.
    static bool WriteCustomProperty(TiXmlElement* element, const Core::CCoreProperty* property);
    /// When `element` describes a custom property, declares it in
    /// `collection` and returns it; otherwise null, changing nothing.
    static Core::CCoreProperty* ReadCustomProperty(TiXmlElement* element, Core::CPropertiesCollection* collection);
    /// The element's "Parent_node" text, unchanged ("" when absent).
    static std::string ReadParentNode(TiXmlElement* element);
    /// Appends the object's sub-collection elements, then its own rows, of
    /// its serializable properties; rows not valid as XML names are logged and skipped.
    /// A sub-collection gets its element even when none of its rows is written,
    /// unless `serializableCollectionsOnly` asks to leave out the ones marked
    /// not serializable.
    static void WriteObjectRows(TiXmlElement* element, Core::CBase* object, bool serializableCollectionsOnly = false);
    /// Reads `first` and its following siblings into the object: an element
    /// with children is a sub-collection, and so is an empty one named as a
    /// collection of the object; any other is a row. A row without "Value"
    /// is skipped with a Warning. Throws what the object's SetPropertyValue throws.
    static void ReadObjectRows(TiXmlElement* first, Core::CBase* object);
    /// Reads the one element `element` into the object by the rule of
    /// ReadObjectRows, for stages whose records mix rows with lists of their own.
    static void ReadObjectRow(TiXmlElement* element, Core::CBase* object);
    /// Reads the one row `row` of the sub-collection element `group` into the
    /// object, as ReadObjectRow reads each of them.
    static void ReadGroupRow(TiXmlElement* group, TiXmlElement* row, Core::CBase* object);

    // ---- the stages, in the order the format declares them. Each reads the
    //      run state and reads or writes one file; the driver calls them
    //      through this table, so tests can record the order.
    // Project resources.
    virtual void SerializeGraphicsMeshesResources();           // W
    virtual void SerializeGraphicsParticleTemplatesResources(); // T
    virtual void SerializeGraphicsBillboardSetTemplates();     // W
    virtual void SerializeGraphicsBillboardChainTemplates();   // W
    virtual void SerializeGraphicsRibbonTrailTemplates();      // W
    virtual void SerializeGraphicsTexturesResources();         // W
    virtual void SerializeGraphicsMaterialsResources();        // W
    /// Reads and writes nothing.
    virtual void SerializeNothing();                           // W
    virtual void SerializeGUIResources();                      // U
    virtual void SerializeArchetypeResources();                // A
    virtual void SerializePrefabResources();                   // A
    virtual void SerializePhysicsMaterialsResources();         // P
    virtual void SerializeScriptingAIComponentFactories();     // W
    virtual void SerializeScriptingAIBehaviorFactories();      // W
    virtual void SerializeScriptingAIActorFactories();         // W
    virtual void SerializeLogicGraphs();                       // W
    /// The script text of a scripting event: folder + its name + ".script".
    virtual void SerializeScriptFile(const std::string& folder, TorvaneApi::IScriptingEventText* object); // A
    /// The script text of a scripting file: folder + its name + ".script".
    virtual void SerializeScriptingFileText(const std::string& folder, TorvaneApi::IScriptingFileText* object); // A
    virtual void SerializeSoundResources();                    // A
    // Scene.
    virtual void SerializeSceneFile();                         // A
    virtual void SerializeGraphicsApplication();               // A
    virtual void SerializeGraphicsEntityInstances();           // G
    virtual void SerializeGraphicsAnimationInstances();        // W
    virtual void SerializeGraphicsParticleInstances();         // W
    virtual void SerializeGraphicsBillboardSetInstances();     // W
    virtual void SerializeGraphicsBillboardChainInstances();   // W
    virtual void SerializeGraphicsRibbonTrailInstances();      // W
    virtual void SerializeGraphicsLightInstances();            // G
    virtual void SerializeGraphicsCameraInstances();           // G
    virtual void SerializeGraphicsProjectorInstances();        // W
    virtual void SerializeGraphicsNodeInstances();             // G
    virtual void SerializeGraphicsStaticGeometryInstances();   // L
    virtual void BuildGraphicsStaticGeometries();              // L
    virtual void SerializeTerrainInstances();                  // W
    virtual void SerializePathInstances();                     // L
    virtual void SerializePhysicsApplication();                // A
    virtual void SerializePhysicsWorlds();                     // W
    virtual void SerializeScriptingProcesses();                // W
    virtual void SerializeScriptingLogicApplications();        // W
    virtual void SerializeScriptingAIBehaviors();              // W
    virtual void SerializeScriptingAIComponents();             // W
    virtual void SerializeScriptingAIActors();                 // W
    virtual void SerializeSoundApplication();                  // W
    virtual void SerializeSoundApplicationFinal();             // A
    virtual void SerializeLayers();                            // L

    // [section A] helpers of the root file, application, sound, placeholder
    //             and script stages (project/FileSystemRootStages.cpp,
    //             project/FileSystemApplicationStages.cpp,
    //             sound/FileSystemSoundStages.cpp, logic/FileSystemScriptFiles.cpp)
protected:
    /// The rows under each top-level element of the file into `object`
    /// (the graphics or physics interface); `what` names it in failure lines.
    void LoadApplicationRows(const std::string& path, Core::CBase* object, const std::string& what);
    /// Writes `object`'s rows under a root element named `root`.
    void SaveApplicationRows(const std::string& path, Core::CBase* object, const std::string& root);
    /// Saves an empty stage file, or loads and drops it.
    void SerializePlaceholder(const std::string& path);

public:

    // [section G] helpers of the scene stages of nodes, lights, cameras and
    //             mesh instances (scene/FileSystemGraphicsStages.cpp, scene/SceneStage.*)

    /// The light type of a saved type text: "Point" 0, "Directional" 1,
    /// "Spot" 2; any other text 0.
    static int GetLightTypeFromString(const std::string& text);

    // [section P] the project's physics materials (physics/FileSystemPhysicsStages.cpp)

    // [section T] the project's particle templates (effects/FileSystemParticleTemplatesStage.cpp)

    // [section U] the project's GUI sheets and windows (gui/FileSystemGUIStages.cpp)

    /// Saving: appends the "Windows" element of `window` (its saved child
    /// windows, each with its own list and rows) to `element`. Loading:
    /// `element` is a "Windows" element and `window` its owner; creates the
    /// windows listed there, and theirs. The caller holds the GUI's render
    /// section (the stage does).
    void SerializeGUIWindowRecursive(TiXmlElement* element, TorvaneApi::IGUIWindow* window);

    // [section L] static geometries and their build, the editor's layers and
    //             the paths file (scene/FileSystemStaticGeometryStages.cpp,
    //             scene/FileSystemLayerStage.cpp, scene/FileSystemPathStage.cpp)

    // [section W] (project/FileSystemWaitingStages.cpp: the stages marked W above,
    //             still waiting for the objects they store, read and write
    //             nothing)

protected:
    /// The run state; the dispatch and the driver write it, the stages read it.
    bool loading = false;
    std::uint16_t commandFlags = 0;
    std::uint16_t mode = SM_NONE;
    bool lastRequestFailed = false;
    SRunNames names;
    SRunPaths paths;
    SModuleInterfaces modules;
    /// The records the loads kept, project and scene apart.
    std::unique_ptr<CKeptRecords> keptRecords;
};

/// The logic files' names below their part's folder, as the keep knows them.
extern const char* const kKeptActorsFile;
extern const char* const kKeptComponentsFile;
extern const char* const kKeptBehaviorsFile;
extern const char* const kKeptGraphsFile;

}

#endif
