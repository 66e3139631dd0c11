#include "graphics/gui/GuiText.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/FontManager.h>
#include <CEGUI/Logger.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

namespace Prismane
{
namespace GuiText
{

const char* const kApiSourceFile = "GuiAPIInterface";
const char* const kManagerSourceFile = "GUIManager";

namespace
{

/// What a scan of a text's bytes found.
struct SByteScan
{
    bool ascii;   ///< every byte below 0x80
    bool nul;     ///< a NUL among them
};

/// Scans `text` a word at a time for bytes of 0x80 and above and for NULs.
SByteScan ScanBytes(std::string_view text)
{
    constexpr uint64_t kLow = UINT64_C(0x0101010101010101);
    constexpr uint64_t kHigh = UINT64_C(0x8080808080808080);
    const char* bytes = text.data();
    const size_t size = text.size();
    uint64_t high = 0;
    uint64_t zero = 0;
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t))
    {
        uint64_t word;
        std::memcpy(&word, bytes + i, sizeof(word));
        high |= word;
        // Sets the top bit of a zero byte (a borrow may set it in the bytes
        // above one too, which leaves the answer as it is).
        zero |= (word - kLow) & ~word;
    }
    bool tailNul = false;
    for (; i < size; ++i)
    {
        high |= static_cast<unsigned char>(bytes[i]);
        tailNul = tailNul || bytes[i] == '\0';
    }
    const bool ascii = (high & kHigh) == 0;
    return SByteScan{ascii, tailNul || (zero & kHigh) != 0};
}

/// Whether `text` is ASCII without a NUL: ToCegui gives its bytes one by one.
bool IsPlainAscii(std::string_view text)
{
    const SByteScan scan = ScanBytes(text);
    return scan.ascii && !scan.nul;
}

/// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or
/// code points beyond U+10FFFF).
bool IsUtf8(const std::string& text)
{
    size_t i = 0;
    const size_t size = text.size();
    while (i < size)
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t point = 0;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            length = 2;
            point = lead & 0x1F;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            point = lead & 0x0F;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            point = lead & 0x07;
        }
        else
            return false;
        if (i + length > size)
            return false;
        for (size_t k = 1; k < length; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (overlong || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

// CEGUI 0.7 named an image "set:X image:Y"; 0.8 takes the text as an image
// name of its own, finds none and draws nothing, so the old form is turned
// into 0.8's "X/Y" where texts reach CEGUI. The parts are read as 0.7 read
// them: blanks may stand before each, a part ends at the next blank. Image
// properties are written every frame (a HUD's icons), so the reading makes
// no copies: the names are views into the text.

bool IsBlank(char c)
{
    // Most characters are above the blanks: one comparison rules them out.
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t' || c == '\n' || c == '\r');
}

void SkipBlanks(std::string_view text, size_t& at)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
}

/// Reads `keyword`, then the blank-free word after it (blanks before each
/// allowed), from `at` on; false when the keyword is not there or no word follows.
bool ReadPart(std::string_view text, size_t& at, std::string_view keyword, std::string_view& word)
{
    SkipBlanks(text, at);
    if (text.substr(at, keyword.size()) != keyword)
        return false;
    at += keyword.size();
    SkipBlanks(text, at);
    const size_t start = at;
    while (at < text.size() && !IsBlank(text[at]))
        ++at;
    word = text.substr(start, at - start);
    return !word.empty();
}

/// The two names of an old image text, as views into it.
struct SOldImageText
{
    std::string_view set;
    std::string_view image;
};

/// Whether the whole of `text` is an old image text; its names in `found` when it is.
bool ReadOldImageText(std::string_view text, SOldImageText& found)
{
    size_t at = 0;
    if (!ReadPart(text, at, "set:", found.set) || !ReadPart(text, at, "image:", found.image))
        return false;
    SkipBlanks(text, at);
    return at == text.size();
}

/// CEGUI 0.8's name of the image: "X/Y".
std::string ImageName(const SOldImageText& old)
{
    std::string name;
    name.reserve(old.set.size() + 1 + old.image.size());
    name.append(old.set).append(1, '/').append(old.image);
    return name;
}

/// The same name made as CEGUI's string, from plain ASCII names: written
/// into one buffer first, so that CEGUI's string grows and is filled once.
CEGUI::String CeguiImageName(const SOldImageText& old)
{
    char shortName[128];
    const size_t length = old.set.size() + 1 + old.image.size();
    if (length > sizeof(shortName))
    {
        const std::string name = ImageName(old);
        return CEGUI::String(name.data(), name.size());
    }
    std::memcpy(shortName, old.set.data(), old.set.size());
    shortName[old.set.size()] = '/';
    std::memcpy(shortName + old.set.size() + 1, old.image.data(), old.image.size());
    return CEGUI::String(shortName, length);
}

/// Appends `text` to `out` as ImageReference gives it.
void AppendImageReference(std::string& out, std::string_view text)
{
    SOldImageText old;
    if (ReadOldImageText(text, old))
        out.append(old.set).append(1, '/').append(old.image);
    else
        out.append(text);
}

/// The start of markup's image tag, whose value is an image's name.
constexpr std::string_view kImageTag = "[image='";

size_t FindImageTag(const std::string& text, size_t from) { return text.find(kImageTag.data(), from, kImageTag.size()); }

/// The start of markup's font tag, and the end of any tag's value.
constexpr std::string_view kFontTag = "[font='";
constexpr std::string_view kTagValueEnd = "']";

/// Whether the GUI has the font `name` (or no font manager, which knows none to refuse).
bool IsFontKnown(const std::string& name)
{
    CEGUI::FontManager* fonts = CEGUI::FontManager::getSingletonPtr();
    return fonts == nullptr || fonts->isDefined(ToCegui(name));
}

/// Whether MarkupWithoutUnknownFonts would keep every font tag of `text`
/// (none starts before `from`), asking as it does, without writing a log line.
bool AllMarkupFontsKnown(const std::string& text, size_t from)
{
    for (size_t tag = text.find(kFontTag.data(), from, kFontTag.size()); tag != std::string::npos;
         tag = text.find(kFontTag.data(), from, kFontTag.size()))
    {
        const size_t value = tag + kFontTag.size();
        const size_t end = text.find(kTagValueEnd.data(), value, kTagValueEnd.size());
        if (end == std::string::npos)
            return true;
        if (!IsFontKnown(text.substr(value, end - value)))
            return false;
        from = end + kTagValueEnd.size();
    }
    return true;
}

}

CEGUI::String ToCegui(const std::string& text)
{
    // Nearly every text is plain ASCII, which reads the same as UTF-8 and as
    // one character per byte: its bytes are copied one character each, from
    // the character array (CEGUI's copy from a std::string goes back to
    // front through its index operator), without the check and CEGUI's
    // decoding. The decoding reads the text as a C string, so an ASCII text
    // ends at its first NUL here too.
    const SByteScan scan = ScanBytes(text);
    if (scan.ascii)
        return CEGUI::String(text.data(), scan.nul ? text.find('\0') : text.size());
    if (IsUtf8(text))
        return CEGUI::String(reinterpret_cast<const CEGUI::utf8*>(text.c_str()));
    CEGUI::String converted;
    for (const char byte : text)
        converted += static_cast<CEGUI::utf32>(static_cast<unsigned char>(byte));
    return converted;
}

std::string FromCegui(const CEGUI::String& text) { return std::string(text.c_str()); }

std::string FloatText(double value)
{
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return value < 0 ? "-inf" : "inf";
    return std::string(buffer, result.ptr);
}

std::string IntText(long long value) { return std::to_string(value); }

std::string BoolText(bool value) { return Core::PropertyText::FromBool(value); }

bool IsTrue(const std::string& text) { return Core::PropertyText::ToBool(text); }

std::string NormalisedBool(const std::string& text)
{
    if (text == "true" || text == "True" || text == "1")
        return "True";
    if (text == "false" || text == "False" || text == "0")
        return "False";
    return text;
}

std::string ImageReference(const std::string& text)
{
    SOldImageText old;
    return ReadOldImageText(text, old) ? ImageName(old) : text;
}

std::string MarkupImages(const std::string& text)
{
    size_t tag = FindImageTag(text, 0);
    if (tag == std::string::npos)
        return text;
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    for (; tag != std::string::npos; tag = FindImageTag(text, from))
    {
        const size_t value = tag + kImageTag.size();
        const size_t end = text.find('\'', value);
        if (end == std::string::npos)
            break;
        result.append(text, from, value - from);
        AppendImageReference(result, std::string_view(text).substr(value, end - value));
        from = end;
    }
    result.append(text, from, std::string::npos);
    return result;
}

namespace
{

/// ImageToCegui of `text`, read afresh.
CEGUI::String ReadImageName(const std::string& text)
{
    SOldImageText old;
    if (!ReadOldImageText(text, old))
        return ToCegui(text);
    // The names of images are plain ASCII nearly always: they go across as
    // they are, with no text between. The names are parts of the text, so
    // one scan of the whole text answers for both.
    if (!IsPlainAscii(text) && (!IsPlainAscii(old.set) || !IsPlainAscii(old.image)))
        return ToCegui(ImageName(old));
    return CeguiImageName(old);
}

/// An image text ImageToCegui was given lately, and its CEGUI name.
struct SRecentImageName
{
    std::string text;
    CEGUI::String name;
};
/// How many of them a thread keeps, and the longest text kept.
constexpr size_t kRecentImageNames = 8;
constexpr size_t kLongestRecentImageText = 128;

/// The image texts a thread gave ImageToCegui lately, the oldest replaced first.
struct SRecentImageNames
{
    SRecentImageName names[kRecentImageNames];
    size_t next = 0;
};

}

CEGUI::String ImageToCegui(const std::string& text)
{
    // A HUD writes the same few icons every frame (the message column's, the
    // doctrines', the subtitle's): each thread keeps the last names it read,
    // so that such a write copies the name instead of reading the text again.
    if (text.size() > kLongestRecentImageText)
        return ReadImageName(text);
    thread_local SRecentImageNames recent;
    for (const SRecentImageName& known : recent.names)
        if (!known.text.empty() && known.text == text)
            return known.name;
    CEGUI::String name = ReadImageName(text);
    // An entry being replaced has no text, so a failure part way leaves
    // nothing that could answer for it.
    SRecentImageName& kept = recent.names[recent.next];
    recent.next = (recent.next + 1) % kRecentImageNames;
    kept.text.clear();
    kept.name = name;
    kept.text = text;
    return name;
}

std::string MarkupWithoutUnknownFonts(const std::string& text,
                                      const std::function<bool(const std::string&)>& known)
{
    size_t tag = text.find(kFontTag.data(), 0, kFontTag.size());
    if (tag == std::string::npos)
        return text;
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    for (; tag != std::string::npos; tag = text.find(kFontTag.data(), from, kFontTag.size()))
    {
        const size_t value = tag + kFontTag.size();
        const size_t end = text.find(kTagValueEnd.data(), value, kTagValueEnd.size());
        if (end == std::string::npos)
            break;
        const std::string name = text.substr(value, end - value);
        result.append(text, from, tag - from);
        if (known(name))
            result.append(text, tag, end + 2 - tag);
        from = end + 2;
    }
    result.append(text, from, std::string::npos);
    return result;
}

CEGUI::String MarkupToCegui(const std::string& text)
{
    // Most texts a frame sets carry no markup at all (its tags, font and
    // image alike, open with '['): they go across as they are, without the
    // copy the checks below make.
    const size_t firstTag = text.find('[');
    if (firstTag == std::string::npos)
        return ToCegui(text);
    // The markup a frame sets (a bar's tooltip) names fonts the GUI has and
    // no image: its tags are checked where they stand, and the text goes
    // across as it is, without the copy that dropping a tag needs.
    if (FindImageTag(text, firstTag) == std::string::npos && AllMarkupFontsKnown(text, firstTag))
        return ToCegui(text);
    // CEGUI looks a markup font up only when it draws the text, and a name
    // it lacks then stops the rendering: such a tag goes here, with a log
    // line, and the text shows in the window's own font.
    std::string checked = MarkupWithoutUnknownFonts(text, [](const std::string& name) {
        if (IsFontKnown(name))
            return true;
        if (CEGUI::Logger* logger = CEGUI::Logger::getSingletonPtr())
            logger->logEvent(ToCegui("The text's markup names the font '" + name +
                                     "', which the GUI does not have: the text shows in the window's font"),
                             CEGUI::Warnings);
        return false;
    });
    return FindImageTag(checked, 0) == std::string::npos ? ToCegui(checked) : ToCegui(MarkupImages(checked));
}

bool IsAsciiText(const CEGUI::String& text, std::string_view ascii)
{
    if (text.length() != ascii.size())
        return false;
    const CEGUI::utf32* characters = text.ptr();
    for (size_t i = 0; i < ascii.size(); ++i)
        if (characters[i] != static_cast<CEGUI::utf32>(static_cast<unsigned char>(ascii[i])))
            return false;
    return true;
}

TextFormatKind TextFormatKindOf(const CEGUI::String& dataType)
{
    // Every property written by name asks: its length rules most types out
    // before CEGUI compares the characters.
    if (IsAsciiText(dataType, "HorizontalTextFormatting"))
        return TextFormatKind::Horizontal;
    if (IsAsciiText(dataType, "VerticalTextFormatting"))
        return TextFormatKind::Vertical;
    return TextFormatKind::None;
}

std::string TextFormatName(TextFormatKind kind, const std::string& value)
{
    struct SName
    {
        const char* written;
        const char* format;
    };
    // CEGUI 0.8 renamed the centred and justified formats; the game and old
    // scripts still write 0.7's names.
    static const SName kHorizontal[] = {
        {"LeftAligned", "LeftAligned"},
        {"RightAligned", "RightAligned"},
        {"CentreAligned", "CentreAligned"},
        {"Justified", "Justified"},
        {"WordWrapLeftAligned", "WordWrapLeftAligned"},
        {"WordWrapRightAligned", "WordWrapRightAligned"},
        {"WordWrapCentreAligned", "WordWrapCentreAligned"},
        {"WordWrapJustified", "WordWrapJustified"},
        {"HorzCentred", "CentreAligned"},
        {"HorzJustified", "Justified"},
        {"WordWrapCentred", "WordWrapCentreAligned"},
    };
    static const SName kVertical[] = {
        {"TopAligned", "TopAligned"},
        {"CentreAligned", "CentreAligned"},
        {"BottomAligned", "BottomAligned"},
        {"VertCentred", "CentreAligned"},
    };
    if (kind == TextFormatKind::Horizontal)
    {
        for (const SName& name : kHorizontal)
            if (value == name.written)
                return name.format;
    }
    else if (kind == TextFormatKind::Vertical)
    {
        for (const SName& name : kVertical)
            if (value == name.written)
                return name.format;
    }
    return std::string();
}

// CEGUI lays windows out with whatever it is given: one NaN in an area
// spreads to every child's layout and to the renderer's vertices.
float ToFloat(const std::string& text, const char* function)
{
    return Core::ValueGuard::FiniteText<float>(text, function);
}

double ToDouble(const std::string& text, const char* function)
{
    return Core::ValueGuard::FiniteText<double>(text, function);
}

int ToInt(const std::string& text) { return Core::PropertyText::ToInteger<int>(text); }

void ThrowFromCegui(const CEGUI::Exception& failure, Core::CCoreException::ERROR_CODE code, const std::string& function,
                    const char* sourceFile)
{
    Core::ThrowApiError(code, FromCegui(failure.getMessage()), function, sourceFile, __LINE__);
}

void Throw(Core::CCoreException::ERROR_CODE code, const std::string& description, const std::string& function,
           const char* sourceFile)
{
    Core::ThrowApiError(code, description, function, sourceFile, __LINE__);
}

}
}
