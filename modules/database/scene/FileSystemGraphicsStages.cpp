// The scene stages of nodes, lights, cameras and mesh instances: each is one
// row of SSceneStageKind run by the scene-stage engine (SceneStage.h). What
// follows is only what sets the kinds apart.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/scene/SceneStage.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/CoreException.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>

#include <tinyxml.h>

#include <functional>
#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

using TorvaneApi::ICamera;
using TorvaneApi::IGraphicsInterface;
using TorvaneApi::ILight;
using TorvaneApi::IMeshInstance;
using TorvaneApi::INode;

template <class T>
std::vector<Core::CBase*> AsObjects(const std::vector<T*>& list)
{
    return std::vector<Core::CBase*>(list.begin(), list.end());
}

template <class T>
T& As(Core::CBase& object)
{
    return dynamic_cast<T&>(object);
}

/// Refuses what the editor or the facade could not give.
template <class T>
T* Made(T* object, const char* description)
{
    if (object == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, description,
                            "CFileSystemDatabaseSerializerInterface::RunSceneStage", __FILE__, __LINE__);
    return object;
}

std::string SavedName(const TiXmlElement& element)
{
    return AttributeText(element, "Name");
}

/// The element's name as the object is created: prefixed in prefab runs.
std::string CreatedName(const CSceneStageRun& run, const TiXmlElement& element)
{
    return run.IsPrefab() ? run.Prefix() + SavedName(element) : SavedName(element);
}

/// The node an object attached on the direct path hangs on: in prefab runs
/// the prefab's own nodes carry the prefix, the scene root does not.
std::string DirectParent(const CSceneStageRun& run, const std::string& parent)
{
    return run.IsPrefab() && parent != SceneRootName ? run.Prefix() + parent : parent;
}

/// The explorer steps shared by lights and cameras: select the parent (in a
/// prefab run also the prefab's own parent), refuse a clash, add, refresh.
template <class T>
T* AddThroughExplorer(CSceneStageRun& run, const std::string& parent, const std::string& name,
                      const std::function<T*(TorvaneApi::ISceneExplorer&)>& add)
{
    run.SelectParent(parent);
    if (run.Clashes(name))
        return nullptr;
    T* object = Made(add(run.Explorer()), "The editor did not create the object");
    run.Explorer().RefreshItem(name);
    return object;
}

// ---- nodes ------------------------------------------------------------------

/// The scene root is written under the name every stage knows it by. A node
/// marked as the top of a prefab is written without its parent, and the mark is
/// cleared before its rows are written.
void NodeAttributes(CSceneStageRun& run, Core::CBase& node, TiXmlElement& element)
{
    if (node.GetName() == run.RootEngineName())
        element.SetAttribute("Name", SceneRootName);
    if (node.GetProperty("Prefab_parent") == nullptr || node.GetPropertyValueAsInt("Prefab_parent") == 0)
        return;
    element.SetAttribute("Parent_node", "");
    node.SetPropertyValueAsInt("Prefab_parent", 0);
}

INode* AddNodeThroughEditor(CSceneStageRun& run, const std::string& name, const std::string& parent)
{
    if (!parent.empty())
        run.Explorer().SelectItem(parent, 0);
    if (name == SceneRootName)
        return run.Graphics().NodeGet(SceneRootName);
    if (run.Clashes(name))
        return nullptr;
    return Made(run.Explorer().AddNode(name, 1, 0, 0, 0, 0, ""), "The editor did not create the node");
}

// The first top-level node of a prefab goes under the prefab's parent node
// by name; later ones are added under it as the selected item.
INode* AddPrefabNodeThroughEditor(CSceneStageRun& run, const std::string& name, const std::string& parent)
{
    const std::string prefixed = run.Prefix() + name;
    if (run.Clashes(prefixed))
        return nullptr;
    const std::string& prefabParent = run.Serializer().GetNames().prefabParent;
    INode* node = nullptr;
    if (!parent.empty())
    {
        run.Explorer().SelectItem(run.Prefix() + parent, 0);
        node = run.Explorer().AddNode(prefixed, 1, 0, 0, 0, 0, "");
    }
    else if (!run.rootCreated)
        node = run.Explorer().AddNode(prefixed, 1, 0, 0, 0, 0, prefabParent);
    else
    {
        run.Explorer().SelectItem(prefabParent, 0);
        node = run.Explorer().AddNode(prefixed, 1, 0, 0, 0, 0, "");
    }
    run.rootCreated = true;
    return Made(node, "The editor did not create the node");
}

