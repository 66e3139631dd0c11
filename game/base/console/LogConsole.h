#ifndef ASHGRAVE_LOGCONSOLE_H
#define ASHGRAVE_LOGCONSOLE_H

// The on-screen log console: a frame window ("LogConsoleWindow") with a
// list ("LogConsoleList"), both the GUI's, set once when the game's GUI is
// built and attached to whichever sheet the game states show.

namespace TorvaneApi
{
class IGUIInterface;
class IGUIListbox;
class IGUIWindow;
}

namespace Ashgrave
{

/// The on-screen log console's windows.
class CLogConsole
{
public:
    /// Room the list leaves inside the frame's width.
    static constexpr float kListMarginWidth = 24.0f;
    /// Room the list leaves inside the frame's height.
    static constexpr float kListMarginHeight = 10.0f;

    virtual ~CLogConsole() = default;

    /// Keeps both windows (null: none) and gives them their look: no
    /// sorting, the frame hidden and clear, the list half see-through.
    void SetWindows(TorvaneApi::IGUIWindow* frame, TorvaneApi::IGUIListbox* list);
    /// Makes the frame a child of `parent`.
    void AttachTo(TorvaneApi::IGUIWindow* parent);
    /// Sizes the frame, and the list inside its margins.
    void SetSize(float width, float height);

    /// The frame window; null until set.
    TorvaneApi::IGUIWindow* GetFrameWindow() const { return frameWindow; }
    /// The list window; null until set.
    TorvaneApi::IGUIListbox* GetListWindow() const { return listWindow; }

protected:
    /// The GUI whose context the window calls run in; null without one.
    virtual TorvaneApi::IGUIInterface* GetGUI() const;

private:
    TorvaneApi::IGUIWindow* frameWindow = nullptr;   ///< the GUI's
    TorvaneApi::IGUIListbox* listWindow = nullptr;   ///< the GUI's
};

/// The game's one log console, built on first use.
CLogConsole& GetLogConsole();

}

#endif
