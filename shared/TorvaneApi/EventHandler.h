#ifndef TORVANEAPI_EVENTHANDLER_H
#define TORVANEAPI_EVENTHANDLER_H

// Event handlers and the blueprint, the table of handlers indexed by event
// ID that every logic object and every logic factory owns.

#include <Core/Base.h>
#include <Core/WatchedPointer.h>
#include <TorvaneApi/Scripting.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace Core
{
class IEvent;
}

namespace TorvaneApi
{
class IComponent;
class IEventHandlerBlueprint;
class IScriptingEvent;

/// Call-convention bits of an event handler.
enum EVENT_HANDLER_CALL_CONVENTION
{
    EHCC_CALL_PARENT_EVENT = 0x01,               ///< the event also goes to the parent actor
    EHCC_CALL_PARENT_EVENT_EXCLUSIVE = 0x02,     ///< the event goes only to the parent actor
    EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE = 0x04,     ///< only the scripting event runs
    EHCC_CALL_SCRIPT_EVENT = 0x08,               ///< the scripting event runs too
    EHCC_PROPAGATE_TO_CHILDREN = 0x10,           ///< an actor passes the event to its components too
    EHCC_PROPAGATE_TO_CHILDREN_EXCLUSIVE = 0x20  ///< an actor passes the event only to its components
};

/// How a handler signals the components that listen to it.
enum EVENT_HANDLER_SIGNAL_TYPE
{
    EHST_POST = 0,   ///< through the logic queue
    EHST_RAISE = 1   ///< at once
};

/// What an object does with one event: its call flags, its scripting event
/// and the components that listen to it.
class IEventHandler : public Core::CBase
{
public:
    IEventHandler(IEventHandlerBlueprint* theOwner, uint16_t theCallConvention, IScriptingEvent* theScriptingEvent)
        : owner(theOwner), handlerID(0), scriptingEvent(theScriptingEvent), callConvention(theCallConvention),
          signalType(EHST_POST)
    {
    }

    /// Appends a listening component and tells it.
    virtual void AddTarget(IComponent* component) = 0;
    /// Removes the first occurrence of a listening component and tells it.
    virtual void RemoveTarget(IComponent* component) = 0;
    /// Tells every listening component and forgets them all.
    virtual void RemoveAllTargets() = 0;
    /// Passes the event to the listening components, at once or through the queue.
    virtual void Signal(Core::IEvent* event) = 0;

    /// AddTarget, for callers that see the handler as a component's listener
    /// being told it was registered. Every handler class gets it from here.
    void OnRegisteredTo(IComponent* component) { AddTarget(component); }
    /// RemoveTarget, for callers that tell a component's listener it was
    /// unregistered.
    void OnUnregisteredFrom(IComponent* component) { RemoveTarget(component); }

    void SetScriptingEvent(IScriptingEvent* value) { scriptingEvent = value; }
    IScriptingEvent* GetScriptingEvent() const { return scriptingEvent; }
    void SetHandlerID(int16_t id) { handlerID = id; }
    int16_t GetHandlerID() const { return handlerID; }
    void SetCallConvention(uint16_t bits) { callConvention = bits; }
    uint16_t GetCallConvention() const { return callConvention; }
    void AddCallConvention(uint16_t bits) { callConvention = static_cast<uint16_t>(callConvention | bits); }
    void RemoveCallConvention(uint16_t bits) { callConvention = static_cast<uint16_t>(callConvention & ~bits); }
    /// True when every given bit is set.
    bool HasCallConvention(uint16_t bits) const { return (callConvention & bits) == bits; }
    int GetSignalType() const { return signalType; }
    void SetSignalType(int type) { signalType = type; }
    IEventHandlerBlueprint* GetOwner() const { return owner; }
    const std::list<IComponent*>& GetTargets() const { return targets; }

protected:
    /// The component's side of a new listing of it in `targets`.
    void RecordTargetLink(IComponent* component);
    /// The component's side of one listing of it taken out of `targets`: a
    /// component does not go on listening to a handler that no longer
    /// targets it.
    void EraseTargetLink(IComponent* component);

