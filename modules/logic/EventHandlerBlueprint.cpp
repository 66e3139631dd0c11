#include "logic/EventHandlerBlueprint.h"

#include "logic/EventHandler.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <TorvaneApi/Component.h>

#include <algorithm>
#include <list>

using TorvaneApi::IComponent;
using TorvaneApi::IEventHandler;

namespace Axilane
{

namespace
{
const char* const kSourceFile = ".\\EventHandlerBlueprint";
}

CEventHandlerBlueprint::CEventHandlerBlueprint(IComponent* theOwner) : IEventHandlerBlueprint(theOwner) {}

CEventHandlerBlueprint::~CEventHandlerBlueprint() { RemoveAllEventHandlers(); }

IEventHandler* CEventHandlerBlueprint::AddEventHandler(const std::string& name, uint16_t callConvention,
                                                       TorvaneApi::IScriptingEvent* scriptingEvent, int16_t index,
                                                       bool system)
{
    static const char* const function = "CEventHandlerBlueprint::AddEventHandler";

    if (system && index >= firstCustomHandlerIndex)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "System event handler is above specific handler range", function,
                            kSourceFile, __LINE__);
    if (!system && index < firstCustomHandlerIndex && index != -1)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Custom event handler is below handler range", function,
                            kSourceFile, __LINE__);

    if (index == -1)
    {
        index = FindFreeHandlerIndex(system);
        if (index == -1)
            Core::ThrowApiError(Core::E_ALREADY_EXISTS, "Cannot add a new event handler. No valid index", function,
                                kSourceFile, __LINE__);
    }
    else if (index < 0 || index >= slotCount)
    {
        // Outside the table (a system index below -1, or past the last slot
        // when the first custom index was moved up).
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Invalid event handler index", function, kSourceFile, __LINE__);
    }

    const auto slot = FindSlot(index);
    if (slot != handlers.end() && slot->first == index)
        Core::ThrowApiError(Core::E_ALREADY_EXISTS, "Event handler already set up", function, kSourceFile, __LINE__);

    IEventHandler* handler = new CEventHandler(this, name, callConvention, scriptingEvent);
    handler->SetHandlerID(index);
    handlers.insert(slot, std::make_pair(index, handler));
    return handler;
}

void CEventHandlerBlueprint::AddEventHandler(const std::string&, uint16_t) {}

void CEventHandlerBlueprint::RemoveEventHandler(int16_t index)
{
    if (index < 0 || index >= slotCount)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Invalid event handler index",
                            "CEventHandlerBlueprint::RemoveEventHandler", kSourceFile, __LINE__);
    const auto slot = FindSlot(index);
    if (slot == handlers.end() || slot->first != index)
        return;
    IEventHandler* handler = slot->second;
    // The slot is emptied first, so the listeners' hooks see a consistent table.
    handlers.erase(slot);
    DetachAndDelete(handler);
}

void CEventHandlerBlueprint::RemoveEventHandler(const std::string& name)
{
    // The slot the handler was found in, not its handler ID: the ID is
    // writable and could name another handler's slot.
    for (auto slot = handlers.begin(); slot != handlers.end(); ++slot)
    {
        if (slot->second->GetName() == name)
        {
            IEventHandler* handler = slot->second;
            handlers.erase(slot);
            DetachAndDelete(handler);
            return;
        }
    }
}

void CEventHandlerBlueprint::RemoveAllEventHandlers()
{
    CSlots removed;
    removed.swap(handlers);
    for (const auto& slot : removed)
        DetachAndDelete(slot.second);
}

void CEventHandlerBlueprint::Reserved() {}

int16_t CEventHandlerBlueprint::FindFreeHandlerIndex(bool system)
{
    const int first = firstCustomHandlerIndex;
    const int begin = system ? 0 : std::max(first, 0);
    const int end = system ? std::min(std::max(first, 0), static_cast<int>(slotCount)) : static_cast<int>(slotCount);

    int candidate = begin;
    for (auto slot = FindSlot(static_cast<int16_t>(begin)); slot != handlers.end() && slot->first < end; ++slot)
    {
        if (slot->first != candidate)
            break;
        ++candidate;
    }
    return candidate < end ? static_cast<int16_t>(candidate) : static_cast<int16_t>(-1);
}

void CEventHandlerBlueprint::DetachAndDelete(IEventHandler* handler)
{
    // Listeners that came through ListenToHandler drop the handler on their
    // side too (once per time they listed it); whatever was added as a bare
    // target is then told by RemoveAllTargets.
    const std::list<IComponent*> listeners(handler->GetTargets());
    for (IComponent* listener : listeners)
        listener->StopListeningToHandler(handler);
    handler->RemoveAllTargets();
    delete handler;
}

}
