#ifndef PRISMANE_BILLBOARDCHAIN_H
#define PRISMANE_BILLBOARDCHAIN_H

// The API object of an Ogre billboard chain.

#include "bridge/Wrapper.h"

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreBillboardChain.h>

namespace TorvaneApi
{

/// A billboard chain of the scene; the chain's user bindings hold its link.
class CBillboardChain : public CWrapper<IBillboardChain, Ogre::BillboardChain>
{
public:
    CBillboardChain(Ogre::BillboardChain* chain, const FacadeRef& theFacade)
        : CWrapper(chain, theFacade, Core::BOT_BILLBOARDCHAIN)
    {
    }

    /// The facade that handed the chain out, or null.
    IGraphicsInterface* GetParent() override;
    /// Shows or hides the chain.
    void SetVisible(bool visible) override { GetOgreObject()->setVisible(visible); }

    // Not built yet: the chain's elements (they wait for API objects of chain
    // elements). Answers E_FEATURE_NOT_SUPPORTED.
    IBillboardChainElement* GetChainElement(int chain, int element) override;
};

}

#endif
