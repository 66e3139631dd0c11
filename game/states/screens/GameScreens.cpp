/*
 * Creates the screen objects for seven named game states and passes each one's ownership to the
 * state machine through a unique_ptr. Two classes serve several states: CFadeScreen takes a name
 * and a flag, CCutSceneScreen the cut scene to play.
 */
#include "states/screens/GameScreens.h"

#include "states/GameStates.h"
#include "states/screens/CutSceneScreen.h"
#include "states/screens/FadeScreen.h"
#include "states/screens/MainMenuScreen.h"
#include "states/screens/PlayMenuScreen.h"

#include <memory>

namespace Ashgrave
{

void PlugGameScreens(CGameStates& states)
{
    states.SetScreen("MainMenu", std::make_unique<CMainMenuScreen>());
    states.SetScreen("PlayMenu", std::make_unique<CPlayMenuScreen>());
    // Both fades share one class; the flag tells them apart, false for "FadeIn" and true for
    // "FadeOut".
    states.SetScreen("FadeIn", std::make_unique<CFadeScreen>("FadeIn", false));
    states.SetScreen("FadeOut", std::make_unique<CFadeScreen>("FadeOut", true));
    states.SetScreen("StoryBoard", std::make_unique<CCutSceneScreen>(kStoryBoardCutScene));
    states.SetScreen("Ep1Intro", std::make_unique<CCutSceneScreen>(kEp1IntroCutScene));
    states.SetScreen("PrologueOutro", std::make_unique<CCutSceneScreen>(kPrologueOutroCutScene));
}

}
