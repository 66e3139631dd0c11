#ifndef ASHGRAVE_INGAMEMENUSCREEN_H
#define ASHGRAVE_INGAMEMENUSCREEN_H

// The pause menu over the running game ("InGameMenu"): it opens over the
// paused game with the mouse cursor and hides the minimap (the running
// game hides the scene's pickup hints as it is left), offers resuming (not in
// hardcore play once the player's record counts a hardcore game), the
// options, and the way back to the main menu, which loads the menu scene and makes the
// doctrines window's rows anew for the next game; the scene loader then
// leaves the menu for the main menu. Closing it hides its sheet and the
// cursor. A menu whose layout could not give it its way back to the main
// menu leads there at once instead, so Escape never leads nowhere.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenOverlays.h"
#include "game/flow/states/screens/ScreenWindows.h"

namespace Ashgrave
{

/// The screen of the state "InGameMenu".
class CInGameMenuScreen : public IGameScreen
{
public:
    /// The menu's sheet and its resume button.
    static constexpr const char* kSheet = "InGameMenu";
    static constexpr const char* kResumeButton = "InGameResume";

    /// Opens the menu over the paused game; a menu that cannot show its way
    /// back (its layout damaged) leads back to the title at once, with a line.
    void Enter(Core::CLogicState* previous) override;
    /// Hides the menu and the mouse cursor.
    void Leave(Core::CLogicState* next) override;
    /// Resume (5), the options (23), back to the main menu (6).
    void OnGUIEvent(int id, int widgetId) override;

private:
    /// Loads the menu scene, the menu and the low-health picture hidden, the doctrines window rebuilt.
    void BackToMainMenu();

    CScreenWindows windows;
    CScreenOverlays overlays;
};

}

#endif
