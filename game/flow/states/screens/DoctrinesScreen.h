#ifndef ASHGRAVE_DOCTRINESSCREEN_H
#define ASHGRAVE_DOCTRINESSCREEN_H

// The doctrines screen ("Doctrines"): the doctrines of one party member at
// a time on four panels, one per kind of doctrine ("DoctrinesLvlUp",
// "DoctrinesMisc", "DoctrinesSkill", "DoctrinesSupport"), shown one at a
// time at one place. The character window record draws the panels and acts
// on their entries (CharacterScreenGame.h); the screen shows the window,
// switches the panels, steps through the party and routes each click to the
// record, to the selected member's pending confirmation or to the party
// portraits and the doctrine lists. It follows the window states' pattern
// (WindowScreen.h).
//
// Each panel carries sixteen tab buttons, "Show_DocLvl_", "Show_Misc_",
// "Show_Skill_" and "Show_Support_" followed by the panel's number (1 level
// up, 2 misc, 3 skill, 4 support); only the shown panel's tabs to the three
// other panels are enabled (the support panel's own tab too). The panel
// shown last is remembered by name for the screen's life, so it survives
// leaving and entering the screen and never dangles when its window goes.

#include "game/flow/states/screens/WindowScreen.h"

#include <cstdint>
#include <string>

namespace Ashgrave
{

/// The screen of the state "Doctrines".
class CDoctrinesScreen : public CWindowScreen
{
public:
    /// The doctrines window's row of the window states' pattern.
    static const SWindowScreen kRow;

    /// The screen of the doctrines window's row; no panel is current before the first event.
    CDoctrinesScreen() : CWindowScreen(kRow) {}

    /// The window as every window screen shows it, then its shown panels
    /// brought in front of the HUD's panels that the screen lays over it.
    void Enter(Core::CLogicState* previous) override;
    /// The scene, both maps, then the doctrine lists' pulses.
    void Update(int elapsedMilliseconds) override;
    /// The doctrine lists' pulses, then the paused scene.
    void PausedUpdate(uint64_t elapsedMilliseconds) override;
    /// The current panel is known from the first event on; then the window's own clicks.
    void OnGUIEvent(int id, int widgetId) override;

    /// The panel shown last; "DoctrinesLvlUp" from the first event on, empty before.
    const std::string& CurrentPanel() const { return currentPanel; }

protected:
    /// The loaded party, the panels drawn, the doctrine pane and the confirmation moved under the sheet.
    void Prepare(TorvaneApi::IGUIWindow* sheet) override;
    /// The panel buttons and the window's own buttons.
    bool OnOwnGUIEvent(int id, int widgetId) override;
    /// The help panel goes with the window.
    void OnClose() override;
    /// The party portraits, then the doctrine lists.
    void OnOtherClick(int widgetId) override;

private:
    /// Shows panel `number` (1 .. 4) where the current one stands and enables its tabs.
    void SelectPanel(int number);

    std::string currentPanel;
};

}

#endif
