/*
 * Puts an engine trigger behind the API's ITrigger: settings pass straight through to the engine
 * object, and a position is read from and written to the geometry the trigger watches. The
 * property table reaches the same methods as direct calls do, turning values to and from text, so
 * saved values and code share one path. Reports travel the other way, from the engine trigger
 * through the forwarder to the API listener. Moving the shape, linking another one and changing
 * the event receiver happen under the world's lock, which a step holds while it reports.
 */
#include "physics/api/Trigger.h"

#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Contact.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/World.h"

#include "physics/world/PhysicsApplication.h"

#include "physics/ode/Body.h"
#include "physics/ode/Geometry.h"

#include <Core/ApiError.h>
#include <Core/os/CriticalSection.h>

namespace TorvaneApi
{

namespace
{

/// Whether ODE gives the geometry a place: an infinite plane has none (asking aborts).
bool IsPlaceable(const Kinetar::Ode::CGeometry& geometry)
{
    return geometry.GetClass() != dPlaneClass;
}

}

/// The rows of the class table, built once.
class CTrigger::CRows
{
public:
    static Core::CPropertyTable Build()
    {
        Builder<CTrigger> b("TorvaneApi::CTrigger", Kinetar::Api::kApiSourceFile, &Core::CBase::ClassProperties());
        b.Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the trigger",
                 [](CTrigger& t) { return t.GetName(); }, nullptr);
        Position(b);
        // The way back undoes the signed display: -1 read as an int and cast to unsigned is
        // 0xFFFFFFFF again, so a full mask survives being saved and loaded.
        b.Linked("Mask", Core::CPT_INT, T::WRITABLE,
                 "The mask of the trigger. This mask is defining the classes of static shapes which will collide "
                 "with the trigger",
                 // Shown signed, so the full mask of a new trigger reads -1.
                 [](CTrigger& t) { return FormatInt(static_cast<int>(t.GetMask())); },
                 [](CTrigger& t, const std::string& text) { t.SetMask(static_cast<unsigned int>(ReadInt(text))); })
            .Linked("Collision_object", Core::CPT_GEOMETRY, T::WRITABLE,
                    "The collision object used to determine the trigger collisions. If this is undefined the trigger "
                    "will not raise any collision events",
                    [](CTrigger& t) { return t.CollisionObjectName(); },
                    [](CTrigger& t, const std::string& text) { t.LinkShapeNamed(text); })
            .Linked("Maximum_attempts", Core::CPT_INT, T::WRITABLE,
                    "The maximum number of attempts when colliding with this trigger. If this number is greater than "
                    "0 then the trigger will raise collision events for an exact number of times equal with this "
                    "value. Useful for triggers with finite collision periods",
                    [](CTrigger& t) { return FormatInt(t.GetMaximumAttempts()); },
                    [](CTrigger& t, const std::string& text) {
                        // The cast keeps the low 16 bits: 300 stays 300, while 70000 becomes 4464
                        // (70000 - 65536).
                        t.SetMaximumAttempts(static_cast<short>(ReadInt(text)));
                        // Unlike a plain SetMaximumAttempts call, a write through the table also
                        // restarts the count. With a limit of 3 already used up, writing 3 again
                        // allows three more reports.
                        t.ResetAttempts();
                    });
        EventIds(b);
        ComponentRows(b, "Tells whether or not this object has a component attached. If it does then it can use "
                         "logical behaviors, it can be attached to actors and it can run scripting sequences");
        return b.Build();
    }

private:
    // The rows use the trigger's own GetPosition and SetPosition, so while no shape or only a
    // plane is watched they read zero and a write has no effect.
    static void Position(Builder<CTrigger>& b)
    {
        VectorRows(
            b, "TorvaneApi::CTrigger", "Position", T::WRITABLE, AxisPattern("The ", " axis value of the trigger position"),
            [](CTrigger& t) { return ToOgre(t.GetPosition()); },
            [](CTrigger& t, const Ogre::Vector3& position) { t.SetPosition(ToApi(position)); });
    }

    /// An event id row: the integer cut to 16 bits.
    template <class Read, class Write>
    static void EventId(Builder<CTrigger>& b, const char* name, const char* description, Read read, Write write)
    {
        // Both accessors are captured by value because the table keeps these lambdas long after
        // this call has returned; references to the parameters would dangle.
        b.Linked(name, Core::CPT_INT, T::WRITABLE, description, [read](CTrigger& t) { return FormatInt(read(t)); },
                 [write](CTrigger& t, const std::string& text) { write(t, static_cast<short>(ReadInt(text))); });
    }