Core::CBase* NodeThroughEditor(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    const std::string name = SavedName(element);
    INode* node =
        run.IsPrefab() ? AddPrefabNodeThroughEditor(run, name, parent) : AddNodeThroughEditor(run, name, parent);
    if (node == nullptr)
        return nullptr; // refused as a clash, its line is logged
    // The explorer knows the node by the name the file gives it.
    run.Explorer().RefreshItem(name);
    return node;
}

/// The element naming the scene root fills the root, which is there
/// already. Hung under a node it would close a loop through the whole scene,
/// so an element giving it a parent is refused.
Core::CBase* SceneRootElement(CSceneStageRun& run, const std::string& parent)
{
    if (!parent.empty())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The scene root hangs under no node, not under '" + parent + "'",
                            "CFileSystemDatabaseSerializerInterface::RunSceneStage", __FILE__, __LINE__);
    return run.Graphics().NodeAdd(SceneRootName);
}

// A node under itself or under its own descendant is refused by
// AddChildNode, and the element fails with its line like any other.
Core::CBase* NodeDirect(CSceneStageRun& run, TiXmlElement& element, const std::string& savedParent)
{
    std::string parent = savedParent;
    INode* node = nullptr;
    if (run.IsPrefab())
    {
        if (!parent.empty())
            parent = DirectParent(run, parent);
        node = run.Graphics().NodeAdd(run.Prefix() + SavedName(element));
        // A prefab's top nodes, and nodes whose parent is not in the scene,
        // hang under the scene root.
        if (parent.empty() || !run.Graphics().HasNode(parent))
            parent = SceneRootName;
    }
    else if (SavedName(element) == SceneRootName)
        return SceneRootElement(run, parent);
    else
        node = run.Graphics().NodeAdd(SavedName(element));
    run.Graphics().NodeGet(parent)->AddChildNode(node);
    return node;
}

// ---- lights and cameras -------------------------------------------------------

int LightTypeNumber(const TiXmlElement& element)
{
    if (element.Attribute("Type") == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Light without a type",
                            "CFileSystemDatabaseSerializerInterface::SerializeGraphicsLightInstances", __FILE__,
                            __LINE__);
    return CFileSystemDatabaseSerializerInterface::GetLightTypeFromString(element.Attribute("Type"));
}

Core::CBase* LightThroughEditor(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    const std::string name = CreatedName(run, element);
    const std::string type = AttributeText(element, "Type");
    return AddThroughExplorer<ILight>(run, parent, name,
                                      [&](TorvaneApi::ISceneExplorer& explorer)
                                      { return explorer.AddLight(name, type, 1, 0, 0, 0); });
}

Core::CBase* LightDirect(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    ILight* light = run.Graphics().LightAdd(CreatedName(run, element));
    light->SetType(static_cast<TorvaneApi::LIGHT_TYPES>(LightTypeNumber(element)));
    const std::string parent = AttributeText(element, "Parent_node");
    if (!parent.empty())
        run.Graphics().NodeGet(DirectParent(run, parent))->AttachLight(light);
    return light;
}

Core::CBase* CameraThroughEditor(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    const std::string name = CreatedName(run, element);
    return AddThroughExplorer<ICamera>(run, parent, name,
                                       [&](TorvaneApi::ISceneExplorer& explorer)
                                       { return explorer.AddCamera(name, "", 1, 0, 0, 0); });
}

// An existing camera (the main camera of the window) is taken, not added
// again, and receives the saved values.
Core::CBase* CameraDirect(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    const std::string name = CreatedName(run, element);
    ICamera* camera = run.Graphics().HasCamera(name) ? run.Graphics().CameraGet(name) : run.Graphics().CameraAdd(name);
    const std::string parent = AttributeText(element, "Parent_node");
    if (!parent.empty())
        run.Graphics().NodeGet(DirectParent(run, parent))->AttachCamera(camera);
    return camera;
}

