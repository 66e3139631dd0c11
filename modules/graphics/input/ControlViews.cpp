#include "graphics/input/ControlViews.h"

#include <Core/Callback.h>

namespace Prismane
{

void CallHandlerWithView(Core::ISimpleCallback& handler, CControlExecutionInfo& record, bool mouseEvent)
{
    TorvaneApi::CControlExecutionInfo_ view(record);
    if (!mouseEvent || record.data == nullptr)
    {
        handler.Call(static_cast<TorvaneApi::IControlExecutionInfo*>(&view));
        return;
    }
    // The handler reads the structure through its view; the record points
    // at the structure again for whoever runs after the handler.
    TorvaneApi::CMouseControlStructure_ structureView(*static_cast<CMouseControlStructure*>(record.data));
    CRecordDataSwap swap(record, static_cast<TorvaneApi::IMouseControlStructure*>(&structureView));
    handler.Call(static_cast<TorvaneApi::IControlExecutionInfo*>(&view));
}

}
