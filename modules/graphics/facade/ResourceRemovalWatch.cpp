#include "graphics/facade/ResourceRemovalWatch.h"

#include "graphics/facade/GraphicsAPIInterface.h"

#include <memory>

namespace Prismane
{

namespace
{

/// The address links are keyed by: that of the whole resource (a mesh, a
/// font...), which a base pointer need not share.
const void* LinkKey(const Ogre::ResourcePtr& resource) { return dynamic_cast<const void*>(resource.get()); }

}

std::vector<Ogre::ResourcePtr> ResourcesOf(Ogre::ResourceManager& manager)
{
    std::vector<Ogre::ResourcePtr> resources;
    auto walk = manager.getResourceIterator();
    while (walk.hasMoreElements())
        resources.push_back(walk.getNext());
    return resources;
}

void ForgetResources(Ogre::ResourceManager& manager, CApiSideLinks& links)
{
    const std::vector<Ogre::ResourcePtr> resources = ResourcesOf(manager);
    for (const Ogre::ResourcePtr& resource : resources)
        links.Forget(LinkKey(resource));
    links.ForgetFollowers(std::vector<std::weak_ptr<void>>(resources.begin(), resources.end()));
}

void CResourceRemovalWatch::resourceRemove(const Ogre::ResourcePtr& resource)
{
    const void* object = LinkKey(resource);
    TorvaneApi::CHeldGraphicsContext held(&facade);
    facade.GetSideLinks().Forget(object);
    // The resource's parts (a mesh's sub-meshes and animations) go with it.
    facade.GetSideLinks().ForgetFollowers({resource});
}

}
