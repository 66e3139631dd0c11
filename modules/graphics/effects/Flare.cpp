/*
 * Builds, places and tears down one lens flare, drawn as a single billboard or as a row of overlay
 * panels. AddMaterial finds the scene node, appends an element and has ConstructMaterial make its
 * Ogre object; the flare turns active once that has worked. Update then projects the node onto the
 * screen, shows or hides the picture, sizes or moves it and returns a share of screen glow. A
 * failure while adding drops the half-made element and leaves as a FlaresError exception. Until a
 * material has been added, Update does nothing.
 */
#include "graphics/effects/Flare.h"

#include "graphics/application/GraphicApplication.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <cmath>

namespace Prismane
{

namespace
{
const char* const FLARE_FILE = ".\\Flare";
const char* const ADD_MATERIAL = "CFlare_::AddMaterial";
const char* const CONSTRUCT_MATERIAL = "CFlare_::ConstructMaterial";
}

// Only builds the exception and leaves the throw to the caller; file and line are passed through
// unchanged.
Core::CCoreException FlaresError(const std::string& description, const std::string& function,
                                 const std::string& file, int line)
{
    return Core::CCoreException(Core::E_ITEM_NOT_FOUND, "! FLARES MANAGER - " + description, function, file, line);
}

CFlare_::CFlare_(CGraphicApplication* theParentApp, const std::string& theName, unsigned int theKind,
                 float theGlowStrength, const std::string& theParentNodeName)
    : parentApp(theParentApp),
      name(theName),
      kind(theKind),
      glowStrength(theGlowStrength),
      parentNodeName(theParentNodeName)
{
}

CFlare_::~CFlare_()
{
    // LiveOverlay and the panel lookup both go through this singleton, so nothing is touched once
    // it is gone.
    if (Ogre::OverlayManager::getSingletonPtr() == nullptr)
        return;
    // The panels are taken out of the overlay first and the overlay is destroyed last; the other
    // order would hand remove2D a dead overlay.
    Ogre::Overlay* const live = LiveOverlay();
    for (const std::unique_ptr<CFlareElement>& element : elements)
        element->DestroyOgreObjects(SceneManager(), live);
    if (live != nullptr)
        Ogre::OverlayManager::getSingleton().destroy(live);
}

void CFlare_::AddMaterial(const std::string& materialName, const Ogre::Vector3& size, float unused,
                          float rotationDivisor, float spacing)
{
    try
    {
        // Raised as an Ogre exception so that the catch below reports it in the same way as a
        // missing node.
        if (SceneManager() == nullptr)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "No scene manager for flare '" + name + "'", ADD_MATERIAL);
        if (parentNode == nullptr)
            parentNode = SceneManager()->getSceneNode(parentNodeName);
    }
    catch (const Ogre::Exception& e)
    {
        throw FlaresError(e.getDescription(), ADD_MATERIAL, FLARE_FILE, 274);
    }
    if (kind == FK_BILLBOARD && !elements.empty())
        throw FlaresError("Cannot add multiple materials to single material flare", ADD_MATERIAL, FLARE_FILE, 247);
    // Other kinds have no picture to make.
    if (kind != FK_BILLBOARD && kind != FK_OVERLAY)
        return;

    // Appended before construction, because the steps below number the Ogre objects by
    // elements.size(), which must already count this element.
    elements.push_back(std::make_unique<CFlareElement>(materialName, size, unused, rotationDivisor, spacing));
    try
    {
        ConstructMaterial(SceneManager(), elements.back().get());
        if (kind == FK_BILLBOARD)
            parentNode->attachObject(elements.back()->billboardSet);
    }
    catch (const Core::CCoreException&)
    {
        // The error already names the construction step that failed, so it is passed on unwrapped
        // once the element is gone.
        DropLastElement();
        throw;
    }
    catch (const Ogre::Exception& e)
    {
        DropLastElement();
        throw FlaresError(e.getDescription(), ADD_MATERIAL, FLARE_FILE, 274);
    }
    active = true;
}

