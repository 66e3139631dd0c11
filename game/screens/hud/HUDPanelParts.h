#ifndef ASHGRAVE_HUD_HUDPANELPARTS_H
#define ASHGRAVE_HUD_HUDPANELPARTS_H

// Showing and hiding a panel's part whose window may be missing: the HUD's
// panels hold windows the builder may leave null, and a missing part is
// simply not shown.

#include <TorvaneApi/GUIWindow.h>

namespace Ashgrave
{

/// Shows the window; nothing for null.
inline void ShowPanelPart(TorvaneApi::IGUIWindow* window)
{
    if (window != nullptr)
        window->Show();
}

/// Hides the window; nothing for null.
inline void HidePanelPart(TorvaneApi::IGUIWindow* window)
{
    if (window != nullptr)
        window->Hide();
}

}

#endif
