#ifndef PRISMANE_RENDERQUEUEGROUP_H
#define PRISMANE_RENDERQUEUEGROUP_H

// The API object of one group of the scene's render queue. The queue owns
// its groups; the facade's side table links them.

#include <TorvaneApi/GraphicsRenderTargets.h>

#include <OGRE/OgreRenderQueueSortingGrouping.h>

namespace TorvaneApi
{

class CRenderQueueGroup : public IRenderQueueGroup
{
public:
    /// The API object of `group`.
    explicit CRenderQueueGroup(Ogre::RenderQueueGroup* theGroup);

    /// The wrapped group.
    Ogre::RenderQueueGroup* GetOgreObject() const { return group; }

    /// Empties the group but keeps its pass maps, whatever the argument:
    /// they are made again every frame otherwise. Code 5 on failure.
    void Clear(bool destroyPassMaps) override;
    /// Sets whether the group casts and receives shadows.
    void SetShadowsEnabled(bool enabled) override;
    /// Whether the group casts and receives shadows.
    bool GetShadowsEnabled() const override;
    /// Sets whether passes are split by lighting type.
    void SetSplitPassesByLightingType(bool split) override;
    /// Sets whether passes that receive no shadows are split off.
    void SetSplitNoShadowPasses(bool split) override;
    /// Sets whether shadow casters cannot receive shadows.
    void SetShadowCastersCannotBeReceivers(bool cannotReceive) override;

    /// The group's link calls this when the group goes.
    void ReleaseApiObject() override { delete this; }

protected:
    /// A group has no properties: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CRenderQueueGroup"; }
    /// The graphics API's source file, as in its other failures.
    const char* PropertySourceFile() const override;

private:
    Ogre::RenderQueueGroup* group;
};

}

#endif
