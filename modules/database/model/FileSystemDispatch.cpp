// The dispatch of a request to the kind of run it names, the stage driver
// of projects and scenes, and the snapshot run.
//
// Failures: a loading stage catches its own objects one by one (it logs the
// object's failure line and goes on), so an exception reaching the driver
// on a load means the stage itself broke; the rest of that part is skipped.
// A save is one commit (CSaveCommit): every stage writes its files as
// temporaries, and only when all of them succeeded do the files replace the
// old ones. Each stage is still guarded on its own, so that every stage that
// fails is named, with its file; then nothing of the request is saved. Loads
// and saves first finish what a stopped save left in their folders.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/commit/SaveCommit.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/os/Paths.h>
#include <Core/os/SuppliedFile.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/GUIOwners.h>
#include <TorvaneApi/Graphics.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

namespace Vaultane
{

namespace
{

/// `path` from the file system's root, so that the rule it sets does not
/// move with the working folder; as it is when that cannot be told.
std::string AbsolutePath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

typedef CFileSystemDatabaseSerializerInterface Format;
typedef void (Format::*Stage)();

/// A stage, its name for failure lines, the editor question that lets a
/// save skip it (0: none), and whether it runs under the render section.
struct SStage
{
    Stage run;
    const char* name;
    int question;
    bool render;
};

const int kNoQuestion = 0;
// The stages that create, change or read Ogre objects through the graphics
// API object run on the caller's thread while the graphics thread renders:
// they hold the render section for the whole stage (frames wait). So does
// the physics worlds stage: each body and shape it makes enters the render
// section for its meshes and nodes, and entering it anew for each of
// thousands of objects waits on a frame each time, which the graphics
// thread, taking the section again at once, may win for minutes. Holding it
// first keeps the physics module's own order (render section, then the
// world manager, then a world). The other stages must not hold it: the
// logic and scripting stages take the logic section, which comes before the
// render section, never after.
const bool kRender = true;
const bool kFree = false;

#define STAGE(name) &Format::name, #name

const SStage kProjectStages[] = {
    {STAGE(SerializeGraphicsMeshesResources), TorvaneApi::ESQ_MESHES_AND_TEXTURES, kRender},
    {STAGE(SerializeGraphicsParticleTemplatesResources), TorvaneApi::ESQ_PARTICLE_TEMPLATES, kRender},
    {STAGE(SerializeGraphicsBillboardSetTemplates), TorvaneApi::ESQ_BILLBOARD_TEMPLATES, kRender},
    {STAGE(SerializeGraphicsBillboardChainTemplates), TorvaneApi::ESQ_BILLBOARD_TEMPLATES, kRender},
    {STAGE(SerializeGraphicsRibbonTrailTemplates), TorvaneApi::ESQ_BILLBOARD_TEMPLATES, kRender},
    {STAGE(SerializeGraphicsTexturesResources), TorvaneApi::ESQ_MESHES_AND_TEXTURES, kRender},
    {STAGE(SerializeGraphicsMaterialsResources), TorvaneApi::ESQ_MATERIALS, kRender},
    {STAGE(SerializeGUIResources), TorvaneApi::ESQ_GUI_SHEETS, kFree},
    {STAGE(SerializeArchetypeResources), kNoQuestion, kFree},
    {STAGE(SerializePhysicsMaterialsResources), kNoQuestion, kFree},
    {STAGE(SerializeScriptingAIComponentFactories), kNoQuestion, kFree},
    {STAGE(SerializeScriptingAIBehaviorFactories), kNoQuestion, kFree},
    {STAGE(SerializeScriptingAIActorFactories), kNoQuestion, kFree},
    {STAGE(SerializeSoundResources), kNoQuestion, kFree},
};

/// The scene stages with their group; the layers stage follows apart.
const SStage kSceneStages[] = {
    {STAGE(SerializeSceneFile), TorvaneApi::ESQ_SCENE_OBJECTS, kFree},
    {STAGE(SerializeGraphicsApplication), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsNodeInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsStaticGeometryInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsEntityInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsParticleInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsBillboardSetInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsBillboardChainInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsRibbonTrailInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsLightInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsCameraInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsProjectorInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeGraphicsAnimationInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeTerrainInstances), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(BuildGraphicsStaticGeometries), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializePhysicsApplication), TorvaneApi::ESQ_SCENE_OBJECTS, kFree},
    {STAGE(SerializePhysicsWorlds), TorvaneApi::ESQ_SCENE_OBJECTS, kRender},
    {STAGE(SerializeSoundApplication), TorvaneApi::ESQ_SCENE_OBJECTS, kFree},
    {STAGE(SerializeScriptingProcesses), TorvaneApi::ESQ_SCENE_LOGIC, kFree},
    {STAGE(SerializeLogicGraphs), TorvaneApi::ESQ_SCENE_LOGIC, kFree},
    {STAGE(SerializeScriptingAIBehaviors), TorvaneApi::ESQ_SCENE_LOGIC, kFree},
    {STAGE(SerializeScriptingAIComponents), TorvaneApi::ESQ_SCENE_LOGIC, kFree},
    {STAGE(SerializeScriptingAIActors), TorvaneApi::ESQ_SCENE_LOGIC, kFree},
};

