#include "graphics/effects/WaterReflectionListener.h"

#include "graphics/effects/WaterSurface.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreMovablePlane.h>

namespace Prismane
{

void CWaterReflectionListener::preRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    Show(false);
    if (camera == nullptr || plane == nullptr)
        return;
    // By value: the plane does not hang on a node, so its own equation is
    // already in world terms.
    const Ogre::Plane& mirror = *plane;
    camera->enableReflection(mirror);
    // Whatever lies below the water must not show in the mirrored view.
    camera->enableCustomNearClipPlane(mirror);
}

void CWaterReflectionListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    Show(true);
    if (camera == nullptr || plane == nullptr)
        return;
    camera->disableReflection();
    camera->disableCustomNearClipPlane();
}

void CWaterReflectionListener::Show(bool visible) const
{
    static const std::vector<Ogre::SceneNode*> none;
    ShowWater(visible, surface != nullptr ? surface->GetUnderWaterNodes() : none);
}

}
