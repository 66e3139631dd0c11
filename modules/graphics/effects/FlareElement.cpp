/*
 * Holds the settings of one flare picture and destroys the Ogre objects made for it. The owning
 * flare fills in the object pointers and ogreName after construction, and DestroyOgreObjects
 * relies on that name to find them again.
 */
#include "graphics/effects/FlareElement.h"

#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

namespace Prismane
{

CFlareElement::CFlareElement(const std::string& theMaterialName, const Ogre::Vector3& size, float theUnused,
                             float theRotationDivisor, float theSpacing)
    : materialName(theMaterialName),
      width(size.x),
      height(size.y),
      distanceScale(size.z),
      unused(theUnused),
      rotationDivisor(theRotationDivisor),
      spacing(theSpacing)
{
}

// Can be called repeatedly, since the pointers are cleared on the way out. An element holds either
// a set or a panel, so the argument for the other kind may be null.
void CFlareElement::DestroyOgreObjects(Ogre::SceneManager* sceneManager, Ogre::Overlay* overlay)
{
    // Looked up by name: a cleared scene may already have destroyed the set
    // or the panel, and the stored pointer would then dangle.
    if (billboardSet != nullptr && sceneManager != nullptr && sceneManager->hasBillboardSet(ogreName))
        sceneManager->destroyBillboardSet(ogreName);
    // The billboard belongs to its set and goes with it, so its pointer is cleared without a
    // destroy call.
    billboardSet = nullptr;
    billboard = nullptr;

    if (panel != nullptr)
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        if (overlays.hasOverlayElement(ogreName))
        {
            // Taken out first, or the overlay would keep a pointer to a destroyed container.
            if (overlay != nullptr)
                overlay->remove2D(static_cast<Ogre::OverlayContainer*>(panel));
            overlays.destroyOverlayElement(ogreName);
        }
    }
    panel = nullptr;
}

}
