/*
 * Links a trigger to the one shape it watches and turns that shape's contacts into listener calls
 * and raised events. The link has two ends, the trigger's collision object and the shape's trigger
 * pointer; Link sets both and Detach clears them.
 */
#include "physics/world/Trigger.h"

#include "physics/world/ContactReport.h"

#include "physics/ode/Geometry.h"

namespace Kinetar
{

CTrigger_::CTrigger_(const std::string& triggerName, Ode::CGeometry* watched)
    : collisionObject(watched), name(triggerName)
{
}

CTrigger_::~CTrigger_() = default;

void CTrigger_::Detach()
{
    if (collisionObject != nullptr)
    {
        // The constructor leaves the shape's end unset, so the shape may point at another trigger,
        // whose link must survive.
        if (collisionObject->GetTrigger() == this)
            collisionObject->SetTrigger(nullptr);
        collisionObject = nullptr;
    }
}

void CTrigger_::Link(Ode::CGeometry* shape)
{
    Detach();
    if (shape == nullptr)
        return;
    // A shape routes its contacts to one trigger only.
    if (CTrigger_* previous = shape->GetTrigger())
        previous->Detach();
    collisionObject = shape;
    shape->SetTrigger(this);
}

void CTrigger_::OnContact(Ode::CGeometry* other, const Ode::CContact& contact)
{
    if (other == nullptr)
        return;
    if (maximumAttempts != 0 && attempts >= maximumAttempts)
        return;
    // A contact refused here uses up no attempt.
    if ((other->GetTriggerFlags() & mask) == 0)
        return;
    Core::IBaseApiInterface* shape = other->GetApiLink();
    if (listener != nullptr)
        listener->OnCollision(apiLink.Get(), shape, contact);
    // The event carries the count before this report: 0 for the first.
    if (eventReceiver != nullptr)
        RaiseContactReport(*eventReceiver, inEventId, static_cast<unsigned int>(attempts), shape, contact);
    // Without a maximum the count wraps past 32767 back to 0.
    attempts = attempts == INT16_MAX ? maximumAttempts : static_cast<std::int16_t>(attempts + 1);
}

}
