#ifndef AXILANE_EVENTHANDLER_H
#define AXILANE_EVENTHANDLER_H

#include <TorvaneApi/EventHandler.h>

#include <cstdint>
#include <string>

namespace Axilane
{

/// The event handler of the logic module: one entry of a blueprint. Its
/// properties show the handler's own fields (name, ID, call flags, scripting
/// event, signal type), so editors and scene files read and change them.
class CEventHandler : public TorvaneApi::IEventHandler
{
public:
    /// ID 0 and signal type Post until the blueprint sets the ID.
    CEventHandler(TorvaneApi::IEventHandlerBlueprint* owner, const std::string& name, uint16_t callConvention,
                  TorvaneApi::IScriptingEvent* scriptingEvent);
    /// Forgets the targets without telling them (the blueprint detaches
    /// them before it deletes a handler).
    ~CEventHandler() override;

    void AddTarget(TorvaneApi::IComponent* component) override;
    void RemoveTarget(TorvaneApi::IComponent* component) override;
    void RemoveAllTargets() override;
    /// Raise: every target's RaiseEvent at once. Post: one targetable event
    /// for all targets, queued with the owner object's notifiable.
    void Signal(Core::IEvent* event) override;

    // The property is looked up in `collection` when given, else in the
    // handler; a missing one throws code 5 "Property not found".

    /// The handler's rows: name, ID, system flag, the six call flags, the
    /// scripting event and the signal type, all read from its fields.
    static const Core::CPropertyTable& ClassProperties();

private:
    const Core::CPropertyTable* _GetPropertyTable() const override;
};

}

#endif
