#ifndef ASHGRAVE_OPTIONSSCREEN_H
#define ASHGRAVE_OPTIONSSCREEN_H

// The screen of the "Options" state: the sheet "Options" with the
// gameplay, video, physics and sound controls. The screen keeps no copy of
// the settings: it fills its controls from the settings manager on every
// entry and stores back on "apply" only the controls the player changed
// (a setter may have side effects: a new level of detail marks the graphics
// preset "Custom"), then writes main.ini. The volume and sepia sliders take
// effect while they move; everything else waits for "apply". The key configuration screen opens from here and
// comes back here, so the state to return to is the one before that visit.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenWindows.h"

#include <map>
#include <string>

namespace TorvaneApi
{
class IGUICombobox;
class IGUIInterface;
}

namespace Ashgrave
{

class CGameManager;
struct SOptionsControl;

/// The options screen.
class COptionsScreen : public IGameScreen
{
public:
    /// The screen of `game`'s settings, GUI and flow states (kept, not owned).
    explicit COptionsScreen(CGameManager& game);

    /// Shows the sheet, pauses the game and fills the controls from the settings.
    void Enter(Core::CLogicState* previous) override;
    /// Hides the sheet; the next state decides about the cursor and the pause.
    void Leave(Core::CLogicState* next) override;
    /// Apply, back, key configuration and the live sliders.
    void OnGUIEvent(int id, int widgetId) override;

    /// The state "apply" and "back" return to; null before the first entry.
    Core::CLogicState* GetReturnState() const { return returnState; }

    /// The GUI event of a clicked button.
    static constexpr int kClicked = 44;
    /// The GUI event of a slider whose value changed.
    static constexpr int kSliderMoved = 72;
    /// The button that stores the controls, writes main.ini and returns.
    static constexpr int kApplyButton = 12;
    /// The button that returns without storing.
    static constexpr int kBackButton = 1043;
    /// The button that opens the key configuration.
    static constexpr int kKeysButton = 1083;

private:
    /// Shows the sheet, pauses the game and fills the controls.
    void Open();
    /// Apply, back, key configuration and the live sliders.
    void HandleGUIEvent(int id, int widgetId);
    /// Fills every control the sheet holds, in the fill order.
    void FillControls(TorvaneApi::IGUIInterface& gui);
    /// Fills one combo box with its items and selects the setting's item; null when the sheet lacks it.
    TorvaneApi::IGUICombobox* FillCombo(TorvaneApi::IGUIInterface& gui, const SOptionsControl& control);
    /// Fills one slider with its setting / 100 and the text beside it with the percent.
    void FillSlider(TorvaneApi::IGUIInterface& gui, const SOptionsControl& control);
    /// Lists the video modes of every render system, one item per size of
    /// 1280 pixels width or more, and the configured size when it is none of them.
    void FillResolutions(TorvaneApi::IGUIInterface& gui, const SOptionsControl& control);
    /// Adds the video mode's size unless it is listed already or too small.
    void AddResolution(TorvaneApi::IGUICombobox& combo, const std::string& videoMode, int& nextId) const;
    /// Stores every control in the apply order; true when the settings files were written.
    bool Apply();
    /// Stores one control.
    void ApplyControl(TorvaneApi::IGUIInterface& gui, const SOptionsControl& control);
    /// A moved slider shows its percent; a live one's value goes to its setting at once.
    void ApplySlider(int widgetId);
    /// Shows the percent in the text beside the slider, when the sheet has one.
    void ShowPercent(TorvaneApi::IGUIInterface& gui, const SOptionsControl& control, int percent);
    /// Moves the flow states back to the return state.
    void Return();
    /// A Warning line in the game log.
    static void Warn(const std::string& text);

    CGameManager& game;
    Core::CLogicState* returnState = nullptr;   ///< not owned: a state of the same machine
    CScreenWindows windows;
    /// What each control showed when the screen was filled (a combo box's
    /// text, a slider's percent), by widget name: apply stores only the others.
    std::map<std::string, std::string> filled;
};

}

#endif
