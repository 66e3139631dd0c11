// The scene's projectors (projectors.xml), one row of SSceneStageKind run
// by the scene-stage engine (SceneStage.h). Projectors go as cameras do:
// their elements are even named "Camera". An existing projector is taken
// and refilled, not made again.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/scene/SceneStage.h"

#include <Core/Base.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsNodes.h>

#include <tinyxml.h>

#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

using TorvaneApi::IProjector;

std::string PjCreatedName(const CSceneStageRun& run, const TiXmlElement& element)
{
    const std::string saved = AttributeText(element, "Name");
    return run.IsPrefab() ? run.Prefix() + saved : saved;
}

void PjAttach(CSceneStageRun& run, IProjector& projector, const std::string& node)
{
    if (!node.empty())
        run.Graphics().NodeGet(node)->AttachProjector(&projector);
}

// The explorer has no projectors of its own: it is told where the next
// object goes, the projector is made through the graphics interface under
// that node, and the explorer is told to show it. In a prefab run the
// prefab's top projectors go under the prefab's own parent node.
Core::CBase* PjThroughEditor(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    run.Explorer().SelectItem(parent, 0);
    std::string node = parent;
    if (run.IsPrefab())
    {
        const SRunNames& names = run.Serializer().GetNames();
        const bool top = parent == names.savedPrefabParent;
        run.Explorer().SelectItem(run.Prefix() + (top ? names.prefabParent : parent), 0);
        node = top ? names.prefabParent : (parent.empty() || parent == SceneRootName ? parent : run.Prefix() + parent);
    }
    const std::string name = PjCreatedName(run, element);
    if (run.Clashes(name))
        return nullptr;
    IProjector* projector = run.Graphics().ProjectorAdd(name);
    PjAttach(run, *projector, node);
    run.Explorer().RefreshItem(name);
    return projector;
}

Core::CBase* PjDirect(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    const std::string name = PjCreatedName(run, element);
    IProjector* projector =
        run.Graphics().HasProjector(name) ? run.Graphics().ProjectorGet(name) : run.Graphics().ProjectorAdd(name);
    const std::string parent = AttributeText(element, "Parent_node");
    const bool prefixed = run.IsPrefab() && !parent.empty() && parent != SceneRootName;
    PjAttach(run, *projector, prefixed ? run.Prefix() + parent : parent);
    return projector;
}

// Existing projectors are passed over on the editor path in every mode, and
// only a prefab clash is reported, as for cameras.
SSceneStageKind MakeProjectorKind()
{
    SSceneStageKind kind;
    kind.stem = "projectors";
    kind.rootElement = "Projectors";
    kind.objectElement = "Camera";
    kind.failureHead = "Database - Reading projector instance ' ";
    kind.clashHead = "Database - Projector instance ' ";
    kind.prefabClashTail = " ' already present. We cannot create this prefab projector\n";
    kind.clashInEveryMode = true;
    kind.attributes = {"Name", "Parent_node", "Instanced"};
    kind.getAll = [](TorvaneApi::IGraphicsInterface& graphics)
    {
        const std::vector<IProjector*> projectors = graphics.ProjectorGetAll();
        return std::vector<Core::CBase*>(projectors.begin(), projectors.end());
    };
    kind.has = [](TorvaneApi::IGraphicsInterface& graphics, const std::string& name)
    { return graphics.HasProjector(name); };
    kind.throughEditor = PjThroughEditor;
    kind.direct = PjDirect;
    return kind;
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsProjectorInstances()
{
    static const SSceneStageKind kind = MakeProjectorKind();
    RunSceneStage(*this, kind);
}

}
