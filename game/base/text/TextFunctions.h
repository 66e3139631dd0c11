#ifndef ASHGRAVE_TEXTFUNCTIONS_H
#define ASHGRAVE_TEXTFUNCTIONS_H

// Small text helpers the game's screens and files share. Numbers are
// written with the C conventions ('.' decimal point), whatever locale the
// process runs in.

#include <string>

namespace Core
{
class CPropertiesCollection;
}

namespace Ashgrave
{

/// The longest text FloatToString gives.
constexpr std::size_t kMaxFloatText = 31;
/// The most bytes a dialog or quest text of the game's files is shown with:
/// far above the sample's longest (some 120). The GUI lays a text out glyph
/// by glyph whenever it is set, and a text of a megabyte would hold the game
/// for minutes.
constexpr std::size_t kLongestShownText = 16 * 1024;

/// The float as "%4.2f" (twoDecimals) or "%f" would write it; a number whose
/// "%f" text would pass 31 characters is written with an exponent instead.
std::string FloatToString(float value, bool twoDecimals);
/// The int as "%d" writes it.
std::string IntToString(int value);
/// The whole file as text; "" when it cannot be opened.
std::string ReadTextFile(const std::string& path);
/// The stored texts' line-break markers ("#$&") as a line break and a space.
std::string DecodeLineBreaks(const std::string& text);
/// A copy of `text` with every occurrence of `from` replaced by `to`, left
/// to right, replacements not searched again; an empty `from` changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to);
/// printf into a string of whatever length the text needs ("" when the
/// format cannot be written); the texts' fixed buffers of old, without their limit.
__attribute__((format(printf, 1, 2))) std::string FormatText(const char* format, ...);
/// `text` when it holds at most kLongestShownText bytes; else "" and one
/// Warning (once in the process) that names the text: the `kind` ("dialog",
/// "quest") and `owner` that hold it, its `field` and its length.
std::string BoundedShownText(const std::string& text, const char* kind, const std::string& owner, const char* field);
/// The text of the object's property `name` into `value`; false when the
/// object has no such property.
bool ReadPropertyText(Core::CPropertiesCollection& object, const std::string& name, std::string& value);

}

#endif
