/*
 * Chooses the way out by the name of the state the screen was entered from: Enter stores it, and
 * both MoveOn and Leave test it through AfterStatistics.
 */
#include "game/flow/states/screens/LeaderboardsScreen.h"

#include "game/base/input/KeyCodes.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"

#include <Core/LogicState.h>

namespace Ashgrave
{

namespace
{

const char* const kLeaderboardSheet = "Leaderboard";
constexpr int kLeaderboardButton = 30;

}

void CLeaderboardsScreen::Enter(Core::CLogicState* previous)
{
    // Without a previous state the name is empty, which counts as not coming from the statistics,
    // so MoveOn leads to "GameRuntime".
    previousState = previous != nullptr ? previous->GetName() : std::string();
    OpenOverPausedGame(GetRPGGameManager(), windows, kLeaderboardSheet);
}

void CLeaderboardsScreen::Leave(Core::CLogicState*)
{
    // The game is over: the menu scene follows, and its start code leads to the main menu.
    if (AfterStatistics())
        RequestScene(kMenuScene, 0);
    windows.HideSheet(kLeaderboardSheet);
    // Cleared last, because the scene request above still depends on it.
    previousState.clear();
}

void CLeaderboardsScreen::OnKeyEvent(const SKeyEvent& event)
{
    // Releases stop here, so PassKeyToPlayer gets none from this screen.
    if (event.state == ScreenCodes::kReleased)
        return;
    if (event.code == KeyCodes::Escape)
        MoveOn();
    else
        PassKeyToPlayer(event);
}

void CLeaderboardsScreen::OnGUIEvent(int id, int widgetId)
{
    if (id == ScreenCodes::kClick && widgetId == kLeaderboardButton)
        MoveOn();
}

void CLeaderboardsScreen::MoveOn() { MoveToGameState(AfterStatistics() ? "InGameMenu" : "GameRuntime"); }

}
