#ifndef PRISMANE_RENDERSYSTEM_H
#define PRISMANE_RENDERSYSTEM_H

// The API object of a render system. Render systems live as long as the
// renderer's root; the facade's side table links them, and their
// capabilities, under a weak reference that lasts as long as the facade.
// Its operations act on what the graphics thread renders from: callers on
// other threads hold the render section around them.

#include "graphics/bridge/Wrapper.h"

#include <OGRE/OgreRenderSystem.h>

#include <memory>

namespace Prismane
{
class CApiSideLinks;
}

namespace TorvaneApi
{

class CRenderSystem : public CWrapper<IRenderSystem, Ogre::RenderSystem>
{
public:
    /// The API object of `system`, handed out by the facade behind `facade`;
    /// `alive` is the weak reference the capabilities' links hang on.
    CRenderSystem(Ogre::RenderSystem* system, const FacadeRef& theFacade, const std::weak_ptr<void>& theAlive);

    /// The current capabilities' API object, one per capabilities object;
    /// E_INVALID_OPERATION on failure.
    IRenderSystemCapabilities* GetCapabilities() override;
    /// Reinitialises the render system; the capabilities' API object goes
    /// first, since the render system may make its capabilities anew.
    void Reinitialize() override;
    /// Shuts the render system down; the capabilities' API object goes
    /// first, since their object goes with the shut-down.
    void Shutdown() override;
    /// A copy of the options by name; the caller owns the records (Release).
    Core::CCollection<std::string, CConfigOption> GetConfigOptions() override;

protected:
    /// A render system has no properties: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CRenderSystem"; }
    /// The graphics API's source file, as in its other failures.
    const char* PropertySourceFile() const override;

private:
    /// The facade's side table; code `code` naming `function` once the facade is gone.
    Prismane::CApiSideLinks& Links(Core::CCoreException::ERROR_CODE code, const char* function) const;
    /// Drops the link of the current capabilities, releasing their API object.
    void ForgetCapabilities();

    std::weak_ptr<void> alive;
};

}

#endif
