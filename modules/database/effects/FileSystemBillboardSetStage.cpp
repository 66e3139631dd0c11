// The scene's billboard sets: the set row of the scene-stage engine, with a
// list of billboards that close each set element. On load the billboards
// are made anew in file order, each inside a handler of its own, so one
// that cannot be made costs only itself.

#include "database/effects/BillboardSetStage.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/CoreException.h>
#include <TorvaneApi/BillboardSetLimits.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <tinyxml.h>

#include <string>
#include <vector>

namespace Vaultane
{

namespace BillboardSetRows
{

using TorvaneApi::IBillboard;
using TorvaneApi::IBillboardEditor;
using TorvaneApi::IBillboardSet;

const char* const Billboards = "Billboards";
const char* const SetStem = "billboardsets";
const char* const SetStage = "CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardSetInstances";
const char* const FailureTail = " ' failed. The scene may not look correctly\n";
/// The most billboards read into one set: the most the set's API takes.
const std::size_t MostBillboards = static_cast<std::size_t>(TorvaneApi::Limits::kMaxBillboardsPerSet);

IBillboardSet& AsSet(Core::CBase& object)
{
    return dynamic_cast<IBillboardSet&>(object);
}

void RefuseMissing(const void* object, const char* description)
{
    if (object == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, description, SetStage, __FILE__, __LINE__);
}

IBillboardEditor& BillboardEditor(const CSceneStageRun& run)
{
    TorvaneApi::IEditorManager* manager = run.Serializer().GetModuleInterfaces().editor->GetEditorManager();
    IBillboardEditor* tool = manager->GetBillboardEditor();
    RefuseMissing(tool, "The editor has no billboard tool");
    return *tool;
}

bool HasEditor(const CSceneStageRun& run)
{
    return run.Serializer().GetModuleInterfaces().editor != nullptr;
}

/// The set element's way of creation: not instanced (no "Instanced", or
/// exactly "False") takes the editor when there is one.
bool SetThroughEditor(const CSceneStageRun& run, const TiXmlElement& element)
{
    const char* instanced = element.Attribute("Instanced");
    return HasEditor(run) && (instanced == nullptr || std::string(instanced) == "False");
}

// ---- save -------------------------------------------------------------------

void WriteBillboards(CSceneStageRun& run, Core::CBase& object, TiXmlElement& element)
{
    IBillboardSet& set = AsSet(object);
    TiXmlElement* list = element.InsertEndChild(TiXmlElement(Billboards))->ToElement();
    // The count is asked again before each billboard.
    for (int k = 0; k < set.GetBillboardsNumber(); ++k)
    {
        IBillboard* billboard = set.GetBillboard(static_cast<unsigned int>(k));
        TiXmlElement* row = list->InsertEndChild(TiXmlElement("Billboard"))->ToElement();
        row->SetAttribute("Name", billboard->GetPropertyValue("Name"));
        run.Serializer().WriteObjectRows(row, billboard);
    }
}

// ---- load -------------------------------------------------------------------

IBillboard* CreateBillboard(const CSceneStageRun& run, const SBillboardRoad& road, IBillboardSet& set,
                            const std::string& name)
{
    IBillboard* billboard = nullptr;
    if (road.throughEditor)
    {
        billboard = BillboardEditor(run).CreateBillboardItem(name);
        BillboardEditor(run).RefreshBillboardItem(name);
    }
    else
        billboard = set.AddBillboard(TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), TorvaneApi::CColourValue(1, 1, 1, 1));
    RefuseMissing(billboard, "Billboard cannot be created");
    return billboard;
}

/// How many billboards of the list are read: past the most, the first ones,
/// and one line refuses the rest.
std::size_t BillboardsRead(const TiXmlElement& list, IBillboardSet& set)
{
    std::size_t count = 0;
    for (const TiXmlElement* element = list.FirstChildElement(); element; element = element->NextSiblingElement())
        ++count;
    if (count <= MostBillboards)
        return count;
    LogDatabaseError(std::string(SetStem) + ".xml: billboard set ' " + set.GetName() + " ' " + Billboards + " '" +
                     std::to_string(count) + "' is above the most " + std::to_string(MostBillboards) +
                     " billboards of a set: the " + std::to_string(count - MostBillboards) +
                     " past them are refused\n");
    return MostBillboards;
}

// A billboard that cannot be made, or one of whose values is refused, costs
// that billboard only: its line is logged and the next one is read.
void ReadBillboards(CSceneStageRun& run, const SBillboardRoad& road, TiXmlElement& list, IBillboardSet& set)
{
    std::size_t left = BillboardsRead(list, set);
    for (TiXmlElement* element = list.FirstChildElement(); element && left > 0;
         element = element->NextSiblingElement(), --left)
    {
        const std::string name = AttributeText(*element, "Name");
        TryObject(
            [&] {
                IBillboard* billboard = CreateBillboard(run, road, set, name);
                run.Serializer().ReadObjectRows(element->FirstChildElement(), billboard);
            },
            [&] { return road.failureHead + name + FailureTail; });
    }
    // A billboard's position rows leave the set's bounds as they were (one
    // recount per row would make a load take time growing with the square of
    // the set): they are counted once, for the whole list, so that the set
    // is drawn wherever its billboards stand.
    set.UpdateBounds();
}

/// The set's children in file order: a "Billboards" list where it stands,
/// every other child as one of the set's rows.
void ReadSetRows(CSceneStageRun& run, const SBillboardRoad& road, TiXmlElement& element, Core::CBase& object)
{
    IBillboardSet& set = AsSet(object);
    for (TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        if (std::string(child->Value()) == Billboards)
            ReadBillboards(run, road, *child, set);
        else
            run.Serializer().ReadObjectRow(child, &set);
}

/// The name a set element creates: prefixed in prefab runs.
std::string CreatedName(const CSceneStageRun& run, const TiXmlElement& element)
{
    const std::string name = AttributeText(element, "Name");
    return run.IsPrefab() ? run.Prefix() + name : name;
}

Core::CBase* SetThroughExplorer(CSceneStageRun& run, TiXmlElement& element, const std::string& savedParent)
{
    run.SelectParent(savedParent);
    const std::string parent = run.PrefabParentOf(savedParent);
    const std::string name = CreatedName(run, element);
    if (run.Clashes(name))
        return nullptr;
    const std::string material = AttributeText(element, "Material");
    IBillboardSet* set = parent.empty() ? BillboardEditor(run).CreateBillboardSet(name, material, "", 0)
                                        : run.Explorer().AddBillboardSet(name, material, "", 1, 0, 0);
    RefuseMissing(set, "The editor did not create the billboard set");
    run.Explorer().RefreshItem(name);
    return set;
}

// The direct path reads no "Material": the set's material comes from its row.
Core::CBase* SetDirect(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    IBillboardSet* set = run.Graphics().BillboardSetAdd(CreatedName(run, element));
    const std::string parent = AttributeText(element, "Parent_node");
    if (parent.empty())
        return set;
    const bool prefixed = run.IsPrefab() && parent != SceneRootName;
    run.Graphics().NodeGet(prefixed ? run.Prefix() + parent : parent)->AttachBillboardSet(set);
    return set;
}

SSceneStageKind MakeSetKind()
{
    SSceneStageKind kind;
    kind.stem = SetStem;
    kind.rootElement = "BillboardSets";
    kind.objectElement = "BillboardSet";
    kind.failureHead = "Database - Reading billboard set instance ' ";
    kind.clashHead = "Database - Billboard set instance ' ";
    kind.prefabClashTail = " ' already present. We cannot create this prefab billboard set\n";
    kind.mergeClashTail = " ' already present. We cannot merge it into the current scene \n";
    kind.attributes = {"Name", "Parent_node", "Material", "Template", "Instanced"};
    // Templates belong to the project's file.
    kind.writes = [](Core::CBase& set) { return !set.GetPropertyValueAsBool("Template"); };
    kind.getAll = [](TorvaneApi::IGraphicsInterface& graphics)
    {
        const std::vector<IBillboardSet*> sets = graphics.BillboardSetGetAll();
        return std::vector<Core::CBase*>(sets.begin(), sets.end());
    };
    kind.has = [](TorvaneApi::IGraphicsInterface& graphics, const std::string& name)
    { return graphics.HasBillboardSet(name); };
    // A set made without the flag reads "": the file says which file it
    // belongs to. Sets declare no "Instanced" row: they are not instanced.
    kind.beforeRows = [](CSceneStageRun&, Core::CBase& set, TiXmlElement& element)
    {
        element.SetAttribute("Template", "False");
        if (set.GetProperty("Instanced") == nullptr)
            element.SetAttribute("Instanced", "False");
    };
    kind.afterRows = [](CSceneStageRun& run, Core::CBase& set, TiXmlElement& element)
    {
        ApplyVisibleRule(element, AsSet(set).GetRenderingDistance());
        WriteBillboards(run, set, element);
    };
    kind.throughEditor = SetThroughExplorer;
    kind.direct = SetDirect;
    kind.applyRows = [](CSceneStageRun& run, TiXmlElement& element, Core::CBase& set)
    {
        const SBillboardRoad road{"Database - Reading billboard instance ' ", SetThroughEditor(run, element)};
        ReadSetRows(run, road, element, set);
    };
    return kind;
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardSetInstances()
{
    static const SSceneStageKind kind = BillboardSetRows::MakeSetKind();
    RunSceneStage(*this, kind);
}

}
