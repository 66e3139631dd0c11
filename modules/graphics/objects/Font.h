#ifndef PRISMANE_API_FONT_H
#define PRISMANE_API_FONT_H

// The API object of a font resource, linked back through the facade's side
// table like the other resources. Its properties are shown only: none is read
// from or written to the font (the operations carry the live values).

#include "graphics/objects/ResourceWrapper.h"

#include <Core/PropertyTable.h>

#include <OGRE/Overlay/OgreFont.h>

#include <string>

namespace TorvaneApi
{

/// Borrows the font: the font manager creates and destroys it. Ogre's
/// failures pass unchanged except where an operation says otherwise.
class CFont : public CResourceWrapper<IFont, Ogre::Font>
{
public:
    /// The font's API object, handed out by `facade`.
    CFont(Ogre::Font* font, const FacadeRef& theFacade);

    /// The font's property table (every font shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The facade, or null once it has gone.
    IGraphicsInterface* GetParent() override { return GetFacade(); }
    /// TrueType (GFT_TRUTYPE) or image (GFT_IMAGE); other values do nothing.
    void SetType(FONT_TYPE type) override;
    /// 1 for an image font, 0 otherwise.
    int GetType() override;
    /// Sets the source (font file or image).
    void SetSource(const std::string& source) override { GetOgreObject()->setSource(source); }
    /// A copy of the source's name.
    std::string GetSource() override { return GetOgreObject()->getSource(); }
    /// Sets the size in points: above 0, at most Limits::kMaxFontSize.
    void SetTrueTypeSize(float size) override;
    /// Sets the resolution in dots per inch: 1 to Limits::kMaxFontResolution.
    void SetTrueTypeResolution(unsigned int resolution) override;
    /// The size in points.
    float GetTrueTypeSize() override { return GetOgreObject()->getTrueTypeSize(); }
    /// The resolution in dots per inch.
    unsigned int GetTrueTypeResolution() override { return GetOgreObject()->getTrueTypeResolution(); }
    /// Sets a glyph's rectangle (finite) and the texture's aspect (finite, above 0).
    void SetGlyphTexCoords(std::uint32_t codePoint, float left, float top, float right, float bottom,
                           float textureAspect) override;
    /// A glyph's rectangle; all 0 for a code point the font lacks.
    void GetGlyphTexCoords(std::uint32_t codePoint, float& left, float& top, float& right, float& bottom) override;
    /// A glyph's aspect ratio (1 for a code point the font lacks).
    float GetGlyphAspectRatio(char codePoint) override;
    /// Sets a glyph's aspect ratio: finite, above 0.
    void SetGlyphAspectRatio(char codePoint, float ratio) override;
    /// The material's API object (made when missing); null while the font has
    /// no material (before it loads); Ogre's failures E_ALREADY_EXISTS.
    IMaterial* GetMaterial() override;
    /// Whether the antialiasing colours the glyphs.
    void SetAntialiasColour(bool enabled) override { GetOgreObject()->setAntialiasColour(enabled); }
    /// Whether the antialiasing colours the glyphs.
    bool GetAntialiasColour() override { return GetOgreObject()->getAntialiasColour(); }
    /// Whether the font is loaded by hand.
    bool IsManuallyLoaded() override { return ManuallyLoaded(); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
