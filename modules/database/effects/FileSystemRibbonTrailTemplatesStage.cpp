// The project's ribbon trail templates: the scene trails' row with what sets
// templates apart. Their file lies in the project's Graphics folder, holds
// only trails marked "Template", and lists no followed nodes or bones; a
// template is made through the editor whenever one is present and is hung
// on no node otherwise. Every child of an element is a row.

#include "database/effects/RibbonTrailStage.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/CoreException.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

const char* const TrailTemplateFunction =
    "CFileSystemDatabaseSerializerInterface::SerializeGraphicsRibbonTrailTemplates";

/// Refuses what the editor could not give: the element then fails with its line.
TorvaneApi::IRibbonTrail* TrailTemplateMade(TorvaneApi::IRibbonTrail* made, const char* description)
{
    if (made == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, description, TrailTemplateFunction, __FILE__, __LINE__);
    return made;
}

// The editor makes templates only in runs by path and snapshot runs; a
// merge or a prefab has no template to fill, so the element fails.
Core::CBase* TrailTemplateThroughEditor(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    if (!parent.empty())
        run.Explorer().SelectItem(parent, 0);
    if (run.Mode() != SM_BY_PATH && run.Mode() != SM_SNAPSHOT)
        TrailTemplateMade(nullptr, "The editor makes no ribbon trail template in a merge or a prefab");
    TorvaneApi::IEditorManager& manager = *run.Serializer().GetModuleInterfaces().editor->GetEditorManager();
    TorvaneApi::IRibbonTrailEditor* tool = manager.GetRibbonTrailEditor();
    if (tool == nullptr)
        TrailTemplateMade(nullptr, "The editor has no ribbon trail tool");
    const std::string name = AttributeText(element, "Name");
    TorvaneApi::IRibbonTrail* trail =
        TrailTemplateMade(tool->CreateRibbonTrailTemplate(name, AttributeText(element, "Material")),
                     "The editor did not create the ribbon trail template");
    manager.GetRibbonTrailEditor()->RefreshTrailItem(name);
    return trail;
}

/// "Instanced" does not choose the way: an editor, when present, makes every template.
Core::CBase* CreateTrailTemplate(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    if (run.Serializer().GetModuleInterfaces().editor != nullptr)
        return TrailTemplateThroughEditor(run, element, parent);
    return run.Graphics().RibbonTrailAdd(AttributeText(element, "Name"));
}

void ReadTrailTemplateRows(CSceneStageRun& run, TiXmlElement& element, Core::CBase& trail)
{
    run.Serializer().ReadObjectRows(element.FirstChildElement(), &trail);
}

SSceneStageKind MakeRibbonTrailTemplateKind()
{
    SSceneStageKind kind = MakeRibbonTrailKind();
    kind.folder = &SRunPaths::projectGraphics;
    kind.failureHead = "Database - Reading ribbon trail template ' ";
    kind.attributes = {"Name", "Material", "Parent_node", "Template", "Number_of_chains", "Max_chain_elements"};
    kind.writes = [](Core::CBase& trail)
    { return trail.GetProperty("Template") != nullptr && trail.GetPropertyValueAsBool("Template"); };
    // Templates are shown as they are and follow nothing.
    kind.beforeRows = nullptr;
    kind.afterRows = nullptr;
    kind.throughEditor = CreateTrailTemplate;
    kind.direct = CreateTrailTemplate;
    kind.applyRows = ReadTrailTemplateRows;
    return kind;
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsRibbonTrailTemplates()
{
    static const SSceneStageKind kind = MakeRibbonTrailTemplateKind();
    // A project save without graphics keeps the old file, told as the other
    // project stages tell it.
    if (!IsLoading() && GetModuleInterfaces().graphics == nullptr)
    {
        LogDatabaseWarning("Database - ' " + Core::Os::JoinPath(GetPaths().projectGraphics, "ribbontrails.xml") +
                           " ' is not saved: its module is absent\n");
        return;
    }
    RunSceneStage(*this, kind);
}

}
