#ifndef PRISMANE_VIEWPORT_H
#define PRISMANE_VIEWPORT_H

// The API object of a viewport: the part of a render target a camera is
// drawn into. Viewports have no name, so this object does not build on
// CWrapper; it holds the viewport and the facade's cell only.
//
// The facade's side table links the viewport to this object. The object
// listens to its viewport: when Ogre destroys the viewport (its target
// goes, a viewport is removed, ...) the link is dropped and this object
// released, so no link outlives its viewport.

#include "graphics/bridge/Wrapper.h"

#include <OGRE/OgreViewport.h>

#include <string>

namespace TorvaneApi
{

class CViewport : public IViewport, private Ogre::Viewport::Listener
{
public:
    /// The API object of `viewport`, handed out by the facade behind `facade`.
    CViewport(Ogre::Viewport* theViewport, const FacadeRef& theFacade);
    /// Stops listening to a viewport that is still there.
    ~CViewport() override;
    CViewport(const CViewport&) = delete;
    CViewport& operator=(const CViewport&) = delete;

    /// The wrapped viewport.
    Ogre::Viewport* GetOgreObject() const { return viewport; }
    /// The facade this object belongs to, or null.
    IGraphicsInterface* GetFacade() const { return facade ? facade->Get() : nullptr; }
    /// The links of the facade that handed this object out, or null.
    Prismane::IFacadeLinks* GetFacadeLinks() const { return facade ? facade->Links() : nullptr; }

    /// The viewport's link calls this when the viewport goes.
    void ReleaseApiObject() override { delete this; }

    /// The facade, or null once it has gone.
    IGraphicsInterface* GetParent() override { return GetFacade(); }
    /// The facade's main window, whatever this viewport's target; null
    /// when the application has no main window (or no facade is left).
    IRenderWindow* GetRenderWindow() override;
    /// The target's object when it is a texture made for rendering into;
    /// null for any other target. Ogre's failures are E_ITEM_NOT_FOUND.
    IRenderTexture* GetRenderTexture() override;
    /// The shown camera's object (made when missing); null when the
    /// viewport shows no camera. Ogre's failures are E_ITEM_NOT_FOUND.
    ICamera* GetCamera() override;
    /// Shows that camera, or none for null; E_ITEM_NOT_FOUND for an object of another module.
    void SetCamera(ICamera* camera) override;
    /// Z-order on the target.
    int GetZOrder() override;
    /// Left edge, fraction of the target.
    float GetLeft() override;
    /// Top edge, fraction of the target.
    float GetTop() override;
    /// Width, fraction of the target.
    float GetWidth() override;
    /// Height, fraction of the target.
    float GetHeight() override;
    /// Left edge in pixels.
    int GetActualLeft() override;
    /// Top edge in pixels.
    int GetActualTop() override;
    /// Width in pixels.
    int GetActualWidth() override;
    /// Height in pixels.
    int GetActualHeight() override;
    /// Sets the rectangle, fractions of the target.
    void SetDimensions(float left, float top, float width, float height) override;
    /// Sets the clearing colour.
    void SetBackgroundColour(const CColourValue& colour) override;
    /// The clearing colour.
    CColourValue GetBackgroundColour() override;
    /// Clears colour and depth every frame, or nothing.
    void SetClearEveryFrame(bool clear) override;
    /// Whether the viewport is cleared every frame.
    bool GetClearEveryFrame() override;
    /// The buffers cleared every frame.
    unsigned int GetClearBuffers() override;
    /// Draws overlays or not.
    void SetOverlaysEnabled(bool enabled) override;
    /// Whether overlays are drawn.
    bool GetOverlaysEnabled() override;
    /// Draws skies or not.
    void SetSkiesEnabled(bool enabled) override;
    /// Whether skies are drawn.
    bool GetSkiesEnabled() override;
    /// Draws shadows or not.
    void SetShadowsEnabled(bool enabled) override;
    /// Whether shadows are drawn.
    bool GetShadowsEnabled() override;
    /// Sets the visibility mask.
    void SetVisibilityMask(std::uint32_t mask) override;
    /// The visibility mask.
    std::uint32_t GetVisibilityMask() override;
    /// Sets the material scheme.
    void SetMaterialScheme(std::string scheme) override;
    /// The material scheme.
    std::string GetMaterialScheme() override;
    /// Faces drawn in the last frame.
    unsigned int GetNumRenderedFaces() override;
    /// Batches drawn in the last frame.
    unsigned int GetNumRenderedBatches() override;

protected:
    /// Viewports have no properties: every access is "Property not found".
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CViewport"; }
    const char* PropertySourceFile() const override;

private:
    /// The viewport is going: its link (and with it this object) goes too.
    void viewportDestroyed(Ogre::Viewport* going) override;

    Ogre::Viewport* viewport;
    FacadeRef facade;
    /// Cleared once Ogre destroys the viewport: it must not be told anything more.
    bool listening = true;
};

}

#endif
