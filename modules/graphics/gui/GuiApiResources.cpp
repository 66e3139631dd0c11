/*
 * Creates, finds and removes CEGUI image sets, textures, fonts and schemes for the facade, and
 * reads or sets the default font, cursor image and tooltip. Each method takes Gui() into `held`
 * first and keeps it to the end of its scope. Loads from files nest three calls: Converting names
 * the error code for a CEGUI exception, Checked screens the file by its kind, and LoadingFiles
 * encloses the CEGUI call that reads it. What comes back is handed to a wrapper function: the New
 * ones for what was just made or loaded, the Find ones for what CEGUI already held. Removing image
 * sets or textures drops their wrappers only after CEGUI's side has succeeded.
 */
#include "graphics/gui/GuiAPIInterface.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiText.h"
#include "graphics/gui/resources/GUIFileLoads.h"
#include "graphics/gui/resources/GUIImageSets.h"
#include "graphics/gui/resources/GUIResourceLinks.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <Core/ValueGuard.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/Font.h>
#include <CEGUI/FontManager.h>
#include <CEGUI/GUIContext.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/Renderer.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <CEGUI/Scheme.h>
#include <CEGUI/SchemeManager.h>
#include <CEGUI/System.h>
#include <CEGUI/Texture.h>
#include <CEGUI/widgets/Tooltip.h>

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIResources.h>

#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreTextureManager.h>

