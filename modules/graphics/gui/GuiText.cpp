#include "gui/GuiText.h"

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
