#ifndef ASHGRAVE_CONSOLESCREEN_H
#define ASHGRAVE_CONSOLESCREEN_H

// The developer console ("Console"): the game pauses, the console sheet
// "ConsoleWindow" becomes the GUI's root, the HUD's shared windows move to
// its layer behind the console's frame (where the player sees them as on
// the running game) and the input line is active and empty. Return (on its
// press) or the console's button (13) runs the typed line as a console
// command; the arrow keys and the mouse wheel step through
// the typed commands, Up and Down at most twice a second each, the wheel once
// every 100 ms. Each line run shows in the console's list after the prompt,
// above what the command answers there. The scene keeps updating behind the
// console. Leaving hides the sheet and leaves the pause to the next state;
// Escape (the global keys) and the frame's close button (×) lead back to
// the running game.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenWindows.h"

#include <cstdint>

namespace Ashgrave
{

/// The screen of the state "Console".
class CConsoleScreen : public IGameScreen
{
public:
    /// The console's sheet.
    static constexpr const char* kSheet = "ConsoleWindow";
    /// The layer under which the HUD's shared windows move: the whole
    /// screen, so they keep their places, behind the console's frame.
    static constexpr const char* kLayer = "Console";
    /// The console's run button.
    static constexpr int kRunButton = 13;
    /// What the list shows before a line it repeats.
    static constexpr const char* kEchoPrompt = "> ";

    /// Cursor, pause, the sheet as root, the HUD's pieces under the layer, the input line active and empty.
    void Enter(Core::CLogicState* previous) override;
    /// Hides the sheet and leaves no root sheet; the game stays paused.
    void Leave(Core::CLogicState* next) override;
    /// The scene and both maps go on.
    void Update(int elapsedMilliseconds) override;
    /// Return's press runs the line; Up and Down step back and forth through the history.
    void OnKeyEvent(const SKeyEvent& event) override;
    /// The wheel steps through the history: forward when turned up.
    void OnMouseEvent(const SMouseEvent& event) override;
    /// The run button runs the line; the frame's close button goes back to the running game.
    void OnGUIEvent(int id, int widgetId) override;

private:
    /// Takes the typed line from the input, remembers it, shows it in the list and runs it as a command.
    void RunTypedLine();
    /// True (and `stamp` takes `time`) when more than `limit` ms passed since the stamp.
    static bool Allowed(std::uint32_t& stamp, std::uint32_t time, std::uint32_t limit);
    /// The event's own time, or the tick count inside the editor.
    static std::uint32_t EventTime(unsigned int eventTime);

    CScreenWindows windows;
    std::uint32_t upStamp = 0;      ///< the last step by the Up key
    std::uint32_t downStamp = 0;    ///< the last step by the Down key
    std::uint32_t wheelStamp = 0;   ///< the last step by the wheel
};

}

#endif
