// The facade's texture rows over Ogre's texture manager, the registry of
// textures: each texture found or made gets its API object through the
// side links. Sizes, mip counts and gamma a caller passes are checked
// before the renderer allocates anything.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/TextureBounds.h"
#include "graphics/facade/AnyResourceGroup.h"
#include "graphics/objects/Image.h"
#include "graphics/objects/RenderTexture.h"
#include "graphics/objects/Texture.h"

#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreTextureManager.h>

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <algorithm>

namespace TorvaneApi
{

namespace
{

/// The texture manager; the render system makes it, so there is none
/// before the graphics are set up (E_ITEM_NOT_FOUND naming the operation).
Ogre::TextureManager& Textures(const char* operation)
{
    return Prismane::OgreManager<Ogre::TextureManager>(operation);
}

/// 1-D, 3-D and cube maps pass; anything else is a 2-D texture.
Ogre::TextureType OgreTextureType(TEXTURE_TYPE type)
{
    switch (type)
    {
    case GTT_1D:
    case GTT_3D:
    case GTT_CUBE_MAP:
        return static_cast<Ogre::TextureType>(type);
    default:
        return Ogre::TEX_TYPE_2D;
    }
}

/// Scripts written for older renderers pass the auto-mipmap and
/// render-target bits at 0x100 and 0x200; Ogre has them at other places.
int OgreTextureUsage(int usage)
{
    constexpr int oldAutoMipmap = 0x100;
    constexpr int oldRenderTarget = 0x200;
    int mapped = usage & ~(oldAutoMipmap | oldRenderTarget);
    if ((usage & oldAutoMipmap) != 0)
        mapped |= Ogre::TU_AUTOMIPMAP;
    if ((usage & oldRenderTarget) != 0)
        mapped |= Ogre::TU_RENDERTARGET;
    return mapped;
}

/// The function a refused argument of a texture operation names.
std::string TextureOperation(const char* operation) { return Core::ApiFunction(Prismane::kFacadeClass, operation); }

/// Refuses the sizes and mip count of a manual texture of `type`.
void CheckManualTexture(Ogre::TextureType type, unsigned int width, unsigned int height, unsigned int depth,
                        int mipmaps, const char* operation)
{
    Prismane::STextureExtent extent;
    extent.width = width;
    extent.height = height;
    extent.depth = depth;
    extent.faces = type == Ogre::TEX_TYPE_CUBE_MAP ? 6 : 1;
    const std::string function = TextureOperation(operation);
    Prismane::CheckTextureExtent(extent, type == Ogre::TEX_TYPE_3D, function);
    const unsigned int side = std::max({width, height, type == Ogre::TEX_TYPE_3D ? depth : 1u});
    Prismane::CheckMipmapCount(mipmaps, side, function);
}

/// Refuses a gamma the renderer cannot raise texels to (it must be above 0).
void CheckGamma(float gamma, const char* operation)
{
    Core::ValueGuard::CheckFinite(gamma, TextureOperation(operation), Core::ValueGuard::Positive());
}

/// Ogre answers null for a texture type the render system cannot make.
Ogre::TexturePtr Made(Ogre::TexturePtr texture, const char* operation)
{
    if (!texture)
        Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "The render system does not support this kind of texture",
                                   operation, __LINE__);
    return texture;
}

}

namespace
{

/// Calls `visit(target, attachment)` for every attachment of a multiple
/// render target that holds `surface`.
template <class Visit>
void VisitBindings(const Ogre::RenderTexture* surface, Visit visit)
{
    Ogre::RenderSystem* system = Ogre::Root::getSingletonPtr() ? Ogre::Root::getSingleton().getRenderSystem() : nullptr;
    if (system == nullptr)
        return;
    for (auto targets = system->getRenderTargetIterator(); targets.hasMoreElements();)
        if (auto* multi = dynamic_cast<Ogre::MultiRenderTarget*>(targets.getNext()))
        {
            const Ogre::MultiRenderTarget::BoundSufaceList& bound = multi->getBoundSurfaceList();
            for (std::size_t attachment = bound.size(); attachment-- > 0;)
                if (bound[attachment] == surface)
                    visit(*multi, attachment);
        }
}

/// Refuses removing a render texture that sizes a multiple render target:
/// the renderer cannot unbind a target's first surface, and would keep it dangling.
void CheckNotFirstSurface(const Ogre::RenderTexture* surface, const char* operation)
{
    VisitBindings(surface, [&](Ogre::MultiRenderTarget& multi, std::size_t attachment) {
        if (attachment == 0)
            Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION,
                                       "The render texture is the first surface of the multiple render target " +
                                           multi.getName() + "; remove that target first",
                                       operation, __LINE__);
    });
}

}

void CGraphicsAPIInterface::CheckTextureRemovable(Ogre::Texture& texture, const char* operation)
{
    if ((texture.getUsage() & Ogre::TU_RENDERTARGET) != 0)
        CheckNotFirstSurface(RenderTargetOf(texture), operation);
}

