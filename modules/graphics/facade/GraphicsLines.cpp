#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/RenderableLine.h"
#include "graphics/objects/SceneObjects.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/scene/DynamicRenderableManager.h"

#include <string>
#include <vector>

// The run-time lines live in the application's dynamic-renderable manager,
// not in the scene manager: every look-up, listing and test asks the
// manager, and each line's API object hangs on the line's own link.

namespace TorvaneApi
{

namespace
{

/// The Ogre operation type of an API one; types Ogre does not draw lines
/// with here fall back to a line list.
Ogre::RenderOperation::OperationType LineOperation(RENDER_OPERATION_TYPE type)
{
    const int value = static_cast<int>(type);
    if (value >= Ogre::RenderOperation::OT_POINT_LIST && value <= Ogre::RenderOperation::OT_TRIANGLE_FAN)
        return static_cast<Ogre::RenderOperation::OperationType>(value);
    return Ogre::RenderOperation::OT_LINE_LIST;
}

/// The line's API object; null for renderables of the manager that are no
/// lines.
CRenderableLine* LinkedLine(Prismane::CDynamicRenderable* renderable, const FacadeRef& facade)
{
    auto* line = dynamic_cast<Prismane::CDynamicLineRenderable*>(renderable);
    return line ? Prismane::LinkedObject<CRenderableLine>(line, facade) : nullptr;
}

/// The names the manager keeps, in its (name) order.
std::vector<std::string> Names(Prismane::CDynamicRenderableManager& lines)
{
    std::vector<std::string> names;
    for (Prismane::CDynamicRenderable* at = lines.GetFirstInstance(); at != nullptr; at = lines.GetNextInstance())
        names.push_back(lines.GetCurrentInstanceKey());
    return names;
}

}

IRenderableLine* CGraphicsAPIInterface::RenderableLineAdd(std::string name, std::string materialName,
                                                          RENDER_OPERATION_TYPE operationType)
{
    return Guarded(Core::E_ALREADY_EXISTS, "RenderableLineAdd", [&]() -> IRenderableLine* {
        AdmitSceneObject("RenderableLineAdd");
        Prismane::CDynamicRenderable* made = Manager("RenderableLineAdd")
                                                 .GetDynamicRenderableManager()
                                                 .AddRenderable(name, materialName, LineOperation(operationType));
        if (made == nullptr)
            Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "A renderable line named '" + name + "' exists already",
                                       "RenderableLineAdd", __LINE__);
        CRenderableLine* line = LinkedLine(made, facadeRef);
        line->SetName(name);
        return line;
    });
}

IRenderableLine* CGraphicsAPIInterface::RenderableLineGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "RenderableLineGet", [&]() -> IRenderableLine* {
        Prismane::CDynamicRenderable* found =
            Manager("RenderableLineGet").GetDynamicRenderableManager().GetRenderable(name);
        if (found == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "No renderable line named '" + name + "'",
                                       "RenderableLineGet", __LINE__);
        return LinkedLine(found, facadeRef);
    });
}

bool CGraphicsAPIInterface::RenderableLineRemove(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "RenderableLineRemove", [&] {
        return Manager("RenderableLineRemove").GetDynamicRenderableManager().RemoveRenderable(name);
    });
}

void CGraphicsAPIInterface::RenderableLineRemoveAll()
{
    Guarded(Core::E_ITEM_NOT_FOUND, "RenderableLineRemoveAll", [&] {
        Prismane::CDynamicRenderableManager& lines = Manager("RenderableLineRemoveAll").GetDynamicRenderableManager();
        // Each by name, so that every line leaves its node before it goes.
        for (const std::string& name : Names(lines))
            lines.RemoveRenderable(name);
    });
}

void CGraphicsAPIInterface::RenderableLineAttachToNode(std::string lineName, std::string nodeName)
{
    CHeldGraphicsContext held(this);
    NodeGet(nodeName)->AttachRenderableLine(RenderableLineGet(lineName));
}

void CGraphicsAPIInterface::RenderableLineAttachToNode(IRenderableLine* line, std::string nodeName)
{
    CHeldGraphicsContext held(this);
    NodeGet(nodeName)->AttachRenderableLine(line);
}

std::vector<IRenderableLine*> CGraphicsAPIInterface::RenderableLineGetAll()
{
    CHeldGraphicsContext held(this);
    Prismane::CDynamicRenderableManager& lines = Manager("RenderableLineGetAll").GetDynamicRenderableManager();
    std::vector<IRenderableLine*> list;
    for (Prismane::CDynamicRenderable* at = lines.GetFirstInstance(); at != nullptr; at = lines.GetNextInstance())
        if (CRenderableLine* line = LinkedLine(at, facadeRef))
            list.push_back(line);
    return list;
}

bool CGraphicsAPIInterface::HasRenderableLine(std::string name)
{
    CHeldGraphicsContext held(this);
    return Manager("HasRenderableLine").GetDynamicRenderableManager().GetRenderable(name) != nullptr;
}

}
