#ifndef ASHGRAVE_KEYCONFIGSCREEN_H
#define ASHGRAVE_KEYCONFIGSCREEN_H

// The screen of the "KeyConfig" state: five pages of action buttons over
// the game's key bindings. Clicking an action's button starts a capture;
// the next key, or right or middle mouse button, becomes that action's
// binding. A capture outlives the visit: left pending, it is completed by
// the first key of a later visit. The bindings change in memory at once;
// only "save and back" writes input.ini.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenWindows.h"

#include <string>

namespace Ashgrave
{

class CGameManager;
struct SKeyConfigPage;

/// The key configuration screen.
class CConfigKeysScreen : public IGameScreen
{
public:
    /// The screen of `game`'s key bindings, GUI and flow states (kept, not owned).
    explicit CConfigKeysScreen(CGameManager& game);

    /// Shows the sheet on its first page, pauses the game and shows the bindings.
    void Enter(Core::CLogicState* previous) override;
    /// Hides the sheet.
    void Leave(Core::CLogicState* next) override;
    /// The action buttons, the page tabs, restore defaults, save and back, back.
    void OnGUIEvent(int id, int widgetId) override;
    /// Escape leaves; any other key completes a pending capture.
    void OnKeyEvent(const SKeyEvent& event) override;
    /// A released right or middle button completes a pending capture.
    void OnMouseEvent(const SMouseEvent& event) override;

    /// Rewrites the texts of the action buttons from the key bindings.
    void RefreshBindings();
    /// The action waiting for a key, or kNoCapture.
    int GetPendingAction() const { return pendingAction; }
    /// The state the screen returns to; null before the first entry.
    Core::CLogicState* GetReturnState() const { return returnState; }

    /// The pending action while no capture is pending.
    static constexpr int kNoCapture = 51;
    /// The text an action's button shows while it waits for a key.
    static constexpr const char* kCaptureText = "Press a key!";
    /// The button that saves input.ini and returns.
    static constexpr int kSaveButton = 1088;
    /// The button that restores the default bindings.
    static constexpr int kDefaultsButton = 1113;
    /// The button that returns without saving.
    static constexpr int kBackButton = 1132;

private:
    /// Shows the sheet on its first page, pauses the game and shows the bindings.
    void Open();
    /// Escape leaves; any other key completes a pending capture.
    void TakeKey(const SKeyEvent& event);
    /// A released right or middle button completes a pending capture.
    void TakeMouseButton(const SMouseEvent& event);
    /// Shows `page`, hides the others; its tabs disabled, the others' enabled.
    void ShowPage(const SKeyConfigPage& page);
    /// The clicked button of a capture-free screen: start a capture, page, defaults, save, back.
    void OnButton(int widgetId);
    /// The pending action's old key and mouse binding let go (both made registered-but-unbound).
    void ReleaseOldBindings(int action);
    /// Ends the capture and shows the new bindings.
    void EndCapture();
    /// Saves input.ini and returns; on a failed write the screen stays.
    void SaveAndReturn();
    /// Moves the flow states back to the return state.
    void Return();

    CGameManager& game;
    Core::CLogicState* returnState = nullptr;   ///< not owned: a state of the same machine
    int pendingAction = kNoCapture;
    CScreenWindows windows;
};

}

#endif
