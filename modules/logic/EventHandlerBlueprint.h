#ifndef AXILANE_EVENTHANDLERBLUEPRINT_H
#define AXILANE_EVENTHANDLERBLUEPRINT_H

#include <TorvaneApi/EventHandler.h>

#include <cstdint>
#include <string>

namespace Axilane
{

/// The table of event handlers of one logic object (or, without an owner,
/// of one factory: the events its objects support). Indices below the first
/// custom index are system events, the rest up to the slot count custom
/// events. The blueprint owns its handlers.
class CEventHandlerBlueprint : public TorvaneApi::IEventHandlerBlueprint
{
public:
    explicit CEventHandlerBlueprint(TorvaneApi::IComponent* theOwner);
    /// Deletes every handler (their listeners are detached first).
    ~CEventHandlerBlueprint() override;

    /// Adds a handler at `index`, or at the first free slot of its range for
    /// -1. Throws E_INVALID_OPERATION for an index in the other range, E_ALREADY_EXISTS for a taken
    /// slot or a full range, E_ITEM_NOT_FOUND for an index outside the table.
    TorvaneApi::IEventHandler* AddEventHandler(const std::string& name, uint16_t callConvention,
                                               TorvaneApi::IScriptingEvent* scriptingEvent, int16_t index,
                                               bool system) override;
    void AddEventHandler(const std::string& name, uint16_t callConvention) override;
    /// Code 5 "Invalid event handler index" outside the table; an empty slot
    /// is left as it is.
    void RemoveEventHandler(int16_t index) override;
    /// Nothing when no handler bears the name.
    void RemoveEventHandler(const std::string& name) override;
    void RemoveAllEventHandlers() override;
    void Reserved() override;

    /// The first empty slot of the system range (flag set) or of the custom
    /// range; -1 when the range is full.
    virtual int16_t FindFreeHandlerIndex(bool system);

private:
    /// Takes the handler's listeners off it on both sides, then deletes it:
    /// a component must never keep a deleted handler among those it listens to.
    static void DetachAndDelete(TorvaneApi::IEventHandler* handler);
};

/// A system event that the objects of a factory answer: the handler's name
/// and the index (the event's ID) it sits at in the blueprint.
struct SSystemEvent
{
    const char* name;
    int16_t id;
};

/// Lists supported events in a factory's blueprint, in order, each as a
/// system handler at its ID with no call flags and no scripting event.
template <class Events>
void AddSupportedEvents(TorvaneApi::IEventHandlerBlueprint& blueprint, const Events& events)
{
    for (const SSystemEvent& event : events)
        blueprint.AddEventHandler(event.name, 0, nullptr, event.id, true);
}

}

#endif
