#ifndef ASHGRAVE_PLAYMENUSCREEN_H
#define ASHGRAVE_PLAYMENUSCREEN_H

// The play menu ("PlayMenu"): starts or continues the prologue, the
// survival game and the story. A new game asks first in the shared
// confirmation window "ConfirmAction" and then deletes that campaign's save
// files of the current profile; every start ends in a scene request with
// the start code that picks the state once the scene is loaded.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenWindows.h"

namespace Ashgrave
{

/// The screen of the state "PlayMenu".
class CPlayMenuScreen : public IGameScreen
{
public:
    /// Pauses, shows the sheet "MainMenu" with the play menu, the continue buttons by the profile's flags.
    void Enter(Core::CLogicState* previous) override;
    /// Hides the play menu.
    void Leave(Core::CLogicState* next) override;
    /// Escape returns to the main menu; other keys steer the player.
    void OnKeyEvent(const SKeyEvent& event) override;
    /// The buttons (event 44).
    void OnGUIEvent(int id, int widgetId) override;

private:
    /// Shows "ConfirmAction" centred with its question; `widgetId` waits for the answer.
    void AskToConfirm(int widgetId);
    /// Continues the profile's story in its scene; a scene the project's
    /// path rules refuse is named in a Warning and a new story is offered.
    void ContinueStory();
    /// Carries out the action that waited for "yes".
    void OnConfirmed();
    /// Requests the scene with the start code and closes the menu.
    void StartScene(const std::string& sceneFile, int startCode);

    CScreenWindows windows;
};

}

#endif
