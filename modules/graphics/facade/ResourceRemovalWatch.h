#ifndef PRISMANE_RESOURCEREMOVALWATCH_H
#define PRISMANE_RESOURCEREMOVALWATCH_H

// Hears from Ogre's resource group manager that a resource is removed (by
// the facade, a script or engine code alike) and drops the resource's side
// link, so its API object goes with it instead of lingering until the
// table notices the resource is gone.

#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreResourceManager.h>

#include <vector>

namespace TorvaneApi
{
class CGraphicsAPIInterface;
}

namespace Prismane
{

class CApiSideLinks;

/// The manager's resources in its order (by handle).
std::vector<Ogre::ResourcePtr> ResourcesOf(Ogre::ResourceManager& manager);

/// Releases the API objects of every resource of the manager: Ogre tells
/// the watch of single removals only, so removing all goes through this.
void ForgetResources(Ogre::ResourceManager& manager, CApiSideLinks& links);

class CResourceRemovalWatch : public Ogre::ResourceGroupListener
{
public:
    /// Watches for `facade`, whose side table it cleans; registering is the
    /// facade's business.
    explicit CResourceRemovalWatch(TorvaneApi::CGraphicsAPIInterface& theFacade) : facade(theFacade) {}
    CResourceRemovalWatch(const CResourceRemovalWatch&) = delete;
    CResourceRemovalWatch& operator=(const CResourceRemovalWatch&) = delete;

    /// Releases the removed resource's API objects, inside the facade's
    /// context: removals come from facade operations and from the graphics
    /// thread alike.
    void resourceRemove(const Ogre::ResourcePtr& resource) override;

private:
    TorvaneApi::CGraphicsAPIInterface& facade;
};

}

#endif
