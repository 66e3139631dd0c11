#ifndef AXILANE_EVENTRECEIVERLINK_H
#define AXILANE_EVENTRECEIVERLINK_H

// How a component makes itself, and stops being, the event receiver of an
// object that reports into it (a ray, a trigger, a triggered area).
//
// Such an object keeps a plain receiver pointer and raises into it from its
// own module's thread. A component that goes, or that moves to another
// object, takes itself back, or the object would raise into freed memory.
// It takes itself back only while the object still reports into it: the
// object may have been given to another component since, whose link must
// stay.

#include <Core/Eventable.h>

namespace Axilane
{

/// The event ids an object that reports enter, in and leave raises.
struct SObjectEventIds
{
    short enter;   ///< an object comes in
    short in;      ///< an object stays in
    short leave;   ///< an object goes out
};

/// The ids a physics trigger is given: it raises only the "in" one, which
/// the trigger kind's factory lists as "OnObjectInTrigger".
constexpr SObjectEventIds kTriggerEventIds{31, 32, 33};

/// Makes `object` stop raising into `receiver`; nothing when `object` is
/// null or reports elsewhere. `current` is the object's receiver getter.
template <class Object>
void ReleaseReceiver(Object* object, const Core::IEventable& receiver, Core::IEventable* (Object::*current)())
{
    if (object != nullptr && (object->*current)() == &receiver)
        object->SetEventableInterface(nullptr);
}

/// Gives `object` its receiver (null: none), then the enter, leave and in
/// ids, in that order.
template <class Object>
void GiveReceiver(Object& object, Core::IEventable* receiver, const SObjectEventIds& ids)
{
    object.SetEventableInterface(receiver);
    object.SetObjectEnterEventId(ids.enter);
    object.SetObjectLeaveEventId(ids.leave);
    object.SetObjectInEventId(ids.in);
}

}

#endif
