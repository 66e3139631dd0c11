/*
 * Finds a popup window by name, places it and reads the number typed into it. The lookup can
 * return null, so a caller has to test the window before passing it by reference to either placing
 * function.
 */
#include "game/world/inventory/PopupInput.h"

#include "game/base/input/InputEventCopy.h"

#include <Core/ValueGuard.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>

#include <cstdint>

namespace Ashgrave
{

TorvaneApi::IGUIWindow* FindPopupWindow(TorvaneApi::IGUIInterface& gui, const std::string& name)
{
    return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
}

void CentreInRenderArea(TorvaneApi::IGUIInterface& gui, TorvaneApi::IGUIWindow& window)
{
    const int width = static_cast<std::int16_t>(static_cast<int>(gui.GetRenderAreaWidth()));
    const int height = static_cast<std::int16_t>(static_cast<int>(gui.GetRenderAreaHeight()));
    // A render area 1025 wide halves to 512, so a window 300 wide starts at 362.
    window.SetPosition(static_cast<float>(width / 2) - window.GetWidth() * 0.5f,
                       static_cast<float>(height / 2) - window.GetHeight() * 0.5f);
}

double ReadTypedNumber(const std::string& text)
{
    // An amount typed as "nan" or "inf" would poison every sum it reaches;
    // the player gets nothing done rather than a broken purse.
    try
    {
        return Core::ValueGuard::FiniteText<double>(text, "Ashgrave::ReadTypedNumber");
    }
    catch (const Core::CCoreException&)
    {
        return 0.0;
    }
}

void ShowPopupAtCursor(TorvaneApi::IGUIInterface& gui, TorvaneApi::IGUIWindow& popup)
{
    const TorvaneMath::CVector2 at = CursorAtHandledEvent(gui);
    // The move precedes Show, so the popup does not first appear at its last place.
    popup.SetPosition(at.x, at.y);
    popup.Show();
    popup.MoveToFront();
}

}