    static void EventIds(Builder<CTrigger>& b)
    {
        EventId(b, "ObjectInId",
                "The id of the event send when colliding with the trigger. Useful in determine the event the "
                "listeners of this trigger are receiving",
                [](CTrigger& t) { return t.GetObjectInEventId(); },
                [](CTrigger& t, short id) { t.SetObjectInEventId(id); });
        EventId(b, "ObjectEnterId",
                "The id of the event send when starting to collide with the trigger. Useful in determine the event "
                "the listeners of this trigger are receiving",
                [](CTrigger& t) { return t.GetObjectEnterEventId(); },
                [](CTrigger& t, short id) { t.SetObjectEnterEventId(id); });
        EventId(b, "ObjectLeaveId",
                "The id of the event send when ending to collide with the trigger. Useful in determine the event the "
                "listeners of this trigger are receiving",
                [](CTrigger& t) { return t.GetObjectLeaveEventId(); },
                [](CTrigger& t, short id) { t.SetObjectLeaveEventId(id); });
    }
};

// The name is copied so that GetName can hand out a reference to a string of this object. No
// listener is registered here; the engine trigger learns of the forwarder only in
// SetTriggerListener.
CTrigger::CTrigger(Kinetar::CTrigger_* theTrigger, CWorld* theWorld)
    : trigger(theTrigger), world(theWorld), name(theTrigger->GetName())
{
    SetObjectType(Core::BOT_TRIGGER);
}

const Core::CPropertyTable& CTrigger::ClassProperties()
{
    // A function-local static is built on the first call, and C++ makes that initialisation happen
    // once even when several threads arrive together.
    static const Core::CPropertyTable table = CRows::Build();
    return table;
}

void CTrigger::ReleaseApiObject()
{
    // Requires an object made with new, and neither the caller nor this method may touch it
    // afterwards.
    delete this;
}

Core::CBase* CTrigger::Clone(const std::string& cloneName, Core::CBase*)
{
    // The copy watches nothing and starts with a new trigger's values.
    ITrigger* copy = world->AddTrigger(cloneName, nullptr);
    // The Name row has no setter, so copying row by row leaves cloneName in place.
    Kinetar::Api::CopyCloneValues(*this, *copy);
    return copy;
}

IWorld* CTrigger::GetWorld()
{
    return world;
}

// ---- the watched shape ---------------------------------------------------------------

void CTrigger::SetPosition(const TorvaneMath::CVector3& position)
{
    Kinetar::Ode::CGeometry* watched = trigger->GetCollisionObject();
    // Without a shape, or with an infinite plane, there is nothing to move: the call ends quietly
    // and the position is not remembered for a shape linked later.
    if (watched == nullptr || !IsPlaceable(*watched))
        return;
    // Held until the move is done, so that it cannot fall in the middle of a step. In ODE a
    // geometry attached to a body takes its place from that body, hence the body is moved and the
    // geometry follows.
    Core::Os::CScopedLock lock(world->GetApplication()->GetLock());
    if (Kinetar::Ode::CBody* body = watched->GetBody())
        body->SetPosition(ToOgre(position));
    else
        watched->SetPosition(ToOgre(position));
}

TorvaneMath::CVector3 CTrigger::GetPosition()
{
    Kinetar::Ode::CGeometry* watched = trigger->GetCollisionObject();
    // This zero cannot be told from a shape that really stands at the origin; GetCollisionObject
    // tells whether anything is watched.
    if (watched == nullptr || !IsPlaceable(*watched))
        return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
    const Kinetar::Ode::CBody* body = watched->GetBody();
    // Picks body or geometry by the same test as SetPosition, so a value written is read back from
    // the same object.
    return ToApi(body != nullptr ? body->GetPosition() : watched->GetPosition());
}

void CTrigger::SetCollisionObject(IStaticShape* shape)
{
    // A dynamic_cast of null gives null, so a null pointer and a shape that is not this module's
    // CGeometry end in the same error. The check comes before the lock and the link, so a refused
    // shape leaves the watched one as it was.
    auto* wrapper = dynamic_cast<CGeometry*>(shape);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid static shape", "TorvaneApi::CTrigger::SetCollisionObject",
                            kApiSourceFile, __LINE__);
    Core::Os::CScopedLock lock(world->GetApplication()->GetLock());
    trigger->Link(wrapper->GetGeometry());
}

