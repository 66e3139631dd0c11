#include "ControlViews.h"

#include <Core/Callback.h>

namespace TorvaneApi
{

void CallHandlerWithView(Core::ISimpleCallback& handler, CControlExecutionInfo& record, bool mouseEvent)
{
    CControlExecutionInfo_ view(record);
    if (!mouseEvent || record.data == nullptr)
    {
        handler.Call(static_cast<IControlExecutionInfo*>(&view));
        return;
    }
    // The handler reads the structure through its view; the record points
    // at the structure again for whoever runs after the handler.
    CMouseControlStructure_ structureView(*static_cast<CMouseControlStructure*>(record.data));
    CRecordDataSwap swap(record, static_cast<IMouseControlStructure*>(&structureView));
    handler.Call(static_cast<IControlExecutionInfo*>(&view));
}

}
