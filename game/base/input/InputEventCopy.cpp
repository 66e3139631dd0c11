/*
 * Turns engine input events into self-contained records and keeps a per-thread pointer to the
 * mouse record being handled. CHandlingMouseEvent sets that pointer for a scope, and
 * CursorAtHandledEvent reads it before falling back to the live cursor.
 */
#include "game/base/input/InputEventCopy.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Input.h>

namespace Ashgrave
{

SKeyEvent CopyKeyEvent(TorvaneApi::IControlExecutionInfo& info)
{
    SKeyEvent copy;
    copy.state = info.GetState();
    copy.modifiers = info.GetModifiers();
    // Without data the code stays 0; otherwise one byte is read, so it lies in 0 to 255.
    if (const void* code = info.GetData())
        copy.code = *static_cast<const std::uint8_t*>(code);
    copy.time = info.GetTime();
    return copy;
}

// Leaves hasCursor false; the cursor's place has to be filled in by the caller.
SMouseEvent CopyMouseEvent(TorvaneApi::IControlExecutionInfo& info)
{
    SMouseEvent copy;
    copy.state = info.GetState();
    copy.modifiers = info.GetModifiers();
    copy.time = info.GetTime();
    if (auto* mouse = static_cast<TorvaneApi::IMouseControlStructure*>(info.GetData()))
    {
        copy.type = mouse->GetType();
        if (const float* values = mouse->GetValues())
            for (int axis = 0; axis < 3; ++axis)
                copy.values[axis] = values[axis];
    }
    return copy;
}

namespace
{
// The states run on the logic thread alone, so the handled event is that thread's.
thread_local const SMouseEvent* handledMouseEvent = nullptr;
}

const SMouseEvent* HandledMouseEvent() { return handledMouseEvent; }

// Keeps the event's address, so the event must outlive this object. Nested objects must end in
// reverse order, as each destructor puts back the event that was current before it.
CHandlingMouseEvent::CHandlingMouseEvent(const SMouseEvent& event) : outer(handledMouseEvent)
{
    handledMouseEvent = &event;
}

CHandlingMouseEvent::~CHandlingMouseEvent() { handledMouseEvent = outer; }

TorvaneMath::CVector2 CursorAtHandledEvent(TorvaneApi::IGUIInterface& gui)
{
    if (handledMouseEvent != nullptr && handledMouseEvent->hasCursor)
        return TorvaneMath::CVector2(handledMouseEvent->cursor[0], handledMouseEvent->cursor[1]);
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(&gui);
    return gui.MouseCursorGetPosition();
}

}
