#ifndef VAULTANE_SCENESTAGE_H
#define VAULTANE_SCENESTAGE_H

// The one engine behind the scene stages of objects that live in the scene
// (nodes, lights, cameras, mesh instances, billboard sets) and their
// project twins (billboard set templates, in the project's Graphics
// folder). Each kind is a row of
// differences: its file and element names, its failure and clash lines, how
// its objects are listed and filtered, and how one is created on the editor
// path and on the direct path. The engine does everything else alike:
//
//   save: every object of the kind, after the name filter, the serializable
//         test and (prefab runs) the "Prefab_state" rule, becomes one element
//         with the kind's attributes and the object's rows;
//   load: every child element of the root, whatever the names, creates one
//         object (editor path when an editor is present and the element is
//         not instanced, direct path otherwise) and applies its rows.
//
// A failure while one element is created or filled ends that element only:
// its failure line is logged and the next element is read. A save without a
// graphics interface writes nothing (the old file stays) and logs a Warning.
// The facade admits the calling thread and takes its render section itself,
// so the engine takes no lock.

#include "database/reading/StageDocument.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TiXmlElement;

namespace Core
{
class CBase;
}

namespace TorvaneApi
{
class IGraphicsInterface;
class IQuernelInterface;
class ISceneExplorer;
class IMeshInstanceBuilder;
}

namespace Vaultane
{

class CFileSystemDatabaseSerializerInterface;
struct SRunPaths;
struct SSceneStageKind;

/// What one load or save of one stage works with; lives for one call.
class CSceneStageRun
{
public:
    /// A run of `kind` on the serializer's current state; graphics must be present.
    CSceneStageRun(CFileSystemDatabaseSerializerInterface& theSerializer, const SSceneStageKind& theKind,
                   TorvaneApi::IGraphicsInterface& theGraphics);

    /// The serializer whose state and row operations the stage uses.
    CFileSystemDatabaseSerializerInterface& Serializer() const { return serializer; }
    /// The graphics interface the objects are made through.
    TorvaneApi::IGraphicsInterface& Graphics() const { return graphics; }
    /// The run's mode (by path, snapshot, merge, prefab).
    std::uint16_t Mode() const;
    /// True in a prefab run.
    bool IsPrefab() const;
    /// The parent an object saved under `saved` hangs on in this run: in a
    /// prefab run the prefab's own parent stands for the parent the prefab
    /// was saved under; any other parent is as saved (unprefixed).
    std::string PrefabParentOf(const std::string& saved) const;
    /// Selects the saved parent in the editor's explorer and, in a prefab
    /// run, the prefixed parent the object hangs on now, before a creation
    /// under the selected item.
    void SelectParent(const std::string& saved) const;
    /// The prefab prefix of the last prefab request.
    const std::string& Prefix() const;
    /// The editor's scene explorer, fetched anew for every call made on it.
    TorvaneApi::ISceneExplorer& Explorer() const;
    /// The editor's mesh-instance builder, fetched anew for every call made on it.
    TorvaneApi::IMeshInstanceBuilder& MeshBuilder() const;
    /// True, with the kind's clash line logged, when an object of `name`
    /// exists and the run's mode refuses to add it again.
    bool Clashes(const std::string& name) const;

    /// The graphics engine's own name of the scene root node.
    const std::string& RootEngineName();

    /// The load's "a top-level object was made" flag (the node stage's).
    bool rootCreated = false;

private:
    TorvaneApi::IQuernelInterface& Editor() const;

    CFileSystemDatabaseSerializerInterface& serializer;
    const SSceneStageKind& kind;
    TorvaneApi::IGraphicsInterface& graphics;
    std::string rootEngineName;
};

/// One kind of scene object as the engine saves and loads it: only what
/// sets the kind apart.
struct SSceneStageKind
{
    /// Creates (or takes) the object of one element; null means "skip the
    /// element" (its clash line is logged already).
    typedef std::function<Core::CBase*(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)> Creator;
    /// A save step on one object and its element.
    typedef std::function<void(CSceneStageRun& run, Core::CBase& object, TiXmlElement& element)> SaveStep;

    const char* stem = nullptr;            ///< file name without ".xml"
    const char* rootElement = nullptr;     ///< "Nodes", "Lights" ...
    const char* objectElement = nullptr;   ///< "Node", "Light" ...
    const char* failureHead = nullptr;     ///< opens the per-object failure line; the name follows
    const char* clashHead = nullptr;       ///< opens the clash lines; the name and the mode's tail follow
    const char* prefabClashTail = nullptr; ///< after the name when a prefab object exists
    const char* mergeClashTail = nullptr;  ///< after the name when a merged object exists; null: skip silently
    bool clashInEveryMode = false;         ///< also refuse existing names in by-path and snapshot runs, silently
    bool resetsPrefabState = true;         ///< a prefab save leaves written objects at "Prefab_state" "False"

    std::vector<const char*> attributes;       ///< saved attributes in order, each the property of that name
    std::vector<const char*> unsavedNameParts; ///< a name containing one marks its object not serializable
    /// The folder of the stage file: the scene's Graphics folder unless the
    /// kind belongs to the project (templates).
    std::string SRunPaths::*folder = nullptr;
    /// False for an object of the list this kind does not write (empty: every one).
    std::function<bool(Core::CBase&)> writes;
    /// Runs on every object that passed the serializable test and the
    /// prefab rule, before `writes` is asked (may be empty).
    std::function<void(Core::CBase&)> passed;
    bool writesOwnRows = true;             ///< false: only the save steps fill the element

    /// Every object of the kind, in the graphics module's order.
    std::function<std::vector<Core::CBase*>(TorvaneApi::IGraphicsInterface&)> getAll;
    /// True when an object of the kind has that name.
    std::function<bool(TorvaneApi::IGraphicsInterface&, const std::string&)> has;
    SaveStep beforeRows;   ///< after the attributes, before the rows (may be empty)
    SaveStep afterRows;    ///< after the rows (may be empty)
    Creator throughEditor; ///< the editor path
    Creator direct;        ///< the direct path, through the graphics interface
    /// Applies the element's rows to the created object; empty: the common rows.
    std::function<void(CSceneStageRun&, TiXmlElement&, Core::CBase&)> applyRows;
};

/// The name the stage files give the scene root node.
extern const char* const SceneRootName;

/// Saves or loads (after the serializer's load flag) the kind's stage file
/// in the kind's folder (the scene's Graphics folder by default).
void RunSceneStage(CFileSystemDatabaseSerializerInterface& serializer, const SSceneStageKind& kind);

/// Sets "Value" of the object's own "Visible" row to "True" when the object
/// is drawn at some distance (`renderingDistance` > 0).
void ApplyVisibleRule(TiXmlElement& element, float renderingDistance);

}

#endif
