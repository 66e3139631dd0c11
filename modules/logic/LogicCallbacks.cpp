/*
 * Passes keyboard, mouse and contact notifications on to the logic interface each adapter was
 * given, and answers true even when that pointer is null, in which case the event is simply
 * dropped.
 */
#include "logic/LogicCallbacks.h"

#include <TorvaneApi/Input.h>
#include <TorvaneApi/Logic.h>

namespace Axilane
{

bool CLogicKeyboardInputCallback::Call(void* data)
{
    if (logic != nullptr)
        logic->DispatchKeyboardInput(static_cast<TorvaneApi::IControlExecutionInfo*>(data));
    return true;
}

bool CLogicMouseInputCallback::Call(void* data)
{
    if (logic != nullptr)
        logic->DispatchMouseInput(static_cast<TorvaneApi::IControlExecutionInfo*>(data));
    return true;
}

bool CLogicPhysicsGeneralCollider::OnGeneralCollision(Core::CBase*, Core::CBase*, TorvaneApi::IContact* contact)
{
    if (logic != nullptr)
        logic->DispatchGeneralCollision(contact);
    return true;
}

}
