#ifndef ASHGRAVE_CHARACTERINFOSCREEN_H
#define ASHGRAVE_CHARACTERINFOSCREEN_H

// The character sheet screen ("CharacterInfo"): the base levels, skills,
// bonuses, doctrines and skill bonuses of one party member at a time,
// always the party list's selected one. The character window record draws
// the sheet and acts on its buttons (CharacterScreenGame.h); the screen
// shows and hides the sheet, keeps the record's pulses running whether the
// game runs or is paused, steps through the party (the full stop key at
// most once a second) and routes each button to the record, to the
// selected member's pending confirmation ("ConfirmAction") or to the party
// portraits. It follows the window states' pattern (WindowScreen.h): the
// pause follows the player's choice, and the tab bar, help and HUD buttons
// work as there. Keys other than Space and the full stop do nothing here.

#include "game/flow/states/screens/WindowScreen.h"

#include <cstdint>

namespace Ashgrave
{

/// The screen of the state "CharacterInfo".
class CCharacterInfoScreen : public CWindowScreen
{
public:
    /// The sheet's row of the window states' pattern.
    static const SWindowScreen kRow;

    /// The screen of the sheet's row.
    CCharacterInfoScreen() : CWindowScreen(kRow) {}

    /// Shows the sheet drawn for the selected member and stops the portrait border's pulse.
    void Enter(Core::CLogicState* previous) override;
    /// Hides the sheet and the help panel; the record's pulses stop.
    void Leave(Core::CLogicState* next) override;
    /// The scene, both maps, then the record's pulses.
    void Update(int elapsedMilliseconds) override;
    /// The record's pulses, then the paused scene.
    void PausedUpdate(uint64_t elapsedMilliseconds) override;
    /// Space toggles the pause; the full stop selects the next member; both on press or hold.
    void OnKeyEvent(const SKeyEvent& event) override;

protected:
    /// The loaded party, the sheet drawn, the confirmation and the doctrine pane moved under the sheet.
    void Prepare(TorvaneApi::IGUIWindow* sheet) override;
    /// The filter boxes, the doctrine list and the sheet's own buttons.
    bool OnOwnGUIEvent(int id, int widgetId) override;
    /// The party portraits.
    void OnOtherClick(int widgetId) override;

private:
    /// The sheet's own buttons; true when taken.
    bool OnSheetClick(int widgetId);

    std::uint32_t nextMemberStamp = 0;   ///< the last step by the full stop key
};

}

#endif
