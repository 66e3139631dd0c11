#ifndef ASHGRAVE_SCREENWINDOWS_H
#define ASHGRAVE_SCREENWINDOWS_H

// The windows a screen works on, fetched by name through the game's GUI.
// The layouts are data: a window one of them lacks (or one of another kind
// than the screen needs) is reported once in the game log and the screen
// goes on without it, so a short layout costs a control, never the menu.
// The by-name steps hold the GUI's context themselves; a screen that works
// on many windows at once holds it and looks them up in that GUI.

#include <Core/CoreException.h>

#include <set>
#include <string>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
}

namespace Ashgrave
{

class CGameManager;

/// Name look-ups and the common window steps of the game's screens.
class CScreenWindows
{
public:
    /// The windows of the game singleton's GUI; the log lines speak of "the screen".
    CScreenWindows();
    /// The windows of `game`'s GUI (kept, not owned); the log lines speak of "the `screenName` screen".
    CScreenWindows(CGameManager& game, std::string screenName);

    /// The game singleton's GUI; null without one.
    static TorvaneApi::IGUIInterface* GUI();

    /// The window of that name in `gui`, whose context the caller holds; null
    /// (and one Warning per name) when the GUI lacks it.
    TorvaneApi::IGUIWindow* Find(TorvaneApi::IGUIInterface& gui, const std::string& name);
    /// The window of that name in the game's GUI; null (and one Warning per name) when there is none.
    TorvaneApi::IGUIWindow* Find(const std::string& name);
    /// The window of that name in `gui` as a `Window`; null (reported once) when missing or of another kind.
    template <class Window>
    Window* FindAs(TorvaneApi::IGUIInterface& gui, const std::string& name)
    {
        TorvaneApi::IGUIWindow* found = Find(gui, name);
        Window* typed = dynamic_cast<Window*>(found);
        if (found != nullptr && typed == nullptr)
            Report(name, "is not of the kind the screen needs");
        return typed;
    }
    /// Runs one step of the screen (`what`: "entering", ...); a GUI failure in
    /// it (a window gone from under its wrapper) is written to the game log
    /// instead of leaving the step, as the screens run inside the game's
    /// update, which one window must not end.
    template <class Step>
    void Guarded(const char* what, Step step)
    {
        try
        {
            step();
        }
        catch (const Core::CCoreException& failure)
        {
            ReportFailure(what, failure);
        }
    }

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
    /// The GUI of the game the windows belong to; null without one.
    TorvaneApi::IGUIInterface* OwnGUI() const;
    /// One Warning line in the game log the first time `name` is reported.
    void Report(const std::string& name, const char* why);
    /// One Warning line about a failed step.
    void ReportFailure(const char* what, const Core::CCoreException& failure) const;
    /// How the log lines name the screen: "the screen", "the options screen".
    std::string ScreenLabel() const;

    CGameManager& game;
    std::string screen;
    std::set<std::string> reported;
};

}

#endif
