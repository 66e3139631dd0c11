#ifndef ASHGRAVE_MAINMENUSCREEN_H
#define ASHGRAVE_MAINMENUSCREEN_H

// The title screen ("MainMenu"): starts a game, opens the play menu, the
// continue screen, the credits and the options, quits, manages the player
// profiles and opens the game's web pages. It works on the sheet "MainMenu";
// the profiles live in the game manager's profiles manager.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenWindows.h"

namespace Ashgrave
{

/// The screen of the state "MainMenu".
class CMainMenuScreen : public IGameScreen
{
public:
    /// Resumes the game, shows the cursor, the title menu and the sheet.
    void Enter(Core::CLogicState* previous) override;
    /// Hides the sheet; no root sheet.
    void Leave(Core::CLogicState* next) override;
    /// The menu's background scene keeps its music and animation.
    void Update(int elapsedMilliseconds) override;
    /// Clicks (44), the profile chooser's toggle (46) and profile selections (56).
    void OnGUIEvent(int id, int widgetId) override;

private:
    /// A push-button click.
    void OnClick(int widgetId);
    /// Starts the story's first scene without changing the start code.
    void StartStoryScene();
    /// Creates the profile named in "EditCreateProfileButton" and makes it current.
    void CreateProfile();
    /// Opens the delete dialog for the current profile, when there is one.
    void AskDeleteProfile();
    /// Deletes the profile named in "DeleteEditProfileName".
    void DeleteProfile();
    /// Closes the profile windows when the chooser is open, else opens the chooser.
    void ToggleProfileWindows();
    /// Shows or hides the chooser "ProfileListWindow" (widget 2222).
    void ToggleProfileList();
    /// Makes the profile selected in "ProfileList" current.
    void SelectListedProfile();
    /// Shows the title menu and hides every profile window.
    void ShowTitleMenu();
    /// Ends the dialog's modality and hides it.
    void CloseDialog(const char* dialog);

    CScreenWindows windows;
};

}

#endif
