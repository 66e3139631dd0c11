#include "graphics/gui/GuiText.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <CEGUI/Exceptions.h>

#include <charconv>
#include <cstdint>

namespace Prismane
{
namespace GuiText
{

const char* const kApiSourceFile = "GuiAPIInterface";
const char* const kManagerSourceFile = "GUIManager";

namespace
{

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

}

CEGUI::String ToCegui(const std::string& text)
{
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

// CEGUI 0.7 named an image "set:X image:Y"; 0.8 takes the text as an image
// name of its own, finds none and draws nothing, so the old form is turned
// into 0.8's "X/Y" where texts reach CEGUI. The parts are read as 0.7 read
// them: blanks may stand before each, a part ends at the next blank.
std::string ImageReference(const std::string& text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text[at]))
            ++at;
    };
    // A keyword, then the blank-free word after it (blanks between allowed).
    const auto part = [&](const char* keyword, std::string& word) {
        skipBlanks();
        const std::string key(keyword);
        if (text.compare(at, key.size(), key) != 0)
            return false;
        at += key.size();
        skipBlanks();
        const size_t start = at;
        while (at < text.size() && !isBlank(text[at]))
            ++at;
        word = text.substr(start, at - start);
        return !word.empty();
    };
    std::string set;
    std::string image;
    if (!part("set:", set) || !part("image:", image))
        return text;
    skipBlanks();
    return at == text.size() ? set + "/" + image : text;
}

std::string MarkupImages(const std::string& text)
{
    static const std::string kTag = "[image='";
    std::string result;
    size_t from = 0;
    for (size_t tag = text.find(kTag); tag != std::string::npos; tag = text.find(kTag, from))
    {
        const size_t value = tag + kTag.size();
        const size_t end = text.find('\'', value);
        if (end == std::string::npos)
            break;
        result.append(text, from, value - from);
        result += ImageReference(text.substr(value, end - value));
        from = end;
    }
    result.append(text, from, std::string::npos);
    return result;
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
