#include "GuiAPIInterface.h"

#include <TorvaneApi/GraphicsTypes.h>

namespace TorvaneApi
{

#define PRISMANE_GUI_EVENT_STUBS(Kind) \
    void CGUIAPIInterface::SubscribeWindowTo##Kind##Event(IGUIWindow*, Core::IEventable*) \
    { \
        NotYetImplemented("TorvaneApi::CGUIAPIInterface::SubscribeWindowTo" #Kind "Event"); \
    } \
    void CGUIAPIInterface::Set##Kind##EventId(int16_t) \
    { \
        NotYetImplemented("TorvaneApi::CGUIAPIInterface::Set" #Kind "EventId"); \
    } \
    int16_t CGUIAPIInterface::Get##Kind##EventId() { NotYetImplemented("TorvaneApi::CGUIAPIInterface::Get" #Kind "EventId"); }
TORVANE_GUI_EVENT_KINDS(PRISMANE_GUI_EVENT_STUBS)
#undef PRISMANE_GUI_EVENT_STUBS

}