void CFlare_::ConstructMaterial(Ogre::SceneManager* sceneManager, CFlareElement* element)
{
    if (kind == FK_BILLBOARD && elements.size() == 1)
        ConstructBillboard(sceneManager, element);
    else if (kind == FK_OVERLAY)
        ConstructPanel(element);
}

void CFlare_::ConstructBillboard(Ogre::SceneManager* sceneManager, CFlareElement* element)
{
    // The count includes this element, so the set of a flare named "sun" is called "sun##flare1".
    element->ogreName = name + "##flare" + std::to_string(elements.size());
    try
    {
        element->billboardSet = sceneManager->createBillboardSet(element->ogreName, 1);
    }
    catch (const Ogre::Exception& e)
    {
        throw FlaresError(e.getDescription(), CONSTRUCT_MATERIAL, FLARE_FILE, 151);
    }
    try
    {
        element->billboardSet->setMaterialName(element->materialName);
        element->billboardSet->setDefaultDimensions(element->width, element->height);
        element->billboard = element->billboardSet->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
    }
    catch (const Ogre::Exception& e)
    {
        // The set would otherwise keep the flare's name taken.
        element->DestroyOgreObjects(sceneManager, nullptr);
        throw FlaresError(e.getDescription(), CONSTRUCT_MATERIAL, FLARE_FILE, 201);
    }
}

void CFlare_::ConstructPanel(CFlareElement* element)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // The first panel creates the overlay and later ones share it. It starts hidden, until an
    // Update finds the node on screen, and it is kept if the panel then fails, so a further
    // attempt reuses it.
    if (overlay == nullptr)
    {
        try
        {
            overlay = overlays.create(name);
        }
        catch (const Ogre::Exception& e)
        {
            throw FlaresError(e.getDescription(), CONSTRUCT_MATERIAL, FLARE_FILE, 167);
        }
        overlay->setZOrder(overlayZOrder);
        overlay->hide();
    }
    element->ogreName = name + "flare" + std::to_string(elements.size());
    try
    {
        element->panel = overlays.createOverlayElement("Panel", element->ogreName);
    }
    catch (const Ogre::Exception& e)
    {
        throw FlaresError(e.getDescription(), CONSTRUCT_MATERIAL, FLARE_FILE, 192);
    }
    try
    {
        // The flares' materials live in whatever group loaded them.
        element->panel->setMaterialName(element->materialName,
                                        Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        overlay->add2D(static_cast<Ogre::OverlayContainer*>(element->panel));
    }
    catch (const Ogre::Exception& e)
    {
        // Frees the panel's name and clears the pointers, so the second cleanup through
        // DropLastElement finds nothing left to destroy.
        element->DestroyOgreObjects(nullptr, overlay);
        throw FlaresError(e.getDescription(), CONSTRUCT_MATERIAL, FLARE_FILE, 201);
    }
}

float CFlare_::Update(const Ogre::Vector3& eyePosition, const Ogre::Vector3& secondVector)
{
    // Other kinds, and flares without a picture yet, have nothing to place.
    if (!active || (kind != FK_BILLBOARD && kind != FK_OVERLAY))
        return 0.0f;
    float screenX = 0.0f;
    float screenY = 0.0f;
    // Visibility is set before the early return below, so a flare whose node leaves the screen is
    // hidden instead of staying at its last place.
    const bool visible = ProjectToScreen(screenX, screenY);
    if (kind == FK_BILLBOARD)
        elements.front()->billboardSet->setVisible(visible);
    else if (visible)
        overlay->show();
    else
        overlay->hide();
    if (!visible)
        return 0.0f;

    const float distance = eyePosition.distance(parentNode->_getDerivedPosition());
    if (kind == FK_BILLBOARD)
        UpdateBillboard(distance, secondVector);
    else
        UpdatePanels(screenX, screenY);
    // Must come after UpdateBillboard, which compares the new second vector with the stored one;
    // stored earlier, the two would be equal and the billboard would not turn.
    lastEyePosition = eyePosition;
    lastSecondVector = secondVector;
    if (glowStrength <= 0.0f)
        return 0.0f;
    // Falls off with the distance from the centre, summed over both axes. At (0.5, 0.5) the full
    // glowStrength is returned, at (0.75, 0.5) three quarters of it, and in a corner such as (0,
    // 0) nothing.
    return (1.0f - (std::fabs(0.5f - screenX) + std::fabs(0.5f - screenY))) * glowStrength;
}

