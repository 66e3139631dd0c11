// The physics listener, shapes, rays and collision groups. Lua classes are
// not related to each other, so each class lists every entry scripts may
// call on it, the inherited name and property accessors included.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/BindingSupport.h"

#include <Core/Eventable.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/PhysicsCollisionGroup.h>
#include <TorvaneApi/PhysicsDynamicShape.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsJoint.h>
#include <TorvaneApi/PhysicsListener.h>
#include <TorvaneApi/PhysicsRay.h>
#include <TorvaneApi/PhysicsStaticShape.h>
#include <TorvaneApi/PhysicsWorld.h>

#include <string>
#include <vector>

namespace Quillex
{

namespace
{

using Core::CBase;
using luabind::class_;
using TorvaneApi::ICollisionGroup;
using TorvaneApi::IDynamicShape;
using TorvaneApi::IRay;
using TorvaneApi::IStaticShape;


// Gives luabind a class without entries, which is enough for it to recognise an IListener object
// when a script takes one from a call and hands it to another. Without the registration, calls
// that take a listener would find no match, and that shows only when a script makes them, not at
// compile time. No constructor is defined, so scripts can't create a listener and must get it from
// C++.
class_<TorvaneApi::IListener> ListenerClass()
{
    // Scripts only pass listeners along; the class answers no call.
    return class_<TorvaneApi::IListener>("IPhysicsListener");
}

/// Node, placement, velocity and force entries of a body.
void DefBodyMotionEntries(class_<IDynamicShape>& bound)
{
    // GetName is taken from CBase, while the rest come from IDynamicShape. Because the Lua class
    // names no base, luabind won't look the name up on a parent, so leaving this entry out would
    // take GetName away from bodies. Default arguments don't travel through a member pointer
    // either, so a script has to pass every parameter a method declares, even one that C++ callers
    // may omit.
    bound.def("GetName", &CBase::GetName)
        .def("GetParentNode", &IDynamicShape::GetParentNode)
        .def("AttachToNode", &IDynamicShape::AttachToNode)
        .def("DetachFromNode", &IDynamicShape::DetachFromNode)
        .def("SetPosition", &IDynamicShape::SetPosition)
        .def("SetOrientation", &IDynamicShape::SetOrientation)
        .def("SetLinearVelocity", &IDynamicShape::SetLinearVelocity)
        .def("SetAngularVelocity", &IDynamicShape::SetAngularVelocity)
        .def("GetOrientation", &IDynamicShape::GetOrientation)
        .def("GetLinearVelocity", &IDynamicShape::GetLinearVelocity)
        .def("GetAngularVelocity", &IDynamicShape::GetAngularVelocity)
        .def("AddForce", &IDynamicShape::AddForce)
        .def("AddTorque", &IDynamicShape::AddTorque)
        .def("AddRelativeForce", &IDynamicShape::AddRelativeForce)
        .def("AddRelativeTorque", &IDynamicShape::AddRelativeTorque)
        .def("AddForceAt", &IDynamicShape::AddForceAt)
        .def("AddForceAtRelative", &IDynamicShape::AddForceAtRelative)
        .def("AddRelativeForceAt", &IDynamicShape::AddRelativeForceAt)
        .def("AddRelativeForceAtRelative", &IDynamicShape::AddRelativeForceAtRelative)
        .def("GetForce", &IDynamicShape::GetForce)
        .def("GetTorque", &IDynamicShape::GetTorque)
        .def("GetPointWorldPosition", &IDynamicShape::GetPointWorldPosition)
        .def("GetPointWorldVelocity", &IDynamicShape::GetPointWorldVelocity)
        .def("GetPointVelocity", &IDynamicShape::GetPointVelocity)
        .def("GetPointBodyPosition", &IDynamicShape::GetPointBodyPosition)
        .def("GetVectorToWorld", &IDynamicShape::GetVectorToWorld)
        .def("GetVectorFromWorld", &IDynamicShape::GetVectorFromWorld);
}

/// Sleep and finite-rotation entries of a body.
void DefBodySleepEntries(class_<IDynamicShape>& bound)
{
    // Each address here is taken without a cast, which works only while IDynamicShape has a single
    // method of that name. If the interface gains, say, a second Wake, this chain stops compiling
    // until a static_cast picks one signature, the way RayClass does for Collide.
    bound.def("Wake", &IDynamicShape::Wake)
        .def("Sleep", &IDynamicShape::Sleep)
        .def("IsAwake", &IDynamicShape::IsAwake)
        .def("SetAutoSleep", &IDynamicShape::SetAutoSleep)
        .def("GetAutoSleep", &IDynamicShape::GetAutoSleep)
        .def("SetAutoSleepLinearThreshold", &IDynamicShape::SetAutoSleepLinearThreshold)
        .def("GetAutoSleepLinearThreshold", &IDynamicShape::GetAutoSleepLinearThreshold)
        .def("SetAutoSleepAngularThreshold", &IDynamicShape::SetAutoSleepAngularThreshold)
        .def("GetAutoSleepAngularThreshold", &IDynamicShape::GetAutoSleepAngularThreshold)
        .def("SetAutoSleepSteps", &IDynamicShape::SetAutoSleepSteps)
        .def("GetAutoSleepSteps", &IDynamicShape::GetAutoSleepSteps)
        .def("SetAutoSleepTime", &IDynamicShape::SetAutoSleepTime)
        .def("SetAutoSleepDefaults", &IDynamicShape::SetAutoSleepDefaults)
        .def("GetAutoSleepTime", &IDynamicShape::GetAutoSleepTime)
        .def("SetFiniteRotationMode", &IDynamicShape::SetFiniteRotationMode)
        .def("GetFiniteRotationMode", &IDynamicShape::GetFiniteRotationMode)
        .def("SetFiniteRotationAxis", &IDynamicShape::SetFiniteRotationAxis)
        .def("GetFiniteRotationAxis", &IDynamicShape::GetFiniteRotationAxis);
}

/// Joints, attached geometries, gravity, damping and trigger entries of a body.
void DefBodyAttachmentEntries(class_<IDynamicShape>& bound)
{
    // Entries that deal in other classes may be defined before those classes are registered, since
    // luabind looks up the types in a signature when the call is made. IJoint and IWorld, for
    // example, are registered by BindPhysicsWorldClasses, which may run after this. Lua names are
    // case-sensitive: a body answers GetID, but a geometry answers GetId.
    bound.def("GetJointCount", &IDynamicShape::GetJointCount)
        .def("GetJoint", &IDynamicShape::GetJoint)
        .def("GetStaticShapeCount", &IDynamicShape::GetStaticShapeCount)
        .def("GetStaticShape", &IDynamicShape::GetStaticShape)
        .def("SetAffectedByGravity", &IDynamicShape::SetAffectedByGravity)
        .def("GetAffectedByGravity", &IDynamicShape::GetAffectedByGravity)
        .def("SetDamping", &IDynamicShape::SetDamping)
        .def("GetLinearDamping", &IDynamicShape::GetLinearDamping)
        .def("GetAngularDamping", &IDynamicShape::GetAngularDamping)
        .def("GetID", &IDynamicShape::GetID)
        .def("GetWorld", &IDynamicShape::GetWorld)
        .def("UseSpecialGravityForce", &IDynamicShape::UseSpecialGravityForce)
        .def("EnableSpecialGravityForce", &IDynamicShape::EnableSpecialGravityForce)
        .def("SetEnableSpecialGravityForce", &IDynamicShape::SetEnableSpecialGravityForce)
        .def("SetSpecialGravityForce", &IDynamicShape::SetSpecialGravityForce)
        .def("GetSpecialGravityForce", &IDynamicShape::GetSpecialGravityForce)
        .def("DisableSpecialGravityForce", &IDynamicShape::DisableSpecialGravityForce)
        .def("AddStaticShape", &IDynamicShape::AddStaticShape)
        .def("RemoveStaticShape", &IDynamicShape::RemoveStaticShape)
        .def("GetStaticShapes", &IDynamicShape::GetStaticShapes)
        .def("SetTriggerFlags", &IDynamicShape::SetTriggerFlags)
        .def("GetTriggerFlags", &IDynamicShape::GetTriggerFlags);
}

// Collects the whole body class in one object and returns it. Nothing reaches Lua here: the
// entries are only recorded, and they take effect when BindPhysicsShapeClasses hands the result to
// luabind::module.
class_<IDynamicShape> DynamicShapeClass()
{
    // The string is the global name scripts see, independent of the C++ type name. No bases are
    // listed, so luabind knows of no conversion from this class to another registered one, and a
    // body won't match a parameter declared as CBase*.
    class_<IDynamicShape> bound("IDynamicShape");
    // The helpers take the class by reference and add to this same object, so their entries
    // accumulate. Passing a copy instead would put the entries on an object that is then thrown
    // away.
    DefBodyMotionEntries(bound);
    DefBodySleepEntries(bound);
    DefBodyAttachmentEntries(bound);
    // The shared property accessors have to be added to each class separately, as there is no
    // common Lua parent to hold them. A new class that should offer them needs this call of its
    // own.
    DefPropertyValueEntries(bound);
    return bound;
}

/// Name, material, offset, placement and collision entries of a geometry.
void DefGeometryPlacementEntries(class_<IStaticShape>& bound)
{
    // A geometry can be renamed by scripts, whereas the body class offers GetName without SetName.
    // Offsets and plain placement are separate sets of entries: SetOffsetPosition and SetPosition
    // reach different methods, and nothing here converts one to the other.
    bound.def("GetName", &CBase::GetName)
        .def("SetName", &CBase::SetName)
        .def("SetMaterial", &IStaticShape::SetMaterial)
        .def("GetMaterial", &IStaticShape::GetMaterial)
        .def("SetOffsetPosition", &IStaticShape::SetOffsetPosition)
        .def("SetWorldOffsetPosition", &IStaticShape::SetWorldOffsetPosition)
        .def("SetOffsetQuaternion", &IStaticShape::SetOffsetQuaternion)
        .def("SetWorldOffsetQuaternion", &IStaticShape::SetWorldOffsetQuaternion)
        .def("GetOffsetPosition", &IStaticShape::GetOffsetPosition)
        .def("GetOffsetQuaternion", &IStaticShape::GetOffsetQuaternion)
        .def("IsOffset", &IStaticShape::IsOffset)
        .def("ClearOffset", &IStaticShape::ClearOffset)
        .def("SetDynamicShape", &IStaticShape::SetDynamicShape)
        .def("GetDynamicShape", &IStaticShape::GetDynamicShape)
        .def("SetPosition", &IStaticShape::SetPosition)
        .def("SetOrientation", &IStaticShape::SetOrientation)
        .def("GetPosition", &IStaticShape::GetPosition)
        .def("GetOrientation", &IStaticShape::GetOrientation)
        .def("GetCollisionGroup", &IStaticShape::GetCollisionGroup)
        .def("GetWorld", &IStaticShape::GetWorld)
        .def("Enable", &IStaticShape::Enable)
        .def("Disable", &IStaticShape::Disable)
        .def("IsEnabled", &IStaticShape::IsEnabled)
        .def("SetCategoryBitfield", &IStaticShape::SetCategoryBitfield)
        .def("SetCollisionBitfield", &IStaticShape::SetCollisionBitfield)
        .def("GetCategoryBitfield", &IStaticShape::GetCategoryBitfield)
        .def("GetCollisionBitfield", &IStaticShape::GetCollisionBitfield)
        .def("SetMaxContacts", &IStaticShape::SetMaxContacts)
        .def("GetMaxContacts", &IStaticShape::GetMaxContacts)
        .def("GetContactHighWaterMark", &IStaticShape::GetContactHighWaterMark);
}

/// Debug display and material-record entries of a geometry.
void DefGeometryMaterialEntries(class_<IStaticShape>& bound)
{
    // The capitals matter: a geometry answers SetERP and SetCFM, while the world class spells its
    // own entries SetErp and SetCfm. Calling the world's spelling on a geometry compiles as Lua
    // but fails when the call runs.
    bound.def("CreateDebugObject", &IStaticShape::CreateDebugObject)
        .def("DestroyDebugObject", &IStaticShape::DestroyDebugObject)
        .def("MarkObjectAsSelected", &IStaticShape::MarkObjectAsSelected)
        .def("RevertSelectedObject", &IStaticShape::RevertSelectedObject)
        .def("SetFriction", &IStaticShape::SetFriction)
        .def("GetFriction", &IStaticShape::GetFriction)
        .def("SetBounciness", &IStaticShape::SetBounciness)
        .def("GetBounciness", &IStaticShape::GetBounciness)
        .def("SetERP", &IStaticShape::SetERP)
        .def("GetERP", &IStaticShape::GetERP)
        .def("SetCFM", &IStaticShape::SetCFM)
        .def("GetCFM", &IStaticShape::GetCFM)
        .def("SetId", &IStaticShape::SetId)
        .def("GetId", &IStaticShape::GetId)
        .def("SetDensity", &IStaticShape::SetDensity)
        .def("GetDensity", &IStaticShape::GetDensity);
}

/// The operations of one geometry kind each, then the trigger flags.
void DefGeometryKindEntries(class_<IStaticShape>& bound)
{
    // All geometry kinds share the one IStaticShape class, so Lua lets a script call any of these
    // on any geometry: SphereGeometrySetRadius can be called on a box just as on a sphere. The
    // binding makes no check of the kind, so what happens on a mismatch is decided by the
    // interface's implementation.
    bound.def("SphereGeometrySetRadius", &IStaticShape::SphereGeometrySetRadius)
        .def("SphereGeometryGetRadius", &IStaticShape::SphereGeometryGetRadius)
        .def("SphereGetPointDepth", &IStaticShape::SphereGetPointDepth)
        .def("BoxGeometrySetSize", &IStaticShape::BoxGeometrySetSize)
        .def("BoxGeometryGetSize", &IStaticShape::BoxGeometryGetSize)
        .def("BoxGetPointDepth", &IStaticShape::BoxGetPointDepth)
        .def("PlaneGeometrySetDefinition", &IStaticShape::PlaneGeometrySetDefinition)
        .def("PlaneGeometryGetDirection", &IStaticShape::PlaneGeometryGetDirection)
        .def("PlaneGeometryGetDistance", &IStaticShape::PlaneGeometryGetDistance)
        .def("PlaneGetPointDepth", &IStaticShape::PlaneGetPointDepth)
        .def("CapsuleGeometrySetRadius", &IStaticShape::CapsuleGeometrySetRadius)
        .def("CapsuleGeometrySetLength", &IStaticShape::CapsuleGeometrySetLength)
        .def("CapsuleGeometryGetRadius", &IStaticShape::CapsuleGeometryGetRadius)
        .def("CapsuleGeometryGetLength", &IStaticShape::CapsuleGeometryGetLength)
        .def("CapsuleGetPointDepth", &IStaticShape::CapsuleGetPointDepth)
        .def("CylinderGeometrySetRadius", &IStaticShape::CylinderGeometrySetRadius)
        .def("CylinderGeometrySetLength", &IStaticShape::CylinderGeometrySetLength)
        .def("CylinderGeometryGetRadius", &IStaticShape::CylinderGeometryGetRadius)
        .def("CylinderGeometryGetLength", &IStaticShape::CylinderGeometryGetLength)
        .def("CylinderGetPointDepth", &IStaticShape::CylinderGetPointDepth)
        .def("RayGeometrySetStart", &IStaticShape::RayGeometrySetStart)
        .def("RayGeometrySetDirection", &IStaticShape::RayGeometrySetDirection)
        .def("RayGeometrySetLength", &IStaticShape::RayGeometrySetLength)
        .def("RayGeometryGetStart", &IStaticShape::RayGeometryGetStart)
        .def("RayGeometryGetDirection", &IStaticShape::RayGeometryGetDirection)
        .def("RayGeometryGetLength", &IStaticShape::RayGeometryGetLength)
        .def("TerrainGeometryGetHeightAt", &IStaticShape::TerrainGeometryGetHeightAt)
        .def("TerrainGetPointDepth", &IStaticShape::TerrainGetPointDepth)
        .def("SetTriggerFlags", &IStaticShape::SetTriggerFlags)
        .def("GetTriggerFlags", &IStaticShape::GetTriggerFlags);
}

// Follows the same steps as DynamicShapeClass, with three helpers that each cover one area of the
// interface. A new geometry method becomes callable from scripts only once one of those helpers
// lists it.
class_<IStaticShape> StaticShapeClass()
{
    // This type also appears as an argument of the ray's Collide and of the group's
    // RemoveStaticShape. Those entries can accept a geometry only because this class is
    // registered, since luabind matches an object by its registered type.
    class_<IStaticShape> bound("IStaticShape");
    DefGeometryPlacementEntries(bound);
    DefGeometryMaterialEntries(bound);
    DefGeometryKindEntries(bound);
    // Called after the helpers, but the order has no effect on scripts as long as the names
    // differ. Entries with the same name on one class become overloads instead of replacing each
    // other.
    DefPropertyValueEntries(bound);
    return bound;
}

// IRay declares Collide several times, so its bare address is ambiguous. These three typedefs each
// spell out one full signature for a static_cast to pick. This one takes a single shape, and it is
// the only form that returns a result, a bool.
typedef bool (IRay::*CollideWithShape)(IStaticShape*);
// The form without arguments. It returns nothing, so a script that calls ray:Collide() gets no hit
// flag back, unlike the call with one shape.
typedef void (IRay::*CollideWithWorld)();
// The signature must match the interface exactly, including the const reference and the lack of a
// trailing const. Any difference makes the static_cast fail to compile, which is a useful warning
// when the interface changes.
typedef void (IRay::*CollideWithShapes)(const std::vector<IStaticShape*>&);

// Binds the ray in a single chain. The three Collide entries share one Lua name, and luabind
// chooses between them for each call by the number and types of the arguments: none, one shape
// object, or one array of shapes.
class_<IRay> RayClass()
{
    // Stock luabind treats a std::vector parameter as a class object, not as a table. The array
    // form of Collide therefore needs a vector converter to be visible while this function is
    // compiled; without it, a call that passes a Lua table would match none of the three
    // overloads.
    class_<IRay> bound("IRay");
    // The length entries keep the interface's spelling, which scripts use.
    bound.def("SetPosition", &IRay::SetPosition)
        .def("SetDirection", &IRay::SetDirection)
        .def("SetAutomatic", &IRay::SetAutomatic)
        .def("SetLenght", &IRay::SetLenght)
        .def("SetForce", &IRay::SetForce)
        .def("SetContactsNumber", &IRay::SetContactsNumber)
        .def("SetForceToSubstractPerContact", &IRay::SetForceToSubstractPerContact)
        .def("Enable", &IRay::Enable)
        .def("GetPosition", &IRay::GetPosition)
        .def("GetDirection", &IRay::GetDirection)
        .def("GetAutomatic", &IRay::GetAutomatic)
        .def("GetLenght", &IRay::GetLenght)
        .def("GetForce", &IRay::GetForce)
        .def("GetContactsNumber", &IRay::GetContactsNumber)
        .def("GetForceToSubstractPerContact", &IRay::GetForceToSubstractPerContact)
        .def("GetEnable", &IRay::GetEnable)
        .def("CreateDebugObject", &IRay::CreateDebugObject)
        .def("MarkObjectAsSelected", &IRay::MarkObjectAsSelected)
        .def("DestroyDebugObject", &IRay::DestroyDebugObject)
        .def("RevertSelectedObject", &IRay::RevertSelectedObject)
        .def("Collide", static_cast<CollideWithShape>(&IRay::Collide))
        .def("Collide", static_cast<CollideWithWorld>(&IRay::Collide))
        // the shapes to cast against arrive as a Lua array
        .def("Collide", static_cast<CollideWithShapes>(&IRay::Collide))
        .def("SetEventableInterface", &IRay::SetEventableInterface)
        .def("GetEventableInterface", &IRay::GetEventableInterface)
        .def("SetEventableId", &IRay::SetEventableId)
        .def("GetEventableId", &IRay::GetEventableId);
    // Adds the property accessors to the ray too. They are defined on the finished chain, so bound
    // already holds the overload set for Collide at this point.
    DefPropertyValueEntries(bound);
    return bound;
}

// Trimesh and convex shapes can each be added in two ways, and both methods share these two
// signatures, so one typedef serves both casts. This is the short form with three arguments: a
// name, a material and an object passed as CBase*.
typedef IStaticShape* (ICollisionGroup::*AddShapeOfNode)(const std::string&, TorvaneApi::IPhysicsMaterial*, CBase*);
// The long form with six arguments: a name, two vectors with a quaternion between them, a material
// and an object. The counts of three and six keep the overloads apart, so a call with four or five
// arguments matches neither and raises an error in the script.
typedef IStaticShape* (ICollisionGroup::*AddPlacedShape)(const std::string&, const TorvaneMath::CVector3&,
                                                         const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&,
                                                         TorvaneApi::IPhysicsMaterial*, CBase*);
// Both RemoveStaticShape overloads take exactly one argument, so here the type decides and not the
// count. This one matches a geometry object.
typedef void (ICollisionGroup::*RemoveShapeByObject)(IStaticShape*);
// Matches a Lua string. The two overloads do different things, so passing shape:GetName() where
// the shape itself was meant still finds a match, but takes the other path.
typedef void (ICollisionGroup::*RemoveShapeByName)(const std::string&);

/// The group's own state and the entries that make groups and shapes in it.
void DefGroupCreationEntries(class_<ICollisionGroup>& bound)
{
    // AddStaticTrimesh and AddStaticConvex are each defined twice under one name, with a cast per
    // signature. The other entries have one signature in the interface, so their address needs no
    // cast. A helper like this must keep both lines of a pair, or scripts lose one of the two
    // forms.
    bound.def("GetName", &CBase::GetName)
        .def("GetStaticShapeCount", &ICollisionGroup::GetStaticShapeCount)
        .def("SetInternalCollisions", &ICollisionGroup::SetInternalCollisions)
        .def("GetInternalCollisions", &ICollisionGroup::GetInternalCollisions)
        .def("GetID", &ICollisionGroup::GetID)
        .def("AddCollisionGroup", &ICollisionGroup::AddCollisionGroup)
        .def("AddStaticPlane", &ICollisionGroup::AddStaticPlane)
        .def("AddStaticBox", &ICollisionGroup::AddStaticBox)
        .def("AddStaticSphere", &ICollisionGroup::AddStaticSphere)
        .def("AddStaticCapsule", &ICollisionGroup::AddStaticCapsule)
        .def("AddStaticCylinder", &ICollisionGroup::AddStaticCylinder)
        .def("AddStaticTerrain", &ICollisionGroup::AddStaticTerrain)
        .def("AddStaticTrimesh", static_cast<AddShapeOfNode>(&ICollisionGroup::AddStaticTrimesh))
        .def("AddStaticConvex", static_cast<AddShapeOfNode>(&ICollisionGroup::AddStaticConvex))
        .def("AddStaticTrimesh", static_cast<AddPlacedShape>(&ICollisionGroup::AddStaticTrimesh))
        .def("AddStaticConvex", static_cast<AddPlacedShape>(&ICollisionGroup::AddStaticConvex))
        .def("AddDynamicBox", &ICollisionGroup::AddDynamicBox)
        .def("AddDynamicSphere", &ICollisionGroup::AddDynamicSphere)
        .def("AddDynamicConvex", &ICollisionGroup::AddDynamicConvex);
}

/// Removal and lookup entries of a group.
void DefGroupLookupEntries(class_<ICollisionGroup>& bound)
{
    // A shape object takes it out of this group, a name removes the world's shape.
    bound.def("RemoveStaticShape", static_cast<RemoveShapeByObject>(&ICollisionGroup::RemoveStaticShape))
        .def("RemoveCollisionGroup", &ICollisionGroup::RemoveCollisionGroup)
        .def("RemoveStaticShape", static_cast<RemoveShapeByName>(&ICollisionGroup::RemoveStaticShape))
        .def("RemoveDynamicShape", &ICollisionGroup::RemoveDynamicShape)
        .def("GetCollisionGroup", &ICollisionGroup::GetCollisionGroup)
        .def("GetDynamicShape", &ICollisionGroup::GetDynamicShape)
        .def("GetStaticShape", &ICollisionGroup::GetStaticShape)
        .def("GetParentCollisionGroup", &ICollisionGroup::GetParentCollisionGroup)
        .def("ContainsStaticShape", &ICollisionGroup::ContainsStaticShape)
        .def("GetMinimumLevel", &ICollisionGroup::GetMinimumLevel)
        .def("GetMaximumLevel", &ICollisionGroup::GetMaximumLevel);
}

// Joins the creation and the lookup entries in one class. The split is only for reading: scripts
// see a single flat list of names on ICollisionGroup.
class_<ICollisionGroup> CollisionGroupClass()
{
    // There is no constructor entry, so scripts get a group only from a call that returns one,
    // such as AddCollisionGroup on the world. Raw pointers returned this way stay owned by C++: a
    // Lua variable holding a group neither keeps it alive nor deletes it.
    class_<ICollisionGroup> bound("ICollisionGroup");
    DefGroupCreationEntries(bound);
    DefGroupLookupEntries(bound);
    // The last addition before the class is returned. Entries added to bound after luabind::module
    // has processed the class would come too late to be registered.
    DefPropertyValueEntries(bound);
    return bound;
}

}

// Registers the five classes in the given Lua state. luabind::open must already have been called
// on that state, because luabind::module relies on the tables it sets up.
void BindPhysicsShapeClasses(lua_State* state)
{
    // Comes before the first registration. BindPhysicsWorldClasses makes the same call for itself,
    // so neither function counts on the other having run first.
    InstallBindingExceptionHandler();
    // With no name given, luabind::module registers into the global table, so scripts reach the
    // class as the plain global IPhysicsListener.
    luabind::module(state)[ListenerClass()];
    // None of these classes names another as its base, so luabind sets no order between these
    // statements. If a class were given bases, the base would have to be registered first.
    luabind::module(state)[DynamicShapeClass()];
    luabind::module(state)[StaticShapeClass()];
    luabind::module(state)[RayClass()];
    // A new class builder in this file takes effect only once it has a statement like this one;
    // defining the function alone changes nothing in Lua.
    luabind::module(state)[CollisionGroupClass()];
}

}
