#ifndef PRISMANE_ANTIPORTAL_H
#define PRISMANE_ANTIPORTAL_H

// The API object of an anti-portal: a portal that hides what lies behind
// it. It leads nowhere, so its target rows do nothing.

#include "graphics/objects/Portal.h"

#include <OGRE/Plugins/PCZSceneManager/OgreAntiPortal.h>

namespace TorvaneApi
{

class CAntiPortal : public CPortalWrapper<IAntiPortal, Ogre::AntiPortal>
{
public:
    using CPortalWrapper::CPortalWrapper;

    /// Does nothing: an anti-portal has no target.
    void SetTargetZone(IZone*) override {}
    /// Does nothing: an anti-portal has no target.
    void SetTargetPortal(IPortal*) override {}
    /// Always null.
    IZone* GetTargetZone() override { return nullptr; }
    /// Always null.
    IPortal* GetTargetPortal() override { return nullptr; }

protected:
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CAntiPortal"; }
};

}

#endif
