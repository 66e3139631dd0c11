#ifndef ASHGRAVE_DIALOGSCREEN_H
#define ASHGRAVE_DIALOGSCREEN_H

// A dialog with an NPC or a teammate ("Dialog"): the window state of the
// shared pattern that always pauses and has no tab bar. Its close button and
// Escape (released or held, not as it is pressed) end the visit: the trade
// partner goes and the game runs again. The dialog's options and their keys
// are not in the game yet: the dialog opens, closes and pauses.

#include "game/states/screens/WindowScreen.h"

namespace Ashgrave
{

/// The screen of the state "Dialog".
class CDialogScreen : public CWindowScreen
{
public:
    CDialogScreen() : CWindowScreen(kDialogWindow) {}

    /// Escape released or held ends the dialog; other keys do nothing.
    void OnKeyEvent(const SKeyEvent& event) override;

protected:
    /// The close button ends the visit: no trade partner.
    void OnClose() override;
};

}

#endif