IStaticShape* CTrigger::GetCollisionObject()
{
    return Kinetar::Api::Linked<IStaticShape>(trigger->GetCollisionObject());
}

void CTrigger::LinkShapeNamed(const std::string& shapeName)
{
    // Empty is what CollisionObjectName returns for a trigger watching nothing, so loading such a
    // value clears the link. SetCollisionObject refuses null, which is why the unlinking is done
    // here directly.
    if (shapeName.empty())
    {
        Core::Os::CScopedLock lock(world->GetApplication()->GetLock());
        trigger->Link(nullptr);
        return;
    }
    try
    {
        // An unknown name may fail in the lookup or come back as null, which SetCollisionObject
        // refuses by throwing; either way the handler below ends it.
        SetCollisionObject(world->GetStaticShape(shapeName));
    }
    catch (...)
    {
        // A saved name the world no longer has must not stop a load: the
        // trigger keeps what it watched.
    }
}

std::string CTrigger::CollisionObjectName()
{
    // The registered name, which is what a write looks the shape up by, so
    // that a saved value loads back to the same shape.
    Kinetar::Ode::CGeometry* watched = trigger->GetCollisionObject();
    if (watched == nullptr)
        return std::string();
    const auto& names = world->GetApplication()->GetNamesOfGeometries();
    const auto found = names.find(watched);
    // A geometry missing from the world's registry gives an empty name, the same text as no
    // watched shape.
    return found != names.end() ? found->second : std::string();
}

// ---- filter, limits and ids ------------------------------------------------------------

void CTrigger::SetMask(unsigned int mask)
{
    trigger->SetMask(mask);
}

unsigned int CTrigger::GetMask()
{
    return trigger->GetMask();
}

void CTrigger::SetMaximumAttempts(short maximum)
{
    trigger->SetMaximumAttempts(maximum);
}

short CTrigger::GetMaximumAttempts()
{
    return trigger->GetMaximumAttempts();
}

void CTrigger::ResetAttempts()
{
    trigger->ResetAttempts();
}

void CTrigger::SetObjectEnterEventId(short id)
{
    trigger->SetEnterEventId(id);
}

void CTrigger::SetObjectInEventId(short id)
{
    trigger->SetInEventId(id);
}

void CTrigger::SetObjectLeaveEventId(short id)
{
    trigger->SetLeaveEventId(id);
}

short CTrigger::GetObjectEnterEventId()
{
    return trigger->GetEnterEventId();
}

short CTrigger::GetObjectInEventId()
{
    return trigger->GetInEventId();
}

short CTrigger::GetObjectLeaveEventId()
{
    return trigger->GetLeaveEventId();
}

// ---- receivers ---------------------------------------------------------------------

void CTrigger::CTouchForwarder::OnCollision(Core::IBaseApiInterface*, Core::IBaseApiInterface* shape,
                                            const Kinetar::Ode::CContact& contact)
{
    // The owner's listener is read on each report, so replacing one listener by another needs no
    // change to the forwarder.
    if (owner.listener == nullptr)
        return;
    // The view's surface setters only matter to contacts that may still
    // become joints; a reported contact never does, so changing it is harmless.
    CContact view(const_cast<Kinetar::Ode::CContact&>(contact));
    // The listener gets the API trigger, not the object the engine passed. The shape is null when
    // the report carries no IStaticShape, so a listener must check it. The view lives on this
    // stack frame and must not be kept after the call returns.
    owner.listener->OnTriggerCollision(&owner, dynamic_cast<IStaticShape*>(shape), &view);
}

void CTrigger::SetEventableInterface(Core::IEventable* receiver)
{
    // Under the world's lock, which a step holds while it reports: a
    // receiver taken back (its component going) is never raised into by a
    // step on another thread afterwards.
    Core::Os::CScopedLock lock(world->GetApplication()->GetLock());
    trigger->SetEventReceiver(receiver);
}

Core::IEventable* CTrigger::GetEventableInterface()
{
    return trigger->GetEventReceiver();
}

void CTrigger::SetTriggerListener(ITriggerListener* touchListener)
{
    listener = touchListener;
    // The engine trigger is given the forwarder, never the API listener itself, whose interface
    // differs. Null unregisters the forwarder too, so there is no call to forward.
    trigger->SetListener(touchListener != nullptr ? &forwarder : nullptr);
}

}