// ---- mesh instances -----------------------------------------------------------

const char* const SubEntities = "SubEntities";

void WriteSubEntities(CSceneStageRun& run, Core::CBase& object, TiXmlElement& element)
{
    IMeshInstance& mesh = As<IMeshInstance>(object);
    ApplyVisibleRule(element, mesh.GetRenderingDistance());
    TiXmlElement* list = element.InsertEndChild(TiXmlElement(SubEntities))->ToElement();
    for (unsigned short k = 0; k < mesh.GetSubMeshInstancesCount(); ++k)
    {
        TiXmlElement* sub = list->InsertEndChild(TiXmlElement("SubEntity"))->ToElement();
        sub->SetAttribute("Name", "SubEntity" + std::to_string(k));
        run.Serializer().WriteObjectRows(sub, mesh.GetSubMeshInstance(k));
    }
}

/// The editor adds a mesh instance made under a node to a static geometry.
void AddToStaticGeometryThroughEditor(CSceneStageRun& run, IMeshInstance& mesh, const std::string& geometry)
{
    if (geometry.empty() || mesh.GetParentNode() == nullptr || !run.Graphics().HasStaticGeometry(geometry))
        return;
    if (!run.MeshBuilder().AddToStaticGeometry(run.Graphics().StaticGeometryGet(geometry), &mesh))
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Entity cannot be added as static",
                            "CFileSystemDatabaseSerializerInterface::SerializeGraphicsEntityInstances", __FILE__,
                            __LINE__);
}

Core::CBase* MeshInstanceThroughEditor(CSceneStageRun& run, TiXmlElement& element, const std::string& savedParent)
{
    const std::string name = CreatedName(run, element);
    const std::string meshName = AttributeText(element, "Mesh");
    const std::string parent = run.IsPrefab() ? run.Prefix() + run.PrefabParentOf(savedParent) : savedParent;
    IMeshInstance* mesh = nullptr;
    if (parent.empty() && !run.IsPrefab() && run.Mode() != SM_MERGE)
        mesh = run.MeshBuilder().CreateAtRoot(name, meshName, 0);
    else
    {
        run.MeshBuilder().SelectParent(parent, 0);
        if (run.Clashes(name))
            return nullptr;
        mesh = run.MeshBuilder().Create(name, meshName, 1, 0, 1, 0);
    }
    Made(mesh, "Entity cannot be created. Possible cause, entity already present");
    run.MeshBuilder().Name(name);
    if (!run.IsPrefab())
        AddToStaticGeometryThroughEditor(run, *mesh, AttributeText(element, "Static_mesh_parent"));
    return mesh;
}

Core::CBase* MeshInstanceDirect(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    IMeshInstance* mesh = run.Graphics().MeshInstanceAdd(CreatedName(run, element), AttributeText(element, "Mesh"));
    run.Graphics().AnimationRegisterMeshInstance(mesh);
    const std::string parent = AttributeText(element, "Parent_node");
    if (!parent.empty())
        run.Graphics().NodeGet(DirectParent(run, parent))->AttachMeshInstance(mesh);
    return mesh;
}

/// The renderer gives a sub-entity whose material it does not know its
/// default material and tells only its own log: the scene says so too.
void WarnOnUnknownMaterial(const TiXmlElement& sub, TorvaneApi::ISubmeshInstance& instance, const std::string& name,
                           unsigned short index)
{
    const TiXmlElement* row = sub.FirstChildElement("Material_name");
    const std::string saved = row != nullptr ? AttributeText(*row, "Value") : std::string();
    // An empty name keeps the material the mesh gave.
    if (saved.empty() || instance.GetMaterialName() == saved)
        return;
    LogDatabaseWarning("Database - Reading graphics submesh instance ' " + name + " ' sub-entity " +
                       std::to_string(index) + ": its material ' " + saved +
                       " ' is unknown. It is drawn with ' " + instance.GetMaterialName() + " ' instead\n");
}

