#ifndef ASHGRAVE_DIALOGSCREEN_H
#define ASHGRAVE_DIALOGSCREEN_H

// A dialog with an NPC or a teammate ("Dialog"): the window state of the
// shared pattern that always pauses and has no tab bar. The keys 1 to 5 (as
// they are pressed) and the line buttons 300 to 304 choose the answer line
// of that number in the dialog window; a key pressed again 200 ms or less
// after its last accepted press is a bounce and ignored. Its close button
// and Escape (released or held, not as it is pressed) end the visit: the
// trade partner goes and the game runs again.

#include "game/flow/states/screens/WindowScreen.h"

#include <cstdint>

namespace Ashgrave
{

/// The screen of the state "Dialog".
class CDialogScreen : public CWindowScreen
{
public:
    CDialogScreen() : CWindowScreen(kDialogWindow) {}

    /// A digit 1 .. 5 chooses that line; Escape released or held ends the dialog.
    void OnKeyEvent(const SKeyEvent& event) override;

protected:
    /// The line buttons choose their line.
    void OnOtherClick(int widgetId) override;
    /// The close button ends the visit: no trade partner.
    void OnClose() override;

private:
    bool keyAccepted = false;      ///< a digit was accepted before
    std::uint32_t lastKeyTime = 0; ///< when the last digit was accepted
};

}

#endif
