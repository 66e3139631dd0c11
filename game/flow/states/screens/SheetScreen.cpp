/*
 * Runs several small screens with one class, whose behaviour comes from the row it was given:
 * Enter pauses and shows the row's sheet, and the button or Escape moves the flow to the row's
 * state. The row is kept by reference and must outlive the screen.
 */
#include "game/flow/states/screens/SheetScreen.h"

#include "game/base/CurrentScene.h"
#include "game/base/GameScene.h"
#include "game/base/input/KeyCodes.h"
#include "game/world/modes/GameModes.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"

namespace Ashgrave
{

const SSheetScreen kContinueSheetScreen = {"ContinueGame", true, 18, "GameRuntime", false, false};
const SSheetScreen kStatisticsSheetScreen = {"GameEndStatistics", false, 30, "Leaderboards", true, true};

void CSheetScreen::Enter(Core::CLogicState*)
{
    OpenOverPausedGame(GetRPGGameManager(), windows, screen.sheet);
    if (!screen.showsStatistics)
        return;
    // Only the defend-area modes keep a score record.
    IGameScene* scene = CurrentScene().GetGameScene();
    // The cast of a null pointer yields null, so no scene, no mode and another kind of mode all
    // end here quietly.
    if (auto* mode = dynamic_cast<CGameModeDefendArea*>(scene != nullptr ? scene->GetGameMode() : nullptr))
        mode->GetScore().ShowStatistics();
}

void CSheetScreen::Leave(Core::CLogicState*)
{
    // Without this flag the game is still paused when the next state takes over.
    if (screen.resumeOnLeave)
        GetRPGGameManager().PauseGame(false);
    windows.HideSheet(screen.sheet);
}

void CSheetScreen::OnKeyEvent(const SKeyEvent& event)
{
    // Only releases are dropped, so a held key counts like a pressed one.
    if (event.state == ScreenCodes::kReleased)
        return;
    if (screen.escapeMovesOn && event.code == KeyCodes::Escape)
        MoveToGameState(screen.buttonState);
    else
        PassKeyToPlayer(event);
}

void CSheetScreen::OnGUIEvent(int id, int widgetId)
{
    if (id == ScreenCodes::kClick && widgetId == screen.button)
        MoveToGameState(screen.buttonState);
}

}
