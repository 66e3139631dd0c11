#ifndef PRISMANE_GUIRESOURCES_H
#define PRISMANE_GUIRESOURCES_H

// The API wrappers of CEGUI's textures, fonts, images, image sets and
// schemes. A wrapper holds the CEGUI object it stands for (an image set,
// which CEGUI 0.8 no longer has as an object, by its name) and never owns
// it: destroying either side leaves the other alone. Wrappers are made and
// found through GUIResourceLinks.h.
//
// Reading or writing a property that a wrapper lacks fails with E_ITEM_NOT_FOUND,
// "Property not found - " and the name when asked by name.

#include "graphics/gui/GuiHeldContext.h"
#include "graphics/gui/GuiWrapperKeeper.h"
#include <TorvaneApi/GUIResources.h>

#include <Core/PropertiesCollection.h>

#include <string>

namespace CEGUI
{
class BasicImage;
class Font;
class Image;
class Scheme;
class Texture;
}

namespace TorvaneApi
{

/// What every resource wrapper shares: the by-name property failures that
/// name the property.
template <class Interface>
class CGUIResource : public Interface
{
public:
    using Interface::GetPropertyValue;
    using Interface::SetPropertyValue;
    /// Writes the row of that name; E_ITEM_NOT_FOUND naming it when there is none.
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// Reads the row of that name; E_ITEM_NOT_FOUND naming it when there is none.
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;
    /// Frees the wrapper (what a released back-link asks for); the CEGUI object stays.
    void ReleaseApiObject() override { Prismane::GuiWrappers::Release(this); }

protected:
    /// Throws E_ITEM_NOT_FOUND "Property not found - name" for `operation` of this class.
    [[noreturn]] void ThrowMissingNamedProperty(const std::string& name, const char* operation) const;
};

/// A CEGUI texture's wrapper.
class CGUITexture : public CGUIResource<IGUITexture>
{
public:
    /// The wrapper of `texture` (not owned).
    explicit CGUITexture(CEGUI::Texture& theTexture) : texture(&theTexture) {}
    /// The CEGUI texture; null once it was destroyed.
    CEGUI::Texture* Texture() const { return texture; }
    /// Lets go of the CEGUI texture, which is being destroyed: holders keep
    /// the wrapper, whose operations refuse from now on.
    void Detach() { texture = nullptr; }

    float GetWidth() override;
    float GetHeight() override;
    float GetOriginalWidth() override;
    float GetOriginalHeight() override;
    float GetXScale() override;
    float GetYScale() override;
    void LoadFromFile(const std::string& fileName, const std::string& resourceGroup) override;

    /// The class's (empty) property table.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The texture, reached inside the held context, which the handle holds
    /// (GuiHeldContext.h); E_INVALID_OPERATION naming `operation` once it was destroyed.
    Prismane::CHeldGuiObject<CEGUI::Texture> Live(const char* operation) const;

    CEGUI::Texture* texture;
};

/// A CEGUI font's wrapper; by name it reaches the CEGUI font's properties.
class CGUIFont : public CGUIResource<IGUIFont>
{
public:
    /// The wrapper of `font` (not owned).
    explicit CGUIFont(CEGUI::Font& theFont) : font(theFont) {}
    /// The CEGUI font.
    CEGUI::Font& Font() const { return font; }

    using CGUIResource<IGUIFont>::GetPropertyValue;
    using CGUIResource<IGUIFont>::SetPropertyValue;
    /// The CEGUI font's property of that name, else the row of that name.
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// The CEGUI font's property of that name, else the row of that name.
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;

    void DrawText(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CRectangle&, float,
                  float) override
    {
    }
    void DrawText(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CRectangle&,
                  const CColourValue&, float, float) override
    {
    }
    void DrawText(const std::string&, const TorvaneMath::CRectangle&, float, float, float) override {}
    unsigned int DrawText(const std::string&, const TorvaneMath::CRectangle&, float, GUI_TEXT_FORMATTING, float,
                          float) override
    {
        return 0;
    }
    unsigned int DrawText(const std::string&, const TorvaneMath::CRectangle&, float, GUI_TEXT_FORMATTING,
                          const CColourValue&, float, float) override
    {
        return 0;
    }
    void DrawText(const std::string&, const TorvaneMath::CRectangle&, float, const TorvaneMath::CRectangle&, float,
                  float) override
    {
    }
    unsigned int DrawText(const std::string&, const TorvaneMath::CRectangle&, float, const TorvaneMath::CRectangle&,
                          GUI_TEXT_FORMATTING, float, float) override
    {
        return 0;
    }
    unsigned int DrawText(const std::string&, const TorvaneMath::CRectangle&, float, const TorvaneMath::CRectangle&,
                          GUI_TEXT_FORMATTING, const CColourValue&, float, float) override
    {
        return 0;
    }
    void SetNativeResolution(int16_t width, int16_t height) override;
    void NotifyScreenResolution(int16_t width, int16_t height) override;
    float GetLineSpacing(float yScale) override;
    float GetFontHeight(float yScale) override;
    float GetBaseline(float yScale) override;
    float GetTextExtent(const std::string& text, float xScale) override;
    unsigned int GetCharAtPixel(const std::string& text, unsigned int start, float pixel, float xScale) override;
    unsigned int GetCharAtPixel(const std::string& text, float pixel, float xScale) override;
    unsigned int GetFormatedLineCount(const std::string&, const TorvaneMath::CRectangle&, GUI_TEXT_FORMATTING,
                                      float) override
    {
        return 0;
    }
    float GetFormatedTextExtent(const std::string&, const TorvaneMath::CRectangle&, GUI_TEXT_FORMATTING,
                                float) override
    {
        return 0.0f;
    }
    void SetDefaultResourceGroup(const std::string& group) override;
    std::string GetDefaultResourceGroup() override;

