#include "module/MouseInputCallback.h"

#include "GameManager.h"
#include "input/InputEventCopy.h"

#include <TorvaneApi/Input.h>

namespace Ashgrave
{

CAshgraveMouseInputCallback::CAshgraveMouseInputCallback() : enabled(false) {}
CAshgraveMouseInputCallback::~CAshgraveMouseInputCallback() = default;

bool CAshgraveMouseInputCallback::Call(void* data)
{
    TorvaneApi::IControlExecutionInfo* info = static_cast<TorvaneApi::IControlExecutionInfo*>(data);
    if (!enabled || info == nullptr)
        return true;
    SMouseEvent copy;
    copy.state = info->GetState();
    copy.modifiers = info->GetModifiers();
    copy.time = info->GetTime();
    if (TorvaneApi::IMouseControlStructure* mouse = static_cast<TorvaneApi::IMouseControlStructure*>(info->GetData()))
    {
        copy.type = mouse->GetType();
        if (const float* values = mouse->GetValues())
            for (int i = 0; i < 3; ++i)
                copy.values[i] = values[i];
    }
    GetRPGGameManager().PostMouseEvent(copy);
    return true;
}

}
