/*
 * Shows one engine force to API users in two ways: through typed methods, and through a table of
 * text properties built once for the class. Both ways end in the same engine force, so a value
 * written through one is seen through the other. Calls that take a shape first unwrap it to its
 * engine body or geometry. Changes to the affected bodies and to the followed geometry are then
 * made under the application's lock. Only the name is copied into this object, and it is refreshed
 * at each request.
 */
#include "physics/api/Force.h"

#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Body.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/World.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsEnumerations.h"

#include "physics/ode/Body.h"
#include "physics/ode/Geometry.h"

#include <Core/ApiError.h>
#include <Core/os/CriticalSection.h>

#include <functional>
#include <stdexcept>

namespace TorvaneApi
{

namespace
{

typedef Kinetar::CForce_ EngineForce;

/// The engine body behind a dynamic shape (null for a shape not ours);
/// E_INVALID_POINTER for no shape.
Kinetar::Ode::CBody* EngineBody(IDynamicShape* shape, const char* operation)
{
    // Null is refused here, before the cast, because afterwards it could not be told apart from a
    // shape of another class.
    if (shape == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid dynamic shape",
                            Core::ApiFunction("TorvaneApi::CForce", operation), kApiSourceFile, __LINE__);
    // The cast has to be dynamic: the interface pointer may belong to a class other than CBody,
    // and such a shape must give null rather than a wrong body.
    const CBody* wrapper = dynamic_cast<const CBody*>(shape);
    return wrapper != nullptr ? wrapper->GetBody() : nullptr;
}

// ---- table rows ------------------------------------------------------------

using VectorGet = const Ogre::Vector3& (EngineForce::*)() const;
using VectorSet = void (EngineForce::*)(const Ogre::Vector3&);

/// Three writable float rows, one per axis of a vector of the force; a
/// write replaces one component of the current vector.
void ForceVectorRows(Builder<CForce>& builder, const char* collection, const std::string& description, VectorGet get,
                     VectorSet set)
{
    // The member pointers are captured by value because the table keeps these functions after this
    // call has returned and its parameters are gone. As an example of a write, giving 5 to the y
    // row of (1, 2, 3) hands (1, 5, 3) to the setter.
    VectorRows(
        builder, "TorvaneApi::CForce", collection, T::WRITABLE, AxisPattern("The ", description),
        [get](CForce& force) { return (force.GetEngineForce()->*get)(); },
        [set](CForce& force, const Ogre::Vector3& value) { (force.GetEngineForce()->*set)(value); });
}

// Enabled goes through the typed SetEnabled, so writing a true value also restarts the step count.
// Type and Action convert between the engine's values and the names that their Options lists
// offer.
void KindRows(Builder<CForce>& builder)
{
    builder
        .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the force into the system",
                [](CForce& force) { return force.GetEngineForce()->GetName(); }, nullptr)
        .Linked("Enabled", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not this force is enabled or not. Disabled forces are excluded from the physical "
                "simulations",
                [](CForce& force) { return FormatBool(force.GetEnabled()); },
                [](CForce& force, const std::string& text) { force.SetEnabled(ReadBool(text)); })
        .Linked("Type", Core::CPT_STRING, T::WRITABLE, "The type of the force applied",
                [](CForce& force) { return Kinetar::GetStringFromForceType(force.GetEngineForce()->GetKind()); },
                [](CForce& force, const std::string& text) {
                    force.GetEngineForce()->SetKind(Kinetar::GetForceTypeFromString(text));
                })
        .Options({"Linear", "Torque"})
        .Linked("Action", Core::CPT_STRING, T::WRITABLE,
                "The action of this force. Each action will apply the force value in a different way thus giving the "
                "possibility to have different force behaviors within the same object",
                [](CForce& force) { return Kinetar::GetStringFromForceFalloff(force.GetEngineForce()->GetFalloff()); },
                [](CForce& force, const std::string& text) {
                    force.GetEngineForce()->SetFalloff(Kinetar::GetForceFalloffFromString(text));
                })
        .Options({"Linear proportional", "Linear even", "Circular proportional", "Circular even"});
}

void VectorCollections(Builder<CForce>& builder)
{
    // The three calls differ only in the pair of engine accessors they pass, so a further vector
    // of the force needs one more call and no new row code.
    ForceVectorRows(builder, "Force", " axis value of the force to be applied", &EngineForce::GetForce,
                    &EngineForce::SetForce);
    ForceVectorRows(builder, "Position", " axis value of the force position", &EngineForce::GetOrigin,
                    &EngineForce::SetOrigin);
    ForceVectorRows(builder, "Apply_at", " axis value of the point the force will be applied at",
                    &EngineForce::GetApplicationPoint, &EngineForce::SetApplicationPoint);
}

void RangeRows(Builder<CForce>& builder)
{
    builder
        .Linked("Distance_factor", Core::CPT_FLOAT, T::WRITABLE,
                "The distance which determines the objects this force influences",
                [](CForce& force) { return FormatFloat(force.GetEngineForce()->GetRadius()); },
                [](CForce& force, const std::string& text) {
                    // The text is read against a range that excludes negative numbers, with the
                    // row's full name passed along, and the result is then narrowed to the
                    // engine's float.
                    force.GetEngineForce()->SetRadius(
                        static_cast<float>(ReadFloat(text, "TorvaneApi::CForce::Distance_factor", NotNegative())));
                })
        // The count of steps run so far: writing it brings the end nearer.
        .Linked("Disable_cycles", Core::CPT_INT, T::WRITABLE,
                "The number of physical cycles this force is ran. Useful for finite cycle forces like explosions and "
                "such",
                [](CForce& force) { return FormatInt(force.GetEngineForce()->GetStepCounter()); },
                [](CForce& force, const std::string& text) { force.GetEngineForce()->SetStepCounter(ReadInt(text)); })
        .Linked("Automatic_disable_cycles", Core::CPT_INT, T::WRITABLE,
                "Tells whether or not the disable cycle parameter is applied",
                [](CForce&) { return std::string("True"); }, nullptr)
        .Linked("Affect_all_dynamic_shapes", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not the force is affecting all dynamic shapes into the simulation or not. If not "
                "then you must manually specify which dynamic shape this force should be applied to",
                [](CForce& force) { return FormatBool(force.GetEngineForce()->GetAppliesToAll()); },
                [](CForce& force, const std::string& text) { force.SetAffectAllDynamicShapes(ReadBool(text)); })
        .Linked("Parent_static_shape", Core::CPT_GEOMETRY, T::WRITABLE,
                "Tells if this force is applied to a static shape or not. If it is then the force will follow the "
                "static shape everywhere it goes. Useful when we want to define a force which contains also a "
                "collision shape around ait",
                [](CForce& force) {
                    // The row shows the shape's name, or an empty string when GetParentStaticShape
                    // has no API object to answer with.
                    IStaticShape* parent = force.GetParentStaticShape();
                    return parent != nullptr ? parent->GetName() : std::string();
                },
                [](CForce& force, const std::string& text) { force.SetParentStaticShapeName(text); });
}

}

