/*
 * Copies a key event into an SKeyEvent and posts it to the game manager, which gets the copy and
 * not the engine's event object.
 */
#include "module/KeyboardInputCallback.h"

#include "GameManager.h"
#include "input/InputEventCopy.h"

#include <TorvaneApi/Input.h>

#include <cstdint>

namespace Ashgrave
{

CAshgraveKeyboardInputCallback::CAshgraveKeyboardInputCallback() : enabled(false) {}
CAshgraveKeyboardInputCallback::~CAshgraveKeyboardInputCallback() = default;

bool CAshgraveKeyboardInputCallback::Call(void* data)
{
    TorvaneApi::IControlExecutionInfo* info = static_cast<TorvaneApi::IControlExecutionInfo*>(data);
    // Events are dropped until `enabled` is set, since the constructor leaves it false; the result
    // is true either way.
    if (!enabled || info == nullptr)
        return true;
    SKeyEvent copy;
    copy.state = info->GetState();
    copy.modifiers = info->GetModifiers();
    // A key event's data is its key code byte.
    if (const void* code = info->GetData())
        copy.code = *static_cast<const std::uint8_t*>(code);
    copy.time = info->GetTime();
    GetRPGGameManager().PostKeyEvent(copy);
    return true;
}

}
