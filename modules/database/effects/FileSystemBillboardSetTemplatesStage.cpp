// The project's billboard set templates: the set row with its differences.
// The file lies in the project's Graphics folder and holds only templates,
// without "Instanced" and without the "Visible" rule; templates are made by
// the editor's billboard tool when an editor is there (by path and snapshot
// only), else by the facade and hung on their node, with no prefix, clash
// check or prefab rule.

#include "database/effects/BillboardSetStage.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/Base.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

bool TemplateHasEditor(const CSceneStageRun& run)
{
    return run.Serializer().GetModuleInterfaces().editor != nullptr;
}

// A merge or a prefab brings no templates into the editor: the element is
// passed over, its children with it.
Core::CBase* TemplateThroughEditor(CSceneStageRun& run, TiXmlElement& element)
{
    if (run.Mode() != SM_BY_PATH && run.Mode() != SM_SNAPSHOT)
        return nullptr;
    const std::string name = AttributeText(element, "Name");
    TorvaneApi::IBillboardSet* set = BillboardSetRows::BillboardEditor(run).CreateBillboardSetTemplate(
        run.Prefix() + name, AttributeText(element, "Material"));
    BillboardSetRows::RefuseMissing(set, "The editor did not create the billboard set template");
    BillboardSetRows::BillboardEditor(run).RefreshBillboardItem(name);
    return set;
}

// A template always hangs on its node: one without a node fails its element
// once made, and the set stays without its properties.
Core::CBase* TemplateDirect(CSceneStageRun& run, TiXmlElement& element)
{
    TorvaneApi::IBillboardSet* set = run.Graphics().BillboardSetAdd(AttributeText(element, "Name"));
    run.Graphics().NodeGet(AttributeText(element, "Parent_node"))->AttachBillboardSet(set);
    return set;
}

// The editor is taken whatever the element's attributes say.
Core::CBase* CreateTemplate(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    return TemplateHasEditor(run) ? TemplateThroughEditor(run, element) : TemplateDirect(run, element);
}

SSceneStageKind MakeTemplateKind()
{
    SSceneStageKind kind = BillboardSetRows::MakeSetKind();
    kind.folder = &SRunPaths::projectGraphics;
    kind.failureHead = "Database - Reading billboard set template ' ";
    kind.attributes = {"Name", "Parent_node", "Material", "Template"};
    kind.writes = [](Core::CBase& set) { return set.GetPropertyValueAsBool("Template"); };
    kind.has = nullptr; // no clash check: creation never asks
    kind.beforeRows = [](CSceneStageRun&, Core::CBase&, TiXmlElement& element)
    { element.SetAttribute("Template", "True"); };
    kind.afterRows = BillboardSetRows::WriteBillboards;
    kind.throughEditor = CreateTemplate;
    kind.direct = CreateTemplate;
    kind.applyRows = [](CSceneStageRun& run, TiXmlElement& element, Core::CBase& set)
    {
        const BillboardSetRows::SBillboardRoad road{"Database - Reading billboard template ' ",
                                                    TemplateHasEditor(run)};
        BillboardSetRows::ReadSetRows(run, road, element, set);
    };
    return kind;
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardSetTemplates()
{
    static const SSceneStageKind kind = MakeTemplateKind();
    RunSceneStage(*this, kind);
}

}
