#include "graphics/gui/GuiAPIInterface.h"

#include "graphics/gui/GUIManager.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <TorvaneApi/GraphicsTypes.h>

namespace TorvaneApi
{

// Each kind's three operations forward to the GUI manager, which keeps the
// subscriptions and ids; its failures reach the caller unchanged.
#define PRISMANE_GUI_EVENT_OPERATIONS(Kind) \
    void CGUIAPIInterface::SubscribeWindowTo##Kind##Event(IGUIWindow* window, Core::IEventable* receiver) \
    { \
        Gui()->SubscribeTo(Prismane::GuiEventKinds::k##Kind, window ? CeguiWindowOf(window) : nullptr, receiver); \
    } \
    void CGUIAPIInterface::Set##Kind##EventId(int16_t id) { Gui()->SetEventId(Prismane::GuiEventKinds::k##Kind, id); } \
    int16_t CGUIAPIInterface::Get##Kind##EventId() { return Gui()->GetEventId(Prismane::GuiEventKinds::k##Kind); }
TORVANE_GUI_EVENT_KINDS(PRISMANE_GUI_EVENT_OPERATIONS)
#undef PRISMANE_GUI_EVENT_OPERATIONS

}
