#ifndef ASHGRAVE_HUDTEXT_H
#define ASHGRAVE_HUDTEXT_H

// The texts of the in-game windows: formatted into strings of any length,
// and centred on a point of their parent by the width the window's font
// gives them. The HUD, the quest log and the quests' filing share them.

#include <string>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

/// x that centres a window's text on `centre`: the text extent in the window's font at scale 1 (0 without a font).
float CentredTextX(TorvaneApi::IGUIWindow& window, const std::string& text, float centre);
/// Puts a window's text and centres it on `centre`, keeping its y.
void SetCentredText(TorvaneApi::IGUIWindow& window, const std::string& text, float centre);
/// printf-style formatting into a string of any length.
std::string FormatHUDText(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

}

#endif
