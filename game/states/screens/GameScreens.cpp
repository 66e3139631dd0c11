#include "states/screens/GameScreens.h"

#include "states/GameStates.h"
#include "states/screens/MainMenuScreen.h"
#include "states/screens/PlayMenuScreen.h"

#include <memory>

namespace Ashgrave
{

void PlugGameScreens(CGameStates& states)
{
    states.SetScreen("MainMenu", std::make_unique<CMainMenuScreen>());
    states.SetScreen("PlayMenu", std::make_unique<CPlayMenuScreen>());
}

}
