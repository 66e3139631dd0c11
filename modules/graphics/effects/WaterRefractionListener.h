#ifndef PRISMANE_WATERREFRACTIONLISTENER_H
#define PRISMANE_WATERREFRACTIONLISTENER_H

// Renders the refraction texture of a water surface: the scene as the
// camera sees it, without the water and without what lies above it.

#include "graphics/effects/WaterListener.h"

namespace Prismane
{

class CWaterRefractionListener : public CWaterListener
{
public:
    /// Before the texture renders: hides the water and the above-water nodes.
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;
    /// After the texture rendered: shows them again.
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;

private:
    void Show(bool visible) const;
};

}

#endif