    IEventHandlerBlueprint* owner;
    int16_t handlerID;
    /// Watched: the scripting module may remove the event (or its whole
    /// process) while the handler still names it.
    Core::CWatchedPointer<IScriptingEvent> scriptingEvent;
    uint16_t callConvention;
    std::list<IComponent*> targets;
    int signalType;
};

/// The handlers of one object or factory, indexed by event ID: 0 to 127 the
/// system events, 128 to 2047 custom events. Only occupied slots take
/// memory; an index keeps its meaning whatever is stored.
class IEventHandlerBlueprint : public Core::CBase
{
public:
    /// Number of slots of a blueprint.
    static const int16_t DefaultMaxHandlersNumber = 2048;
    /// First index of the custom range.
    static const int16_t DefaultFirstCustomHandlerIndex = 128;

    explicit IEventHandlerBlueprint(IComponent* theOwner)
        : firstCustomHandlerIndex(DefaultFirstCustomHandlerIndex),
          maxHandlersNumber(DefaultMaxHandlersNumber),
          slotCount(DefaultMaxHandlersNumber),
          owner(theOwner)
    {
    }

    /// Adds a handler at `index` (-1: the first free slot of its range).
    virtual IEventHandler* AddEventHandler(const std::string& name, uint16_t callConvention,
                                           IScriptingEvent* scriptingEvent, int16_t index, bool system) = 0;
    /// Does nothing.
    virtual void AddEventHandler(const std::string& name, uint16_t callConvention) = 0;
    /// Deletes the handler at `index` and empties its slot.
    virtual void RemoveEventHandler(int16_t index) = 0;
    /// Deletes the first handler (in index order) of that name.
    virtual void RemoveEventHandler(const std::string& name) = 0;
    /// Deletes every handler.
    virtual void RemoveAllEventHandlers() = 0;
    /// Kept free for later use; does nothing.
    virtual void Reserved() = 0;

    /// The handler in the slot, or null (also for an index outside the table).
    IEventHandler* GetEventHandler(int16_t index) const
    {
        const auto found = FindSlot(index);
        return found != handlers.end() && found->first == index ? found->second : nullptr;
    }
    /// The first handler in index order with that name, or null.
    IEventHandler* GetEventHandler(const std::string& name) const
    {
        for (const auto& slot : handlers)
            if (slot.second->GetName() == name)
                return slot.second;
        return nullptr;
    }
    /// Every slot in index order, null where empty.
    std::vector<IEventHandler*> GetHandlers() const
    {
        std::vector<IEventHandler*> slots(static_cast<size_t>(slotCount), nullptr);
        for (const auto& slot : handlers)
            slots[static_cast<size_t>(slot.first)] = slot.second;
        return slots;
    }
    /// The occupied slots only, in index order.
    const std::vector<std::pair<int16_t, IEventHandler*>>& GetOccupiedSlots() const { return handlers; }
    /// Number of slots (fixed when the blueprint is made).
    int GetSlotCount() const { return slotCount; }
    void SetFirstCustomHandlerIndex(int16_t index) { firstCustomHandlerIndex = index; }
    int16_t GetFirstCustomHandlerIndex() const { return firstCustomHandlerIndex; }
    void SetMaxHandlersNumber(int16_t number) { maxHandlersNumber = number; }
    int16_t GetMaxHandlersNumber() const { return maxHandlersNumber; }
    /// The object that owns the blueprint, or null for a factory's.
    IComponent* GetOwner() const { return owner; }

protected:
    typedef std::vector<std::pair<int16_t, IEventHandler*>> CSlots;

    /// The first occupied slot at or after `index`.
    CSlots::const_iterator FindSlot(int16_t index) const
    {
        return std::lower_bound(handlers.begin(), handlers.end(), index,
                                [](const std::pair<int16_t, IEventHandler*>& slot, int16_t i) { return slot.first < i; });
    }

    /// The occupied slots by index. Most objects hold a handful of handlers
    /// out of 2048 slots: a dense table would cost 16 KB an object.
    std::vector<std::pair<int16_t, IEventHandler*>> handlers;   ///< sorted by index
    int16_t firstCustomHandlerIndex;
    int16_t maxHandlersNumber;
    int16_t slotCount;
    IComponent* owner;
};

}

#endif
