#ifndef ASHGRAVE_INVENTORYSCREEN_H
#define ASHGRAVE_INVENTORYSCREEN_H

// The inventory and trade screen ("Inventory"): one party member's fifteen
// inventory slots and three weapon slots in "InventoryWindow" and, while a
// trader or a locker is open, the partner's twenty slots in
// "NPCTradeWindow". The screen keeps no inventory: it turns clicks,
// right-clicks, drags, Shift-clicks, the arrow keys, the auto-equip box and
// three sliders into operations of the selected member, the trade partner,
// the player's unit and the party list (InventoryScreenGame.h), and every
// member operation waits for a selected member, every partner operation
// for a partner. It follows the window states' pattern (WindowScreen.h):
// the pause follows the player's choice, the tab bar, help and HUD buttons
// work as there. The partner lives for one visit: leaving ends it.
//
// A right-click is made up from the right button's release: the enabled
// widget under the cursor in "InventoryWindow" (else "NPCTradeWindow") is
// clicked with the right-click flag set, which selects the slots' menus
// instead of their ordinary action. Right-clicks, drag moves and the arrow
// keys are spaced by time guards (300, 100 and 1000 ms) shared by every
// instance.

#include "game/flow/states/screens/WindowScreen.h"

namespace Ashgrave
{

/// The screen of the state "Inventory".
class CInventoryScreen : public CWindowScreen
{
public:
    CInventoryScreen() : CWindowScreen(kInventoryWindow) {}

    /// Shows the window with the party rebuilt and the opening effect.
    void Enter(Core::CLogicState* previous) override;
    /// Hides the window, ends the visit and a pending repair-material choice.
    void Leave(Core::CLogicState* next) override;
    /// The scene, both maps and the effect pool.
    void Update(int elapsedMilliseconds) override;
    /// Drags with the left button, right-clicks with the right one.
    void OnMouseEvent(const SMouseEvent& event) override;
    /// Space toggles the pause; the arrows step through the party; other keys do nothing.
    void OnKeyEvent(const SKeyEvent& event) override;

protected:
    /// The auto-equip box, the sliders and the slots' clicks and right-clicks.
    bool OnOwnGUIEvent(int id, int widgetId) override;
    /// The party portraits' buttons.
    void OnOtherClick(int widgetId) override;

private:
    /// A right-click on a widget: the slots' and shop's menus.
    void OnRightClick(int widgetId);
    /// An ordinary click; true when taken.
    bool OnClick(int widgetId);
    /// A slider's value written into its edit box.
    void OnSlider(int widgetId);
    /// The right button's release over the enabled widget under the cursor.
    void MakeRightClick();
    /// Whether the click trades at once: a member, a partner, and Shift held
    /// at the click's button (the keyboard now when no button was seen).
    bool ShiftTrade();

    bool rightClick = false;
    /// Whether Shift was held at the last left button event, once there was
    /// one: the GUI's click comes after its button's copy, when the player
    /// may have let Shift go long ago on a busy machine.
    bool shiftAtButton = false;
    bool buttonSeen = false;
};

}

#endif
