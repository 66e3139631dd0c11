// The facade's render windows and the links of viewports. The graphics
// application opens the main window and renders into it every frame; the
// facade only hands out its object and refuses to close it.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/RenderTexture.h"
#include "graphics/objects/RenderWindow.h"
#include "graphics/objects/Viewport.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreTextureManager.h>

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

namespace TorvaneApi
{

namespace
{

/// The render system; E_ITEM_NOT_FOUND naming the operation before there is one.
Ogre::RenderSystem& WindowSystem(const char* operation)
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    Ogre::RenderSystem* system = root != nullptr ? root->getRenderSystem() : nullptr;
    if (system == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The graphics are not set up", operation, __LINE__);
    return *system;
}

/// Ogre's parameters of a new window. Under GLX only the handle counts;
/// the others are passed along for the render systems that read them.
Ogre::NameValuePairList WindowParameters(unsigned int width, unsigned int height, WindowHandle externalHandle,
                                         const std::string& border)
{
    Ogre::NameValuePairList parameters;
    if (externalHandle != 0)
        parameters["externalWindowHandle"] = std::to_string(externalHandle);
    if (width != 0 && height != 0)
        parameters["outerDimensions"] = "true";
    if (!border.empty())
        parameters["border"] = border;
    return parameters;
}

}

IRenderWindow* CGraphicsAPIInterface::RegisteredWindow(Ogre::RenderWindow* window)
{
    if (IRenderWindow* known = renderWindows->GetInstance(window))
        return known;
    auto made = std::make_unique<CRenderWindow>(window, facadeRef);
    renderWindows->AddInstance(window, made.get());
    return made.release();
}

IRenderWindow* CGraphicsAPIInterface::RenderWindowGetMain()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "RenderWindowGetMain", [&]() -> IRenderWindow* {
        Ogre::RenderWindow* window = Manager("RenderWindowGetMain").GetWindow();
        return window != nullptr ? RegisteredWindow(window) : nullptr;
    });
}

IRenderWindow* CGraphicsAPIInterface::RenderWindowGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "RenderWindowGet", [&]() -> IRenderWindow* {
        auto* window = dynamic_cast<Ogre::RenderWindow*>(WindowSystem("RenderWindowGet").getRenderTarget(name));
        if (window == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Render window with the specified name not found",
                                       "RenderWindowGet", __LINE__);
        return renderWindows->GetInstance(window);
    });
}

IRenderWindow* CGraphicsAPIInterface::RenderWindowAdd(std::string name, unsigned int width, unsigned int height,
                                                      bool fullScreen, WindowHandle externalHandle, std::string border)
{
    // 0 takes the size of the window a handle names; the renderer allocates
    // its surfaces for anything else.
    const std::string function = Core::ApiFunction(Prismane::kFacadeClass, "RenderWindowAdd");
    Core::ValueGuard::CheckCount(width, Prismane::Limits::kMaxTextureSize, function);
    Core::ValueGuard::CheckCount(height, Prismane::Limits::kMaxTextureSize, function);
    return Guarded(Core::E_ITEM_NOT_FOUND, "RenderWindowAdd", [&] {
        Manager("RenderWindowAdd");
        const Ogre::NameValuePairList parameters = WindowParameters(width, height, externalHandle, border);
        Ogre::RenderWindow* window =
            Ogre::Root::getSingleton().createRenderWindow(name, width, height, fullScreen, &parameters);
        return RegisteredWindow(window);
    });
}

void CGraphicsAPIInterface::RenderWindowRemove(IRenderWindow* window)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "RenderWindowRemove", [&] {
        // Found by the object's address alone: an object handed out by
        // another facade, or already removed, is never followed.
        Ogre::RenderWindow* ogreWindow = window != nullptr ? renderWindows->GetKey(window) : nullptr;
        if (ogreWindow == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Render window with the specified name not found",
                                       "RenderWindowRemove", __LINE__);
        // The graphics thread renders the next frame into the main window.
        if (ogreWindow == Manager("RenderWindowRemove").GetWindow())
            Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "The main render window cannot be removed",
                                       "RenderWindowRemove", __LINE__);
        // The window's viewports drop their links as Ogre destroys them.
        WindowSystem("RenderWindowRemove").destroyRenderWindow(ogreWindow->getName());
        renderWindows->RemoveInstance(ogreWindow);
    });
}

IViewport* CGraphicsAPIInterface::ViewportObject(Ogre::Viewport* viewport)
{
    return sideLinks->FindOrLink<IViewport, CViewport>(viewport, viewportsAlive, facadeRef);
}

IRenderTexture* CGraphicsAPIInterface::RenderTextureObject(Ogre::RenderTarget* target)
{
    if (dynamic_cast<Ogre::RenderTexture*>(target) == nullptr)
        return nullptr;
    Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
    if (textures == nullptr)
        return nullptr;
    // Ogre keeps no way back from a texture's surface to the texture: the
    // textures made for rendering into are asked for theirs.
    for (auto walk = textures->getResourceIterator(); walk.hasMoreElements();)
    {
        auto texture = std::static_pointer_cast<Ogre::Texture>(walk.getNext());
        if ((texture->getUsage() & Ogre::TU_RENDERTARGET) != 0 && RenderTargetOf(*texture) == target)
            return RenderTextureGet(texture->getName());
    }
    return nullptr;
}

}
