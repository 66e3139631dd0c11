#ifndef PRISMANE_FLAREELEMENT_H
#define PRISMANE_FLAREELEMENT_H

// One picture of a lens flare: a billboard at the light for a billboard
// flare, or one screen panel of the row an overlay flare draws.

#include <OGRE/OgreVector.h>

#include <string>

namespace Ogre
{
class Billboard;
class BillboardSet;
class Overlay;
class OverlayElement;
class SceneManager;
}

namespace Prismane
{

class CFlareElement
{
public:
    /// An element without Ogre objects yet; size holds width, height and the
    /// distance scale.
    CFlareElement(const std::string& theMaterialName, const Ogre::Vector3& size, float theUnused,
                  float theRotationDivisor, float theSpacing);

    CFlareElement(const CFlareElement&) = delete;
    CFlareElement& operator=(const CFlareElement&) = delete;

    /// Destroys the billboard set (through sceneManager) or the panel (taken
    /// out of overlay first) this element made, when they still exist.
    void DestroyOgreObjects(Ogre::SceneManager* sceneManager, Ogre::Overlay* overlay);

    /// The material the billboard or panel is drawn with.
    std::string materialName;
    /// Width (relative screen units for panels, world units for billboards).
    float width;
    /// Height, in the same units as the width.
    float height;
    /// How much a billboard grows with the eye's distance.
    float distanceScale;
    /// Kept as given; nothing reads it.
    float unused;
    /// The billboard turns by distance / this many radians; 0 keeps it upright.
    float rotationDivisor;
    /// The billboard set of a billboard flare (null for panels).
    Ogre::BillboardSet* billboardSet = nullptr;
    /// The set's one billboard.
    Ogre::Billboard* billboard = nullptr;
    /// The panel of an overlay flare (null for billboards).
    Ogre::OverlayElement* panel = nullptr;
    /// Where along the line through the screen centre the panel sits.
    float spacing;
    /// The name of the billboard set or panel, so that it is found again
    /// even after something else destroyed it.
    std::string ogreName;
};

}

#endif
