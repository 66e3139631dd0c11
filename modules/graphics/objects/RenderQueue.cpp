/*
 * Settings pass straight through to an Ogre render queue that this object points to but does not
 * own. Handing out a group takes more: the facade must still be there, because its side table
 * finds or makes the group's API object and ties the link to the weak reference given at
 * construction.
 */
#include "graphics/objects/RenderQueue.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/RenderQueueGroup.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

CRenderQueue::CRenderQueue(Ogre::RenderQueue* theQueue, const FacadeRef& theFacade, const std::weak_ptr<void>& theAlive)
    : queue(theQueue), facade(theFacade), alive(theAlive)
{
}

const char* CRenderQueue::PropertySourceFile() const { return Core::kGraphicsApiSource; }

void CRenderQueue::Clear(bool destroyPassMaps) { queue->clear(destroyPassMaps); }

IRenderQueueGroup* CRenderQueue::GetQueueGroup(unsigned short groupId)
{
    static const char* const function = "TorvaneApi::CRenderQueue::GetQueueGroup";
    // Held until the function returns, so both the Ogre lookup, which may create the group, and
    // the linking happen under it.
    CHeldGraphicsContext held(facade ? facade->Get() : nullptr);
    Prismane::IFacadeLinks* owner = facade ? facade->Links() : nullptr;
    // An empty facade reference and a facade without links end in the same failure, before the
    // queue is touched.
    if (owner == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The graphics API object is gone", function,
                            Core::kGraphicsApiSource, __LINE__);
    Prismane::CApiSideLinks& links = owner->GetSideLinks();
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, function, [&] {
        // The cast keeps the low 8 bits, so id 306 yields group 50, and both ids share one API
        // object.
        return links.FindOrLink<CRenderQueueGroup>(queue->getQueueGroup(Ogre::uint8(groupId)), alive);
    });
}

unsigned short CRenderQueue::GetDefaultQueueGroup() { return queue->getDefaultQueueGroup(); }

void CRenderQueue::SetDefaultRenderablePriority(unsigned short priority)
{
    queue->setDefaultRenderablePriority(priority);
}

unsigned short CRenderQueue::GetDefaultRenderablePriority() { return queue->getDefaultRenderablePriority(); }

void CRenderQueue::SetDefaultQueueGroup(unsigned short groupId) { queue->setDefaultQueueGroup(Ogre::uint8(groupId)); }

void CRenderQueue::SetSplitPassesByLightingType(bool split) { queue->setSplitPassesByLightingType(split); }

void CRenderQueue::SetSplitNoShadowPasses(bool split) { queue->setSplitNoShadowPasses(split); }

void CRenderQueue::SetShadowCastersCannotBeReceivers(bool cannotReceive)
{
    queue->setShadowCastersCannotBeReceivers(cannotReceive);
}

}