CForce::CForce(Kinetar::CForce_* theForce, Kinetar::CPhysicsApplication* theApplication, CWorld* theWorld)
    : force(theForce), application(theApplication), world(theWorld)
{
    SetObjectType(BOT_FORCE);
}

const Core::CPropertyTable& CForce::ClassProperties()
{
    // The static is filled by the lambda on the first call. C++ runs that initialisation once even
    // if several threads arrive together, and later calls return the same table.
    static const Core::CPropertyTable table = [] {
        Builder<CForce> builder("TorvaneApi::CForce", Kinetar::Api::kApiSourceFile);
        KindRows(builder);
        VectorCollections(builder);
        RangeRows(builder);
        ComponentRows(builder, "Tells whether or not this object has a component attached. If it has then we can "
                               "attach logical behaviors to it, attach it to actors or define scripting code");
        return builder.Build();
    }();
    return table;
}

// The object must have been made with new, and nothing may use it after this call.
void CForce::ReleaseApiObject() { delete this; }

// Kept in step with the engine force, which is never renamed.
std::string& CForce::GetName()
{
    // The caller gets a reference to this object's copy. Text written through it never reaches the
    // engine force and is overwritten at the next call.
    objectName = force->GetName();
    return objectName;
}

Core::CBase* CForce::Clone(const std::string& name, Core::CBase*)
{
    // The world makes the copy, so a force without one cannot be cloned and the caller gets null.
    if (world == nullptr)
        return nullptr;
    // The values come from the typed getters, so a kind or falloff outside the API's enumerations
    // is passed on as the getters' fallback, linear or linear proportional.
    IForce* copy = world->AddForce(name, GetType(), GetAction(), GetForce(), GetPosition(), GetApplyAt(),
                                   GetDistanceFactor());
    Kinetar::Api::CopyCloneValues(*this, *copy);
    return copy;
}