void CFlare_::UpdateBillboard(float distance, const Ogre::Vector3& secondVector)
{
    const CFlareElement& element = *elements.front();
    // The added size is divided by the element's own size, so small elements grow faster. With
    // width 10, scale 0.5 and distance 100 the width becomes 10 + (100 / 10) * 0.5 = 15.
    element.billboard->setDimensions(element.width + (distance / element.width) * element.distanceScale,
                                     element.height + (distance / element.height) * element.distanceScale);
    // The angle depends on the distance alone; a change of the second vector merely decides
    // whether it is applied again in this frame.
    if (element.rotationDivisor != 0.0f && secondVector != lastSecondVector)
        element.billboard->setRotation(Ogre::Radian(distance / element.rotationDivisor));
}

void CFlare_::UpdatePanels(float screenX, float screenY)
{
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const CFlareElement& element = *elements[i];
        // 0 is the node's own position, 0.5 the screen centre and 1 the point mirrored through it.
        // With spacing 0.5 and screenX 0.2, the first three panels are centred at x = 0.2, 0.5 and
        // 0.8. The first element sits on the node whatever its spacing.
        const float along = static_cast<float>(i) * element.spacing;
        // Half the size is subtracted because a panel is placed by its top left corner, and y is
        // flipped because overlay coordinates run downwards.
        element.panel->setPosition(screenX + along * (1.0f - 2.0f * screenX) - element.width / 2.0f,
                                   1.0f - (screenY + along * (1.0f - 2.0f * screenY)) - element.height / 2.0f);
        element.panel->setDimensions(element.width, element.height);
    }
}

bool CFlare_::ProjectToScreen(float& x, float& y) const
{
    if (parentNode == nullptr || parentApp == nullptr || parentApp->GetCamera() == nullptr)
        return false;
    const Ogre::Camera& camera = *parentApp->GetCamera();
    const Ogre::Vector3 position = parentNode->_getDerivedPosition();
    // Rejects points behind the camera before projecting; the division by w could otherwise mirror
    // them onto the screen.
    if (!camera.isVisible(position))
        return false;
    // Multiplying a Matrix4 by a Vector3 includes the division by w, so the result is in -1..1 on
    // screen. A projected x of 0.5 becomes 0.75 below.
    const Ogre::Vector3 projected = camera.getProjectionMatrix() * camera.getViewMatrix() * position;
    x = (projected.x + 1.0f) * 0.5f;
    y = (projected.y + 1.0f) * 0.5f;
    return projected.x >= -1.0f && projected.x <= 1.0f && projected.y >= -1.0f && projected.y <= 1.0f;
}

void CFlare_::DropLastElement()
{
    elements.back()->DestroyOgreObjects(SceneManager(), LiveOverlay());
    elements.pop_back();
    // An overlay flare with earlier panels stays active; one that lost its only element does not.
    active = !elements.empty();
}

Ogre::Overlay* CFlare_::LiveOverlay() const
{
    if (overlay == nullptr)
        return nullptr;
    // Compares addresses as well as names: the overlay may have been destroyed elsewhere, and
    // another one may since have taken the name.
    Ogre::Overlay* const found = Ogre::OverlayManager::getSingleton().getByName(name);
    return found == overlay ? found : nullptr;
}

Ogre::SceneManager* CFlare_::SceneManager() const
{
    return parentApp == nullptr ? nullptr : parentApp->GetSceneManager();
}

}
