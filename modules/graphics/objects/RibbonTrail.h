#ifndef PRISMANE_RIBBONTRAIL_H
#define PRISMANE_RIBBONTRAIL_H

// The API object of an Ogre ribbon trail (to Ogre, a billboard chain that
// follows nodes).

#include "bridge/Wrapper.h"

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreRibbonTrail.h>

#include <vector>

namespace TorvaneApi
{

/// A ribbon trail of the scene; the trail's user bindings hold its link.
class CRibbonTrail : public CWrapper<IRibbonTrail, Ogre::RibbonTrail>
{
public:
    CRibbonTrail(Ogre::RibbonTrail* trail, const FacadeRef& theFacade)
        : CWrapper(trail, theFacade, Core::BOT_RIBBONTRAIL)
    {
    }

    /// The facade that handed the trail out, or null.
    IGraphicsInterface* GetParent() override;
    /// Shows or hides the trail.
    void SetVisible(bool visible) override { GetOgreObject()->setVisible(visible); }
    /// The followed nodes that are scene nodes, in the trail's order.
    std::vector<INode*> GetAttachedNodes() override;
    /// Bones have no API objects yet: always empty.
    std::vector<IBone*> GetAttachedBones() override { return {}; }
};

}

#endif
