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
    // The handler reads the structure through its view; the record keeps
    // pointing at the structure for whoever runs after the handler.
    void* const structure = record.data;
    CMouseControlStructure_ structureView(*static_cast<CMouseControlStructure*>(structure));
    record.data = static_cast<IMouseControlStructure*>(&structureView);
    try
    {
        handler.Call(static_cast<IControlExecutionInfo*>(&view));
    }
    catch (...)
    {
        record.data = structure;
        throw;
    }
    record.data = structure;
}

}
