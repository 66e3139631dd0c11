/*
 * Turns numbers, files and stored texts into strings for the screens. ReplaceAll does the
 * searching for DecodeLineBreaks, and FormatFloatText is the bounded writer behind FloatToString.
 * The functions keep no state between calls, and most report trouble by an empty text.
 */
#include "game/base/text/TextFunctions.h"

#include "game/base/GameLog.h"

#include <Core/PropertiesCollection.h>
#include <Core/PropertyText.h>

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace Ashgrave
{

namespace
{

/// `value` by to_chars in that format and precision; false when it needs
/// more than kMaxFloatText characters.
bool FormatFloatText(double value, std::chars_format format, int precision, std::string& text)
{
    // to_chars writes no terminator, so all 31 characters can hold text.
    char buffer[kMaxFloatText];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value, format, precision);
    if (result.ec != std::errc())
        return false;
    text.assign(buffer, result.ptr);
    return true;
}

}

std::string FloatToString(float value, bool twoDecimals)
{
    // "%f" of a large float has up to 46 characters; an exponent keeps
    // every float within the bound.
    std::string text;
    // 1e30f has 31 digits before the point, 38 characters in "%f" form, so it does not fit and
    // becomes "1.000000e+30".
    if (!FormatFloatText(value, std::chars_format::fixed, twoDecimals ? 2 : 6, text))
        FormatFloatText(value, std::chars_format::scientific, twoDecimals ? 2 : 6, text);
    // "%4.2f" pads to four characters ("nan" becomes " nan").
    if (twoDecimals && text.size() < 4)
        text.insert(0, 4 - text.size(), ' ');
    return text;
}

std::string IntToString(int value) { return Core::PropertyText::FromNumber(value); }

std::string ReadTextFile(const std::string& path)
{
    // Binary mode keeps the bytes as stored, without line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::string();
    std::ostringstream text;
    // An empty file makes this insertion fail, but the stream's text is still "", as it should be.
    text << file.rdbuf();
    return text.str();
}

std::string BoundedShownText(const std::string& text, const char* kind, const std::string& owner, const char* field)
{
    // The limit itself passes: 16384 bytes are shown, 16385 are not.
    if (text.size() <= kLongestShownText)
        return text;
    // The owner's name comes from the same file: a long one is named by its start.
    const std::size_t kShownName = 60;
    const std::string name = owner.size() > kShownName ? owner.substr(0, kShownName) + "..." : owner;
    WriteGameLogOnce(std::string("The ") + kind + " \"" + name + "\" text \"" + field + "\" holds " +
                         std::to_string(text.size()) + " bytes, more than the " + std::to_string(kLongestShownText) +
                         " a shown text may hold: it is not shown",
                     Core::LMT_WARNING);
    return std::string();
}

std::string DecodeLineBreaks(const std::string& text) { return ReplaceAll(text, "#$&", "\n "); }

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    // An empty `from` is found at every position and would never move `start` on, so the loop
    // would not end.
    if (from.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start))
    {
        result.append(text, start, found - start);
        result += to;
        // Searching on behind the match keeps matches from overlapping: "aaa" with "aa" replaced
        // by "b" gives "ba". Since only `text` is searched, a `to` that contains `from` cannot
        // loop.
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string FormatText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    va_copy(copy, arguments);
    // The first pass only measures. It uses up its argument list, which is why it works on a copy
    // and leaves `arguments` for the second pass.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0u, '\0');
    // The size passed counts the terminator: 42 by "%d" measures 2 and is written with 3, the last
    // byte landing on the string's own closing null.
    if (length > 0)
        std::vsnprintf(&text[0], text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

bool ReadPropertyText(Core::CPropertiesCollection& object, const std::string& name, std::string& value)
{
    if (object.GetProperty(name) == nullptr)
        return false;
    value = object.GetPropertyValue(name);
    return true;
}

}
