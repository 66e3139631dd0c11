/*
 * Copies an input event into a plain struct that keeps no pointer into the engine's data. GetData
 * is untyped, so each function must get its own kind of event: a key's data is read as one byte, a
 * mouse's as a control structure.
 */
#include "game/input/InputEventCopy.h"

#include <TorvaneApi/Input.h>

namespace Ashgrave
{

SKeyEvent CopyKeyEvent(TorvaneApi::IControlExecutionInfo& info)
{
    SKeyEvent copy;
    copy.state = info.GetState();
    copy.modifiers = info.GetModifiers();
    if (const void* code = info.GetData())
        copy.code = *static_cast<const std::uint8_t*>(code);
    copy.time = info.GetTime();
    return copy;
}

SMouseEvent CopyMouseEvent(TorvaneApi::IControlExecutionInfo& info)
{
    SMouseEvent copy;
    copy.state = info.GetState();
    copy.modifiers = info.GetModifiers();
    copy.time = info.GetTime();
    // Without data, type and values keep the struct's defaults.
    if (auto* mouse = static_cast<TorvaneApi::IMouseControlStructure*>(info.GetData()))
    {
        copy.type = mouse->GetType();
        if (const float* values = mouse->GetValues())
            for (int axis = 0; axis < 3; ++axis)
                copy.values[axis] = values[axis];
    }
    return copy;
}

}
