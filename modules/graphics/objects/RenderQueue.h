#ifndef PRISMANE_RENDERQUEUE_H
#define PRISMANE_RENDERQUEUE_H

// The API object of the scene's render queue. Its changes act on what the
// graphics thread renders from: callers on other threads hold the render
// section around them.

#include "graphics/bridge/Wrapper.h"

#include <OGRE/OgreRenderQueue.h>

#include <memory>

namespace TorvaneApi
{

class CRenderQueue : public IRenderQueue
{
public:
    /// The API object of `queue`, handed out by the facade behind `facade`;
    /// `alive` is the weak reference its groups' links hang on.
    CRenderQueue(Ogre::RenderQueue* theQueue, const FacadeRef& theFacade, const std::weak_ptr<void>& theAlive);

    /// The wrapped queue.
    Ogre::RenderQueue* GetOgreObject() const { return queue; }

    /// Clears every group, destroying their pass maps if asked.
    void Clear(bool destroyPassMaps) override;
    /// The group of that id (its low 8 bits; Ogre makes a missing one), one
    /// API object per group; E_ITEM_NOT_FOUND on failure.
    IRenderQueueGroup* GetQueueGroup(unsigned short groupId) override;
    /// The group new objects go to (0-255).
    unsigned short GetDefaultQueueGroup() override;
    /// Sets the priority new renderables get.
    void SetDefaultRenderablePriority(unsigned short priority) override;
    /// The priority new renderables get.
    unsigned short GetDefaultRenderablePriority() override;
    /// Sets the group new objects go to; only the low 8 bits count.
    void SetDefaultQueueGroup(unsigned short groupId) override;
    /// Sets whether passes are split by lighting type.
    void SetSplitPassesByLightingType(bool split) override;
    /// Sets whether passes that receive no shadows are split off.
    void SetSplitNoShadowPasses(bool split) override;
    /// Sets whether shadow casters cannot receive shadows.
    void SetShadowCastersCannotBeReceivers(bool cannotReceive) override;

    /// The queue's link calls this when the queue goes.
    void ReleaseApiObject() override { delete this; }

protected:
    /// A queue has no properties: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CRenderQueue"; }
    /// The graphics API's source file, as in its other failures.
    const char* PropertySourceFile() const override;

private:
    Ogre::RenderQueue* queue;
    FacadeRef facade;
    std::weak_ptr<void> alive;
};

}

#endif
