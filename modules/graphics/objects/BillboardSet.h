#ifndef PRISMANE_BILLBOARDSET_H
#define PRISMANE_BILLBOARDSET_H

// The API object of an Ogre billboard set.

#include "bridge/Wrapper.h"

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreBillboardSet.h>

namespace TorvaneApi
{

/// A billboard set of the scene; the set's user bindings hold its link.
class CBillboardSet : public CWrapper<IBillboardSet, Ogre::BillboardSet>
{
public:
    CBillboardSet(Ogre::BillboardSet* set, const FacadeRef& theFacade)
        : CWrapper(set, theFacade, Core::BOT_BILLBOARDSET)
    {
    }

    /// The facade that handed the set out, or null.
    IGraphicsInterface* GetParent() override;
    /// Shows or hides the set.
    void SetVisible(bool visible) override { GetOgreObject()->setVisible(visible); }

    // Not built yet: the billboards themselves (they wait for API objects of
    // billboards). Answers E_FEATURE_NOT_SUPPORTED.
    IBillboard* GetBillboard(int index) override;
};

}

#endif
