/*
 * Formats printf-style text and places a window's text by half its measured width; no state is
 * kept between calls.
 */
#include "game/base/text/HUDText.h"

#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace Ashgrave
{

std::string FormatHUDText(const char* format, ...)
{
    // The HUD formats its texts every frame: most fit the first buffer, so
    // one pass does; a longer one is formatted again at its length.
    char shortText[256];
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    // The first vsnprintf uses up `arguments`, so a second pass needs this copy, taken beforehand.
    va_copy(again, arguments);
    const int length = std::vsnprintf(shortText, sizeof(shortText), format, arguments);
    va_end(arguments);
    std::string text;
    // The length leaves out the terminating null: 255 characters fit here, 256 take the second
    // pass. A negative length (a formatting error) or zero gives an empty string.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof(shortText))
        text.assign(shortText, static_cast<std::size_t>(length));
    else if (length > 0)
    {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

float CentredTextX(TorvaneApi::IGUIWindow& window, const std::string& text, float centre)
{
    TorvaneApi::IGUIFont* font = window.GetFont(true);
    const float extent = font != nullptr ? font->GetTextExtent(text, 1.0f) : 0.0f;
    // With centre 400 and extent 120, x is 340; without a font the text starts at the centre
    // itself.
    return centre - extent * 0.5f;
}

void SetCentredText(TorvaneApi::IGUIWindow& window, const std::string& text, float centre)
{
    window.SetText(text);
    window.SetPosition(CentredTextX(window, text, centre), window.GetYPosition());
}

}
