// The facade's render texture and multiple render target rows. A render
// texture is the render target of a texture made for rendering into: the
// texture owns the target, so the target's link hangs on the texture's weak
// reference and goes with it. Multiple render targets belong to the render
// system alone; their links hang on the facade and its removals drop them.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/TextureBounds.h"
#include "graphics/facade/AnyResourceGroup.h"
#include "graphics/objects/MultiRenderTarget.h"
#include "graphics/objects/RenderTexture.h"

#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreTextureManager.h>

#include <Core/ApiError.h>

namespace TorvaneApi
{

namespace
{

/// The group render textures are made in.
const char* const kRenderTextureGroup = "Custom";

/// The render system; E_ITEM_NOT_FOUND naming the operation before there is one.
Ogre::RenderSystem& RenderSystem(const char* operation)
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    Ogre::RenderSystem* system = root != nullptr ? root->getRenderSystem() : nullptr;
    if (system == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The graphics are not set up", operation, __LINE__);
    return *system;
}

/// The texture of that name when it was made for rendering into, else null.
Ogre::TexturePtr RenderTextureOwner(const std::string& name)
{
    Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
    Ogre::TexturePtr texture = textures != nullptr ? textures->getByName(name, Prismane::AnyGroup()) : nullptr;
    if (texture && (texture->getUsage() & Ogre::TU_RENDERTARGET) != 0)
        return texture;
    return nullptr;
}

}

Ogre::RenderTexture* CGraphicsAPIInterface::RenderTargetOf(Ogre::Texture& texture)
{
    // A manual texture has its surfaces without counting as loaded, so the
    // load state cannot tell whether they exist; making them is a no-op
    // when they do, and without them there are no surfaces to ask.
    texture.createInternalResources();
    return texture.getBuffer()->getRenderTarget();
}

namespace
{

}

IRenderTexture* CGraphicsAPIInterface::RenderTextureCreate(std::string name, unsigned int width, unsigned int height,
                                                           TEXTURE_TYPE, PIXEL_FORMAT format)
{
    // Checked before the renderer allocates the surface and its mip levels.
    Prismane::STextureExtent extent;
    extent.width = width;
    extent.height = height;
    Prismane::CheckTextureExtent(extent, false, Core::ApiFunction(Prismane::kFacadeClass, "RenderTextureCreate"));
    return Guarded(Core::E_ALREADY_EXISTS, "RenderTextureCreate", [&]() -> IRenderTexture* {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        if (!groups.resourceGroupExists(kRenderTextureGroup))
            groups.createResourceGroup(kRenderTextureGroup, true);
        Ogre::TextureManager& textures =
            Prismane::OgreManager<Ogre::TextureManager>("RenderTextureCreate", Core::E_ALREADY_EXISTS);
        Ogre::TexturePtr texture =
            textures.createManual(name, kRenderTextureGroup, Ogre::TEX_TYPE_2D, width, height, 1, 5,
                                   Prismane::OgreFormat(format), Ogre::TU_RENDERTARGET);
        if (!texture)
            Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "The render system cannot render into textures",
                                       "RenderTextureCreate", __LINE__);
        Ogre::RenderTexture* target = RenderTargetOf(*texture);
        auto* made = new CRenderTexture(target, facadeRef, texture->getName());
        sideLinks->SetLink(target, made, texture);
        return made;
    });
}

void CGraphicsAPIInterface::RenderTextureRemove(IRenderTexture* renderTexture)
{
    if (renderTexture == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "No render texture given", "RenderTextureRemove", __LINE__);
    RenderTextureRemove(renderTexture->GetName());
}

void CGraphicsAPIInterface::RenderTextureRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "RenderTextureRemove", [&] {
        // Only a texture made for rendering into: destroying the target of
        // another (a window, a texture's surface) by name would leave its
        // owner dangling.
        Ogre::TexturePtr texture = RenderTextureOwner(name);
        if (!texture)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Render texture with the specified name not found",
                                       "RenderTextureRemove", __LINE__);
        CheckTextureRemovable(*texture, "RenderTextureRemove");
        ForgetTexture(*texture);
        Ogre::TextureManager::getSingleton().remove(texture);
    });
}

IRenderTexture* CGraphicsAPIInterface::RenderTextureGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "RenderTextureGet", [&]() -> IRenderTexture* {
        Ogre::TexturePtr texture = RenderTextureOwner(name);
        if (!texture)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Render texture with the specified name not found",
                                       "RenderTextureGet", __LINE__);
        Ogre::RenderTexture* target = RenderTargetOf(*texture);
        if (auto* linked = dynamic_cast<CRenderTexture*>(sideLinks->Find(target, texture)))
            return linked;
        auto* made = new CRenderTexture(target, facadeRef, texture->getName());
        sideLinks->SetLink(target, made, texture);
        return made;
    });
}

IMultiRenderTarget* CGraphicsAPIInterface::MultiRenderTargetCreate(std::string name)
{
    return Guarded(Core::E_ALREADY_EXISTS, "MultiRenderTargetCreate", [&]() -> IMultiRenderTarget* {
        Ogre::MultiRenderTarget* target = RenderSystem("MultiRenderTargetCreate").createMultiRenderTarget(name);
        auto* made = new CMultiRenderTarget(target, facadeRef);
        sideLinks->SetLink(target, made, renderTargetsAlive);
        return made;
    });
}

void CGraphicsAPIInterface::MultiRenderTargetRemove(IMultiRenderTarget* target)
{
    if (target == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "No multiple render target given", "MultiRenderTargetRemove",
                                   __LINE__);
    MultiRenderTargetRemove(target->GetName());
}

void CGraphicsAPIInterface::MultiRenderTargetRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "MultiRenderTargetRemove", [&] {
        Ogre::RenderSystem& system = RenderSystem("MultiRenderTargetRemove");
        if (auto* target = dynamic_cast<Ogre::MultiRenderTarget*>(system.getRenderTarget(name)))
            sideLinks->Forget(target);
        system.destroyRenderTarget(name);
    });
}

IMultiRenderTarget* CGraphicsAPIInterface::MultiRenderTargetGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "MultiRenderTargetGet", [&]() -> IMultiRenderTarget* {
        Ogre::RenderTarget* named = RenderSystem("MultiRenderTargetGet").getRenderTarget(name);
        auto* target = dynamic_cast<Ogre::MultiRenderTarget*>(named);
        if (target == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Multi render target with the specified name not found",
                                       "MultiRenderTargetGet", __LINE__);
        // A link left by a target destroyed outside the facade may name
        // another target that took its address: only a link to this one counts.
        auto* linked = dynamic_cast<CMultiRenderTarget*>(sideLinks->Find(target, renderTargetsAlive));
        if (linked != nullptr && linked->GetOgreObject() == target && linked->GetName() == name)
            return linked;
        auto* made = new CMultiRenderTarget(target, facadeRef);
        sideLinks->SetLink(target, made, renderTargetsAlive);
        return made;
    });
}

}
