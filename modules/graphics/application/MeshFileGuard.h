#ifndef PRISMANE_MESHFILEGUARD_H
#define PRISMANE_MESHFILEGUARD_H

// Every .mesh file Ogre opens passes the mesh file check first, whoever
// asks for it: a mesh loaded by name, an entity of a scene file (which loads
// its mesh implicitly), a reload. A damaged file fails the load with an Ogre
// exception naming the file and the fault (callers translate it as any Ogre
// failure) and a log line; the mesh stays unloaded, so a second attempt is
// refused the same way.

#include <OGRE/OgreResourceGroupManager.h>

#include <functional>
#include <string>

namespace Prismane
{

class CMeshFileGuard : public Ogre::ResourceLoadingListener
{
public:
    /// Where a refusal's line goes (the module's log, as an error).
    typedef std::function<void(const std::string&)> Reporter;

    /// A guard reporting refusals to report.
    explicit CMeshFileGuard(Reporter report);
    /// Stops guarding when it still is the resource manager's listener.
    ~CMeshFileGuard() override;
    CMeshFileGuard(const CMeshFileGuard&) = delete;
    CMeshFileGuard& operator=(const CMeshFileGuard&) = delete;

    /// Becomes the loading listener of Ogre's resource group manager (which
    /// takes one listener; nothing else in the module sets one).
    void Install();

    /// Checks a mesh's file as it is opened: a sound file goes on as a copy
    /// in memory, a damaged one throws Ogre's ERR_INVALIDPARAMS.
    void resourceStreamOpened(const Ogre::String& name, const Ogre::String& group, Ogre::Resource* resource,
                              Ogre::DataStreamPtr& stream) override;
    /// Keeps the texture a material script made when the set-up's
    /// declaration of the same image file comes after it (false); any other
    /// collision stays Ogre's error (true).
    bool resourceCollision(Ogre::Resource* resource, Ogre::ResourceManager* resourceManager) override;

private:
    Reporter report;
};

}

#endif
