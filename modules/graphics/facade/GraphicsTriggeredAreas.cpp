#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/TriggeredArea.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/scene/AreaTriggerManager.h"

// The facade's triggered areas: the area-trigger manager keeps them by name,
// each area links to its API object and releases it when it goes.

namespace TorvaneApi
{

namespace
{

/// The API object the area links to, made and linked on first use.
CTriggeredArea* LinkedArea(Prismane::CAreaTrigger& area)
{
    if (CTriggeredArea* linked = dynamic_cast<CTriggeredArea*>(area.ApiLink().GetInterface()))
        return linked;
    CTriggeredArea* const made = new CTriggeredArea(&area);
    area.ApiLink().SetInterface(made);
    return made;
}

}

ITriggeredArea* CGraphicsAPIInterface::TriggeredAreaAdd(std::string name)
{
    CHeldGraphicsContext held(this);
    Prismane::CAreaTrigger* const area = Manager("TriggeredAreaAdd").GetAreaTriggerManager().AddAreaTrigger(name);
    if (area == nullptr)
        Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "Cannot create triggered area", "TriggeredAreaAdd",
                                   __LINE__);
    return LinkedArea(*area);
}

ITriggeredArea* CGraphicsAPIInterface::TriggeredAreaGet(std::string name)
{
    CHeldGraphicsContext held(this);
    Prismane::CAreaTrigger* const area = Manager("TriggeredAreaGet").GetAreaTriggerManager().GetAreaTrigger(name);
    if (area == nullptr)
        Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "Cannot create triggered area", "TriggeredAreaGet",
                                   __LINE__);
    return LinkedArea(*area);
}

void CGraphicsAPIInterface::TriggeredAreaRemove(ITriggeredArea* area)
{
    if (area == nullptr)
        return;
    // The name is read first: removing the area releases its API object.
    const std::string name = area->GetName();
    TriggeredAreaRemove(name);
}

void CGraphicsAPIInterface::TriggeredAreaRemove(std::string name)
{
    CHeldGraphicsContext held(this);
    Manager("TriggeredAreaRemove").GetAreaTriggerManager().RemoveAreaTrigger(name);
}

void CGraphicsAPIInterface::TriggeredAreaRemoveAll()
{
    CHeldGraphicsContext held(this);
    Manager("TriggeredAreaRemoveAll").GetAreaTriggerManager().Release();
}

bool CGraphicsAPIInterface::HasTriggeredArea(std::string name)
{
    CHeldGraphicsContext held(this);
    return Manager("HasTriggeredArea").GetAreaTriggerManager().GetAreaTrigger(name) != nullptr;
}

std::vector<ITriggeredArea*> CGraphicsAPIInterface::TriggeredAreaGetAll()
{
    CHeldGraphicsContext held(this);
    Prismane::CAreaTriggerManager& areas = Manager("TriggeredAreaGetAll").GetAreaTriggerManager();
    std::vector<ITriggeredArea*> all;
    all.reserve(areas.GetSize());
    // The key cursor: the frame's check walks with the instance cursor.
    for (std::string name = areas.GetFirstInstanceKey(); !name.empty(); name = areas.GetNextInstanceKey())
        all.push_back(LinkedArea(*areas.GetInstance(name)));
    return all;
}

}