void CGraphicsAPIInterface::ForgetTexture(Ogre::Texture& texture)
{
    if ((texture.getUsage() & Ogre::TU_RENDERTARGET) != 0)
    {
        Ogre::RenderTexture* surface = RenderTargetOf(texture);
        // Bound elsewhere than first (checked before): the multiple render targets let go of it.
        VisitBindings(surface, [](Ogre::MultiRenderTarget& multi, std::size_t attachment) {
            if (attachment > 0)
                multi.unbindSurface(attachment);
        });
        sideLinks->Forget(surface);
    }
    sideLinks->Forget(&texture);
}

void CGraphicsAPIInterface::TextureSetDefaultMipmapsNum(unsigned int count)
{
    Prismane::CheckMipmapCount(count, Prismane::Limits::kMaxTextureSize, TextureOperation("TextureSetDefaultMipmapsNum"));
    CHeldGraphicsContext held(this);
    Textures("TextureSetDefaultMipmapsNum").setDefaultNumMipmaps(count);
}

unsigned int CGraphicsAPIInterface::TextureGetDefaultMipmapsNum()
{
    CHeldGraphicsContext held(this);
    return Textures("TextureGetDefaultMipmapsNum").getDefaultNumMipmaps();
}

void CGraphicsAPIInterface::TextureUnload(std::string name)
{
    CHeldGraphicsContext held(this);
    Textures("TextureUnload").unload(name, Prismane::AnyGroup());
}

void CGraphicsAPIInterface::TextureUnloadAll()
{
    CHeldGraphicsContext held(this);
    Textures("TextureUnloadAll").unloadAll(true);
}

ITexture* CGraphicsAPIInterface::TextureLoad(std::string name, std::string group, TEXTURE_TYPE type, int mipmaps,
                                             float gamma, bool isAlpha)
{
    // The image's size is known only once read: the mip count is bounded
    // by the largest texture's.
    Prismane::CheckMipmapCount(mipmaps, Prismane::Limits::kMaxTextureSize, TextureOperation("TextureLoad"));
    CheckGamma(gamma, "TextureLoad");
    return Guarded(Core::E_ALREADY_EXISTS, "TextureLoad", [&]() -> ITexture* {
        // What the deprecated load with the alpha flag did, without it.
        Ogre::TextureManager& textures = Textures("TextureLoad");
        Ogre::ResourceManager::ResourceCreateOrRetrieveResult made = textures.createOrRetrieve(
            name, group, false, nullptr, nullptr, OgreTextureType(type), mipmaps, gamma, isAlpha);
        Ogre::TexturePtr texture = Ogre::static_pointer_cast<Ogre::Texture>(made.first);
        try
        {
            texture->load();
        }
        catch (const Ogre::Exception&)
        {
            // A texture whose image cannot be read is not kept under its name.
            if (made.second)
                textures.remove(texture);
            throw;
        }
        return LinkNew<CTexture>(texture);
    });
}

ITexture* CGraphicsAPIInterface::TextureLoadImage(std::string name, std::string group, IImage* image,
                                                  TEXTURE_TYPE type, int mipmaps, float gamma, bool isAlpha)
{
    return Guarded(Core::E_ALREADY_EXISTS, "TextureLoadImage", [&]() -> ITexture* {
        const Ogre::Image& source = *Prismane::OgreObjectOf<CImage>(image, "TextureLoadImage");
        const std::string function = TextureOperation("TextureLoadImage");
        Prismane::CheckMipmapCount(mipmaps, std::max({source.getWidth(), source.getHeight(), source.getDepth()}),
                                   function);
        CheckGamma(gamma, "TextureLoadImage");
        return LinkNew<CTexture>(Textures("TextureLoadImage")
                                     .loadImage(name, group, source, OgreTextureType(type), mipmaps, gamma, isAlpha));
    });
}

ITexture* CGraphicsAPIInterface::TextureCreateManual(std::string name, std::string group, TEXTURE_TYPE type,
                                                     unsigned int width, unsigned int height, int mipmaps,
                                                     PIXEL_FORMAT format, int usage)
{
    CheckManualTexture(OgreTextureType(type), width, height, 1, mipmaps, "TextureCreateManual");
    return Guarded(Core::E_ALREADY_EXISTS, "TextureCreateManual", [&]() -> ITexture* {
        return LinkNew<CTexture>(Made(Textures("TextureCreateManual")
                                     .createManual(name, group, OgreTextureType(type), width, height, mipmaps,
                                                   Prismane::OgreFormat(format), OgreTextureUsage(usage)),
                                      "TextureCreateManual"));
    });
}

