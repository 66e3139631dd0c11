#include "game/flow/module/MouseInputCallback.h"

#include "game/base/EngineApis.h"
#include "game/flow/GameManager.h"
#include "game/base/input/InputEventCopy.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Input.h>

namespace Ashgrave
{

namespace
{
/// The mouse code of a motion; every other code is a button or the wheel.
constexpr int kMouseMotion = 7;

/// Notes where the GUI's cursor stands as a button goes down or up. The
/// callback runs on the graphics thread right after the GUI took the
/// button, so this is the place the player pressed at; the states see the
/// copy a frame later, when the cursor may have moved on.
void NoteCursor(SMouseEvent& copy)
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr || copy.type == kMouseMotion)
        return;
    try
    {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        const TorvaneMath::CVector2 at = gui->MouseCursorGetPosition();
        copy.cursor[0] = at.x;
        copy.cursor[1] = at.y;
        copy.hasCursor = true;
    }
    catch (const Core::CCoreException&)
    {
        // No GUI yet: the states read the cursor when they handle the copy.
    }
}
}

CAshgraveMouseInputCallback::CAshgraveMouseInputCallback() : enabled(false) {}
CAshgraveMouseInputCallback::~CAshgraveMouseInputCallback() = default;

bool CAshgraveMouseInputCallback::Call(void* data)
{
    TorvaneApi::IControlExecutionInfo* info = static_cast<TorvaneApi::IControlExecutionInfo*>(data);
    if (!enabled || info == nullptr)
        return true;
    SMouseEvent copy = CopyMouseEvent(*info);
    NoteCursor(copy);
    GetRPGGameManager().PostMouseEvent(copy);
    return true;
}

}
