#ifndef ASHGRAVE_SCREENCODES_H
#define ASHGRAVE_SCREENCODES_H

// The event codes and key states the game's screens answer (the key codes
// are KeyCodes'), and the sheet the title screen and the play menu share.

namespace Ashgrave
{
namespace ScreenCodes
{

/// GUI event: a push button was clicked.
constexpr int kClick = 44;
/// GUI event: a toggle widget changed.
constexpr int kToggle = 46;
/// GUI event: a list box's selection changed.
constexpr int kListSelection = 56;
/// Key event state: released.
constexpr int kReleased = 0;
/// Key event state: pressed.
constexpr int kPressed = 2;
/// The confirmation window's "yes" and "no" buttons.
constexpr int kYes = 1080;
constexpr int kNo = 1081;
/// The sheet of the title screen and the play menu.
constexpr const char* kMainMenuSheet = "MainMenu";
/// The play menu's window.
constexpr const char* kPlayMenuWindow = "PlayMenuMainWindow";
/// The HUD's sheet: the running game's root sheet once the HUD is in the
/// game, and the sheet the confirmation window opens over.
constexpr const char* kHudSheet = "PlayerDefaultHUD";
/// The confirmation window shared by the menus and the game.
constexpr const char* kConfirmWindow = "ConfirmAction";

}
}

#endif
