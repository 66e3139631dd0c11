#ifndef PRISMANE_GUIPOPUPMENU_H
#define PRISMANE_GUIPOPUPMENU_H

// The wrapper of CEGUI popup menus: a menu (the menu operations are the
// menu bar's, GUIMenu.h) that opens and closes, fading by stored times.

#include "graphics/gui/widgets/GUIMenu.h"

namespace TorvaneApi
{

/// What the popup menu adds to the menu.
struct CGUIPopupMenuTraits : CGUIMenuTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIPopupMenu"

    /// The menu rows, then "Fadein_time" and "Fadeout_time", right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        CGUIMenuTraits::OwnRows(rows);
        NumberRow(rows, "Fadein_time", &IGUIPopupMenu::GetFadeInTime, &IGUIPopupMenu::SetFadeInTime);
        NumberRow(rows, "Fadeout_time", &IGUIPopupMenu::GetFadeOutTime, &IGUIPopupMenu::SetFadeOutTime);
    }
    /// 120 by 200, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// The wrapper of one of CEGUI's popup menus.
class CGUIPopupMenu : public CGUIMenuFamily<IGUIPopupMenu, CGUIPopupMenuTraits>
{
public:
    /// Wraps a popup menu window for the facade.
    CGUIPopupMenu(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    float GetFadeInTime() override;
    float GetFadeOutTime() override;
    bool IsPopupMenuOpen() override;
    void SetFadeInTime(float seconds) override;
    void SetFadeOutTime(float seconds) override;
    void OpenPopupMenu(bool notify) override;
    void ClosePopupMenu(bool notify) override;
};

}

#endif
