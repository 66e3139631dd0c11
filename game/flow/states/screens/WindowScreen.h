#ifndef ASHGRAVE_WINDOWSCREEN_H
#define ASHGRAVE_WINDOWSCREEN_H

// The full-screen windows the player opens over the running game: the
// inventory, the quest log, the world map, the journal, the achievements,
// the panel menu, a dialog and the exchange sheet. Each is one game state;
// what they share is one class driven by a row of differences:
//
// - entering shows the mouse cursor, pauses the game (the dialog, the panel
//   menu and the exchange sheet always; the others keep the player's
//   choice, so a game left in real time runs on behind the window), makes
//   the window's sheet the GUI's root and shows it, prepares what the
//   window holds, moves the HUD pieces every screen shares under it and
//   activates the window's main frame;
// - leaving hides the sheet, leaves no root sheet and, for most windows,
//   hides the help panel; it never resumes the game: the state entered
//   next decides;
// - each frame updates the scene and both maps;
// - Space (pressed or held) toggles between pause and real time; other keys
//   steer the player;
// - the buttons: the close button back to "GameRuntime", the tab bar to the
//   other windows, help, the tracked-quest lines, the infection treatment,
//   the pause toggle and the HUD's buttons.
//
// The windows whose behaviour goes beyond the row derive this class (the
// dialog's lines: DialogScreen.h).

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenWindows.h"

#include <cstddef>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

/// What one window state does of the shared pattern.
struct SWindowScreen
{
    const char* state;        ///< the game state ("Quests")
    const char* sheet;        ///< the GUI sheet shown while the state is current
    bool alwaysPauses;        ///< pauses whatever the player chose; else the player's choice holds
    bool hudOverlays;         ///< the subtitles, doctrines, tutorial, help and corner windows move under the sheet
    bool topCenter;           ///< "TopCenterWindow" moves under the sheet
    bool questLines;          ///< the tracked-quest lines move under the sheet and their buttons untrack
    const char* mainFrame;    ///< activated once the window is up; null: none
    bool opaqueFrame;         ///< the main frame is drawn at alpha 1.0 first
    int closeButton;          ///< back to "GameRuntime"; 0: none
    const char* helpTopic;    ///< the help panel's topic; null: no help buttons
    int helpButton;           ///< the button that shows the help (1133 hides it)
    bool leaveHidesHelp;      ///< leaving hides the help panel
    bool tabBar;              ///< the tab bar moves to the other windows
    int ownTab;               ///< the window's own tab, which it ignores; 0: none
    bool fullWindow;          ///< the infection, pause and HUD buttons (1158, 1169, 1173 .. 1177)
    bool sceneOnlyUpdate;     ///< each frame updates the scene, not the maps
};

/// The rows of the window states.
extern const SWindowScreen kPanelMenuWindow;
extern const SWindowScreen kWorldMapWindow;
extern const SWindowScreen kQuestsWindow;
extern const SWindowScreen kJournalWindow;
extern const SWindowScreen kAchievementsWindow;
extern const SWindowScreen kExchangeSellWindow;
extern const SWindowScreen kDialogWindow;
extern const SWindowScreen kInventoryWindow;

/// The state a tab of the tab bar moves to; null for another widget.
const char* TabTarget(int widgetId);
/// The frame of a window state: the scene's update with the milliseconds, then both maps'.
void UpdateSceneAndMaps(int elapsedMilliseconds);
/// Toggles between pause and real time: the scene actor's flag flips, the
/// game pauses unless real time is chosen, the HUD's pause button follows;
/// nothing without a scene actor.
void ToggleRealTime();

/// A window state's screen as its row says.
class CWindowScreen : public IGameScreen
{
public:
    /// The screen of `row` (kept).
    explicit CWindowScreen(const SWindowScreen& row);

    /// Shows the window over the game (see the file's comment).
    void Enter(Core::CLogicState* previous) override;
    /// Hides the window.
    void Leave(Core::CLogicState* next) override;
    /// The scene and both maps (the scene alone when the row says so).
    void Update(int elapsedMilliseconds) override;
    /// Space pressed or held toggles the pause; other keys steer the player.
    void OnKeyEvent(const SKeyEvent& event) override;
    /// The window's own events first, then the shared buttons.
    void OnGUIEvent(int id, int widgetId) override;

protected:
    /// What the window prepares before the HUD pieces move under `sheet` (null without one).
    virtual void Prepare(TorvaneApi::IGUIWindow* /*sheet*/) {}
    /// What the window cleans up once its sheet is hidden.
    virtual void CleanUp() {}
    /// The window's own GUI events; true when taken.
    virtual bool OnOwnGUIEvent(int /*id*/, int /*widgetId*/) { return false; }
    /// Before the close button moves back to the running game.
    virtual void OnClose() {}
    /// A click that neither the window nor the shared buttons take.
    virtual void OnOtherClick(int /*widgetId*/) {}

    /// The steps of Enter after the pause: the sheet shown, Prepare, the HUD
    /// pieces moved under it, the main frame activated.
    void ShowWindow();
    /// The shared buttons: close, tabs, help, quest lines, infection, pause
    /// and HUD buttons, as the row offers them; true when taken.
    bool OnSharedClick(int widgetId);
    /// Activates the named window (at alpha 1.0 first when `opaque`), when there is one.
    void ActivateWindow(const char* name, bool opaque);

    const SWindowScreen& row;
    CScreenWindows windows;
};

}

#endif
