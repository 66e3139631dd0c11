/*
 * Wraps an Ogre viewport as an API object and listens for its destruction, so that the facade can
 * drop the wrapper when the viewport goes. Most calls pass straight through to Ogre. Cameras and
 * render textures are instead translated between Ogre objects and their API objects, using the
 * facade reference. The listening flag decides whether the destructor still has to unregister from
 * the viewport.
 */
#include "graphics/objects/Viewport.h"

#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Camera.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/ApiError.h>

#include <OGRE/OgreCamera.h>

namespace TorvaneApi
{

CViewport::CViewport(Ogre::Viewport* theViewport, const FacadeRef& theFacade) : viewport(theViewport), facade(theFacade)
{
    theViewport->addListener(this);
}

CViewport::~CViewport()
{
    // False once viewportDestroyed has run, when the viewport must no longer be touched.
    if (listening)
        viewport->removeListener(this);
}

void CViewport::viewportDestroyed(Ogre::Viewport* going)
{
    // Ogre is walking its listeners: leave its list alone.
    listening = false;
    // The flag is cleared before this call because the destructor reads it when ForgetViewport
    // releases this object. No member may be used after that call.
    if (auto* owner = GetFacadeLinks())
        owner->ForgetViewport(going);   // releases this object
}

const char* CViewport::PropertySourceFile() const { return Core::kGraphicsApiSource; }

IRenderWindow* CViewport::GetRenderWindow()
{
    // The answer is the facade's main window, whatever target the viewport draws to, or null
    // without a facade.
    IGraphicsInterface* owner = GetFacade();
    return owner != nullptr ? owner->RenderWindowGetMain() : nullptr;
}

IRenderTexture* CViewport::GetRenderTexture()
{
    auto* owner = GetFacadeLinks();
    if (owner == nullptr)
        return nullptr;
    // An Ogre exception raised during the lookup reaches the caller as E_ITEM_NOT_FOUND.
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, "TorvaneApi::CViewport::GetRenderTexture",
                                         [&] { return owner->RenderTextureObject(viewport->getTarget()); });
}

ICamera* CViewport::GetCamera()
{
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, "TorvaneApi::CViewport::GetCamera", [&]() -> ICamera* {
        Ogre::Camera* camera = viewport->getCamera();
        // A viewport without a camera gives null, not an error.
        return camera != nullptr ? Prismane::LinkedObject<CCamera>(camera, facade) : nullptr;
    });
}

void CViewport::SetCamera(ICamera* camera)
{
    // Stays null for a null argument, which leaves the viewport with no camera. A foreign camera
    // throws before setCamera, so the current one is kept.
    Ogre::Camera* shown = nullptr;
    if (camera != nullptr)
    {
        auto* own = dynamic_cast<CCamera*>(camera);
        if (own == nullptr)
            Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not an object of the graphics module",
                                "TorvaneApi::CViewport::SetCamera", Core::kGraphicsApiSource, __LINE__);
        shown = own->GetOgreObject();
    }
    viewport->setCamera(shown);
}

int CViewport::GetZOrder() { return viewport->getZOrder(); }

float CViewport::GetLeft() { return viewport->getLeft(); }

float CViewport::GetTop() { return viewport->getTop(); }

float CViewport::GetWidth() { return viewport->getWidth(); }

float CViewport::GetHeight() { return viewport->getHeight(); }

int CViewport::GetActualLeft() { return viewport->getActualLeft(); }

int CViewport::GetActualTop() { return viewport->getActualTop(); }

int CViewport::GetActualWidth() { return viewport->getActualWidth(); }

int CViewport::GetActualHeight() { return viewport->getActualHeight(); }

void CViewport::SetDimensions(float left, float top, float width, float height)
{
    // Ogre takes these as fractions of the render target, not pixels: left 0.5 and width 0.5 on a
    // target 800 wide give GetActualLeft 400 and GetActualWidth 400.
    viewport->setDimensions(left, top, width, height);
}

void CViewport::SetBackgroundColour(const CColourValue& colour)
{
    viewport->setBackgroundColour(Prismane::ToOgre(colour));
}

CColourValue CViewport::GetBackgroundColour() { return Prismane::FromOgre(viewport->getBackgroundColour()); }

void CViewport::SetClearEveryFrame(bool clear)
{
    // Clearing covers colour and depth; the stencil buffer is not included.
    viewport->setClearEveryFrame(clear, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
}

bool CViewport::GetClearEveryFrame() { return viewport->getClearEveryFrame(); }

unsigned int CViewport::GetClearBuffers() { return viewport->getClearBuffers(); }

void CViewport::SetOverlaysEnabled(bool enabled) { viewport->setOverlaysEnabled(enabled); }

bool CViewport::GetOverlaysEnabled() { return viewport->getOverlaysEnabled(); }

void CViewport::SetSkiesEnabled(bool enabled) { viewport->setSkiesEnabled(enabled); }

bool CViewport::GetSkiesEnabled() { return viewport->getSkiesEnabled(); }

void CViewport::SetShadowsEnabled(bool enabled) { viewport->setShadowsEnabled(enabled); }

bool CViewport::GetShadowsEnabled() { return viewport->getShadowsEnabled(); }

void CViewport::SetVisibilityMask(std::uint32_t mask) { viewport->setVisibilityMask(mask); }

std::uint32_t CViewport::GetVisibilityMask() { return viewport->getVisibilityMask(); }

void CViewport::SetMaterialScheme(std::string scheme) { viewport->setMaterialScheme(scheme); }

std::string CViewport::GetMaterialScheme() { return viewport->getMaterialScheme(); }

unsigned int CViewport::GetNumRenderedFaces() { return viewport->_getNumRenderedFaces(); }

unsigned int CViewport::GetNumRenderedBatches() { return viewport->_getNumRenderedBatches(); }

}
