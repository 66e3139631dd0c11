/*
 * Carries calls on the API's texture, font, image, image set and scheme objects over to CEGUI.
 * Most methods first take a held object (Live, Held or Set) and work through it, converting text
 * and numbers on the way in and out. Image sets have no CEGUI object: their methods build
 * "set/image" names and work on the image manager, and they drop wrapper links once images are
 * destroyed. Property access by name goes through a shared check that raises an error for an
 * unknown name, and fonts ask CEGUI's own properties before that.
 */
#include "graphics/gui/resources/GUIResources.h"

#include "graphics/gui/resources/GUIBasicImageView.h"
#include "graphics/gui/resources/GUIImageSets.h"
#include "graphics/gui/resources/GUIResourceLinks.h"

#include "graphics/gui/GuiText.h"

#include <Core/PropertyTable.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/Font.h>
#include <CEGUI/ImageManager.h>
#include <CEGUI/Scheme.h>
#include <CEGUI/Texture.h>

namespace TorvaneApi
{

using namespace Prismane::GuiText;

// --- every resource wrapper ----------------------------------------------------------

template <class Interface>
void CGUIResource<Interface>::SetPropertyValue(const std::string& name, const std::string& value,
                                               Core::CPropertiesCollection* collection)
{
    // Without a collection the wrapper itself is searched. The check comes first so that an
    // unknown name raises an error naming this operation, before the interface's own version runs.
    if ((collection != nullptr ? collection : this)->GetProperty(name) == nullptr)
        ThrowMissingNamedProperty(name, "SetPropertyValue");
    Interface::SetPropertyValue(name, value, collection);
}

template <class Interface>
std::string CGUIResource<Interface>::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    // Same check as for writing, so reading an unknown name is an error and not an empty text.
    if ((collection != nullptr ? collection : this)->GetProperty(name) == nullptr)
        ThrowMissingNamedProperty(name, "GetPropertyValue");
    return Interface::GetPropertyValue(name, collection);
}

template <class Interface>
void CGUIResource<Interface>::ThrowMissingNamedProperty(const std::string& name, const char* operation) const
{
    // The this-> is needed: PropertyOwnerClass comes through the template argument, so its lookup
    // has to wait until the class is instantiated.
    Throw(Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found - " + name,
          std::string(this->PropertyOwnerClass()) + "::" + operation);
}

// The member bodies above are in this source file, so the other sources link against these
// instantiations. A wrapper over a further interface needs its own line here.
template class CGUIResource<IGUITexture>;
template class CGUIResource<IGUIFont>;
template class CGUIResource<IGUIImage>;
template class CGUIResource<IGUIImageSet>;
template class CGUIResource<IGUIScheme>;

namespace
{

/// The table of a wrapper class that declares no row.
template <class T>
const Core::CPropertyTable& EmptyTable(const char* className)
{
    // One table for each T, built on the first call. The class name counts only in that call;
    // later calls return the finished table.
    static const Core::CPropertyTable table = Core::CPropertyTableBuilder<T>(className, kApiSourceFile).Build();
    return table;
}

}

// --- textures ------------------------------------------------------------------------

const Core::CPropertyTable& CGUITexture::ClassProperties()
{
    return EmptyTable<CGUITexture>("TorvaneApi::CGUITexture");
}

// Gives the texture together with the hold that keeps it usable; `operation` is the method name
// that goes into the error.
Prismane::CHeldGuiObject<CEGUI::Texture> CGUITexture::Live(const char* operation) const
{
    // The facade destroys textures, and detaches their wrappers, inside the context.
    Prismane::CHeldGui held;
    // Tested only after the hold is taken, since a test made earlier could be out of date by the
    // time the texture is used.
    if (texture == nullptr)
        Throw(Core::CCoreException::E_INVALID_OPERATION, "The GUI texture of this object was destroyed",
              std::string("TorvaneApi::CGUITexture::") + operation);
    // The hold moves into the result, so it does not end with this function but lasts through the
    // caller's use of the texture.
    return Prismane::CHeldGuiObject<CEGUI::Texture>(std::move(held), *texture);
}

// The size of the texture itself, which can be larger than the picture loaded into it: a picture
// 100 wide may sit in a texture 128 wide. The GetOriginal methods give the picture's size.
float CGUITexture::GetWidth() { return Live("GetWidth")->getSize().d_width; }

float CGUITexture::GetHeight() { return Live("GetHeight")->getSize().d_height; }

