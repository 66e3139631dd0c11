/*
 * Hides the water entity and the surface's above-water nodes before each refraction render and
 * shows them afterwards, leaving the camera untouched.
 */
#include "graphics/effects/WaterRefractionListener.h"

#include "graphics/effects/WaterSurface.h"

namespace Prismane
{

void CWaterRefractionListener::preRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    Show(false);
}

void CWaterRefractionListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    Show(true);
}

void CWaterRefractionListener::Show(bool visible) const
{
    // Stands in when no surface is set.
    static const std::vector<Ogre::SceneNode*> none;
    ShowWater(visible, surface != nullptr ? surface->GetAboveWaterNodes() : none);
}

}
