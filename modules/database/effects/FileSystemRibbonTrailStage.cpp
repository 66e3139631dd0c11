// The scene's ribbon trails: one row of the scene-stage engine. Besides its
// rows a trail's element lists the scene nodes ("Nodes") and skeleton bones
// ("Bones") it follows; on load the two counts come first, then the nodes,
// then the bones, each followed thing on its own so one missing node or
// bone costs that one only.

#include "database/effects/RibbonTrailStage.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/reading/RowRefusal.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/CoreException.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <tinyxml.h>

#include <limits>
#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

using TorvaneApi::IBone;
using TorvaneApi::IMeshInstance;
using TorvaneApi::INode;
using TorvaneApi::IRibbonTrail;

const char* const TrailStageFunction = "CFileSystemDatabaseSerializerInterface::SerializeGraphicsRibbonTrailInstances";
const char* const TrailFailureTail = " ' failed. The scene may not look correctly\n";

IRibbonTrail& AsTrail(Core::CBase& object)
{
    return dynamic_cast<IRibbonTrail&>(object);
}

/// Refuses a trail or tool the editor or the facade could not give.
template <class T>
T* TrailMade(T* made, const char* description)
{
    if (made == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, description, TrailStageFunction, __FILE__, __LINE__);
    return made;
}

TorvaneApi::IRibbonTrailEditor& TrailEditor(const CSceneStageRun& run)
{
    TorvaneApi::IQuernelInterface& editor = *run.Serializer().GetModuleInterfaces().editor;
    return *TrailMade(editor.GetEditorManager()->GetRibbonTrailEditor(), "The editor has no ribbon trail tool");
}

/// The editor path: an editor is present and the element is not instanced.
bool TrailThroughEditor(const CSceneStageRun& run, const TiXmlElement& element)
{
    const char* instanced = element.Attribute("Instanced");
    return run.Serializer().GetModuleInterfaces().editor != nullptr &&
           (instanced == nullptr || std::string(instanced) == "False");
}

bool IsTrailTemplate(Core::CBase& trail)
{
    return trail.GetProperty("Template") != nullptr && trail.GetPropertyValueAsBool("Template");
}

// ---- save -----------------------------------------------------------------

/// The followed nodes and bones, before the rows. A followed node or bone
/// without an API object cannot be named and is left out.
void WriteTrailTracked(CSceneStageRun&, Core::CBase& object, TiXmlElement& element)
{
    IRibbonTrail& trail = AsTrail(object);
    TiXmlElement* nodes = element.InsertEndChild(TiXmlElement("Nodes"))->ToElement();
    for (INode* node : trail.GetAttachedNodes())
        if (node != nullptr)
            nodes->InsertEndChild(TiXmlElement("Node"))->ToElement()->SetAttribute("Name", node->GetName());
    TiXmlElement* bones = element.InsertEndChild(TiXmlElement("Bones"))->ToElement();
    for (IBone* bone : trail.GetAttachedBones())
    {
        if (bone == nullptr)
            continue;
        TorvaneApi::ISkeletonInstance* skeleton = bone->GetParent();
        IMeshInstance* mesh = skeleton != nullptr ? skeleton->GetParentEntity() : nullptr;
        TiXmlElement* entry = bones->InsertEndChild(TiXmlElement("Bone"))->ToElement();
        entry->SetAttribute("Name", bone->GetName());
        entry->SetAttribute("Parent_mesh_instance", mesh != nullptr ? mesh->GetName() : std::string());
    }
}

// ---- load: creation -------------------------------------------------------

std::string TrailName(const TiXmlElement& element)
{
    return AttributeText(element, "Name");
}

Core::CBase* TrailThroughExplorer(CSceneStageRun& run, TiXmlElement& element, const std::string& savedParent)
{
    const std::string name = TrailName(element);
    run.SelectParent(savedParent);
    const std::string parent = run.PrefabParentOf(savedParent);
    const std::string shown = run.IsPrefab() ? run.Prefix() + name : name;
    if (run.Clashes(shown))
        return nullptr;
    const std::string material = AttributeText(element, "Material");
    IRibbonTrail* trail = nullptr;
    if (!savedParent.empty())
    {
        run.Explorer().SelectItem(savedParent, 0);
        trail = run.Explorer().AddRibbonTrail(name, material, "", 1, 0, 0);
    }
    else
        trail = TrailEditor(run).CreateRibbonTrail(name, material, "", 0);
    TrailMade(trail, "The editor did not create the ribbon trail");
    run.Explorer().RefreshItem(shown);
    return trail;
}

Core::CBase* TrailDirect(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    const std::string name = TrailName(element);
    IRibbonTrail* trail = run.Graphics().RibbonTrailAdd(run.IsPrefab() ? run.Prefix() + name : name);
    const std::string parent = AttributeText(element, "Parent_node");
    if (parent.empty())
        return trail;
    const bool prefixed = run.IsPrefab() && parent != SceneRootName;
    run.Graphics().NodeGet(prefixed ? run.Prefix() + parent : parent)->AttachRibbonTrail(trail);
    return trail;
}

// ---- load: what the trail follows -------------------------------------------

/// The integer of a count attribute; a text that is no count is refused
/// here, a count the trail cannot take by the trail.
unsigned int TrailCountOf(const TiXmlElement& element, const char* attribute)
{
    return AttributeCount<unsigned int>(element, attribute, AttributeText(element, attribute),
                                        std::numeric_limits<int>::max(), TrailStageFunction);
}

