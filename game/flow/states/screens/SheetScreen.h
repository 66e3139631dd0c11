#ifndef ASHGRAVE_SHEETSCREEN_H
#define ASHGRAVE_SHEETSCREEN_H

// The small screens that show one GUI sheet over the paused game and move
// on by one button (and, some, by Escape): the continue screen "LoadSave"
// and the statistics "GameEndStatistics". They differ by a row.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenWindows.h"

namespace Ashgrave
{

/// What one sheet screen shows and where its button leads.
struct SSheetScreen
{
    const char* sheet;        ///< the GUI sheet shown while the state is current
    bool resumeOnLeave;       ///< leaving resumes the game
    int button;               ///< the widget id of the button that moves on
    const char* buttonState;  ///< where the button (and Escape, when taken) leads
    bool escapeMovesOn;       ///< Escape pressed or held acts as the button
    bool showsStatistics;     ///< the game mode's score record fills the sheet
};

/// The continue screen's row.
extern const SSheetScreen kContinueSheetScreen;
/// The end-of-game statistics' row.
extern const SSheetScreen kStatisticsSheetScreen;

/// A screen showing one sheet over the paused game.
class CSheetScreen : public IGameScreen
{
public:
    /// The screen of `row` (kept).
    explicit CSheetScreen(const SSheetScreen& row) : screen(row) {}

    /// Shows the cursor, pauses and shows the sheet as the root sheet.
    void Enter(Core::CLogicState* previous) override;
    /// Hides the sheet (resuming first when the row says so).
    void Leave(Core::CLogicState* next) override;
    /// Escape, when the row takes it; other keys steer the player.
    void OnKeyEvent(const SKeyEvent& event) override;
    /// The row's button.
    void OnGUIEvent(int id, int widgetId) override;

private:
    const SSheetScreen& screen;
    CScreenWindows windows;
};

}

#endif