IWorld* CForce::GetWorld() { return world; }

// A force switched on runs its whole duration again.
void CForce::SetEnabled(bool enabled)
{
    force->SetEnabled(enabled);
    // Only switching on touches the counter, and it does so even if the force was already enabled.
    // With 60 steps counted, SetEnabled(true) puts the count back to 0, while SetEnabled(false)
    // leaves it at 60.
    if (enabled)
        force->SetStepCounter(0);
}

bool CForce::GetEnabled() { return force->IsEnabled(); }

void CForce::SetAction(FORCE_ACTION action)
{
    // A value outside the enumeration is ignored and the old falloff stays. The test relies on
    // GFA_LINEAR_PROPORTIONAL being the lowest enumerator and GFA_CIRCULAR_EVEN the highest.
    if (action >= GFA_LINEAR_PROPORTIONAL && action <= GFA_CIRCULAR_EVEN)
        force->SetFalloff(action);
}

FORCE_ACTION CForce::GetAction()
{
    // The engine keeps the falloff as a plain number, so it is checked before the cast. The range
    // can start at GFA_LINEAR_EVEN because GFA_LINEAR_PROPORTIONAL is the fallback, which an
    // unexpected value also reads as.
    const int falloff = force->GetFalloff();
    return falloff >= GFA_LINEAR_EVEN && falloff <= GFA_CIRCULAR_EVEN ? static_cast<FORCE_ACTION>(falloff)
                                                                       : GFA_LINEAR_PROPORTIONAL;
}

void CForce::SetForce(TorvaneMath::CVector3 value) { force->SetForce(ToOgre(value)); }

void CForce::SetType(FORCE_TYPE type)
{
    // Only the two known kinds are stored. Anything else is dropped without an error and the force
    // keeps its kind.
    if (type == GFT_LINEAR || type == GFT_TORQUE)
        force->SetKind(type);
}

// Every engine kind other than torque reads as linear, so callers never receive a value outside
// these two.
FORCE_TYPE CForce::GetType() { return force->GetKind() == GFT_TORQUE ? GFT_TORQUE : GFT_LINEAR; }

TorvaneMath::CVector3 CForce::GetForce() { return ToApi(force->GetForce()); }
void CForce::SetPosition(const TorvaneMath::CVector3& position) { force->SetOrigin(ToOgre(position)); }
TorvaneMath::CVector3 CForce::GetPosition() { return ToApi(force->GetOrigin()); }
void CForce::SetApplyAt(const TorvaneMath::CVector3& point) { force->SetApplicationPoint(ToOgre(point)); }
TorvaneMath::CVector3 CForce::GetApplyAt() { return ToApi(force->GetApplicationPoint()); }
void CForce::SetDistanceFactor(float factor) { force->SetRadius(factor); }
float CForce::GetDistanceFactor() { return force->GetRadius(); }
// Writes the same engine duration as SetAutomaticDisableCount, so the later call wins: 10 through
// one and then 50 through the other leaves 50.
void CForce::SetDisableParameters(unsigned int count) { force->SetDuration(count); }
void CForce::SetAutomaticDisableCount(unsigned int count) { force->SetDuration(count); }

