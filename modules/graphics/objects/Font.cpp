/*
 * Carries a font's settings, glyph data and material between the API and the Ogre font it borrows.
 * Numeric setters check their values before Ogre sees them, and glyph calls taking an 8-bit
 * character share one widening rule so that they agree on the glyph. The material is the one
 * answer that is itself an API object, so it is looked up through the facade's side links, which
 * must still be there.
 */
#include "graphics/objects/Font.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Material.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;

const char* const kGetMaterial = "TorvaneApi::CFont::GetMaterial";

/// A character widened to a code point with its sign, as callers passing
/// 8-bit characters address glyphs.
Ogre::Font::CodePoint WidenedCodePoint(char character)
{
    // The step through signed char gives the same result whether or not the platform's char is
    // signed. 'A' stays 65, while byte 0xE9 becomes -23 and then 4294967273. Calls taking a 32-bit
    // code point do not widen, so they need that last number to reach the same glyph.
    return static_cast<Ogre::Font::CodePoint>(static_cast<std::int32_t>(static_cast<signed char>(character)));
}

}

CFont::CFont(Ogre::Font* font, const FacadeRef& theFacade) : CResourceWrapper(font, theFacade) {}

const Core::CPropertyTable& CFont::ClassProperties()
{
    typedef CFont X;
    // Each Options list follows the entry whose choices it names, so keep the two together when
    // adding or moving entries.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<X>("TorvaneApi::CFont", Core::kGraphicsApiSource)
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "", nullptr, nullptr)
            .Linked("Group", Core::CPT_STRING, T::WRITABLE, "", nullptr, nullptr)
            .Linked("Type", Core::CPT_STRING, T::WRITABLE, "", nullptr, nullptr)
            .Options({"Truetype", "Image"})
            .Linked("Source", Core::CPT_STRING, T::WRITABLE, "", nullptr, nullptr)
            .Linked("Truetype_size", Core::CPT_FLOAT, T::WRITABLE, "", nullptr, nullptr)
            .Linked("Truetype_resolution", Core::CPT_FLOAT, T::WRITABLE, "", nullptr, nullptr)
            .Linked("Material", Core::CPT_MATERIAL, T::WRITABLE, "", nullptr, nullptr)
            .Linked("Antialias_colour", Core::CPT_STRING, T::WRITABLE, "", nullptr, nullptr)
            .Options({"False", "True"})
            .Linked("Reloadable", Core::CPT_STRING, T::READ_ONLY, "", nullptr, nullptr)
            .Options({"False", "True"})
            .Linked("Manually_loaded", Core::CPT_STRING, T::READ_ONLY, "", nullptr, nullptr)
            .Options({"False", "True"})
            .Linked("Loaded", Core::CPT_STRING, T::READ_ONLY, "", nullptr, nullptr)
            .Options({"False", "True"})
            .Build();
    return table;
}

// The two enumerations are matched by name, so their numbers need not agree. Any other value
// leaves the font's type as it was, without an error.
void CFont::SetType(FONT_TYPE type)
{
    if (type == GFT_TRUTYPE)
        GetOgreObject()->setType(Ogre::FT_TRUETYPE);
    else if (type == GFT_IMAGE)
        GetOgreObject()->setType(Ogre::FT_IMAGE);
}

int CFont::GetType() { return GetOgreObject()->getType() == Ogre::FT_IMAGE ? GFT_IMAGE : GFT_TRUTYPE; }

// Ogre uses the size when it builds the glyph texture on loading, so a loaded font keeps its
// present glyphs until it is loaded again. The same holds for the resolution.
void CFont::SetTrueTypeSize(float size)
{
    // The glyph texture grows with size times resolution.
    GetOgreObject()->setTrueTypeSize(Core::ValueGuard::CheckFinite(
        size, "TorvaneApi::CFont::SetTrueTypeSize",
        Core::ValueGuard::SRange{0.0, static_cast<double>(Prismane::Limits::kMaxFontSize), false, true}));
}

void CFont::SetTrueTypeResolution(unsigned int resolution)
{
    GetOgreObject()->setTrueTypeResolution(Core::ValueGuard::CheckCount(
        resolution, Prismane::Limits::kMaxFontResolution, "TorvaneApi::CFont::SetTrueTypeResolution", 1));
}

void CFont::SetGlyphTexCoords(std::uint32_t codePoint, float left, float top, float right, float bottom,
                              float textureAspect)
{
    const char* const function = "TorvaneApi::CFont::SetGlyphTexCoords";
    for (float coordinate : {left, top, right, bottom})
        Core::ValueGuard::CheckFinite(coordinate, function);
    Core::ValueGuard::CheckFinite(textureAspect, function, Core::ValueGuard::Positive());
    GetOgreObject()->setGlyphTexCoords(codePoint, left, top, right, bottom, textureAspect);
}

void CFont::GetGlyphTexCoords(std::uint32_t codePoint, float& left, float& top, float& right, float& bottom)
{
    const Ogre::Font::UVRect& glyph = GetOgreObject()->getGlyphTexCoords(codePoint);
    left = glyph.left;
    top = glyph.top;
    right = glyph.right;
    bottom = glyph.bottom;
}

float CFont::GetGlyphAspectRatio(char codePoint)
{
    return GetOgreObject()->getGlyphAspectRatio(WidenedCodePoint(codePoint));
}

// Ogre changes only a glyph the font already has; for an unknown one nothing happens.
void CFont::SetGlyphAspectRatio(char codePoint, float ratio)
{
    Core::ValueGuard::CheckFinite(ratio, "TorvaneApi::CFont::SetGlyphAspectRatio", Core::ValueGuard::Positive());
    GetOgreObject()->setGlyphAspectRatio(WidenedCodePoint(codePoint), ratio);
}

IMaterial* CFont::GetMaterial()
{
    // The return type is spelled out because the branches return nullptr and a CMaterial pointer,
    // from which no single type can be deduced.
    return Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, kGetMaterial, [&]() -> IMaterial* {
        const Ogre::MaterialPtr& material = GetOgreObject()->getMaterial();
        if (!material)
            return nullptr;
        // Looked up only after the material, so a font without one answers null even when the
        // facade has gone. The null check must stay ahead of the side links, which are reached
        // through this pointer.
        auto* owner = GetFacadeLinks();
        if (owner == nullptr)
            Core::ThrowApiError(Core::E_ALREADY_EXISTS, "The graphics API object has gone", kGetMaterial,
                                Core::kGraphicsApiSource, __LINE__);
        CMaterial* wrapper = owner->GetSideLinks().FindOrMake<CMaterial>(material, GetFacadeRef());
        // A wrapper that was found rather than made did not take the reference passed above, so it
        // is handed over here in both cases.
        wrapper->AdoptFacade(GetFacadeRef());
        return wrapper;
    });
}

}
