/*
 * Forwards shadow and pass-splitting settings to one Ogre queue group, which the object points to
 * but does not own; only clearing has its Ogre errors translated.
 */
#include "graphics/objects/RenderQueueGroup.h"

#include "graphics/bridge/OgreErrors.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

CRenderQueueGroup::CRenderQueueGroup(Ogre::RenderQueueGroup* theGroup) : group(theGroup) {}

const char* CRenderQueueGroup::PropertySourceFile() const { return Core::kGraphicsApiSource; }

// The parameter is unnamed because both values take the same path. CRenderQueue::Clear, by
// contrast, hands its flag on to Ogre.
void CRenderQueueGroup::Clear(bool)
{
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, "TorvaneApi::CRenderQueueGroup::Clear",
                                  [this] { group->clear(false); });
}

void CRenderQueueGroup::SetShadowsEnabled(bool enabled) { group->setShadowsEnabled(enabled); }

bool CRenderQueueGroup::GetShadowsEnabled() const { return group->getShadowsEnabled(); }

void CRenderQueueGroup::SetSplitPassesByLightingType(bool split) { group->setSplitPassesByLightingType(split); }

void CRenderQueueGroup::SetSplitNoShadowPasses(bool split) { group->setSplitNoShadowPasses(split); }

void CRenderQueueGroup::SetShadowCastersCannotBeReceivers(bool cannotReceive)
{
    group->setShadowCastersCannotBeReceivers(cannotReceive);
}

}