float CGUITexture::GetOriginalWidth() { return Live("GetOriginalWidth")->getOriginalDataSize().d_width; }

float CGUITexture::GetOriginalHeight() { return Live("GetOriginalHeight")->getOriginalDataSize().d_height; }

// The factor from pixels to texture coordinates: in a texture 256 wide it is 1/256, so pixel 64
// lies at 0.25.
float CGUITexture::GetXScale() { return Live("GetXScale")->getTexelScaling().d_x; }

float CGUITexture::GetYScale() { return Live("GetYScale")->getTexelScaling().d_y; }

void CGUITexture::LoadFromFile(const std::string& fileName, const std::string& resourceGroup)
{
    // Fills the same CEGUI texture object again, so this wrapper and its link, which is kept by
    // address, stay valid.
    Live("LoadFromFile")->loadFromFile(ToCegui(fileName), ToCegui(resourceGroup));
}

// --- fonts ---------------------------------------------------------------------------

const Core::CPropertyTable& CGUIFont::ClassProperties() { return EmptyTable<CGUIFont>("TorvaneApi::CGUIFont"); }

// Writes to the CEGUI font's property first and to the wrapper's rows second. With a collection
// given, CEGUI is not asked at all.
void CGUIFont::SetPropertyValue(const std::string& name, const std::string& value,
                                Core::CPropertiesCollection* collection)
{
    if (collection == nullptr)
    {
        // Any CEGUI exception leads on to the rows below, so a value that CEGUI rejects takes the
        // same path as a name it does not know.
        try
        {
            Held()->setProperty(ToCegui(name), ToCegui(value));
            return;
        }
        catch (const CEGUI::Exception&)
        {
            // Not a property of the CEGUI font: the wrapper's own rows answer.
        }
    }
    // The checked version: a name that neither the CEGUI font nor the wrapper has ends in its
    // item-not-found error.
    CGUIResource<IGUIFont>::SetPropertyValue(name, value, collection);
}

std::string CGUIFont::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    if (collection == nullptr)
    {
        try
        {
            // An empty text is a valid answer here; only an exception sends the request on to the
            // wrapper's rows.
            return FromCegui(Held()->getProperty(ToCegui(name)));
        }
        catch (const CEGUI::Exception&)
        {
            // Not a property of the CEGUI font: the wrapper's own rows answer.
        }
    }
    return CGUIResource<IGUIFont>::GetPropertyValue(name, collection);
}

void CGUIFont::SetNativeResolution(int16_t width, int16_t height)
{
    // Matters only for an auto-scaled font: it is the display size at which the font is drawn
    // unscaled.
    Held()->setNativeResolution(CEGUI::Sizef(width, height));
}

void CGUIFont::NotifyScreenResolution(int16_t width, int16_t height)
{
    // Auto-scaled fonts recompute their scale here. Scaled in both directions, a font with native
    // resolution 800 by 600 doubles in size on a 1600 by 1200 display.
    Held()->notifyDisplaySizeChanged(CEGUI::Sizef(width, height));
}

float CGUIFont::GetLineSpacing(float yScale) { return Held()->getLineSpacing(yScale); }

float CGUIFont::GetFontHeight(float yScale) { return Held()->getFontHeight(yScale); }

float CGUIFont::GetBaseline(float yScale) { return Held()->getBaseline(yScale); }

float CGUIFont::GetTextExtent(const std::string& text, float xScale) { return Held()->getTextExtent(ToCegui(text), xScale); }

unsigned int CGUIFont::GetCharAtPixel(const std::string& text, unsigned int start, float pixel, float xScale)
{
    // The pixel is measured from the start character, but the result counts from the beginning of
    // the text. With characters 10 wide, start 3 and pixel 25 give 5. A pixel beyond the end gives
    // the text's length.
    return static_cast<unsigned int>(Held()->getCharAtPixel(ToCegui(text), start, pixel, xScale));
}

unsigned int CGUIFont::GetCharAtPixel(const std::string& text, float pixel, float xScale)
{
    return GetCharAtPixel(text, 0, pixel, xScale);
}

void CGUIFont::SetDefaultResourceGroup(const std::string& group)
{
    // CEGUI keeps this group for the font class and not for one font, so the call affects all
    // fonts loaded by default group and needs no held font.
    CEGUI::Font::setDefaultResourceGroup(ToCegui(group));
}

std::string CGUIFont::GetDefaultResourceGroup() { return FromCegui(CEGUI::Font::getDefaultResourceGroup()); }

// --- images --------------------------------------------------------------------------

