/*
 * Passes key events on to the game manager as copies, gated by an atomic flag.
 */
#include "game/flow/module/KeyboardInputCallback.h"

#include "game/flow/GameManager.h"
#include "game/base/input/InputEventCopy.h"

#include <TorvaneApi/Input.h>

#include <cstdint>

namespace Ashgrave
{

CAshgraveKeyboardInputCallback::CAshgraveKeyboardInputCallback() : enabled(false) {}
CAshgraveKeyboardInputCallback::~CAshgraveKeyboardInputCallback() = default;

bool CAshgraveKeyboardInputCallback::Call(void* data)
{
    // The cast is unchecked, so data must really point to an IControlExecutionInfo.
    TorvaneApi::IControlExecutionInfo* info = static_cast<TorvaneApi::IControlExecutionInfo*>(data);
    // Null is turned away here because the copy below dereferences info.
    if (!enabled || info == nullptr)
        return true;
    GetRPGGameManager().PostKeyEvent(CopyKeyEvent(*info));
    return true;
}

}