    /// The class's (empty) property table.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The font, reached inside the held context (GuiHeldContext.h).
    Prismane::CHeldGuiObject<CEGUI::Font> Held() const { return {Prismane::CHeldGui(), font}; }

    CEGUI::Font& font;
};

/// One CEGUI image's wrapper; its rows "Left", "Top", "Width" and "Height"
/// read and move the image's area on its texture.
class CGUIImage : public CGUIResource<IGUIImage>
{
public:
    /// The wrapper of `image` (not owned).
    explicit CGUIImage(const CEGUI::Image& theImage) : image(theImage) {}
    /// The CEGUI image.
    const CEGUI::Image& Image() const { return image; }

    /// The CEGUI image's name.
    std::string& GetName() override;
    float GetWidth() override;
    float GetHeight() override;
    float GetOffsetX() override;
    float GetOffsetY() override;
    std::string GetImagesetName() override;
    TorvaneMath::CRectangle GetSourceTextureArea() override;
    void Draw(const TorvaneMath::CRectangle&, float, const TorvaneMath::CRectangle&, const CColourValue&,
              GUI_QUADSPLITMODE) override
    {
    }
    void Draw(const TorvaneMath::CVector3&, const TorvaneMath::CRectangle&, const CColourValue&, const CColourValue&,
              const CColourValue&, const CColourValue&, GUI_QUADSPLITMODE) override
    {
    }
    void Draw(const TorvaneMath::CVector3&, const TorvaneMath::CRectangle&, const CColourValue&,
              GUI_QUADSPLITMODE) override
    {
    }
    void Draw(const TorvaneMath::CVector3&, float, float, const TorvaneMath::CRectangle&, const CColourValue&,
              GUI_QUADSPLITMODE) override
    {
    }
    void Draw(const TorvaneMath::CRectangle&, float, const TorvaneMath::CRectangle&, const CColourValue&,
              const CColourValue&, const CColourValue&, const CColourValue&, GUI_QUADSPLITMODE) override
    {
    }
    void Draw(const TorvaneMath::CVector3&, float, float, const TorvaneMath::CRectangle&, const CColourValue&,
              const CColourValue&, const CColourValue&, const CColourValue&, GUI_QUADSPLITMODE) override
    {
    }

    /// The rows "Left", "Top", "Width" and "Height".
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// Moves the image's area on its texture; the image keeps its name and place.
    void SetArea(float left, float top, float right, float bottom) const;

    /// The image, reached inside the held context (GuiHeldContext.h).
    Prismane::CHeldGuiObject<const CEGUI::Image> Held() const { return {Prismane::CHeldGui(), image}; }

    const CEGUI::Image& image;
};

/// The wrapper of an image set: in CEGUI 0.8 the images named "set/image"
/// in the image manager, over one texture.
class CGUIImageSet : public CGUIResource<IGUIImageSet>
{
public:
    /// The wrapper of the image set of that name.
    explicit CGUIImageSet(const std::string& theSetName) : setName(theSetName) {}

    /// The image set's name.
    std::string& GetName() override;
    IGUITexture* GetTexture() override;
    int16_t GetImageCount() override;
    bool IsImageDefined(const std::string& name) override;
    void RemoveImage(const std::string& name) override;
    void RemoveAllImages() override;
    IGUIImage* AddImage(const std::string& name, float x, float y, float width, float height, float offsetX,
                        float offsetY) override;
    IGUIImage* GetImage(const std::string& name) override;
    bool IsAutoScaled() override;
    float GetNativeResolutionX() override;
    float GetNativeResolutionY() override;
    void SetAutoScalingEnabled(bool value) override;
    void SetNativeResolution(float width, float height) override;
    void NotifyScreenResolution(float width, float height) override;

    /// The class's (empty) property table.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The set's name, handed out inside the held context (GuiHeldContext.h):
    /// its images are CEGUI's image manager's.
    Prismane::CHeldGuiObject<const std::string> Set() const { return {Prismane::CHeldGui(), setName}; }

    const std::string setName;
};

/// A CEGUI scheme's wrapper.
class CGUIScheme : public CGUIResource<IGUIScheme>
{
public:
    /// The wrapper of `scheme` (not owned).
    explicit CGUIScheme(CEGUI::Scheme& theScheme) : scheme(theScheme) {}
    /// The CEGUI scheme.
    CEGUI::Scheme& Scheme() const { return scheme; }

    /// The CEGUI scheme's name.
    std::string& GetName() override;
    void LoadResources() override;
    void UnloadResources() override;
    bool ResourcesLoaded() override;
    std::string GetDefaultResourceGroup() override;
    void SetDefaultResourceGroup(const std::string& group) override;

    /// The class's (empty) property table.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The scheme, reached inside the held context (GuiHeldContext.h).
    Prismane::CHeldGuiObject<CEGUI::Scheme> Held() const { return {Prismane::CHeldGui(), scheme}; }

    CEGUI::Scheme& scheme;
};

}

#endif
