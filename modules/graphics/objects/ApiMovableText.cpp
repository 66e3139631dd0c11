/*
 * Exposes an engine text through the API by forwarding calls to the wrapped object and converting
 * values at the border: colours, vectors, alignment numbers and wide strings. Captions cross
 * between wide strings and the engine's UTF-16 through ToUtf16 and FromUtf16. Parent nodes, tag
 * points and materials are returned as API objects found through the facade. The text flag and the
 * buffer behind GetWideCaption are the state this class keeps for itself.
 */
#include "graphics/objects/ApiMovableText.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>

#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTagPoint.h>

namespace TorvaneApi
{

namespace
{

/// UTF-32 wide text as UTF-16 (surrogate pairs above the basic plane).
std::u16string ToUtf16(const std::wstring& text)
{
    std::u16string converted;
    // Reserves one unit per character, which is exact unless surrogate pairs are needed; then the
    // string grows as usual.
    converted.reserve(text.size());
    for (wchar_t character : text)
    {
        const std::uint32_t code = static_cast<std::uint32_t>(character);
        // Values below 0x10000 fit one unit and are copied unchanged, including lone surrogates,
        // so those survive a trip in both directions.
        if (code < 0x10000)
        {
            converted.push_back(static_cast<char16_t>(code));
            continue;
        }
        // The 20 bits left after subtracting 0x10000 are split into two halves of ten. For 0x1F600
        // the offset is 0xF600, its high part 0x3D gives 0xD83D and its low part 0x200 gives
        // 0xDE00.
        const std::uint32_t offset = code - 0x10000;
        converted.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
        converted.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
    return converted;
}

/// UTF-16 text as UTF-32 wide text; a lone surrogate is kept as it is.
std::wstring FromUtf16(const std::u16string& text)
{
    std::wstring converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const std::uint32_t unit = text[i];
        // A pair needs a high surrogate directly followed by a low one. The length test comes
        // before the reads of the next unit, so a high surrogate at the end of the text counts as
        // unpaired.
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                          text[i + 1] < 0xE000;
        if (!pair)
        {
            converted.push_back(static_cast<wchar_t>(unit));
            continue;
        }
        // The increment consumes the second half, so the loop does not visit it again. For 0xD83D
        // and 0xDE00 the sum is 0x10000 + 0xF400 + 0x200, which is 0x1F600.
        const std::uint32_t low = text[++i];
        converted.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
    }
    return converted;
}

/// The text's own vertical values: 1 raises by a line, 2 by half a line.
int EngineVertical(VERTICAL_ALLIGNEMENT vertical)
{
    // The API's centre and bottom values are mapped by name because the text uses its own numbers
    // for them; other values pass through as they are.
    switch (vertical)
    {
    case GGVA_CENTER:
        return 2;
    case GGVA_BOTTOM:
        return 1;
    default:
        return static_cast<int>(vertical);
    }
}

}

CMovableText_::CMovableText_(Prismane::CMovableText* text, const FacadeRef& theFacade) : CWrapper(text, theFacade) {}

const Core::CPropertyTable* CMovableText_::GetClassPropertyTable() const
{
    // No properties: every name is unknown, reported under this class's name.
    static const Core::CPropertyTable classTable =
        Core::CPropertyTableBuilder<CMovableText_>("TorvaneApi::CMovableText_", Core::kGraphicsApiSource).Build();
    return &classTable;
}

void CMovableText_::SetFontName(const std::string& fontName) { GetOgreObject()->setFontName(fontName); }

void CMovableText_::SetCaption(const std::string& caption) { GetOgreObject()->setCaption(caption); }

// Returns the text's own answer, so a caller can tell whether the caption was taken.
bool CMovableText_::SetCaption(std::wstring caption) { return GetOgreObject()->setWideCaption(ToUtf16(caption)); }

void CMovableText_::SetColor(CColourValue colour) { GetOgreObject()->setColor(Prismane::ToOgre(colour)); }

void CMovableText_::SetCharacterHeight(float height) { GetOgreObject()->setCharacterHeight(height); }

void CMovableText_::SetSpaceWidth(float width) { GetOgreObject()->setSpaceWidth(width); }

void CMovableText_::SetTextAlignment(HORIZONTAL_ALLIGNEMENT horizontal, VERTICAL_ALLIGNEMENT vertical)
{
    // The horizontal value is passed by number without a mapping, so the API enumeration must keep
    // matching the text's numbers.
    GetOgreObject()->setTextAlignment(static_cast<int>(horizontal), EngineVertical(vertical));
}

void CMovableText_::SetAdditionalHeight(float height) { GetOgreObject()->setAdditionalHeight(height); }

void CMovableText_::ShowOnTop(bool onTop)
{
    // Without a material the request is dropped silently, and GetShowOnTop goes on answering the
    // earlier state.
    if (GetOgreObject()->getMaterial())
        GetOgreObject()->showOnTop(onTop);
}

const std::string& CMovableText_::GetFontName() { return GetOgreObject()->getFontName(); }

const std::string& CMovableText_::GetCaption() { return GetOgreObject()->getCaption(); }

CColourValue CMovableText_::GetColor() { return Prismane::FromOgre(GetOgreObject()->getColor()); }

unsigned int CMovableText_::GetCharacterHeight()
{
    return static_cast<unsigned int>(GetOgreObject()->getCharacterHeight());
}

unsigned int CMovableText_::GetSpaceWidth() { return static_cast<unsigned int>(GetOgreObject()->getSpaceWidth()); }

float CMovableText_::GetAdditionalHeight() { return GetOgreObject()->getAdditionalHeight(); }

bool CMovableText_::GetShowOnTop() { return GetOgreObject()->isOnTop(); }

INode* CMovableText_::GetParentNode()
{
    return Prismane::LinkedNode(GetOgreObject()->getParentSceneNode(), GetFacadeRef());
}

ITagPoint* CMovableText_::GetParentTagPoint()
{
    Prismane::CMovableText* text = GetOgreObject();
    // This test is what makes the static cast below valid: the parent is a TagPoint when the text
    // hangs from one, and an ordinary node otherwise.
    if (!text->isParentTagPoint())
        return nullptr;
    return Prismane::LinkedObject<CTagPoint>(static_cast<Ogre::TagPoint*>(text->getParentNode()), GetFacadeRef());
}

bool CMovableText_::IsAttached() { return GetOgreObject()->isAttached(); }

bool CMovableText_::IsInScene() { return GetOgreObject()->isInScene(); }

void CMovableText_::SetVisible(bool visible) { GetOgreObject()->setVisible(visible); }

bool CMovableText_::GetVisible() { return GetOgreObject()->getVisible(); }

bool CMovableText_::IsVisible() { return GetOgreObject()->isVisible(); }

void CMovableText_::SetRenderingDistance(float distance) { GetOgreObject()->setRenderingDistance(distance); }

float CMovableText_::GetRenderingDistance() { return GetOgreObject()->getRenderingDistance(); }

void CMovableText_::SetRenderQueueGroup(std::int64_t group)
{
    // Higher bits are cut off rather than clamped: 300 becomes 44 and -1 becomes 255.
    GetOgreObject()->setRenderQueueGroup(static_cast<Ogre::uint8>(group & 0xFF));
}

std::int64_t CMovableText_::GetRenderQueueGroup() { return GetOgreObject()->getRenderQueueGroup(); }

void CMovableText_::SetVisibilityFlags(unsigned int flags) { GetOgreObject()->setVisibilityFlags(flags); }

void CMovableText_::AddVisibilityFlags(unsigned int flags) { GetOgreObject()->addVisibilityFlags(flags); }

void CMovableText_::RemoveVisibilityFlags(unsigned int flags) { GetOgreObject()->removeVisibilityFlags(flags); }

unsigned int CMovableText_::GetVisibilityFlags() { return GetOgreObject()->getVisibilityFlags(); }

bool CMovableText_::GetCastsShadows()
{
    return static_cast<Ogre::Renderable*>(GetOgreObject())->getCastsShadows();
}

void CMovableText_::SetCustomParameter(unsigned int index, TorvaneMath::CVector4 value)
{
    // The API vector calls its fourth component t where Ogre calls it w; GetCustomParameter maps
    // it back.
    GetOgreObject()->setCustomParameter(index, Ogre::Vector4(value.x, value.y, value.z, value.t));
}

TorvaneMath::CVector4 CMovableText_::GetCustomParameter(unsigned int index)
{
    const Ogre::Vector4& value = GetOgreObject()->getCustomParameter(index);
    return TorvaneMath::CVector4(value.x, value.y, value.z, value.w);
}

void CMovableText_::SetPolygonModeOverrideable(bool overrideable)
{
    GetOgreObject()->setPolygonModeOverrideable(overrideable);
}

bool CMovableText_::GetPolygonModeOverrideable() { return GetOgreObject()->getPolygonModeOverrideable(); }

void CMovableText_::SetCastsShadows(bool cast) { GetOgreObject()->setCastShadows(cast); }

IMaterial* CMovableText_::GetMaterial()
{
    // The API material is looked up by name through the facade, so both the facade and the text's
    // material must exist; otherwise the result is null.
    IGraphicsInterface* graphics = GetFacade();
    const Ogre::MaterialPtr& material = GetOgreObject()->getMaterial();
    return graphics != nullptr && material ? graphics->MaterialGet(material->getName()) : nullptr;
}

// Stored in this object alone; the engine text is not told, so the flag has no effect on drawing.
void CMovableText_::SetTextFlag(bool flag) { textFlagCleared = !flag; }

bool CMovableText_::GetTextFlag() { return !textFlagCleared; }

const std::wstring& CMovableText_::GetWideCaption()
{
    // The conversion is repeated on each call and overwrites the member, so a reference obtained
    // earlier shows the new caption. Callers that need the old text must copy it.
    wideCaption = FromUtf16(GetOgreObject()->getWideCaption());
    return wideCaption;
}

}