/// The counts come before any followed node, since each node takes a chain.
/// A hand-made element without one of them keeps that count as it is.
void ReadTrailCounts(CSceneStageRun& run, TiXmlElement& element, IRibbonTrail& trail, bool viaEditor)
{
    if (element.Attribute("Max_chain_elements") != nullptr)
        trail.SetMaxChainElements(TrailCountOf(element, "Max_chain_elements"));
    if (element.Attribute("Number_of_chains") == nullptr)
        return;
    const unsigned int chains = TrailCountOf(element, "Number_of_chains");
    if (viaEditor)
        TrailEditor(run).ChangeNumberOfChains(chains);
    else
        trail.SetNumberOfChains(chains);
}

void ReadTrackedNode(CSceneStageRun& run, const TiXmlElement& entry, IRibbonTrail& trail, bool viaEditor)
{
    const std::string saved = AttributeText(entry, "Name");
    const std::string name = run.IsPrefab() ? run.Prefix() + saved : saved;
    if (viaEditor)
    {
        TrailEditor(run).SelectRibbonTrail(&trail, 0);
        TrailEditor(run).AddTrackedNode(name);
    }
    else
        trail.AddNode(run.Graphics().NodeGet(name));
}

const char* const TrailBoneHead = "Database - Reading ribbon trail attached bone instance ' ";

/// A mesh instance without a skeleton gives its own line and no bone.
void ReadTrackedBone(CSceneStageRun& run, const TiXmlElement& entry, IRibbonTrail& trail, bool viaEditor,
              const std::string& trailName)
{
    IMeshInstance* mesh = run.Graphics().MeshInstanceGet(AttributeText(entry, "Parent_mesh_instance"));
    TrailMade(mesh, "Mesh instance not found");
    if (viaEditor)
        TrailEditor(run).SelectRibbonTrail(&trail, 0);
    if (!mesh->HasSkeleton())
    {
        LogDatabaseError(TrailBoneHead + trailName +
                         " ' failed. The specified entity has no skeleton. The scene may not look correctly\n");
        return;
    }
    IBone* bone = TrailMade(mesh->GetSkeleton()->GetBone(AttributeText(entry, "Name")), "Bone not found");
    if (viaEditor)
        TrailEditor(run).AddTrackedBone(trail.GetName(), bone);
    else
        trail.AddBone(bone);
}

void ReadTrackedNodes(CSceneStageRun& run, TiXmlElement& element, TiXmlElement& list, IRibbonTrail& trail, bool viaEditor)
{
    const std::string name = TrailName(element);
    TryObject([&] { ReadTrailCounts(run, element, trail, viaEditor); },
              [&] { return "Database - Reading ribbon trail chain properties failed ' " + name + TrailFailureTail; });
    for (TiXmlElement* entry = list.FirstChildElement(); entry; entry = entry->NextSiblingElement())
        TryObject([&] { ReadTrackedNode(run, *entry, trail, viaEditor); },
                  [&] { return "Database - Reading ribbon trail attached node instance ' " + name + TrailFailureTail; });
}

void ReadTrackedBones(CSceneStageRun& run, const std::string& name, TiXmlElement& list, IRibbonTrail& trail, bool viaEditor)
{
    for (TiXmlElement* entry = list.FirstChildElement(); entry; entry = entry->NextSiblingElement())
        TryObject([&] { ReadTrackedBone(run, *entry, trail, viaEditor, name); },
                  [&] { return TrailBoneHead + name + TrailFailureTail; });
}

/// The element's children in file order: the followed nodes (with the
/// counts), the followed bones, and every other child as a row.
void ReadTrail(CSceneStageRun& run, TiXmlElement& element, Core::CBase& object)
{
    IRibbonTrail& trail = AsTrail(object);
    const bool viaEditor = TrailThroughEditor(run, element);
    for (TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
    {
        const std::string tag = child->Value();
        if (tag == "Nodes")
            ReadTrackedNodes(run, element, *child, trail, viaEditor);
        else if (tag == "Bones")
            ReadTrackedBones(run, TrailName(element), *child, trail, viaEditor);
        else
            run.Serializer().ReadObjectRow(child, &trail);
    }
}

}

SSceneStageKind MakeRibbonTrailKind()
{
    SSceneStageKind kind;
    kind.stem = "ribbontrails";
    kind.rootElement = "RibbonTrails";
    kind.objectElement = "RibbonTrail";
    kind.failureHead = "Database - Reading ribbon trail instance ' ";
    kind.clashHead = "Database - Ribbon trail instance ' ";
    kind.prefabClashTail = " ' already present. We cannot create this prefab ribbon trail\n";
    kind.mergeClashTail = " ' already present. We cannot merge it into the current scene \n";
    kind.attributes = {"Name", "Material", "Parent_node", "Template", "Number_of_chains", "Max_chain_elements",
                       "Instanced"};
    kind.writes = [](Core::CBase& trail) { return !IsTrailTemplate(trail); };
    kind.getAll = [](TorvaneApi::IGraphicsInterface& graphics)
    {
        const std::vector<IRibbonTrail*> trails = graphics.RibbonTrailGetAll();
        return std::vector<Core::CBase*>(trails.begin(), trails.end());
    };
    kind.has = [](TorvaneApi::IGraphicsInterface& graphics, const std::string& name)
    { return graphics.HasRibbonTrails(name); };
    kind.beforeRows = WriteTrailTracked;
    kind.afterRows = [](CSceneStageRun&, Core::CBase& trail, TiXmlElement& element)
    { ApplyVisibleRule(element, AsTrail(trail).GetRenderingDistance()); };
    kind.throughEditor = TrailThroughExplorer;
    kind.direct = TrailDirect;
    kind.applyRows = ReadTrail;
    return kind;
}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsRibbonTrailInstances()
{
    static const SSceneStageKind kind = MakeRibbonTrailKind();
    RunSceneStage(*this, kind);
}

}
