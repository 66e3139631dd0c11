#include "facade/ResourceRemovalWatch.h"

#include "facade/GraphicsAPIInterface.h"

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
    for (const Ogre::ResourcePtr& resource : ResourcesOf(manager))
        links.Forget(LinkKey(resource));
}

void CResourceRemovalWatch::resourceRemove(const Ogre::ResourcePtr& resource)
{
    const void* object = LinkKey(resource);
    TorvaneApi::CHeldGraphicsContext held(&facade);
    facade.GetSideLinks().Forget(object);
}

}