namespace
{

/// The image's area on its texture: a BasicImage's own, else its drawn size.
CEGUI::Rectf AreaOf(const CEGUI::Image& image)
{
    // Only a BasicImage has an area on its texture. For another kind the rectangle starts at 0, 0
    // and has the drawn size, so its left and top say nothing about a place on the texture.
    if (const auto* basic = dynamic_cast<const CEGUI::BasicImage*>(&image))
        return CBasicImageView::AreaOf(*basic);
    return CEGUI::Rectf(CEGUI::Vector2f(0.0f, 0.0f), image.getRenderedSize());
}

}

const Core::CPropertyTable& CGUIImage::ClassProperties()
{
    // The four rows show one rectangle as left, top, width and height, while CEGUI stores its
    // edges. Each setter therefore reads the present area, replaces one edge and writes all four
    // back.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CGUIImage>("TorvaneApi::CGUIImage", kApiSourceFile)
            .Linked("Left", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "",
                    [](CGUIImage& wrapper) { return FloatText(AreaOf(*wrapper.Held()).left()); },
                    [](CGUIImage& wrapper, const std::string& text) {
                        // The right edge stays: the width changes.
                        const auto held = wrapper.Held();
                        // Read under a hold that lasts until SetArea returns, so reading and
                        // writing act on the same state; SetArea takes a second hold inside it.
                        // With edges 10 and 50, Left "20" keeps 50 and leaves a width of 30.
                        const CEGUI::Rectf area = AreaOf(*held);
                        wrapper.SetArea(ToFloat(text, "TorvaneApi::CGUIImage::Left"), area.top(), area.right(), area.bottom());
                    })
            .Linked("Top", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "",
                    [](CGUIImage& wrapper) { return FloatText(AreaOf(*wrapper.Held()).top()); },
                    [](CGUIImage& wrapper, const std::string& text) {
                        const auto held = wrapper.Held();
                        // The bottom edge stays, so a new Top changes the height as well.
                        const CEGUI::Rectf area = AreaOf(*held);
                        wrapper.SetArea(area.left(), ToFloat(text, "TorvaneApi::CGUIImage::Top"), area.right(), area.bottom());
                    })
            .Linked("Width", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "",
                    [](CGUIImage& wrapper) { return FloatText(AreaOf(*wrapper.Held()).getWidth()); },
                    [](CGUIImage& wrapper, const std::string& text) {
                        const auto held = wrapper.Held();
                        const CEGUI::Rectf area = AreaOf(*held);
                        // The width counts from the left edge: with left 10, a Width of "30" puts
                        // the right edge at 40.
                        wrapper.SetArea(area.left(), area.top(), area.left() + ToFloat(text, "TorvaneApi::CGUIImage::Width"), area.bottom());
                    })
            .Linked("Height", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "",
                    [](CGUIImage& wrapper) { return FloatText(AreaOf(*wrapper.Held()).getHeight()); },
                    [](CGUIImage& wrapper, const std::string& text) {
                        const auto held = wrapper.Held();
                        const CEGUI::Rectf area = AreaOf(*held);
                        // The top edge stays and the bottom one moves, as with Width.
                        wrapper.SetArea(area.left(), area.top(), area.right(), area.top() + ToFloat(text, "TorvaneApi::CGUIImage::Height"));
                    })
            .Build();
    return table;
}

void CGUIImage::SetArea(float left, float top, float right, float bottom) const
{
    // The image manager owns its images as changeable objects; wrappers
    // hold them const only because CEGUI hands out images that way.
    const auto held = Held();
    // An image of another class is left as it is and no error is raised, although AreaOf still
    // reports a rectangle for it.
    if (auto* basic = dynamic_cast<CEGUI::BasicImage*>(const_cast<CEGUI::Image*>(held.Get())))
        basic->setArea(CEGUI::Rectf(left, top, right, bottom));
}

std::string& CGUIImage::GetName()
{
    // The caller gets a reference, so the converted name has to be stored in the wrapper. It is
    // refreshed on each call, which overwrites whatever a caller wrote through an earlier
    // reference.
    SetName(FromCegui(Held()->getName()));
    return CBase::GetName();
}

// The drawn size, which auto-scaling changes; the Width property gives the size on the texture
// instead. The two differ once a scaled image is drawn at other than its native resolution.
float CGUIImage::GetWidth() { return Held()->getRenderedSize().d_width; }

float CGUIImage::GetHeight() { return Held()->getRenderedSize().d_height; }

