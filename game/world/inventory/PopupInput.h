#ifndef ASHGRAVE_POPUPINPUT_H
#define ASHGRAVE_POPUPINPUT_H

// What the inventory's amount popups (the sale's quantity, the locker's
// serum, the repair, the healing and the trade popups) share: finding their
// windows, placing them in the middle of the render area or where the player
// clicked, and reading the number the player typed.

#include <string>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
}

namespace Ashgrave
{

/// The window of that name, or null when the loaded layouts lack it.
TorvaneApi::IGUIWindow* FindPopupWindow(TorvaneApi::IGUIInterface& gui, const std::string& name);
/// Moves the window to the middle of the render area, measured in whole
/// pixels halved as whole numbers (as "ConfirmAction" is placed).
void CentreInRenderArea(TorvaneApi::IGUIInterface& gui, TorvaneApi::IGUIWindow& window);
/// Moves the popup to where the player clicked, shows it and brings it in
/// front of the panels (the trade panel, activated with the inventory,
/// would cover it).
void ShowPopupAtCursor(TorvaneApi::IGUIInterface& gui, TorvaneApi::IGUIWindow& popup);
/// The decimal number at the start of a typed text; 0 for a text that is
/// no number, or a number that is not finite ("nan", "inf", "1e999").
double ReadTypedNumber(const std::string& text);

}

#endif
