#ifndef ASHGRAVE_INPUTEVENTCOPY_H
#define ASHGRAVE_INPUTEVENTCOPY_H

// Key and mouse events as the game keeps them. The input listeners call the
// game's callbacks on the graphics thread, under the render section, with
// an event object that lives only for the call; the game states run on the
// logic thread. So a callback copies what the states read into one of these
// records, and the game's update hands the copies to the states in order.

#include <cstdint>

#include <TorvaneMath/Vector2.h>

namespace TorvaneApi
{
class IControlExecutionInfo;
class IGUIInterface;
}

namespace Ashgrave
{

/// One key event: its state, modifiers, key code and time.
struct SKeyEvent
{
    int state = 0;              ///< 0 released, 1 held, 2 pressed
    unsigned int modifiers = 0; ///< 1 Ctrl, 2 Shift, 4 Alt
    int code = 0;               ///< the OIS key code
    unsigned int time = 0;      ///< tick count at the event, milliseconds
};

/// One mouse event: its state, modifiers, mouse code, values and time.
struct SMouseEvent
{
    int state = 0;                     ///< 0 released, 1 held, 2 pressed
    unsigned int modifiers = 0;        ///< 1, 2, 4 left, right, middle held; 8 Ctrl, 16 Shift, 32 Alt
    int type = 0;                      ///< 1 left, 2 right, 5 middle button, 7 movement
    float values[3] = {0.f, 0.f, 0.f}; ///< x, y and wheel
    unsigned int time = 0;             ///< tick count at the event, milliseconds
    bool hasCursor = false;            ///< the GUI cursor's place at the event is known
    float cursor[2] = {0.f, 0.f};      ///< the GUI cursor's x and y at the event, in pixels
};

/// The modifier bit of a mouse event for a Shift key held at the event.
constexpr unsigned int kMouseShiftHeld = 16;

/// Whether a Shift key was held when the mouse event happened; the states
/// handle the copy later, when the key may be up again.
inline bool IsShiftHeld(const SMouseEvent& event) { return (event.modifiers & kMouseShiftHeld) != 0; }

/// The mouse event the game's states are handling now, or null between events.
const SMouseEvent* HandledMouseEvent();

/// Marks a mouse event as the one being handled for its lifetime: what the
/// states ask of the cursor while they handle it is answered from the event.
class CHandlingMouseEvent
{
public:
    explicit CHandlingMouseEvent(const SMouseEvent& event);
    ~CHandlingMouseEvent();
    CHandlingMouseEvent(const CHandlingMouseEvent&) = delete;
    CHandlingMouseEvent& operator=(const CHandlingMouseEvent&) = delete;

private:
    const SMouseEvent* outer; ///< the event handled around this one, or null
};

/// The copy of a key event the engine passes (its data is the key code byte).
SKeyEvent CopyKeyEvent(TorvaneApi::IControlExecutionInfo& info);
/// The copy of a mouse event the engine passes (its data is the mouse structure, or none).
SMouseEvent CopyMouseEvent(TorvaneApi::IControlExecutionInfo& info);
/// Where the player pointed at the mouse event being handled: the GUI cursor
/// its copy saw, else the cursor's place now (a button's copy reaches the
/// states a frame late, when a quick drag has already moved the cursor on).
TorvaneMath::CVector2 CursorAtHandledEvent(TorvaneApi::IGUIInterface& gui);

}

#endif
