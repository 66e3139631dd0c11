/*
 * Posts a copy of each mouse event to the game manager while enabled, and returns true in every
 * case.
 */
#include "game/module/MouseInputCallback.h"

#include "game/GameManager.h"
#include "game/input/InputEventCopy.h"

#include <TorvaneApi/Input.h>

namespace Ashgrave
{

CAshgraveMouseInputCallback::CAshgraveMouseInputCallback() : enabled(false) {}
CAshgraveMouseInputCallback::~CAshgraveMouseInputCallback() = default;

bool CAshgraveMouseInputCallback::Call(void* data)
{
    TorvaneApi::IControlExecutionInfo* info = static_cast<TorvaneApi::IControlExecutionInfo*>(data);
    // The null test must come before the copy, which dereferences info.
    if (!enabled || info == nullptr)
        return true;
    GetRPGGameManager().PostMouseEvent(CopyMouseEvent(*info));
    return true;
}

}
