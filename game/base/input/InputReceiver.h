#ifndef ASHGRAVE_INPUT_INPUTRECEIVER_H
#define ASHGRAVE_INPUT_INPUTRECEIVER_H

// Where key and mouse copies go at once, without the hand-over's queue:
// inside the editor the scene actor passes its input straight on to the
// game flow.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

struct SKeyEvent;
struct SMouseEvent;

/// The receiver of the game's key and mouse copies.
class IInputReceiver
{
public:
    virtual ~IInputReceiver() = default;
    /// The game flow's states take the key event now.
    virtual void ReceiveKeyEvent(const SKeyEvent& event) = 0;
    /// The game flow's states take the mouse event now.
    virtual void ReceiveMouseEvent(const SMouseEvent& event) = 0;
};

template <>
IInputReceiver& CFaceLookup<IInputReceiver>::Own();

/// The receiver to hand input to now.
inline IInputReceiver& InputReceiver() { return CFaceLookup<IInputReceiver>::Get(); }

}

#endif
