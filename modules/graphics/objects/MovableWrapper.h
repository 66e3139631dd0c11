#ifndef PRISMANE_MOVABLEWRAPPER_H
#define PRISMANE_MOVABLEWRAPPER_H

// The part every movable object's API object shares.

#include "graphics/bridge/Wrapper.h"

namespace TorvaneApi
{

/// The operations every movable object of the scene forwards to Ogre in
/// the same way (the rest of each class's list is its own).
template <class I, class O>
class CMovableWrapper : public CWrapper<I, O>
{
public:
    using CWrapper<I, O>::CWrapper;

    /// The facade that handed the object out, or null.
    IGraphicsInterface* GetParent() override { return this->GetFacade(); }
    void SetRenderingDistance(float distance) override { this->GetOgreObject()->setRenderingDistance(distance); }
    float GetRenderingDistance() override { return this->GetOgreObject()->getRenderingDistance(); }
    void SetVisibilityFlags(unsigned int flags) override { this->GetOgreObject()->setVisibilityFlags(flags); }
    void AddVisibilityFlags(unsigned int flags) override { this->GetOgreObject()->addVisibilityFlags(flags); }
    void RemoveVisibilityFlags(unsigned int flags) override { this->GetOgreObject()->removeVisibilityFlags(flags); }
    unsigned int GetVisibilityFlags() override { return this->GetOgreObject()->getVisibilityFlags(); }
    void SetVisible(bool visible) override { this->GetOgreObject()->setVisible(visible); }
    void SetCastShadows(bool cast) override { this->GetOgreObject()->setCastShadows(cast); }
    bool GetCastShadows() override { return this->GetOgreObject()->getCastShadows(); }
    void SetLightMask(unsigned int mask) override { this->GetOgreObject()->setLightMask(mask); }
    unsigned int GetLightMask() override { return this->GetOgreObject()->getLightMask(); }
    /// The scene node the object hangs from (through a tag point: the node
    /// of the mesh instance), or null when it is not attached.
    INode* GetParentNode() override;
    /// The tag point the object hangs from, or null when it hangs from a
    /// plain scene node or from nothing.
    ITagPoint* GetParentTagPoint() override;
};

}

#endif
