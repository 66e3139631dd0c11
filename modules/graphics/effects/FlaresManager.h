#ifndef PRISMANE_FLARESMANAGER_H
#define PRISMANE_FLARESMANAGER_H

// The lens flares by name, and the screen glow they light together: the
// more centred the visible glowing flares are, the stronger the glow.

#include "graphics/effects/Flare.h"

#include <Core/Collection.h>

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>

namespace Ogre
{
class Overlay;
class TextureUnitState;
}

namespace Prismane
{

class CGraphicApplication;

class CFlaresManager : public Core::CCollection<std::string, CFlare_>
{
public:
    /// A manager without flares, application or glow.
    CFlaresManager() = default;
    /// Destroys every flare still held (the scene manager must still exist).
    ~CFlaresManager() override;

    // The manager owns its flares: a copy would destroy them a second time.
    CFlaresManager(const CFlaresManager&) = delete;
    CFlaresManager& operator=(const CFlaresManager&) = delete;

    /// Registers a new inactive flare of the kind (CFlare_::KIND) on the named
    /// node; a glow above 0 shows the screen glow overlay first. Raises E_ITEM_NOT_FOUND
    /// when the name is taken or Ogre fails.
    CFlare_* AddFlare(const std::string& name, unsigned int kind, const std::string& parentNodeName, float glow);
    /// Adds one picture to the named flare (size = width, height, distance
    /// scale); raises E_ITEM_NOT_FOUND when there is no such flare or the flare refuses.
    void AddFlareMaterial(const std::string& flareName, const std::string& materialName, const Ogre::Vector3& size,
                          float unused, float rotationDivisor, float spacing);
    /// Destroys the named flare with its Ogre objects; E_ITEM_NOT_FOUND when absent.
    void DeleteFlare(const std::string& name);
    /// The named flare; E_ITEM_NOT_FOUND when absent.
    CFlare_* GetFlare(const std::string& name);
    /// The per-frame step: places every active flare and sets the glow.
    void Update(const Ogre::Vector3& eyePosition, const Ogre::Vector3& secondVector);
    /// The application whose scene manager and camera new flares use.
    void SetParentApp(CGraphicApplication* app) { parentApp = app; }
    /// Destroys every flare.
    void Release() override;

    /// The application given to SetParentApp.
    CGraphicApplication* GetParentApp() const { return parentApp; }
    /// The screen glow overlay once a glowing flare loaded it, else null.
    Ogre::Overlay* GetGlowOverlay() const { return glowOverlay; }
    /// The texture unit whose alpha carries the glow, else null.
    Ogre::TextureUnitState* GetGlowTextureUnit() const { return glowTextureUnit; }
    /// How many flares were added with a glow; the glow's divisor.
    std::uint32_t GetGlowFlareCount() const { return glowFlareCount; }

protected:
    /// Makes the glow texture alpha + x, or fully transparent for 0.
    void SetGlow(float x);

private:
    /// Shows the glow overlay and keeps its texture unit; Ogre's exception
    /// when the overlay or its element is missing.
    void LoadGlowOverlay();

    CGraphicApplication* parentApp = nullptr;
    Ogre::Overlay* glowOverlay = nullptr;
    Ogre::TextureUnitState* glowTextureUnit = nullptr;
    std::uint32_t glowFlareCount = 0;
};

}

#endif