// ---- the bodies it affects ---------------------------------------------------
// The bodies' force lists are read by every step: changes hold the world's lock.

void CForce::SetAffectAllDynamicShapes(bool all)
{
    Core::Os::CScopedLock guard(application->GetLock());
    force->SetAppliesToAll(all);
}

void CForce::AddAffectedDynamicShape(IDynamicShape* shape)
{
    // The shape is unwrapped outside Translated, so a null shape keeps its own E_INVALID_POINTER
    // instead of falling under the code for a shape already added.
    Kinetar::Ode::CBody* body = EngineBody(shape, "AddAffectedDynamicShape");
    Kinetar::Api::Translated(Core::E_ALREADY_EXISTS, "Dynamic shape already added to affeced list",
                             "TorvaneApi::CForce::AddAffectedDynamicShape", __LINE__, [&] {
                                 // The lock is taken inside the lambda, so it is already released
                                 // when an exception from the attachment gets out to Translated.
                                 Core::Os::CScopedLock guard(application->GetLock());
                                 // A shape that is not a CBody has no engine body here, and the
                                 // call then ends without attaching or reporting anything.
                                 if (body != nullptr)
                                     force->AttachToBody(*body);
                             });
}

void CForce::RemoveAffectedDynamicShape(IDynamicShape* shape)
{
    // As when adding, a null shape is refused before the lock is taken and under its own error
    // code.
    Kinetar::Ode::CBody* body = EngineBody(shape, "RemoveAffectedDynamicShape");
    Kinetar::Api::Translated(Core::E_ITEM_NOT_FOUND, "Dynamic shape not registered for this force",
                             "TorvaneApi::CForce::RemoveAffectedDynamicShape", __LINE__, [&] {
                                 Core::Os::CScopedLock guard(application->GetLock());
                                 if (body != nullptr)
                                     force->DetachFromBody(*body);
                             });
}

void CForce::CleanAffectedDynamicShapes()
{
    Kinetar::Api::Translated(Core::E_INVALID_OPERATION, "Error deleting all affected dynamic shapes for force",
                             "TorvaneApi::CForce::CleanAffectedDynamicShapes", __LINE__, [&] {
                                 Core::Os::CScopedLock guard(application->GetLock());
                                 // The lock covers the whole sweep, so a step cannot read the
                                 // bodies' force lists while the force is only partly detached.
                                 force->DetachFromAllBodies();
                             });
}

// ---- the static shape it follows -----------------------------------------------

void CForce::SetParentStaticShape(IStaticShape* shape)
{
    // A dynamic cast of null gives null, so no shape and a shape that is not a CGeometry have the
    // same effect below: the force stops following.
    const CGeometry* wrapper = dynamic_cast<const CGeometry*>(shape);
    Core::Os::CScopedLock guard(application->GetLock());
    force->SetFollowedGeometry(wrapper != nullptr ? wrapper->GetGeometry() : nullptr);
}

IStaticShape* CForce::GetParentStaticShape()
{
    // Linked finds an API object that already exists, so a followed geometry that has none reads
    // as null although the force still follows it.
    return Kinetar::Api::Linked<IStaticShape>(force->GetFollowedGeometry());
}

void CForce::SetParentStaticShapeName(const std::string& name)
{
    IStaticShape* shape = nullptr;
    try
    {
        // An unknown name may be answered by an exception or by null. The catch and the test below
        // turn both into the same result, with the followed shape unchanged.
        shape = world != nullptr ? world->GetStaticShape(name) : nullptr;
    }
    catch (const Core::CCoreException&)
    {
        return;
    }
    // Null must not be passed on, because SetParentStaticShape would take it as a request to stop
    // following.
    if (shape != nullptr)
        SetParentStaticShape(shape);
}

}
