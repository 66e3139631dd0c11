#ifndef PRISMANE_FLARE_H
#define PRISMANE_FLARE_H

// One lens flare on a scene node: either a billboard at the node that grows
// with the eye's distance, or a row of screen panels along the line from the
// node's screen position through the screen centre. Both add to the screen
// glow by how centred they are.

#include "graphics/effects/FlareElement.h"

#include <Core/CoreException.h>

#include <OGRE/OgreVector.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class Overlay;
class SceneManager;
class SceneNode;
}

namespace Prismane
{

class CGraphicApplication;

/// The error every flare operation raises: E_ITEM_NOT_FOUND, the description behind
/// the flares manager's prefix.
Core::CCoreException FlaresError(const std::string& description, const std::string& function,
                                 const std::string& file, int line);

class CFlare_
{
public:
    /// The kinds of flare.
    enum KIND
    {
        FK_BILLBOARD = 0, ///< one billboard at the node
        FK_OVERLAY = 1    ///< a row of screen panels
    };

    /// An inactive flare without elements; the node is looked up when the
    /// first material is added.
    CFlare_(CGraphicApplication* theParentApp, const std::string& theName, unsigned int theKind, float theGlowStrength,
            const std::string& theParentNodeName);
    /// Destroys the billboard sets, panels and overlay the flare made, so that
    /// its name can be used again. The scene manager must still exist.
    ~CFlare_();

    // The flare owns Ogre objects by name: a copy would destroy them twice.
    CFlare_(const CFlare_&) = delete;
    CFlare_& operator=(const CFlare_&) = delete;

    /// Adds one element (size = width, height, distance scale) and makes its
    /// billboard or panel; the flare becomes active. Raises the flares error
    /// for a second billboard element or an Ogre failure, leaving the flare
    /// as it was.
    void AddMaterial(const std::string& materialName, const Ogre::Vector3& size, float unused, float rotationDivisor,
                     float spacing);
    /// Makes the Ogre objects of element, already the last of the elements.
    void ConstructMaterial(Ogre::SceneManager* sceneManager, CFlareElement* element);
    /// Places and sizes the flare for this frame; answers its glow share
    /// (0 when hidden or not glowing).
    float Update(const Ogre::Vector3& eyePosition, const Ogre::Vector3& secondVector);
    /// The node's screen position (0..1, y upwards); false when the camera
    /// does not see it or it lies off the screen.
    bool ProjectToScreen(float& x, float& y) const;

    /// The name the manager holds the flare under.
    const std::string& GetName() const { return name; }
    /// FK_BILLBOARD or FK_OVERLAY (other values draw nothing).
    unsigned int GetKind() const { return kind; }
    /// The elements in the order they were added.
    const std::vector<std::unique_ptr<CFlareElement>>& GetElements() const { return elements; }
    /// How much the flare lights the screen glow when centred.
    float GetGlowStrength() const { return glowStrength; }
    /// The eye position of the last update that saw the flare.
    const Ogre::Vector3& GetLastEyePosition() const { return lastEyePosition; }
    /// The second vector of the last update that saw the flare.
    const Ogre::Vector3& GetLastSecondVector() const { return lastSecondVector; }
    /// The node the flare sits on (null until the first material).
    Ogre::SceneNode* GetParentNode() const { return parentNode; }
    /// The name of that node.
    const std::string& GetParentNodeName() const { return parentNodeName; }
    /// The overlay holding an overlay flare's panels (null otherwise).
    Ogre::Overlay* GetOverlay() const { return overlay; }
    /// The z-order the flare's overlay gets.
    unsigned short GetOverlayZOrder() const { return overlayZOrder; }
    /// True once an element was added.
    bool IsActive() const { return active; }

private:
    void ConstructBillboard(Ogre::SceneManager* sceneManager, CFlareElement* element);
    void ConstructPanel(CFlareElement* element);
    void UpdateBillboard(float distance, const Ogre::Vector3& secondVector);
    void UpdatePanels(float screenX, float screenY);
    /// Destroys the last element and its Ogre objects after a failed addition.
    void DropLastElement();
    /// The flare's overlay when it still exists under the flare's name.
    Ogre::Overlay* LiveOverlay() const;
    Ogre::SceneManager* SceneManager() const;

    CGraphicApplication* parentApp;
    std::string name;
    unsigned int kind;
    std::vector<std::unique_ptr<CFlareElement>> elements;
    float glowStrength;
    Ogre::Vector3 lastEyePosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 lastSecondVector = Ogre::Vector3::ZERO;
    Ogre::SceneNode* parentNode = nullptr;
    std::string parentNodeName;
    Ogre::Overlay* overlay = nullptr;
    unsigned short overlayZOrder = 50;
    bool active = false;
};

}

#endif
