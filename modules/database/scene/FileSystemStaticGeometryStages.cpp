// The scene's static geometries (sentities.xml), one row of SSceneStageKind
// run by the scene-stage engine (SceneStage.h), and the build stage after
// every mesh instance has joined its geometry. A geometry hangs under no
// node. "Built" is a stored row like any other: loading it builds nothing,
// since the mesh instances come only with the entity stage; the build stage
// turns it into a build once they are all in.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/scene/SceneStage.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/CoreProperty.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

#include <tinyxml.h>

#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

using TorvaneApi::IStaticGeometry;

const char* const SgFunction = "CFileSystemDatabaseSerializerInterface::SerializeGraphicsStaticGeometryInstances";

/// The editor's static geometry tool, fetched anew for every call made on it;
/// an editor without one fails the element with its line.
TorvaneApi::IStaticGeometryEditor& SgEditor(const CSceneStageRun& run)
{
    TorvaneApi::IQuernelInterface* editor = run.Serializer().GetModuleInterfaces().editor;
    TorvaneApi::IStaticGeometryEditor* tool = editor->GetEditorManager()->GetStaticGeometryEditor();
    if (tool == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The editor has no static geometry tool", SgFunction,
                            __FILE__, __LINE__);
    return *tool;
}

// A geometry the editor refuses is passed over without a line: the editor
// has said why already, and there is nothing to fill.
Core::CBase* SgThroughEditor(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    const std::string name = AttributeText(element, "Name");
    IStaticGeometry* geometry = SgEditor(run).AddStaticGeometry(name, 0);
    if (geometry != nullptr)
        SgEditor(run).RefreshStaticGeometry(name);
    return geometry;
}

/// Made without shadows: the "Cast_shadows" row sets them after.
Core::CBase* SgDirect(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    return run.Graphics().StaticGeometryAdd(AttributeText(element, "Name"), TorvaneApi::GSGT_NORMAL, false);
}

SSceneStageKind MakeStaticGeometryKind()
{
    SSceneStageKind kind;
    kind.stem = "sentities";
    kind.rootElement = "Static_geometries";
    kind.objectElement = "Static_geometry";
    kind.failureHead = "Database - Reading graphics mesh instance ' ";
    // Neither road asks whether the name exists: the editor or the graphics
    // module refuses a taken one, which fails the element.
    kind.attributes = {"Name", "Instanced"};
    kind.getAll = [](TorvaneApi::IGraphicsInterface& graphics)
    {
        const std::vector<IStaticGeometry*> geometries = graphics.StaticGeometryGetAll();
        return std::vector<Core::CBase*>(geometries.begin(), geometries.end());
    };
    kind.throughEditor = SgThroughEditor;
    kind.direct = SgDirect;
    return kind;
}

}

// A prefab brings no static geometries of its own: its mesh instances join
// the scene's.
void CFileSystemDatabaseSerializerInterface::SerializeGraphicsStaticGeometryInstances()
{
    static const SSceneStageKind kind = MakeStaticGeometryKind();
    if (mode == SM_PREFAB)
        return;
    RunSceneStage(*this, kind);
}

// Saves build too: what a save leaves built is what a load builds. Without
// the graphics module there is nothing to build.
void CFileSystemDatabaseSerializerInterface::BuildGraphicsStaticGeometries()
{
    if (modules.graphics == nullptr)
        return;
    for (IStaticGeometry* geometry : modules.graphics->StaticGeometryGetAll())
    {
        const Core::CCoreProperty* built = geometry->GetProperty("Built");
        if (built != nullptr && built->GetValueAsBool())
            geometry->Build();
    }
}

}
