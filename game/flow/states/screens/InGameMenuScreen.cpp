#include "game/flow/states/screens/InGameMenuScreen.h"

#include "game/base/CurrentScene.h"
#include "game/flow/GameManager.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/screens/character/CharacterGUI.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/screens/gui/GUICallback.h"
#include "game/screens/windows/GameMaps.h"

namespace Ashgrave
{

namespace
{

/// The menu's buttons.
constexpr int kMenuResume = 5;
constexpr int kMenuBackToMainMenu = 6;
constexpr int kMenuOptions = 23;

const char* const kMenuLowHealthOverlay = "Dedaro/LowHealth";

/// Whether the player's record counts a hardcore game in a hardcore play,
/// which the menu may not resume.
bool HardcoreLocksResume()
{
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CBaseUnit* unit = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    return unit != nullptr && unit->GetRpgRecord().hardcoreCounter >= 1 &&
           GetRPGGameManager().GetSettings().GetHardcore() == "On";
}

}

void CInGameMenuScreen::Enter(Core::CLogicState*)
{
    OpenOverPausedGame(GetRPGGameManager(), windows, kSheet);
    // A menu without its way back would leave the player in the scene for
    // good (Escape only closes it again): the title is the way back then.
    const std::string fault = GetRPGGameManager().GetGUICallback().WayOutFault(CGUICallback::WO_IN_GAME_MENU);
    if (!fault.empty())
    {
        WriteGameLogOnce("The in-game menu cannot be shown (" + fault + "): Escape leads back to the title",
                         Core::LMT_WARNING);
        BackToMainMenu();
        return;
    }
    GameMaps().HideMinimap();
    // Set on every opening, so a button locked once does not stay locked in a later game.
    windows.SetEnabled(kResumeButton, !HardcoreLocksResume());
}

void CInGameMenuScreen::Leave(Core::CLogicState*)
{
    windows.HideSheet(kSheet);
    windows.ShowMouseCursor(false);
}

void CInGameMenuScreen::OnGUIEvent(int id, int widgetId)
{
    if (id != ScreenCodes::kClick)
        return;
    switch (widgetId)
    {
    case kMenuResume:
        MoveToGameState("GameRuntime");
        break;
    case kMenuOptions:
        MoveToGameState("Options");
        break;
    case kMenuBackToMainMenu:
        BackToMainMenu();
        break;
    default:
        break;
    }
}

void CInGameMenuScreen::BackToMainMenu()
{
    // The menu scene's start code leads to the main menu once it is loaded.
    RequestScene(kMenuScene, 0);
    windows.HideSheet(kSheet);
    windows.ShowMouseCursor(false);
    overlays.Hide(kMenuLowHealthOverlay);
    // The next game starts with rows made from the doctrine settings as they are then.
    windows.Guarded("rebuilding the doctrines window", [] { CharacterGUI().BuildDoctrinesWindow(); });
}

}