/// Applies the saved sub-entities in order; a file with more or fewer than
/// the mesh has now (its resource changed) is reported, not refused.
void ReadSubEntities(CSceneStageRun& run, TiXmlElement& list, IMeshInstance& mesh, const std::string& name)
{
    unsigned short k = 0;
    for (TiXmlElement* sub = list.FirstChildElement(); sub; sub = sub->NextSiblingElement())
    {
        TorvaneApi::ISubmeshInstance* instance = nullptr;
        try
        {
            instance = mesh.GetSubMeshInstance(k++);
        }
        catch (const Core::CCoreException&)
        {
            LogDatabaseError(
                "Database - Reading graphics submesh instance ' " + name +
                " ' failed. Some mesh resources could have been updated. The scene may not look correctly\n");
            break;
        }
        run.Serializer().ReadObjectRows(sub->FirstChildElement(), instance);
        WarnOnUnknownMaterial(*sub, *instance, name, static_cast<unsigned short>(k - 1));
    }
    if (k != mesh.GetSubMeshInstancesCount())
        LogDatabaseWarning(
            "Database - Reading graphics submesh instance ' " + name +
            " ' read ok but there are inconsistencies between the saved number of subentities and the actual "
            "subentities number. Some mesh resources could have been updated. The scene may not look correctly\n");
}

/// Without an editor, a mesh instance under a node joins its static
/// geometry at the node's world place; once the geometry is built it lives
/// on only there.
void AddToStaticGeometry(CSceneStageRun& run, IMeshInstance& mesh, const std::string& geometryName)
{
    INode* node = mesh.GetParentNode();
    if (geometryName.empty() || node == nullptr || !run.Graphics().HasStaticGeometry(geometryName))
        return;
    TorvaneApi::IStaticGeometry* geometry = run.Graphics().StaticGeometryGet(geometryName);
    geometry->AddMeshInstance(&mesh, node->GetAbsolutePosition(), node->GetAbsoluteOrientation(),
                              node->GetAbsoluteScale());
    if (geometry->GetProperty("Built") != nullptr && geometry->GetPropertyValueAsBool("Built"))
        run.Graphics().MeshInstanceRemove(&mesh);
}

