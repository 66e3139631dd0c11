// The dispatch of a request to the kind of run it names, the stage driver
// of projects and scenes, and the snapshot run.
//
// Failures: a loading stage catches its own objects one by one (it logs the
// object's failure line and goes on), so an exception reaching the driver
// on a load means the stage itself broke; the rest of that part is skipped.
// A save guards each stage on its own instead: a stage that fails is logged
// and the next one still writes its file, so one bad family of objects does
// not leave the other files of the project or scene unsaved. Either way the
// request answers false: a part that broke, a name refused or a file not
// written is a request that did not do what was asked.

#include "FileSystemDatabaseSerializerInterface.h"

#include "DatabaseLog.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>

namespace Vaultane
{

namespace
{

typedef CFileSystemDatabaseSerializerInterface Format;
typedef void (Format::*Stage)();

/// A stage, the editor question that lets a save skip it (0: none), and
/// whether it runs under the render section.
struct SStage
{
    Stage run;
    int question;
    bool render;
};

const int kNoQuestion = 0;
// The stages that create, change or read Ogre objects through the graphics
// API object run on the caller's thread while the graphics thread renders:
// they hold the render section for the whole stage (frames wait). The other
// stages must not hold it: physics enters the render section itself where it
// needs it, and the logic and scripting stages take the logic section, which
// comes before the render section, never after.
const bool kRender = true;
const bool kFree = false;

const SStage kProjectStages[] = {
    {&Format::SerializeGraphicsMeshesResources, TorvaneApi::ESQ_MESHES_AND_TEXTURES, kRender},
    {&Format::SerializeGraphicsParticleTemplatesResources, TorvaneApi::ESQ_PARTICLE_TEMPLATES, kRender},
    {&Format::SerializeGraphicsBillboardSetTemplates, TorvaneApi::ESQ_BILLBOARD_TEMPLATES, kRender},
    {&Format::SerializeGraphicsBillboardChainTemplates, TorvaneApi::ESQ_BILLBOARD_TEMPLATES, kRender},
    {&Format::SerializeGraphicsRibbonTrailTemplates, TorvaneApi::ESQ_BILLBOARD_TEMPLATES, kRender},
    {&Format::SerializeGraphicsTexturesResources, TorvaneApi::ESQ_MESHES_AND_TEXTURES, kRender},
    {&Format::SerializeGraphicsMaterialsResources, TorvaneApi::ESQ_MATERIALS, kRender},
    {&Format::SerializeGUIResources, TorvaneApi::ESQ_GUI_SHEETS, kFree},
    {&Format::SerializeArchetypeResources, kNoQuestion, kFree},
    {&Format::SerializePhysicsMaterialsResources, kNoQuestion, kFree},
    {&Format::SerializeScriptingAIComponentFactories, kNoQuestion, kFree},
    {&Format::SerializeScriptingAIBehaviorFactories, kNoQuestion, kFree},
    {&Format::SerializeScriptingAIActorFactories, kNoQuestion, kFree},
    {&Format::SerializeSoundResources, kNoQuestion, kFree},
};

/// The scene stages with their group; the layers stage follows apart.
const SStage kSceneStages[] = {
    {&Format::SerializeSceneFile, TorvaneApi::ESQ_SCENE_OBJECTS, kFree},
    {&Format::SerializeGraphicsApplication, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeGraphicsNodeInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeGraphicsStaticGeometryInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeGraphicsEntityInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeGraphicsParticleInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeGraphicsBillboardSetInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeGraphicsBillboardChainInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeGraphicsRibbonTrailInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeGraphicsLightInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeGraphicsCameraInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeGraphicsAnimationInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializeTerrainInstances, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::BuildGraphicsStaticGeometries, TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {&Format::SerializePhysicsApplication, TorvaneApi::ESQ_SCENE_OBJECTS, kFree},
    {&Format::SerializePhysicsWorlds, TorvaneApi::ESQ_SCENE_OBJECTS, kFree},
    {&Format::SerializeSoundApplication, TorvaneApi::ESQ_SCENE_OBJECTS, kFree},
    {&Format::SerializeScriptingProcesses, TorvaneApi::ESQ_SCENE_LOGIC, kFree},
    {&Format::SerializeLogicGraphs, TorvaneApi::ESQ_SCENE_LOGIC, kFree},
    {&Format::SerializeScriptingAIBehaviors, TorvaneApi::ESQ_SCENE_LOGIC, kFree},
    {&Format::SerializeScriptingAIComponents, TorvaneApi::ESQ_SCENE_LOGIC, kFree},
    {&Format::SerializeScriptingAIActors, TorvaneApi::ESQ_SCENE_LOGIC, kFree},
};

/// A snapshot takes the scene without animation states and layers, and asks no question.
const SStage kSnapshotStages[] = {
    {&Format::SerializeSceneFile, kNoQuestion, kFree},
    {&Format::SerializeGraphicsApplication, kNoQuestion, kRender},
    {&Format::SerializeGraphicsNodeInstances, kNoQuestion, kRender},
    {&Format::SerializeGraphicsStaticGeometryInstances, kNoQuestion, kRender},
    {&Format::SerializeGraphicsEntityInstances, kNoQuestion, kRender},
    {&Format::SerializeGraphicsParticleInstances, kNoQuestion, kRender},
    {&Format::SerializeGraphicsBillboardSetInstances, kNoQuestion, kRender},
    {&Format::SerializeGraphicsBillboardChainInstances, kNoQuestion, kRender},
    {&Format::SerializeGraphicsRibbonTrailInstances, kNoQuestion, kRender},
    {&Format::SerializeGraphicsLightInstances, kNoQuestion, kRender},
    {&Format::SerializeGraphicsCameraInstances, kNoQuestion, kRender},
    {&Format::SerializeTerrainInstances, kNoQuestion, kRender},
    {&Format::BuildGraphicsStaticGeometries, kNoQuestion, kRender},
    {&Format::SerializePhysicsApplication, kNoQuestion, kFree},
    {&Format::SerializePhysicsWorlds, kNoQuestion, kFree},
    {&Format::SerializeSoundApplication, kNoQuestion, kFree},
    {&Format::SerializeScriptingProcesses, kNoQuestion, kFree},
    {&Format::SerializeLogicGraphs, kNoQuestion, kFree},
    {&Format::SerializeScriptingAIBehaviors, kNoQuestion, kFree},
    {&Format::SerializeScriptingAIComponents, kNoQuestion, kFree},
    {&Format::SerializeScriptingAIActors, kNoQuestion, kFree},
};

/// The failure lines of one part of a run.
struct SPartFailure
{
    const char* afterMessage;   ///< follows the exception's message
    const char* unexpected;     ///< for any other exception
};

const SPartFailure kProjectFailure = {". Project not serialized correctly\n", "Unexpected error\n"};
const SPartFailure kSceneFailure = {". Scene not serialized correctly\n", "Unexpected error\n"};
const SPartFailure kSnapshotFailure = {". Scene not loaded correctly\n", "Unexpected error"};

/// Runs `body`; an exception leaving it becomes the part's failure line
/// and the answer false.
template <class Body>
bool Guarded(const SPartFailure& failure, Body body)
{
    try
    {
        body();
        return true;
    }
    catch (const Core::CCoreException& error)
    {
        LogDatabaseError(error.GetDescription() + failure.afterMessage);
    }
    catch (...)
    {
        LogDatabaseError(failure.unexpected);
    }
    return false;
}

/// Runs `stages` in order: a load in one guard, a save with a guard per
/// stage; false when a stage failed.
template <class Stages, class Run>
bool RunStages(bool load, const SPartFailure& failure, const Stages& stages, Run run)
{
    if (load)
    {
        return Guarded(failure, [&] {
            for (const auto& stage : stages)
                run(stage);
        });
    }
    bool succeeded = true;
    for (const auto& stage : stages)
        succeeded = Guarded(failure, [&] { run(stage); }) && succeeded;
    return succeeded;
}

/// Runs one stage, under the render section when the table says so.
void RunStage(Format& format, const SStage& stage)
{
    if (!stage.render)
        return (format.*stage.run)();
    TorvaneApi::CHeldGraphicsContext held(format.GetModuleInterfaces().graphics);
    (format.*stage.run)();
}

/// Whether a stage asking `question` runs: always without an editor or on a
/// load, else when the editor's save selection says yes.
bool Runs(TorvaneApi::IQuernelInterface* editor, bool load, int question)
{
    if (question == kNoQuestion || editor == nullptr || load)
        return true;
    TorvaneApi::IEditorSaveSelection* selection = editor->GetSaveSelection();
    return selection == nullptr || selection->Answer(static_cast<TorvaneApi::EDITOR_SAVE_QUESTION>(question));
}

/// Loaded meshes get tangents and edge lists, which lighting and shadows
/// need. A mesh that refuses either property leaves the rest as it is.
void PrepareLoadedMeshes(TorvaneApi::IGraphicsInterface* graphics)
{
    TorvaneApi::CHeldGraphicsContext held(graphics);
    try
    {
        for (TorvaneApi::IMesh* mesh : graphics->MeshGetAll())
        {
            mesh->SetPropertyValue("Generate_tangents", "True");
            mesh->SetPropertyValue("Autobuild_edge_list", "True");
        }
    }
    catch (...)
    {
        // Best effort: the meshes load fine without either.
    }
}

void SwitchEditorController(TorvaneApi::IQuernelInterface* editor, bool on)
{
    if (editor == nullptr)
        return;
    if (TorvaneApi::IEditorController* controller = editor->GetController())
        controller->Switch(on);
}

/// Whether `name` may become a folder of the run; logs the refusal.
bool AcceptsFolderName(const std::string& name, const char* what)
{
    if (Core::Os::IsSafeName(name))
        return true;
    LogDatabaseError(std::string(what) + " name '" + name + "' is not a plain folder name: " + what +
                     " not serialized\n");
    return false;
}

}

bool CFileSystemDatabaseSerializerInterface::Serialize(void* archive, bool load, std::uint16_t data,
                                                       Core::ISerializableAdditionalData*)
{
    commandFlags = data;
    // A note left by a write outside any request is not this request's.
    TakeFailedWrite();
    const std::string text = archive != nullptr ? *static_cast<const std::string*>(archive) : std::string();
    // The first bit in this order wins; the editor must not act on a scene
    // that a by-path run is rebuilding.
    for (const std::uint16_t bit : {SM_BY_PATH, SM_SNAPSHOT, SM_MERGE, SM_PREFAB})
    {
        if ((data & bit) == 0)
            continue;
        mode = bit;
        const bool switchesEditor = bit == SM_BY_PATH || bit == SM_MERGE;
        if (switchesEditor)
            SwitchEditorController(modules.editor, false);
        const bool ran =
            bit == SM_SNAPSHOT ? SerializeSnapshot(archive, load, data) : SerializeProjectOrScene(text, load, data);
        if (switchesEditor)
            SwitchEditorController(modules.editor, true);
        return !TakeFailedWrite() && ran;
    }
    return true;
}

void CFileSystemDatabaseSerializerInterface::SerializeFiltered(void*, bool, std::uint16_t, TorvaneApi::DatabaseNameList,
                                                               TorvaneApi::DatabaseNameList)
{
}

bool CFileSystemDatabaseSerializerInterface::SerializeProjectOrScene(std::string archive, bool load,
                                                                     std::uint16_t flags)
{
    loading = load;
    bool succeeded = true;
    TorvaneApi::IQuernelInterface* editor = modules.editor;
    if ((flags & Core::SF_PROJECT) != 0)
    {
        const SRunNames parsed = ParseProjectArchive(archive);
        names.rootFolder = parsed.rootFolder;
        names.projectName = parsed.projectName;
        BuildProjectPaths();
        succeeded = RunStages(load, kProjectFailure, kProjectStages, [&](const SStage& stage) {
            if (Runs(editor, load, stage.question))
                RunStage(*this, stage);
        });
        if (load && modules.graphics != nullptr)
            PrepareLoadedMeshes(modules.graphics);
    }
    if ((flags & Core::SF_SCENE) == 0)
        return succeeded;
    const bool prefab = (flags & Core::SF_PREFAB) != 0;
    const SRunNames parsed = prefab ? ParsePrefabArchive(archive) : ParseSceneArchive(archive);
    if (!AcceptsFolderName(parsed.sceneFolderName, prefab ? "Prefab" : "Scene"))
        return false;
    names.rootFolder = parsed.rootFolder;
    names.sceneName = parsed.sceneName;
    names.sceneFolderName = parsed.sceneFolderName;
    if (prefab)
    {
        names.prefabPrefix = parsed.prefabPrefix;
        names.prefabKind = parsed.prefabKind;
        names.prefabParent = parsed.prefabParent;
        names.prefabName = parsed.prefabName;
    }
    BuildScenePaths();
    succeeded = RunStages(load, kSceneFailure, kSceneStages, [&](const SStage& stage) {
                    if (Runs(editor, load, stage.question))
                        RunStage(*this, stage);
                }) && succeeded;
    // Layers belong to the editor: without it there are none to keep.
    if (editor != nullptr && Runs(editor, load, TorvaneApi::ESQ_SCENE_OBJECTS))
    {
        const Stage layers[] = {&Format::SerializeLayers};
        succeeded = RunStages(load, kSceneFailure, layers, [&](Stage stage) { (this->*stage)(); }) && succeeded;
    }
    return succeeded;
}

bool CFileSystemDatabaseSerializerInterface::SerializeSnapshot(void* archive, bool load, std::uint16_t flags)
{
    loading = load;
    if (flags != 0 && (flags & Core::SF_SCENE) == 0)
        return true;
    const SRunNames parsed =
        ParseSnapshotArchive(archive != nullptr ? *static_cast<const std::string*>(archive) : std::string());
    if (!AcceptsFolderName(parsed.sceneFolderName, "Scene"))
        return false;
    names.sceneName = parsed.sceneName;
    names.sceneFolderName = parsed.sceneFolderName;
    names.rootFolder = Core::Os::JoinPath(Core::Os::JoinPath(parsed.rootFolder, parsed.sceneFolderName), "_snapshot");
    BuildSnapshotPaths();
    // A snapshot is one whole: taking or restoring half of it is of no use.
    return Guarded(kSnapshotFailure, [&] {
        for (const SStage& stage : kSnapshotStages)
            RunStage(*this, stage);
    });
}

}
