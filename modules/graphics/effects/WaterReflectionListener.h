#ifndef PRISMANE_WATERREFLECTIONLISTENER_H
#define PRISMANE_WATERREFLECTIONLISTENER_H

// Renders the reflection texture of a water surface: the scene mirrored in
// the water plane, without the water and without what lies below it.

#include "graphics/effects/WaterListener.h"

namespace Prismane
{

class CWaterReflectionListener : public CWaterListener
{
public:
    /// Before the texture renders: hides the water and the under-water
    /// nodes, mirrors the camera in the plane and clips at the plane.
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;
    /// After the texture rendered: shows them again and gives the camera
    /// back its ordinary view.
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;

private:
    void Show(bool visible) const;
};

}

#endif
