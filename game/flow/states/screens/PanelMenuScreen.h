#ifndef ASHGRAVE_PANELMENUSCREEN_H
#define ASHGRAVE_PANELMENUSCREEN_H

// The panel menu over the running game ("InGameMenuPanel"): the window
// state of the shared pattern that always pauses, lays the HUD's target
// panel onto its window and shows every party card's command buttons while
// it is open; a click it does not take otherwise is a party card's command.
// Each frame it updates the scene alone. Closing it hides the cursor.

#include "game/flow/states/screens/WindowScreen.h"

namespace Ashgrave
{

/// The screen of the state "InGameMenuPanel".
class CPanelMenuScreen : public CWindowScreen
{
public:
    CPanelMenuScreen() : CWindowScreen(kPanelMenuWindow) {}

protected:
    /// The target panel onto the window, the command buttons shown.
    void Prepare(TorvaneApi::IGUIWindow* sheet) override;
    /// The command buttons hidden, the cursor hidden.
    void CleanUp() override;
    /// A party card's command button.
    void OnOtherClick(int widgetId) override;
};

}

#endif
