#include "database/scene/SceneStage.h"
#include "database/reading/PrefabMark.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/reading/StageDocument.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/CoreException.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>

#include <tinyxml.h>

namespace Vaultane
{

const char* const SceneRootName = "SceneRoot";

namespace
{

const char* const FailureTail = " ' failed. The scene may not look correctly\n";

bool ContainsAny(const std::string& name, const std::vector<const char*>& parts)
{
    for (const char* part : parts)
        if (name.find(part) != std::string::npos)
            return true;
    return false;
}

/// Not instanced: no "Instanced" attribute, or exactly "False".
bool IsNotInstanced(const TiXmlElement& element)
{
    const char* instanced = element.Attribute("Instanced");
    return instanced == nullptr || std::string(instanced) == "False";
}

/// False when a prefab run is not to write the object.
bool PassesPrefabRule(const CSceneStageRun& run, const SSceneStageKind& kind, Core::CBase& object)
{
    if (!run.IsPrefab())
        return true;
    return kind.resetsPrefabState ? TakePrefabMark(object) : HasPrefabMark(object);
}

/// False when the object is not to be written in this run.
bool PassesSaveRules(const CSceneStageRun& run, const SSceneStageKind& kind, Core::CBase& object)
{
    if (ContainsAny(object.GetName(), kind.unsavedNameParts))
        object.SetSerializable(false);
    if (!object.IsSerializable())
        return false;
    // A kind that acts on every object the rules pass asks `writes` last;
    // the others leave the objects `writes` refuses untouched by the prefab rule.
    if (kind.passed)
    {
        if (!PassesPrefabRule(run, kind, object))
            return false;
        kind.passed(object);
        return !kind.writes || kind.writes(object);
    }
    if (kind.writes && !kind.writes(object))
        return false;
    return PassesPrefabRule(run, kind, object);
}

void SaveObject(CSceneStageRun& run, const SSceneStageKind& kind, Core::CBase& object, TiXmlElement& root)
{
    TiXmlElement* element = root.InsertEndChild(TiXmlElement(kind.objectElement))->ToElement();
    // An object without one of the properties (not every kind has
    // "Instanced") is written without that attribute: the reader takes an
    // absent attribute for the default.
    for (const char* attribute : kind.attributes)
        if (object.GetProperty(attribute) != nullptr)
            element->SetAttribute(attribute, object.GetPropertyValue(attribute));
    // The scene root goes by the name every stage knows it by, not by the
    // graphics engine's own.
    const char* parent = element->Attribute("Parent_node");
    if (parent != nullptr && parent == run.RootEngineName())
        element->SetAttribute("Parent_node", SceneRootName);
    if (kind.beforeRows)
        kind.beforeRows(run, object, *element);
    if (kind.writesOwnRows)
        run.Serializer().WriteObjectRows(element, &object);
    if (kind.afterRows)
        kind.afterRows(run, object, *element);
}

void Save(CSceneStageRun& run, const SSceneStageKind& kind, const std::string& path)
{
    CStageDocument file(path);
    TiXmlElement* root = file.GetDocument().InsertEndChild(TiXmlElement(kind.rootElement))->ToElement();
    for (Core::CBase* object : kind.getAll(run.Graphics()))
        if (PassesSaveRules(run, kind, *object))
            SaveObject(run, kind, *object, *root);
    file.Save();
}

/// Creates the element's object; null when the element is to be skipped.
Core::CBase* Create(CSceneStageRun& run, const SSceneStageKind& kind, TiXmlElement& element)
{
    if (element.Attribute("Name") == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Element without a name", "Vaultane::RunSceneStage", __FILE__,
                            __LINE__);
    const std::string parent = run.Serializer().ReadParentNode(&element);
    const bool throughEditor = run.Serializer().GetModuleInterfaces().editor != nullptr && IsNotInstanced(element);
    return throughEditor ? kind.throughEditor(run, element, parent) : kind.direct(run, element, parent);
}

// One element failing (its creation or one of its values) ends that element
// only: its failure line is logged and the next element is read, so one bad
// value does not cost the rest of the scene. Objects made before the failure
// stay, as the graphics module owns them.
void LoadElement(CSceneStageRun& run, const SSceneStageKind& kind, TiXmlElement& element)
{
    TryObject(
        [&] {
            Core::CBase* object = Create(run, kind, element);
            if (object == nullptr)
                return;
            if (kind.applyRows)
                kind.applyRows(run, element, *object);
            else
                run.Serializer().ReadObjectRows(element.FirstChildElement(), object);
        },
        [&] { return kind.failureHead + AttributeText(element, "Name") + FailureTail; });
}

void Load(CSceneStageRun& run, const SSceneStageKind& kind, const std::string& path)
{
    CStageDocument file(path);
    file.Load();
    TiXmlElement* root = file.FirstElement();
    if (root == nullptr)
        return;
    for (TiXmlElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement())
        LoadElement(run, kind, *element);
}

}

CSceneStageRun::CSceneStageRun(CFileSystemDatabaseSerializerInterface& theSerializer, const SSceneStageKind& theKind,
                               TorvaneApi::IGraphicsInterface& theGraphics)
    : serializer(theSerializer), kind(theKind), graphics(theGraphics)
{
}

const std::string& CSceneStageRun::RootEngineName()
{
    if (rootEngineName.empty())
        rootEngineName = graphics.NodeGet(SceneRootName)->GetName();
    return rootEngineName;
}

std::uint16_t CSceneStageRun::Mode() const
{
    return serializer.GetMode();
}

bool CSceneStageRun::IsPrefab() const
{
    return Mode() == SM_PREFAB;
}

std::string CSceneStageRun::PrefabParentOf(const std::string& saved) const
{
    const SRunNames& names = Serializer().GetNames();
    return IsPrefab() && saved == names.savedPrefabParent ? names.prefabParent : saved;
}

void CSceneStageRun::SelectParent(const std::string& saved) const
{
    Explorer().SelectItem(saved, 0);
    if (IsPrefab())
        Explorer().SelectItem(Prefix() + PrefabParentOf(saved), 0);
}

const std::string& CSceneStageRun::Prefix() const
{
    return serializer.GetNames().prefabPrefix;
}

TorvaneApi::IQuernelInterface& CSceneStageRun::Editor() const
{
    return *serializer.GetModuleInterfaces().editor;
}

TorvaneApi::ISceneExplorer& CSceneStageRun::Explorer() const
{
    return *Editor().GetEditorManager()->GetSceneExplorer();
}

TorvaneApi::IMeshInstanceBuilder& CSceneStageRun::MeshBuilder() const
{
    return *Editor().GetEditorManager()->GetMeshInstanceBuilder();
}

bool CSceneStageRun::Clashes(const std::string& name) const
{
    const bool asks = IsPrefab() || Mode() == SM_MERGE || kind.clashInEveryMode;
    if (!asks || !kind.has(graphics, name))
        return false;
    if (IsPrefab())
        LogDatabaseError(kind.clashHead + name + kind.prefabClashTail);
    else if (Mode() == SM_MERGE && kind.mergeClashTail != nullptr)
        LogDatabaseError(kind.clashHead + name + kind.mergeClashTail);
    return true;
}

void RunSceneStage(CFileSystemDatabaseSerializerInterface& serializer, const SSceneStageKind& kind)
{
    const SRunPaths& paths = serializer.GetPaths();
    const std::string& folder = kind.folder != nullptr ? paths.*kind.folder : paths.sceneGraphics;
    const std::string path = Core::Os::JoinPath(folder, std::string(kind.stem) + ".xml");
    TorvaneApi::IGraphicsInterface* graphics = serializer.GetModuleInterfaces().graphics;
    if (graphics == nullptr)
    {
        // Writing an emptied file would lose the scene's objects for good.
        if (!serializer.IsLoading())
            LogDatabaseWarning("Database - ' " + path + " ' is not saved: its module is absent\n");
        return;
    }
    CSceneStageRun run(serializer, kind, *graphics);
    if (serializer.IsLoading())
        Load(run, kind, path);
    else
        Save(run, kind, path);
}

void ApplyVisibleRule(TiXmlElement& element, float renderingDistance)
{
    if (renderingDistance <= 0.0f)
        return;
    for (TiXmlElement* row = element.FirstChildElement("Visible"); row; row = row->NextSiblingElement("Visible"))
        if (row->FirstChildElement() == nullptr)
            row->SetAttribute("Value", "True");
}

}