ITexture* CGraphicsAPIInterface::TextureCreateManual(std::string name, std::string group, TEXTURE_TYPE type,
                                                     unsigned int width, unsigned int height, unsigned int depth,
                                                     int mipmaps, PIXEL_FORMAT format, int usage)
{
    CheckManualTexture(OgreTextureType(type), width, height, depth, mipmaps, "TextureCreateManual");
    return Guarded(Core::E_ALREADY_EXISTS, "TextureCreateManual", [&]() -> ITexture* {
        return LinkNew<CTexture>(Made(Textures("TextureCreateManual")
                                     .createManual(name, group, OgreTextureType(type), width, height, depth, mipmaps,
                                                   Prismane::OgreFormat(format), OgreTextureUsage(usage)),
                                      "TextureCreateManual"));
    });
}

void CGraphicsAPIInterface::TextureSetPreferredIntegerBitDepth(unsigned short bits, bool reload)
{
    CHeldGraphicsContext held(this);
    Textures("TextureSetPreferredIntegerBitDepth").setPreferredIntegerBitDepth(bits, reload);
}

unsigned short CGraphicsAPIInterface::TextureGetPreferredIntegerBitDepth()
{
    CHeldGraphicsContext held(this);
    return Textures("TextureGetPreferredIntegerBitDepth").getPreferredIntegerBitDepth();
}

bool CGraphicsAPIInterface::TextureIsFormatSupported(TEXTURE_TYPE type, PIXEL_FORMAT format, int usage)
{
    CHeldGraphicsContext held(this);
    return Textures("TextureIsFormatSupported")
        .isFormatSupported(OgreTextureType(type), Prismane::OgreFormat(format), OgreTextureUsage(usage));
}

bool CGraphicsAPIInterface::TextureIsEquivalentFormatSupported(TEXTURE_TYPE type, PIXEL_FORMAT format, int usage)
{
    CHeldGraphicsContext held(this);
    return Textures("TextureIsEquivalentFormatSupported")
        .isEquivalentFormatSupported(OgreTextureType(type), Prismane::OgreFormat(format),
                                     OgreTextureUsage(usage));
}

PIXEL_FORMAT CGraphicsAPIInterface::TextureGetNativeFormat(TEXTURE_TYPE type, PIXEL_FORMAT format, int usage)
{
    CHeldGraphicsContext held(this);
    const Ogre::PixelFormat native = Textures("TextureGetNativeFormat")
                                         .getNativeFormat(OgreTextureType(type), Prismane::OgreFormat(format), OgreTextureUsage(usage));
    return static_cast<PIXEL_FORMAT>(ApiPixelFormatOf(native));
}

ITexture* CGraphicsAPIInterface::TextureGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "TextureGet", [&]() -> ITexture* {
        Ogre::TexturePtr texture = Textures("TextureGet").getByName(name, Prismane::AnyGroup());
        if (!texture)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Texture " + name + " cannot be found!", "TextureGet",
                                       __LINE__);
        return sideLinks->FindOrMake<CTexture>(texture, facadeRef);
    });
}

bool CGraphicsAPIInterface::TextureExists(ITexture* texture)
{
    return texture != nullptr && TextureExists(texture->GetName());
}

bool CGraphicsAPIInterface::TextureExists(std::string name)
{
    CHeldGraphicsContext held(this);
    // A question, not an order: whatever goes wrong means "no".
    try
    {
        Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
        return textures != nullptr && textures->getByName(name, Prismane::AnyGroup()) != nullptr;
    }
    catch (...)
    {
        return false;
    }
}

void CGraphicsAPIInterface::TextureRemove(ITexture* texture)
{
    if (texture == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "No texture given", "TextureRemove", __LINE__);
    TextureRemove(texture->GetName());
}

void CGraphicsAPIInterface::TextureRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "TextureRemove", [&] {
        Ogre::TextureManager& textures = Textures("TextureRemove");
        if (Ogre::TexturePtr texture = textures.getByName(name, Prismane::AnyGroup()))
        {
            CheckTextureRemovable(*texture, "TextureRemove");
            ForgetTexture(*texture);
            textures.remove(texture);
        }
        else
        {
            // Ogre's own answer for a name it does not hold.
            textures.remove(name, Prismane::AnyGroup());
        }
    });
}

void CGraphicsAPIInterface::TextureRemoveAll()
{
    Guarded(Core::E_INVALID_OPERATION, "TextureRemoveAll", [&] {
        Ogre::TextureManager& textures = Textures("TextureRemoveAll");
        for (auto each = textures.getResourceIterator(); each.hasMoreElements();)
            CheckTextureRemovable(static_cast<Ogre::Texture&>(*each.getNext()), "TextureRemoveAll");
        auto all = textures.getResourceIterator();
        while (all.hasMoreElements())
            ForgetTexture(static_cast<Ogre::Texture&>(*all.getNext()));
        textures.removeAll();
    });
}

std::vector<ITexture*> CGraphicsAPIInterface::TextureGetAll()
{
    CHeldGraphicsContext held(this);
    std::vector<ITexture*> list;
    auto all = Textures("TextureGetAll").getResourceIterator();
    while (all.hasMoreElements())
        list.push_back(
            sideLinks->FindOrMake<CTexture>(Ogre::static_pointer_cast<Ogre::Texture>(all.getNext()), facadeRef));
    return list;
}

}
