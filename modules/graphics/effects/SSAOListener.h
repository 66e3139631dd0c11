#ifndef PRISMANE_SSAOLISTENER_H
#define PRISMANE_SSAOLISTENER_H

// Screen-space ambient occlusion through the compositor "SSAO": its
// occlusion pass (identifier 42) rebuilds view-space positions from a
// geometry texture and needs three camera values each frame, which this
// listener hands it. InstallSSAO/RemoveSSAO put the whole entry on a
// viewport and take it off again.

#include "graphics/effects/SSAOGeometryScheme.h"

#include <OGRE/OgreCompositorInstance.h>

#include <memory>

namespace Ogre
{
class Camera;
class Viewport;
}

namespace Prismane
{

class SSAOListener : public Ogre::CompositorInstance::Listener
{
public:
    /// The identifier of the compositor pass that needs the camera values.
    static const Ogre::uint32 OCCLUSION_PASS = 42;

    /// A listener feeding the values of camera.
    explicit SSAOListener(Ogre::Camera* camera);

    /// Before pass 42 renders: writes "farCorner" (the view-space far top
    /// right corner), "ptMat" (view space to texture coordinates) and "far"
    /// (the far clip distance) where the pass's programs declare them.
    void notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;

    /// The camera whose values are written.
    Ogre::Camera* GetCamera() const { return camera; }

private:
    Ogre::Camera* camera;
};

/// What an installed SSAO entry keeps alive; empty when nothing was installed.
struct SSAOInstallation
{
    /// The instance of "SSAO" in the viewport's chain.
    Ogre::CompositorInstance* instance = nullptr;
    /// The listener hung on that instance.
    std::unique_ptr<SSAOListener> listener;
    /// Gives scene objects their geometry technique while "SSAO" renders.
    std::unique_ptr<SSAOGeometryScheme> scheme;
};

/// Adds the compositor "SSAO" at the end of viewport's chain and, when Ogre
/// made an instance of it, enables it and hangs a listener for camera on
/// it. Returns an empty installation when there is no such compositor.
SSAOInstallation InstallSSAO(Ogre::Viewport* viewport, Ogre::Camera* camera);

/// Takes an installation of InstallSSAO off viewport again; it is empty afterwards.
void RemoveSSAO(Ogre::Viewport* viewport, SSAOInstallation& installation);

}

#endif
