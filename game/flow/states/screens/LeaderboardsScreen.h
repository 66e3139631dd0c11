#ifndef ASHGRAVE_LEADERBOARDSSCREEN_H
#define ASHGRAVE_LEADERBOARDSSCREEN_H

// The leaderboards ("Leaderboards"), reached from the end-of-game
// statistics or from the in-game menu: from the statistics the game is over
// and leaving loads the menu scene; from the menu it returns to the game.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenWindows.h"

#include <string>

namespace Ashgrave
{

/// The screen of the state "Leaderboards".
class CLeaderboardsScreen : public IGameScreen
{
public:
    /// Remembers where it came from; shows the sheet "Leaderboard" over the paused game.
    void Enter(Core::CLogicState* previous) override;
    /// After the statistics, loads the menu scene; hides the sheet.
    void Leave(Core::CLogicState* next) override;
    /// Escape acts as the button; other keys steer the player.
    void OnKeyEvent(const SKeyEvent& event) override;
    /// The button (widget 30).
    void OnGUIEvent(int id, int widgetId) override;

private:
    /// Back to the game, or to the in-game menu after the statistics.
    void MoveOn();
    /// True when entered from the end-of-game statistics.
    bool AfterStatistics() const { return previousState == "GameEndStatistics"; }

    /// The name of the state it was entered from (kept by name: states may be rebuilt).
    std::string previousState;
    CScreenWindows windows;
};

}

#endif
