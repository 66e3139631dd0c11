/*
 * Keeps the flares by name and turns their glow shares into the alpha of one screen overlay.
 * AddFlare registers an empty flare, and AddFlareMaterial has to follow before Update places it.
 * Each Update averages the shares of the active flares over glowFlareCount and passes the result
 * to SetGlow. The overlay is looked up when the first flare with a positive glow is added, and
 * until then the glow step is skipped.
 */
#include "graphics/effects/FlaresManager.h"

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

namespace Prismane
{

namespace
{
const char* const MANAGER_FILE = ".\\FlaresManager";
const char* const GLOW_OVERLAY = "Default/ScreenGlowOverlay";
const char* const GLOW_ELEMENT = "Overlay/Glow";
}

CFlaresManager::~CFlaresManager()
{
    // Inside a destructor this call resolves to this class's own Release, whatever class derives
    // from it.
    Release();
}

CFlare_* CFlaresManager::AddFlare(const std::string& name, unsigned int kind, const std::string& parentNodeName,
                                  float glow)
{
    try
    {
        // Done before anything is registered, so a missing overlay leaves no flare behind under
        // the name.
        if (glowOverlay == nullptr && glow > 0.0f)
            LoadGlowOverlay();
    }
    catch (const Ogre::Exception& e)
    {
        throw FlaresError(e.getDescription(), "CFlaresManager::AddFlare", MANAGER_FILE, 40);
    }
    if (GetInstance(name) != nullptr)
        throw FlaresError("Flare already exists '" + name + "'", "CFlaresManager::AddFlare", MANAGER_FILE, 58);
    // Counted after the checks above, so a refused name does not enlarge the divisor used by
    // Update.
    if (glow != 0.0f)
        ++glowFlareCount;
    CFlare_* const flare = new CFlare_(parentApp, name, kind, glow, parentNodeName);
    AddInstance(name, flare);
    return flare;
}

void CFlaresManager::LoadGlowOverlay()
{
    Ogre::Overlay* const overlay = Ogre::OverlayManager::getSingleton().getByName(GLOW_OVERLAY);
    if (overlay == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, std::string("Cannot find overlay ") + GLOW_OVERLAY,
                    "CFlaresManager::AddFlare");
    Ogre::OverlayContainer* const element = overlay->getChild(GLOW_ELEMENT);
    if (element == nullptr || !element->getMaterial())
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    std::string("Cannot find the material of overlay element ") + GLOW_ELEMENT,
                    "CFlaresManager::AddFlare");
    // Takes the first unit of the first pass of the first technique, so the glow material must
    // define all three.
    Ogre::TextureUnitState* const unit = element->getMaterial()->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    overlay->show();
    // The members are set last: if a lookup above throws, glowOverlay stays null and the next
    // glowing flare tries the load again.
    glowOverlay = overlay;
    glowTextureUnit = unit;
}

void CFlaresManager::AddFlareMaterial(const std::string& flareName, const std::string& materialName,
                                      const Ogre::Vector3& size, float unused, float rotationDivisor, float spacing)
{
    CFlare_* const flare = GetInstance(flareName);
    if (flare == nullptr)
        throw FlaresError("Cannot find flare '" + flareName + "'", "CFlaresManager::AddFlareMaterial",
                          MANAGER_FILE, 130);
    flare->AddMaterial(materialName, size, unused, rotationDivisor, spacing);
}

void CFlaresManager::DeleteFlare(const std::string& name)
{
    if (!RemoveInstance(name))
        throw FlaresError("Flare removed '" + name + "'", "CFlaresManager::DeleteFlare", MANAGER_FILE, 73);
}

CFlare_* CFlaresManager::GetFlare(const std::string& name)
{
    // GetInstance answers null for an unknown name; this method turns that into an error, so
    // callers get a usable pointer.
    CFlare_* const flare = GetInstance(name);
    if (flare == nullptr)
        throw FlaresError("Flare removed '" + name + "'", "CFlaresManager::GetFlare", MANAGER_FILE, 89);
    return flare;
}

void CFlaresManager::Update(const Ogre::Vector3& eyePosition, const Ogre::Vector3& secondVector)
{
    float sum = 0.0f;
    // A local walk: the collection's cursors belong to its callers.
    for (const InstanceMap::value_type& entry : entries)
    {
        CFlare_* const flare = entry.second;
        if (!flare->IsActive())
            continue;
        // Hidden flares return 0 but still count in the divisor. With two flares of strength 1,
        // one centred and one hidden, the sum is 1 / 2 + 0 / 2 = 0.5.
        const float share = flare->Update(eyePosition, secondVector);
        // Without glowing flares every share is 0; no division by zero.
        if (glowFlareCount != 0)
            sum += share / static_cast<float>(glowFlareCount);
    }
    if (glowTextureUnit != nullptr)
        SetGlow(sum);
}

void CFlaresManager::SetGlow(float x)
{
    // Zero needs its own operation: adding 0 would leave the texture's own alpha on screen, while
    // multiplying by 0 clears it. The caller must have checked that glowTextureUnit is set.
    if (x == 0.0f)
        glowTextureUnit->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_TEXTURE, Ogre::LBS_MANUAL, 1.0f, 0.0f);
    else
        glowTextureUnit->setAlphaOperation(Ogre::LBX_ADD, Ogre::LBS_TEXTURE, Ogre::LBS_MANUAL, 1.0f, x);
}

void CFlaresManager::Release()
{
    Core::CCollection<std::string, CFlare_>::Release();
}

}
