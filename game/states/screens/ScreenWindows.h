#ifndef ASHGRAVE_SCREENWINDOWS_H
#define ASHGRAVE_SCREENWINDOWS_H

// The windows a screen works on, fetched by name through the game's GUI.
// The layouts are data: a window one of them lacks is reported once in the
// game log and the screen goes on without it, so a short layout costs a
// control, never the menu. Every call holds the GUI's context itself.

#include <set>
#include <string>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
}

namespace Ashgrave
{

/// Name look-ups and the common window steps of the game's screens.
class CScreenWindows
{
public:
    /// The game's GUI; null without one.
    static TorvaneApi::IGUIInterface* GUI();

    /// The window of that name; null (and one Warning per name) when the GUI lacks it.
    TorvaneApi::IGUIWindow* Find(const std::string& name);
    /// Shows the window, when there is one.
    void Show(const std::string& name);
    /// Hides the window, when there is one.
    void Hide(const std::string& name);
    /// True when the window exists and is visible.
    bool IsVisible(const std::string& name);
    /// Sets or ends the window's modality, when there is one.
    void SetModal(const std::string& name, bool modal);
    /// Enables or disables the window, when there is one.
    void SetEnabled(const std::string& name, bool enabled);
    /// The window's text; empty when there is none.
    std::string GetText(const std::string& name);
    /// Sets the window's text, when there is one.
    void SetText(const std::string& name, const std::string& text);
    /// Makes the sheet the GUI's root sheet, asks for a redraw and shows it;
    /// nothing when the GUI lacks the sheet.
    void ShowSheet(const std::string& sheet);
    /// Hides the sheet, sets no root sheet and asks for a redraw; nothing
    /// when the GUI lacks the sheet.
    void HideSheet(const std::string& sheet);
    /// Sets no root sheet and asks for a redraw, when the GUI has the sheet.
    void ReleaseRootSheet(const std::string& sheet);
    /// Shows (true) or hides the mouse cursor.
    void ShowMouseCursor(bool show);
    /// Asks the GUI for a redraw.
    void Redraw();

private:
    std::set<std::string> reported;
};

}

#endif