float CGUIImage::GetOffsetX() { return Held()->getRenderedOffset().d_x; }

float CGUIImage::GetOffsetY() { return Held()->getRenderedOffset().d_y; }

std::string CGUIImage::GetImagesetName() { return Prismane::GuiImageSets::SetNameOf(FromCegui(Held()->getName())); }

TorvaneMath::CRectangle CGUIImage::GetSourceTextureArea()
{
    const CEGUI::Rectf area = AreaOf(*Held());
    // The rectangle takes edges, not a width and height.
    return TorvaneMath::CRectangle(area.left(), area.top(), area.right(), area.bottom());
}

// --- image sets ----------------------------------------------------------------------

namespace
{

const char* const kGetTextureFunction = "TorvaneApi::CGUIImageSet::GetTexture";
const char* const kRemoveImageFunction = "TorvaneApi::CGUIImageSet::RemoveImage";
const char* const kRemoveAllImagesFunction = "TorvaneApi::CGUIImageSet::RemoveAllImages";

/// The set's images CEGUI can scale (its BasicImages).
std::vector<CEGUI::BasicImage*> ScalableImagesOf(const std::string& setName)
{
    // Keeps the name order of ImagesOf. The getters below answer from the first entry, so their
    // answer comes from the first scalable image by name.
    std::vector<CEGUI::BasicImage*> scalable;
    for (CEGUI::Image* image : Prismane::GuiImageSets::ImagesOf(setName))
        if (auto* basic = dynamic_cast<CEGUI::BasicImage*>(image))
            scalable.push_back(basic);
    return scalable;
}

}

const Core::CPropertyTable& CGUIImageSet::ClassProperties()
{
    return EmptyTable<CGUIImageSet>("TorvaneApi::CGUIImageSet");
}

std::string& CGUIImageSet::GetName()
{
    SetName(setName);
    return CBase::GetName();
}

IGUITexture* CGUIImageSet::GetTexture()
{
    const auto set = Set();
    return Converting<CEGUI::Exception>(Core::CCoreException::E_INVALID_OPERATION, kGetTextureFunction, [&] {
        // A set without a texture gives null, which FindTextureWrapper passes on as null.
        return FindTextureWrapper(Prismane::GuiImageSets::TextureOf(*set));
    });
}

int16_t CGUIImageSet::GetImageCount()
{
    const auto set = Set();
    // The API counts in 16 bits, so the result is right for sets of up to 32767 images.
    return static_cast<int16_t>(Prismane::GuiImageSets::ImagesOf(*set).size());
}

bool CGUIImageSet::IsImageDefined(const std::string& name)
{
    const auto set = Set();
    return CEGUI::ImageManager::getSingleton().isDefined(ToCegui(Prismane::GuiImageSets::ImageName(*set, name)));
}

void CGUIImageSet::RemoveImage(const std::string& name)
{
    const auto set = Set();
    Converting<CEGUI::Exception>(Core::CCoreException::E_ITEM_NOT_FOUND, kRemoveImageFunction, [&] {
        CEGUI::ImageManager::getSingleton().destroy(ToCegui(Prismane::GuiImageSets::ImageName(*set, name)));
    });
    // Reached only when the destruction went through; after an exception the image may still exist
    // and keeps its link.
    ForgetImageWrapper(Prismane::GuiImageSets::ImageName(*set, name));
}

void CGUIImageSet::RemoveAllImages()
{
    const auto set = Set();
    Converting<CEGUI::Exception>(Core::CCoreException::E_ITEM_NOT_FOUND, kRemoveAllImagesFunction, [&] {
        // ImagesOf returns a list of its own, so destroying images does not disturb this walk over
        // the manager's entries.
        for (CEGUI::Image* image : Prismane::GuiImageSets::ImagesOf(*set))
            CEGUI::ImageManager::getSingleton().destroy(*image);
    });
    // Drops the links by the set's name prefix, so the names of the destroyed images need not be
    // kept.
    ForgetImageWrappers(*set);
}

