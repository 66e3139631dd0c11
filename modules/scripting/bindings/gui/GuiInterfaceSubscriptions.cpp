// The GUI API class's event subscriptions, one entry per event kind. Every
// event kind's subscription takes a window and a receiver (nil ends the
// window's subscription); they follow the kinds' own order. A script's
// receiver runs script code, so it hears the GUI module's events at the
// logic tick (CGuiScriptRoutes), not on the graphics thread that fires them.

#include "scripting/bindings/BindingPch.h"

#include "scripting/GuiScriptRoutes.h"
#include "scripting/bindings/gui/GuiInterfaceParts.h"

#include <Core/Eventable.h>
#include <TorvaneApi/GUIEventKinds.h>

#include <cstring>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGUIInterface;

typedef void (*ScriptSubscription)(IGUIInterface&, TorvaneApi::IGUIWindow*, Core::IEventable*);

/// Whether scripts are kept from the kind's subscription: the mouse entering
/// and leaving a window reach only the engine's own receivers.
bool IsGuiApiUnboundSubscriptionKind(const char* kind)
{
    return std::strcmp(kind, "MouseEnterWindow") == 0 || std::strcmp(kind, "MouseLeaveWindow") == 0;
}

/// Binds one kind's subscription under `name` unless the kind is kept from scripts.
void DefGuiApiSubscriptionEntry(class_<IGUIInterface>& bound, const char* kind, const char* name,
                                ScriptSubscription subscribe)
{
    if (!IsGuiApiUnboundSubscriptionKind(kind))
        bound.def(name, subscribe);
}

}

void DefGuiApiSubscriptionEntries(class_<IGUIInterface>& bound)
{
    // luabind keeps the name's pointer: the names are literals.
#define QUILLEX_DEF_GUI_SUBSCRIPTION(Kind) \
    DefGuiApiSubscriptionEntry(bound, #Kind, "SubscribeWindowTo" #Kind "Event", \
                               &CGuiScriptRoutes::SubscribeScriptReceiver<&IGUIInterface::SubscribeWindowTo##Kind##Event>);
    TORVANE_GUI_EVENT_KINDS(QUILLEX_DEF_GUI_SUBSCRIPTION)
#undef QUILLEX_DEF_GUI_SUBSCRIPTION
}

}