/// A snapshot takes the scene without animation states and layers, and asks no question.
const SStage kSnapshotStages[] = {
    {STAGE(SerializeSceneFile), kNoQuestion, kFree},
    {STAGE(SerializeGraphicsApplication), kNoQuestion, kRender},
    {STAGE(SerializeGraphicsNodeInstances), kNoQuestion, kRender},
    {STAGE(SerializeGraphicsStaticGeometryInstances), kNoQuestion, kRender},
    {STAGE(SerializeGraphicsEntityInstances), kNoQuestion, kRender},
    {STAGE(SerializeGraphicsParticleInstances), kNoQuestion, kRender},
    {STAGE(SerializeGraphicsBillboardSetInstances), kNoQuestion, kRender},
    {STAGE(SerializeGraphicsBillboardChainInstances), kNoQuestion, kRender},
    {STAGE(SerializeGraphicsRibbonTrailInstances), kNoQuestion, kRender},
    {STAGE(SerializeGraphicsLightInstances), kNoQuestion, kRender},
    {STAGE(SerializeGraphicsCameraInstances), kNoQuestion, kRender},
    {STAGE(SerializeGraphicsProjectorInstances), kNoQuestion, kRender},
    {STAGE(SerializeTerrainInstances), kNoQuestion, kRender},
    {STAGE(BuildGraphicsStaticGeometries), kNoQuestion, kRender},
    {STAGE(SerializePhysicsApplication), kNoQuestion, kFree},
    {STAGE(SerializePhysicsWorlds), kNoQuestion, kRender},
    {STAGE(SerializeSoundApplication), kNoQuestion, kFree},
    {STAGE(SerializeScriptingProcesses), kNoQuestion, kFree},
    {STAGE(SerializeLogicGraphs), kNoQuestion, kFree},
    {STAGE(SerializeScriptingAIBehaviors), kNoQuestion, kFree},
    {STAGE(SerializeScriptingAIComponents), kNoQuestion, kFree},
    {STAGE(SerializeScriptingAIActors), kNoQuestion, kFree},
};

/// Layers belong to the editor: they run apart, only with one.
const SStage kLayerStages[] = {{STAGE(SerializeLayers), kNoQuestion, kFree}};

