#ifndef ASHGRAVE_CHARACTER_INFOPAGELAYOUT_H
#define ASHGRAVE_CHARACTER_INFOPAGELAYOUT_H

// What the character window's information pages (attribute, skill, bonuses
// and penalties) share in how they look: their text windows scroll and wrap
// without frame or background, and their titles sit centred over the page.

#include <string>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

/// The x every information page's title is centred on.
constexpr float kInfoTitleCentre = 267.0f;

/// Gives a page's text window its look: vertical scroll bar, no frame, no
/// background, word-wrapped left-aligned text from the top.
void StyleInfoText(TorvaneApi::IGUIWindow& window);
/// Sets the title's text and moves it (its y kept) so that the text, as the
/// window's font (else the default font) measures it, is centred on kInfoTitleCentre.
void CentreInfoTitle(TorvaneApi::IGUIWindow& window, const std::string& title);

}

#endif