namespace TorvaneApi
{

using namespace Prismane::GuiText;
namespace ImageSets = Prismane::GuiImageSets;

namespace
{

// The code a CEGUI failure is reported under. kNotFound serves image sets, fonts, texture removal,
// GetScheme and reading the cursor; kInvalid serves texture creation, LoadScheme, setting the
// cursor and the default tooltip.
const Core::CCoreException::ERROR_CODE kNotFound = Core::CCoreException::E_ITEM_NOT_FOUND;
const Core::CCoreException::ERROR_CODE kInvalid = Core::CCoreException::E_INVALID_OPERATION;

// Operation names passed along with errors. Overloads share one constant, so an error from
// TextureAdd does not tell which of its three forms was called.
const char* const kTextureAdd = "TorvaneApi::CGUIAPIInterface::TextureAdd";
const char* const kTextureRemove = "TorvaneApi::CGUIAPIInterface::TextureRemove";
const char* const kTextureRemoveAll = "TorvaneApi::CGUIAPIInterface::TextureRemoveAll";
const char* const kImageSetAdd = "TorvaneApi::CGUIAPIInterface::ImageSetAdd";
const char* const kImageSetRemove = "TorvaneApi::CGUIAPIInterface::ImageSetRemove";
const char* const kImageSetRemoveAll = "TorvaneApi::CGUIAPIInterface::ImageSetRemoveAll";
const char* const kImageSetGet = "TorvaneApi::CGUIAPIInterface::ImageSetGet";
const char* const kGetDefaultFont = "TorvaneApi::CGUIAPIInterface::GetDefaultFont";
const char* const kDestroyFont = "TorvaneApi::CGUIAPIInterface::DestroyFont";
const char* const kGetFont = "TorvaneApi::CGUIAPIInterface::GetFont";
// Ends in CreateFontA although the method is spelled CreateFont below; the Windows headers define
// CreateFont as a macro for one of CreateFontA and CreateFontW.
const char* const kCreateFont = "TorvaneApi::CGUIAPIInterface::CreateFontA";
const char* const kGetDefaultMouseCursor = "TorvaneApi::CGUIAPIInterface::GetDefaultMouseCursor";
const char* const kSetDefaultMouseCursor = "TorvaneApi::CGUIAPIInterface::SetDefaultMouseCursor";
const char* const kGetDefaultTooltip = "TorvaneApi::CGUIAPIInterface::GetDefaultTooltip";
const char* const kLoadScheme = "TorvaneApi::CGUIAPIInterface::LoadScheme";
const char* const kGetScheme = "TorvaneApi::CGUIAPIInterface::GetScheme";

/// GuiText::CheckedLoad of the facade's operation `function`, refusing with `code`.
template <class Load>
auto Checked(Prismane::CGUIManager& gui, Prismane::GuiFiles::EKind kind, const std::string& file,
             const std::string& group, Core::CCoreException::ERROR_CODE code, const char* function, Load&& load)
    -> decltype(load())
{
    // The declared return type, decltype(load()), keeps a reference a reference: a load that
    // yields CEGUI::Texture& hands on that very object, where plain auto would drop the reference.
    return CheckedLoad(kind, file, group, gui.GetLoadReporter(), code, function, kApiSourceFile,
                       std::forward<Load>(load));
}

using Prismane::GuiFiles::EKind;

/// A texture name no other texture has: CEGUI 0.8's renderer names every texture.
CEGUI::String NewTextureName()
{
    // Raised before use and never lowered, so the first name is TorvaneApi/Texture/1, the next
    // TorvaneApi/Texture/2, and the name of a removed texture does not come back during the run.
    static unsigned long long count = 0;
    return ToCegui("TorvaneApi/Texture/" + IntText(static_cast<long long>(++count)));
}

/// The texture a wrapper stands for; E_INVALID_POINTER for a null wrapper,
/// E_INVALID_OPERATION for one whose texture was destroyed.
CEGUI::Texture& TextureOf(IGUITexture* texture, const char* function)
{
    CEGUI::Texture* cegui = CeguiTextureOf(texture);
    if (texture == nullptr)
        Throw(Core::CCoreException::E_INVALID_POINTER, "No texture given", function);
    if (cegui == nullptr)
        Throw(Core::CCoreException::E_INVALID_OPERATION, "The GUI texture of this object was destroyed", function);
    return *cegui;
}

}

// --- image sets ----------------------------------------------------------------------

IGUIImageSet* CGUIAPIInterface::ImageSetAdd(const std::string& name, IGUITexture* texture)
{
    const auto held = Gui();
    // Resolved outside Converting and before anything is added, so a null or dead wrapper is
    // refused under TextureOf's own codes.
    CEGUI::Texture& cegui = TextureOf(texture, kImageSetAdd);
    Converting<CEGUI::Exception>(kNotFound, kImageSetAdd, [&] { ImageSets::AddOverTexture(name, cegui); });
    return NewImageSetWrapper(name);
}

// The caller does not choose the set's name here: the wrapper is made for the name that
// AddFromFile returns.
IGUIImageSet* CGUIAPIInterface::ImageSetAdd(const std::string& fileName, const std::string& resourceGroup)
{
    const auto held = Gui();
    return NewImageSetWrapper(Converting<CEGUI::Exception>(kNotFound, kImageSetAdd, [&] {
        return Checked(*held, EKind::ImageSet, fileName, resourceGroup, kNotFound, kImageSetAdd, [&] {
            return LoadingFiles([&] { return ImageSets::AddFromFile(fileName, resourceGroup); });
        });
    }));
}

// Builds an image set over a single picture file, under a name the caller picks.
IGUIImageSet* CGUIAPIInterface::ImageSetAdd(const std::string& name, const std::string& imageFileName,
                                            const std::string& resourceGroup)
{
    const auto held = Gui();
    Converting<CEGUI::Exception>(kNotFound, kImageSetAdd, [&] {
        // A name already in use is not an error: the lambda ends, no file is read, and the set
        // that exists is wrapped below. Asking for "icons" with a.png and then for "icons" with
        // b.png leaves the set made from a.png.
        if (ImageSets::Exists(name))
            return;
        Checked(*held, EKind::Picture, imageFileName, resourceGroup, kNotFound, kImageSetAdd, [&] {
            LoadingFiles([&] { ImageSets::AddFromImageFile(name, imageFileName, resourceGroup); });
        });
    });
    return NewImageSetWrapper(name);
}

// Resolves the wrapper to its set's name and leaves the work to the overload by name. That one
// takes Gui() again while this one still holds it, so the hold has to nest.
void CGUIAPIInterface::ImageSetRemove(IGUIImageSet* imageSet)
{
    const auto held = Gui();
    if (imageSet == nullptr)
        Throw(Core::CCoreException::E_INVALID_POINTER, "No image set given", kImageSetRemove);
    ImageSetRemove(ImageSetNameOf(imageSet));
}

void CGUIAPIInterface::ImageSetRemove(const std::string& name)
{
    const auto held = Gui();
    // Removal comes first: if it throws, the wrappers stay, as does the code that relies on them.
    // Once it succeeds, both the set's own wrapper and those of its images are dropped by the
    // set's name.
    Converting<CEGUI::Exception>(kNotFound, kImageSetRemove, [&] { ImageSets::Remove(name); });
    ForgetImageSetWrapper(name);
    ForgetImageWrappers(name);
}

void CGUIAPIInterface::ImageSetRemoveAll()
{
    const auto held = Gui();
    Converting<CEGUI::Exception>(kNotFound, kImageSetRemoveAll, [] { ImageSets::RemoveAll(); });
    ForgetAllImageSetWrappers();
    ForgetAllImageWrappers();
}

IGUIImageSet* CGUIAPIInterface::ImageSetGet(const std::string& name)
{
    const auto held = Gui();
    // Raises CEGUI's own exception type inside Converting, so a missing set takes the same path to
    // the caller as a failure from CEGUI itself. The lookup after it runs only for a set that
    // exists.
    Converting<CEGUI::Exception>(kNotFound, kImageSetGet, [&] {
        if (!ImageSets::Exists(name))
            CEGUI_THROW(CEGUI::UnknownObjectException("No object of type 'Imageset' named '" + ToCegui(name) +
                                                      "' is present in the collection."));
    });
    return FindImageSetWrapper(name);
}

// --- textures ------------------------------------------------------------------------

IGUITexture* CGUIAPIInterface::TextureAdd()
{
    const auto held = Gui();
    // The explicit return type matters: without it the lambda would deduce a plain CEGUI::Texture
    // instead of a reference to the renderer's object.
    return NewTextureWrapper(Converting<CEGUI::Exception>(kInvalid, kTextureAdd, [this]() -> CEGUI::Texture& {
        return Gui()->GetSystem()->getRenderer()->createTexture(NewTextureName());
    }));
}

IGUITexture* CGUIAPIInterface::TextureAdd(const std::string& fileName, const std::string& resourceGroup)
{
    const auto held = Gui();
    return NewTextureWrapper(Converting<CEGUI::Exception>(kInvalid, kTextureAdd, [&]() -> CEGUI::Texture& {
        return Checked(*held, EKind::Picture, fileName, resourceGroup, kInvalid, kTextureAdd,
                       [&]() -> CEGUI::Texture& {
                           return LoadingFiles([&]() -> CEGUI::Texture& {
                               // The texture gets a generated name, not the file's, so loading one
                               // file twice gives two separate textures that are removed
                               // separately.
                               return Gui()->GetSystem()->getRenderer()->createTexture(
                                   NewTextureName(), ToCegui(fileName), ToCegui(resourceGroup));
                           });
                       });
    }));
}

// Makes a blank square texture. The size must be finite and within 1 and kMaxTextureSize; the cast
// then cuts the fraction, so 256.7 becomes 256 pixels a side, and the lower bound keeps the result
// from being 0.
IGUITexture* CGUIAPIInterface::TextureAdd(float size)
{
    const auto held = Gui();
    // Ogre allocates the texture's memory for the side it is given at once.
    const unsigned int pixels = static_cast<unsigned int>(Core::ValueGuard::CheckFinite(
        size, kTextureAdd, Core::ValueGuard::Between(1.0, static_cast<double>(Prismane::Limits::kMaxTextureSize))));
    return NewTextureWrapper(Converting<CEGUI::Exception>(kInvalid, kTextureAdd, [&]() -> CEGUI::Texture& {
        // The Ogre renderer's own blank texture stays an unloaded 1 by 1
        // Ogre texture until something is drawn into it: the renderer is
        // handed a blank Ogre texture of the size, made at once.
        const CEGUI::String name = NewTextureName();
        // The one generated name serves both the Ogre texture and the CEGUI texture over it. The 0
        // after the two sides is the number of extra mipmap levels.
        Ogre::TexturePtr blank = Ogre::TextureManager::getSingleton().createManual(
            FromCegui(name), Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D, pixels,
            pixels, 0, Ogre::PF_A8B8G8R8);
        // GetRenderer() is used because the overload taking an Ogre texture belongs to CEGUI's
        // Ogre renderer, not to the general Renderer interface. The final true hands over
        // ownership, so destroying the CEGUI texture also removes the Ogre one.
        return Gui()->GetRenderer()->createTexture(name, blank, true);
    }));
}

void CGUIAPIInterface::TextureRemove(IGUITexture* texture)
{
    const auto held = Gui();
    CEGUI::Texture& cegui = TextureOf(texture, kTextureRemove);
    Converting<CEGUI::Exception>(kNotFound, kTextureRemove,
                                        [&] { Gui()->GetSystem()->getRenderer()->destroyTexture(cegui); });
    // The texture is gone by now; only its address is used, as the key to its wrapper. A failed
    // destroy throws before this line and leaves the wrapper in place.
    ForgetTextureWrapper(&cegui);
}

void CGUIAPIInterface::TextureRemoveAll()
{
    const auto held = Gui();
    // Reaches every texture the renderer holds, not only those made through TextureAdd.
    Converting<CEGUI::Exception>(kNotFound, kTextureRemoveAll,
                                        [this] { Gui()->GetSystem()->getRenderer()->destroyAllTextures(); });
    ForgetAllTextureWrappers();
}

// --- fonts ---------------------------------------------------------------------------

void CGUIAPIInterface::SetDefaultFont(IGUIFont* font)
{
    const auto held = Gui();
    Gui()->GetSystem()->getDefaultGUIContext().setDefaultFont(CeguiFontOf(font));
}

// An unknown name surfaces as CEGUI's own exception, since no Converting surrounds the lookup.
void CGUIAPIInterface::SetDefaultFont(const std::string& name)
{
    const auto held = Gui();
    Gui()->GetSystem()->getDefaultGUIContext().setDefaultFont(ToCegui(name));
}

// The default font may have come from a scheme rather than CreateFont, so its wrapper is looked up
// instead of newly made.
IGUIFont* CGUIAPIInterface::GetDefaultFont()
{
    const auto held = Gui();
    return Converting<CEGUI::Exception>(kNotFound, kGetDefaultFont, [this] {
        return FindFontWrapper(Gui()->GetSystem()->getDefaultGUIContext().getDefaultFont());
    });
}

// CEGUI's destroy by name does nothing when no font has that name, so a second call for the same
// font is no error.
void CGUIAPIInterface::DestroyFont(const std::string& name)
{
    const auto held = Gui();
    Converting<CEGUI::Exception>(kNotFound, kDestroyFont,
                                        [&] { CEGUI::FontManager::getSingleton().destroy(ToCegui(name)); });
}

IGUIFont* CGUIAPIInterface::GetFont(const std::string& name)
{
    const auto held = Gui();
    return Converting<CEGUI::Exception>(kNotFound, kGetFont, [&] {
        return FindFontWrapper(&CEGUI::FontManager::getSingleton().get(ToCegui(name)));
    });
}

IGUIFont* CGUIAPIInterface::CreateFont(const std::string& fileName)
{
    const auto held = Gui();
    return NewFontWrapper(Converting<CEGUI::Exception>(kNotFound, kCreateFont, [&]() -> CEGUI::Font& {
        return Checked(*held, EKind::Font, fileName, "", kNotFound, kCreateFont, [&]() -> CEGUI::Font& {
            return LoadingFiles([&]() -> CEGUI::Font& {
                // The font's name stands inside the file. With XREA_RETURN, a font already defined
                // under that name is returned instead of raising an error, so the wrapper made
                // above may be for a font already in use.
                return CEGUI::FontManager::getSingleton().createFromFile(ToCegui(fileName), "", CEGUI::XREA_RETURN);
            });
        });
    }));
}

// --- the cursor image and the default tooltip ---------------------------------------

IGUIImage* CGUIAPIInterface::GetDefaultMouseCursor()
{
    const auto held = Gui();
    return Converting<CEGUI::Exception>(kNotFound, kGetDefaultMouseCursor, [this] {
        return FindImageWrapper(Gui()->GetSystem()->getDefaultGUIContext().getMouseCursor().getDefaultImage());
    });
}

void CGUIAPIInterface::SetDefaultMouseCursor(IGUIImage* image)
{
    const auto held = Gui();
    Converting<CEGUI::Exception>(kInvalid, kSetDefaultMouseCursor, [&] {
        Gui()->GetSystem()->getDefaultGUIContext().getMouseCursor().setDefaultImage(CeguiImageOf(image));
    });
}

IGUITooltip* CGUIAPIInterface::GetDefaultTooltip()
{
    const auto held = Gui();
    // CEGUI can create the tooltip window during this call, when only a tooltip type has been set,
    // so the read itself can fail and runs inside Converting.
    CEGUI::Tooltip* tooltip = Converting<CEGUI::Exception>(kInvalid, kGetDefaultTooltip, [this] {
        return Gui()->GetSystem()->getDefaultGUIContext().getDefaultTooltipObject();
    });
    // Having no default tooltip is an ordinary answer, not an error.
    if (tooltip == nullptr)
        return nullptr;
    // The dynamic_cast gives null when the wrapper found is not an IGUITooltip, so callers must
    // expect null here too.
    return Converting<CEGUI::Exception>(kInvalid, kGetDefaultTooltip,
                                        [&] { return dynamic_cast<IGUITooltip*>(FindWindowWrapper(tooltip, this)); });
}

// --- schemes -------------------------------------------------------------------------

IGUIScheme* CGUIAPIInterface::LoadScheme(const std::string& fileName, const std::string& resourceGroup)
{
    const auto held = Gui();
    return NewSchemeWrapper(Converting<CEGUI::Exception>(kInvalid, kLoadScheme, [&]() -> CEGUI::Scheme& {
        return Checked(*held, EKind::Scheme, fileName, resourceGroup, kInvalid, kLoadScheme, [&]() -> CEGUI::Scheme& {
            return LoadingFiles([&]() -> CEGUI::Scheme& {
                // As with fonts, XREA_RETURN makes loading a scheme whose name is already defined
                // return the existing one.
                return CEGUI::SchemeManager::getSingleton().createFromFile(ToCegui(fileName), ToCegui(resourceGroup),
                                                                           CEGUI::XREA_RETURN);
            });
        });
    }));
}

// Takes the scheme's own name, which need not match the file name given to LoadScheme. A name that
// is not loaded is passed over without an error.
void CGUIAPIInterface::UnloadScheme(const std::string& name)
{
    const auto held = Gui();
    CEGUI::SchemeManager::getSingleton().destroy(ToCegui(name));
}

// The test that does not throw, for callers who cannot be sure that GetScheme would find the name.
bool CGUIAPIInterface::IsSchemePresent(const std::string& name)
{
    const auto held = Gui();
    return CEGUI::SchemeManager::getSingleton().isDefined(ToCegui(name));
}

IGUIScheme* CGUIAPIInterface::GetScheme(const std::string& name)
{
    const auto held = Gui();
    return Converting<CEGUI::Exception>(kNotFound, kGetScheme, [&] {
        // The manager's get raises an exception for an unknown name, so the address taken here is
        // that of an existing scheme.
        return FindSchemeWrapper(&CEGUI::SchemeManager::getSingleton().get(ToCegui(name)));
    });
}

// Also destroys schemes that were not loaded through LoadScheme, because the manager is shared by
// all users of CEGUI.
void CGUIAPIInterface::UnloadAllSchemes()
{
    const auto held = Gui();
    CEGUI::SchemeManager::getSingleton().destroyAll();
}

}