#undef STAGE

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
    catch (const CRowRefusal& refusal)
    {
        LogDatabaseError(refusal.GetDescription() + failure.afterMessage);
        LogRowRefusal(refusal);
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

/// Runs one stage of a save into `commit`; false when it threw or a file of
/// it could not be written, logged as one Error naming the stage and the
/// file (the part's folder when the stage failed before writing one).
template <class Body>
bool SavedStage(const SPartFailure& failure, const SStage& stage, const std::string& folder,
                const CSaveCommit& commit, Body body)
{
    const bool failedBefore = commit.Failed();
    std::string why;
    try
    {
        body();
    }
    catch (const Core::CCoreException& error)
    {
        why = error.GetDescription();
    }
    catch (...)
    {
        why = "Unexpected error";
    }
    const bool fileFailed = !failedBefore && commit.Failed();
    if (why.empty() && !fileFailed)
        return true;
    const std::string where = fileFailed ? "writing ' " + commit.GetFailedFile() + " '" : "in ' " + folder + " '";
    std::string part = failure.afterMessage;
    if (!part.empty() && part.back() == '\n')
        part.pop_back();
    LogDatabaseError("Database - Stage " + std::string(stage.name) + " failed " + where +
                     (why.empty() ? std::string() : " (" + why + ")") + part + ": the request saves nothing\n");
    return false;
}

/// Runs `stages` in order and answers whether all succeeded: a load in one
/// guard, a save with a guard per stage, so every failing stage of a save
/// is named (none of them is committed).
template <class Stages, class Run>
bool RunStages(CSaveCommit* commit, const SPartFailure& failure, const std::string& folder, const Stages& stages,
               Run run)
{
    if (commit == nullptr)
        return Guarded(failure, [&] {
            for (const auto& stage : stages)
                run(stage);
        });
    bool succeeded = true;
    for (const auto& stage : stages)
        succeeded = SavedStage(failure, stage, folder, *commit, [&] { run(stage); }) && succeeded;
    return succeeded;
}

/// Commits a save whose stages all succeeded, else drops it; false when
/// nothing (or not all of it durably) was saved, logged.
bool FinishSave(CSaveCommit& commit, bool stagesSucceeded)
{
    if (!stagesSucceeded)
    {
        commit.Abort();
        return false;
    }
    switch (commit.Commit())
    {
    case CSaveCommit::CR_DURABLE:
        return true;
    case CSaveCommit::CR_NOT_DURABLE:
        LogDatabaseError("Database - The saved files of ' " + commit.GetJournalFolder() +
                         " ' are in place but not yet durable: syncing their folders failed\n");
        return false;
    case CSaveCommit::CR_FAILED:
        break;
    }
    LogDatabaseError("Database - Committing the save of ' " + commit.GetJournalFolder() +
                     " ' failed: its files keep their previous contents\n");
    return false;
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

/// Sets one property of a loaded mesh, as a wish: the meshes work without it.
void PrepareLoadedMesh(TorvaneApi::IMesh& mesh, const char* property)
{
    try
    {
        mesh.SetPropertyValue(property, "True");
    }
    catch (...)
    {
        // A mesh that cannot have it (its file gone, no texture coordinates) stays as it is.
    }
}

/// Loaded meshes get tangents and edge lists, which lighting and shadows
/// need. A mesh that refuses either property leaves the rest as it is:
/// each mesh, and each property, is tried on its own.
void PrepareLoadedMeshes(TorvaneApi::IGraphicsInterface* graphics)
{
    TorvaneApi::CHeldGraphicsContext held(graphics);
    std::vector<TorvaneApi::IMesh*> meshes;
    try
    {
        meshes = graphics->MeshGetAll();
    }
    catch (...)
    {
        return;
    }
    for (TorvaneApi::IMesh* mesh : meshes)
    {
        PrepareLoadedMesh(*mesh, "Generate_tangents");
        PrepareLoadedMesh(*mesh, "Autobuild_edge_list");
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
    lastRequestFailed = false;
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
        const bool succeeded = !TakeFailedWrite() && ran;
        lastRequestFailed = !succeeded;
        return succeeded;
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
    TorvaneApi::IQuernelInterface* editor = modules.editor;
    // One save request, one commit: its journal goes into the first folder
    // the request names (the project's, else the scene's root folder).
    std::unique_ptr<CSaveCommit> commit;
    const auto openCommit = [&](const std::string& folder) {
        CSaveCommit::Recover(folder);
        if (load || commit != nullptr)
            return;
        commit = std::make_unique<CSaveCommit>(folder);
        commit->MakeCurrent();
    };
    bool succeeded = true;
    if ((flags & Core::SF_PROJECT) != 0)
    {
        const SRunNames parsed = ParseProjectArchive(archive);
        names.rootFolder = parsed.rootFolder;
        names.projectName = parsed.projectName;
        BuildProjectPaths();
        const std::string projectFolder = Core::Os::JoinPath(names.rootFolder, names.projectName);
        // What the loaded project supplies is read from its own folder from
        // now on: loading another project moves the rule with it. A save
        // leaves the rule where the running project put it.
        if (load)
            Core::Os::SetProjectFolder(AbsolutePath(projectFolder));
        openCommit(projectFolder);
        // A project load ends the scene too (the logic module drops all its
        // objects): what its files kept goes with it. Each file of either
        // part forgets its own when it is loaded anew.
        if (load)
            keptRecords->Clear(EKeptPart::Scene);
        // What the project's stages make is the project's, even when a
        // scene's script asked for the load.
        TorvaneApi::CGUIOwnerScope owner(TorvaneApi::GUIOwnersOf(modules.gui), TorvaneApi::GUI_OWNER_PROJECT);
        succeeded = RunStages(commit.get(), kProjectFailure, projectFolder, kProjectStages, [&](const SStage& stage) {
            if (Runs(editor, load, stage.question))
                RunStage(*this, stage);
        });
        if (load && modules.graphics != nullptr)
            PrepareLoadedMeshes(modules.graphics);
    }
    if ((flags & Core::SF_SCENE) != 0)
        succeeded = SerializeScenePart(archive, flags, openCommit, commit) && succeeded;
    if (commit != nullptr)
        succeeded = FinishSave(*commit, succeeded) && succeeded;
    lastRequestFailed = !succeeded;
    return succeeded;
}

bool CFileSystemDatabaseSerializerInterface::SerializeScenePart(
    const std::string& archive, std::uint16_t flags, const std::function<void(const std::string&)>& openCommit,
    const std::unique_ptr<CSaveCommit>& commit)
{
    TorvaneApi::IQuernelInterface* editor = modules.editor;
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
    openCommit(names.rootFolder);
    // What the scene's stages make goes with the scene (a prefab's with the
    // scene it is merged into).
    TorvaneApi::CGUIOwnerScope owner(TorvaneApi::GUIOwnersOf(modules.gui), TorvaneApi::GUI_OWNER_SCENE);
    bool succeeded = RunStages(commit.get(), kSceneFailure, paths.sceneFolder, kSceneStages, [&](const SStage& stage) {
        if (Runs(editor, loading, stage.question))
            RunStage(*this, stage);
    });
    // Layers belong to the editor: without it there are none to keep.
    if (editor != nullptr && Runs(editor, loading, TorvaneApi::ESQ_SCENE_OBJECTS))
        succeeded = RunStages(commit.get(), kSceneFailure, paths.sceneFolder, kLayerStages,
                              [&](const SStage& stage) { (this->*stage.run)(); }) &&
                    succeeded;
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
    {
        lastRequestFailed = true;
        return false;
    }
    names.sceneName = parsed.sceneName;
    names.sceneFolderName = parsed.sceneFolderName;
    names.rootFolder = Core::Os::JoinPath(Core::Os::JoinPath(parsed.rootFolder, parsed.sceneFolderName), "_snapshot");
    BuildSnapshotPaths();
    CSaveCommit::Recover(parsed.rootFolder);
    std::unique_ptr<CSaveCommit> commit;
    if (!load)
    {
        commit = std::make_unique<CSaveCommit>(parsed.rootFolder);
        commit->MakeCurrent();
    }
    TorvaneApi::CGUIOwnerScope owner(TorvaneApi::GUIOwnersOf(modules.gui), TorvaneApi::GUI_OWNER_SCENE);
    // A snapshot is one whole: taking or restoring half of it is of no use.
    bool succeeded = Guarded(kSnapshotFailure, [&] {
        for (const SStage& stage : kSnapshotStages)
            RunStage(*this, stage);
    });
    if (commit != nullptr)
    {
        if (commit->Failed())
            LogDatabaseError("Database - Writing ' " + commit->GetFailedFile() + " ' failed: the snapshot saves nothing\n");
        succeeded = FinishSave(*commit, succeeded && !commit->Failed()) && succeeded;
    }
    lastRequestFailed = !succeeded;
    return succeeded;
}

}