IGUIImage* CGUIImageSet::AddImage(const std::string& name, float x, float y, float width, float height,
                                  float offsetX, float offsetY)
{
    const auto set = Set();
    CEGUI::Texture* texture = Prismane::GuiImageSets::TextureOf(*set);
    CEGUI::ImageManager& manager = CEGUI::ImageManager::getSingleton();
    // The cast holds because the type asked for is "BasicImage". CEGUI throws if the full name is
    // already taken, so an existing image is never changed here.
    auto& image = static_cast<CEGUI::BasicImage&>(
        manager.create("BasicImage", ToCegui(Prismane::GuiImageSets::ImageName(*set, name))));
    image.setTexture(texture);
    // CEGUI wants edges: x 64 and width 32 give a right edge of 96.
    image.setArea(CEGUI::Rectf(x, y, x + width, y + height));
    image.setOffset(CEGUI::Vector2f(offsetX, offsetY));
    // Looked up again by name to get a linked wrapper. A link left from an earlier image of that
    // name does not match the new object and is replaced.
    return GetImage(name);
}

IGUIImage* CGUIImageSet::GetImage(const std::string& name)
{
    const auto set = Set();
    // The manager throws for an unknown name and never returns null; IsImageDefined asks without
    // that risk.
    return FindImageWrapper(
        &CEGUI::ImageManager::getSingleton().get(ToCegui(Prismane::GuiImageSets::ImageName(*set, name))));
}

bool CGUIImageSet::IsAutoScaled()
{
    const auto set = Set();
    const std::vector<CEGUI::BasicImage*> scalable = ScalableImagesOf(*set);
    // The first scalable image answers for the set, and any mode other than disabled counts as
    // scaled. A set with no scalable image answers false.
    return !scalable.empty() && CBasicImageView::AutoScaledOf(*scalable.front()) != CEGUI::ASM_Disabled;
}

float CGUIImageSet::GetNativeResolutionX()
{
    const auto set = Set();
    const std::vector<CEGUI::BasicImage*> scalable = ScalableImagesOf(*set);
    // 0 means that the set has no scalable image to ask.
    return scalable.empty() ? 0.0f : CBasicImageView::NativeResolutionOf(*scalable.front()).d_width;
}

float CGUIImageSet::GetNativeResolutionY()
{
    const auto set = Set();
    const std::vector<CEGUI::BasicImage*> scalable = ScalableImagesOf(*set);
    return scalable.empty() ? 0.0f : CBasicImageView::NativeResolutionOf(*scalable.front()).d_height;
}

void CGUIImageSet::SetAutoScalingEnabled(bool value)
{
    // Reaches the images the set has now. AddImage does not pass the setting on, so an image added
    // later needs another call.
    const auto set = Set();
    // Scaling is per image in CEGUI 0.8: the set's setting is every image's.
    for (CEGUI::BasicImage* image : ScalableImagesOf(*set))
        image->setAutoScaled(value ? CEGUI::ASM_Both : CEGUI::ASM_Disabled);
}

void CGUIImageSet::SetNativeResolution(float width, float height)
{
    // All scalable images get the same resolution, which is what lets the getters read just the
    // first one.
    const auto set = Set();
    for (CEGUI::BasicImage* image : ScalableImagesOf(*set))
        image->setNativeResolution(CEGUI::Sizef(width, height));
}

void CGUIImageSet::NotifyScreenResolution(float width, float height)
{
    const auto set = Set();
    // Recomputes the drawn size of auto-scaled images: with native width 640 and a display 1280
    // wide, an image scaled in both directions is drawn twice as wide.
    for (CEGUI::BasicImage* image : ScalableImagesOf(*set))
        image->notifyDisplaySizeChanged(CEGUI::Sizef(width, height));
}

// --- schemes -------------------------------------------------------------------------

const Core::CPropertyTable& CGUIScheme::ClassProperties()
{
    return EmptyTable<CGUIScheme>("TorvaneApi::CGUIScheme");
}

std::string& CGUIScheme::GetName()
{
    // Stored in the wrapper for the same reason as an image's name: the returned reference needs a
    // string that outlives the call.
    SetName(FromCegui(Held()->getName()));
    return CBase::GetName();
}

void CGUIScheme::LoadResources() { Held()->loadResources(); }

// Covers what the scheme's file names, including resources that another loaded scheme also uses.
void CGUIScheme::UnloadResources() { Held()->unloadResources(); }

// True only when all the resources the scheme names are present.
bool CGUIScheme::ResourcesLoaded() { return Held()->resourcesLoaded(); }

std::string CGUIScheme::GetDefaultResourceGroup() { return FromCegui(CEGUI::Scheme::getDefaultResourceGroup()); }

void CGUIScheme::SetDefaultResourceGroup(const std::string& group)
{
    // Shared by all schemes, like the font group, so it is not tied to the scheme of this wrapper.
    CEGUI::Scheme::setDefaultResourceGroup(ToCegui(group));
}

}
