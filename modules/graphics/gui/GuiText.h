#ifndef PRISMANE_GUITEXT_H
#define PRISMANE_GUITEXT_H

// How texts, numbers and failures cross between the GUI API objects and
// CEGUI, written once for the facade, the window wrappers and the resource
// wrappers.
//
// Texts handed to CEGUI are decoded as UTF-8 when they are valid UTF-8, else
// one character per byte (old scene files hold Latin-1); texts read back are
// UTF-8. Numbers are written "%f" (six decimals) and "%d", and read as atof
// and atoi read them, in the C locale whatever locale the process runs in.

#include <Core/CoreException.h>

#include <CEGUI/String.h>

#include <functional>
#include <string>
#include <string_view>

namespace CEGUI
{
class Exception;
}

namespace Prismane
{
namespace GuiText
{

/// The source file every GUI API failure names.
extern const char* const kApiSourceFile;        // "GuiAPIInterface"
/// The source file the GUI manager's failures name.
extern const char* const kManagerSourceFile;    // "GUIManager"

/// `text` as a CEGUI string: decoded as UTF-8 when it is valid UTF-8, else one character per byte.
CEGUI::String ToCegui(const std::string& text);
/// The UTF-8 form of a CEGUI string.
std::string FromCegui(const CEGUI::String& text);

/// "%f" of `value` (six decimals), in the C locale.
std::string FloatText(double value);
/// "%d" of `value`.
std::string IntText(long long value);
/// "True" or "False".
std::string BoolText(bool value);
/// True only for the exact text "True".
bool IsTrue(const std::string& text);
/// CEGUI's boolean texts ("true"/"false", "True"/"False", "1"/"0") as "True" or "False"; other texts unchanged.
std::string NormalisedBool(const std::string& text);
/// An image text of the old "set:X image:Y" form (blanks allowed around its
/// parts) as CEGUI 0.8 names the image, "X/Y"; any other text unchanged.
std::string ImageReference(const std::string& text);
/// The text with the value of each "[image='...']" tag of its markup passed
/// through ImageReference; the rest of the text unchanged.
std::string MarkupImages(const std::string& text);
/// ToCegui(ImageReference(text)), with no copy of a text that is not of the old form.
CEGUI::String ImageToCegui(const std::string& text);
/// The text without the "[font='NAME']" tags whose NAME `known` refuses;
/// the rest of the text (other tags too) unchanged.
std::string MarkupWithoutUnknownFonts(const std::string& text,
                                      const std::function<bool(const std::string&)>& known);
/// ToCegui(MarkupImages(text)) of the text without the font tags that name
/// a font the GUI lacks (each dropped with a warning in the GUI's log).
CEGUI::String MarkupToCegui(const std::string& text);

/// The text formats CEGUI 0.8 reads for a window's text: its horizontal
/// (HorzFormatting, "HorizontalTextFormatting") and vertical
/// (VertFormatting, "VerticalTextFormatting") kinds.
enum class TextFormatKind
{
    None,          ///< no text format
    Horizontal,    ///< LeftAligned ... WordWrapJustified
    Vertical       ///< TopAligned, CentreAligned, BottomAligned
};
/// Whether the CEGUI string is exactly the ASCII text `ascii`; the length
/// is compared first, and no text is converted.
bool IsAsciiText(const CEGUI::String& text, std::string_view ascii);
/// The kind of text format a CEGUI property of that data type holds.
TextFormatKind TextFormatKindOf(const CEGUI::String& dataType);
/// The CEGUI 0.8 name of the text format `value` of that kind: a 0.8 name
/// unchanged, a 0.7 name ("HorzCentred", "WordWrapCentred", "VertCentred",
/// "HorzJustified") as 0.8 names the same format; empty for any other text,
/// which CEGUI 0.8 would silently read as left or top.
std::string TextFormatName(TextFormatKind kind, const std::string& value);

/// The number at the start of `text`, as atof reads it (0 when there is none);
/// a number that is not finite is refused (Core::ValueGuard), naming `function`.
float ToFloat(const std::string& text, const char* function);
/// The same number kept in double precision.
double ToDouble(const std::string& text, const char* function);
/// The whole number at the start of `text`, as atoi reads it (0 when there is none).
int ToInt(const std::string& text);

/// Throws the core exception that stands for a CEGUI failure: `code`,
/// CEGUI's message as UTF-8, `function` and the API source file.
[[noreturn]] void ThrowFromCegui(const CEGUI::Exception& failure, Core::CCoreException::ERROR_CODE code,
                                 const std::string& function, const char* sourceFile = kApiSourceFile);
/// Throws a core exception of `code` with `description`, `function` and the API source file.
[[noreturn]] void Throw(Core::CCoreException::ERROR_CODE code, const std::string& description,
                        const std::string& function, const char* sourceFile = kApiSourceFile);

/// Runs `body`, turning a CEGUI exception of class `Caught` into the core
/// exception of `code` and `function`; other exceptions go on unchanged.
template <class Caught, class Body>
auto Converting(Core::CCoreException::ERROR_CODE code, const char* function, Body&& body) -> decltype(body())
{
    try
    {
        return body();
    }
    catch (const Caught& failure)
    {
        ThrowFromCegui(failure, code, function);
    }
}

}
}

#endif
