#ifndef AXILANE_EVENTHANDLER_H
#define AXILANE_EVENTHANDLER_H

#include <TorvaneApi/EventHandler.h>

#include <cstdint>
#include <list>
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
    CEventHandler(TorvaneApi::IEventHandlerBlueprint* theOwner, const std::string& name, uint16_t theCallConvention,
                  TorvaneApi::IScriptingEvent* theScriptingEvent);
    /// Targets still left (the blueprint detaches them before it deletes a
    /// handler) forget the handler on their side; their hooks are not called.
    ~CEventHandler() override;

    void AddTarget(TorvaneApi::IComponent* component) override;
    void RemoveTarget(TorvaneApi::IComponent* component) override;
    void RemoveAllTargets() override;
    /// Raise: every target's RaiseEvent at once. Post: one targetable event
    /// for all targets, queued with the owner object's notifiable.
    void Signal(Core::IEvent* event) override;

    // The property is looked up in `collection` when given, else in the
    // handler; a missing one throws E_ITEM_NOT_FOUND "Property not found".

    /// The handler's rows: name, ID, system flag, the six call flags, the
    /// scripting event and the signal type, all read from its fields.
    static const Core::CPropertyTable& ClassProperties();

private:
    /// One Raise signal in progress, on the stack of Signal: the targets it
    /// has not reached yet. A handling may remove other targets, or destroy
    /// them, or this handler: the signal must not reach what left.
    struct CRaise
    {
        /// Joins the handler's signals in progress, waiting for every target.
        explicit CRaise(CEventHandler& theHandler);
        /// Leaves them (when the handler is still there), thrown out or not.
        ~CRaise();
        CRaise(const CRaise&) = delete;
        CRaise& operator=(const CRaise&) = delete;

        CEventHandler& handler;
        std::list<TorvaneApi::IComponent*> waiting;
        CRaise* outer;              ///< the signal this one runs inside, if any
        bool handlerGone = false;   ///< the handler was deleted during the signal
    };

    const Core::CPropertyTable* GetClassPropertyTable() const override;
    /// Empties the targets, their side of each link and every signal in
    /// progress, telling no one; returns the targets taken.
    std::list<TorvaneApi::IComponent*> TakeAllTargets();
    /// Takes one listing of a leaving target out of every signal in progress.
    void LeaveRaises(TorvaneApi::IComponent* component);

    CRaise* raises = nullptr;   ///< the innermost signal in progress
};

}

#endif