void ReadMeshInstanceRows(CSceneStageRun& run, TiXmlElement& element, Core::CBase& object)
{
    IMeshInstance& mesh = As<IMeshInstance>(object);
    // The rows of the mesh instance itself are every child but the
    // sub-entity lists, in whatever order the file has them; read in place,
    // so that a refused row names its file and record.
    for (TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        if (child->ValueStr() != SubEntities)
            CFileSystemDatabaseSerializerInterface::ReadObjectRow(child, &mesh);
    for (TiXmlElement* list = element.FirstChildElement(SubEntities); list;
         list = list->NextSiblingElement(SubEntities))
        ReadSubEntities(run, *list, mesh, SavedName(element));
    if (run.Serializer().GetModuleInterfaces().editor == nullptr)
        AddToStaticGeometry(run, mesh, AttributeText(element, "Static_mesh_parent"));
}

// ---- the table ------------------------------------------------------------

SSceneStageKind MakeNodeKind()
{
    SSceneStageKind kind;
    kind.stem = "nodes";
    kind.rootElement = "Nodes";
    kind.objectElement = "Node";
    kind.failureHead = "Database - Reading node instance ' ";
    kind.clashHead = "Database - Node instance ' ";
    kind.prefabClashTail = " ' already present. We cannot create this prefab node\n";
    kind.mergeClashTail = " ' exists. We cant merge it into the current scene \n";
    kind.attributes = {"Name", "Instanced", "Parent_node"};
    // "Ogre/ShadowTexture": the nodes Ogre makes for its shadow cameras.
    kind.unsavedNameParts = {"Unnamed", "ImpostorPage", "OgreOde", "Ogre/ShadowTexture"};
    kind.getAll = [](IGraphicsInterface& graphics) { return AsObjects(graphics.NodeGetAll()); };
    kind.has = [](IGraphicsInterface& graphics, const std::string& name) { return graphics.HasNode(name); };
    kind.beforeRows = NodeAttributes;
    kind.throughEditor = NodeThroughEditor;
    kind.direct = NodeDirect;
    return kind;
}

SSceneStageKind MakeLightKind()
{
    SSceneStageKind kind;
    kind.stem = "lights";
    kind.rootElement = "Lights";
    kind.objectElement = "Light";
    kind.failureHead = "Database - Reading light instance ' ";
    kind.clashHead = "Database - Light instance ' ";
    kind.prefabClashTail = " ' already present. We cannot create this prefab light\n";
    kind.mergeClashTail = " ' already present. We cannot merge it into the current scene \n";
    kind.attributes = {"Name", "Type", "Parent_node", "Instanced"};
    kind.getAll = [](IGraphicsInterface& graphics) { return AsObjects(graphics.LightGetAll()); };
    kind.has = [](IGraphicsInterface& graphics, const std::string& name) { return graphics.HasLight(name); };
    kind.afterRows = [](CSceneStageRun&, Core::CBase& light, TiXmlElement& element)
    { ApplyVisibleRule(element, As<ILight>(light).GetRenderingDistance()); };
    kind.throughEditor = LightThroughEditor;
    kind.direct = LightDirect;
    return kind;
}

// Cameras that exist are passed over on the editor path in every mode, and
// only a prefab clash is reported.
SSceneStageKind MakeCameraKind()
{
    SSceneStageKind kind;
    kind.stem = "cameras";
    kind.rootElement = "Cameras";
    kind.objectElement = "Camera";
    kind.failureHead = "Database - Reading camera instance ' ";
    kind.clashHead = "Database - Camera instance ' ";
    kind.prefabClashTail = " ' already present. We cannot create this prefab camera\n";
    kind.clashInEveryMode = true;
    kind.attributes = {"Name", "Parent_node", "Instanced"};
    kind.unsavedNameParts = {"Ogre/ShadowTexture"};
    kind.getAll = [](IGraphicsInterface& graphics) { return AsObjects(graphics.CameraGetAll()); };
    kind.has = [](IGraphicsInterface& graphics, const std::string& name) { return graphics.HasCamera(name); };
    kind.throughEditor = CameraThroughEditor;
    kind.direct = CameraDirect;
    return kind;
}

SSceneStageKind MakeMeshInstanceKind()
{
    SSceneStageKind kind;
    kind.stem = "entities";
    kind.rootElement = "Entities";
    kind.objectElement = "Entity";
    kind.failureHead = "Database - Reading graphics mesh instance ' ";
    kind.clashHead = "Database - Graphics mesh instance ' ";
    kind.prefabClashTail = " ' already present. We cannot create this prefab entity\n";
    kind.mergeClashTail = " ' already present. We cannot merge it into the current scene \n";
    kind.resetsPrefabState = false;
    kind.attributes = {"Name", "Mesh", "Parent_node", "Static_mesh_parent", "Instanced"};
    kind.unsavedNameParts = {"SkyBoxPlane", "GrassPage", "SBSentity"};
    kind.getAll = [](IGraphicsInterface& graphics) { return AsObjects(graphics.MeshInstanceGetAll()); };
    kind.has = [](IGraphicsInterface& graphics, const std::string& name) { return graphics.HasMeshInstance(name); };
    kind.afterRows = WriteSubEntities;
    kind.throughEditor = MeshInstanceThroughEditor;
    kind.direct = MeshInstanceDirect;
    kind.applyRows = ReadMeshInstanceRows;
    return kind;
}

}

int CFileSystemDatabaseSerializerInterface::GetLightTypeFromString(const std::string& text)
{
    if (text == "Directional")
        return TorvaneApi::GLT_DIRECTIONAL;
    if (text == "Spot")
        return TorvaneApi::GLT_SPOTLIGHT;
    return TorvaneApi::GLT_POINT;
}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsNodeInstances()
{
    static const SSceneStageKind kind = MakeNodeKind();
    RunSceneStage(*this, kind);
}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsLightInstances()
{
    static const SSceneStageKind kind = MakeLightKind();
    RunSceneStage(*this, kind);
}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsCameraInstances()
{
    static const SSceneStageKind kind = MakeCameraKind();
    RunSceneStage(*this, kind);
}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsEntityInstances()
{
    static const SSceneStageKind kind = MakeMeshInstanceKind();
    RunSceneStage(*this, kind);
}

}
