// The physics joints, triggers, forces, contacts and worlds. Where the world
// interface takes a parameter in another form than scripts pass it (gravity
// as three numbers, boxes as six, a flag as a number, graphics objects as
// their common base), a small adapter takes the script's form and calls the
// operation; it adds nothing else.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/BindingSupport.h"

#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/PhysicsCollisionGroup.h>
#include <TorvaneApi/PhysicsContact.h>
#include <TorvaneApi/PhysicsDynamicShape.h>
#include <TorvaneApi/PhysicsForce.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsJoint.h>
#include <TorvaneApi/PhysicsRagdoll.h>
#include <TorvaneApi/PhysicsRay.h>
#include <TorvaneApi/PhysicsStaticShape.h>
#include <TorvaneApi/PhysicsTrigger.h>
#include <TorvaneApi/PhysicsVehicle.h>
#include <TorvaneApi/PhysicsWorld.h>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::ICollisionGroup;
using TorvaneApi::IDynamicShape;
using TorvaneApi::IJoint;
using TorvaneApi::IMesh;
using TorvaneApi::INode;
using TorvaneApi::IPhysicsMaterial;
using TorvaneApi::IStaticShape;
using TorvaneApi::IWorld;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;


// Typedefs for the joint methods that exist in more than one form. A static_cast to one of them
// selects the overload; with the bare name the compiler couldn't tell which address is meant.
typedef void (IJoint::*AttachOne)(IDynamicShape*);
// Differs from the one-body form only in the count, so joint:Attach(a) and joint:Attach(a, b) are
// told apart by the number of arguments.
typedef void (IJoint::*AttachTwo)(IDynamicShape*, IDynamicShape*);
// Takes just the vector and leaves out the axis number, so a script can write joint:SetAxis(v)
// when it doesn't need to name an axis.
typedef void (IJoint::*SetFirstAxis)(const CVector3&);
// Takes three arguments: the axis number, the orientation mode and the vector. The mode is an
// enum, which luabind passes as a plain number, so scripts give an integer and the binding doesn't
// check that it is one of the enum's values.
typedef void (IJoint::*SetNumberedAxis)(int, TorvaneApi::ANGULAR_RELATIVE_ORIENTATION, const CVector3&);
// Neither getter typedef is const. If the interface makes GetAxis const, the casts stop compiling
// and these typedefs have to change with it.
typedef CVector3 (IJoint::*GetFirstAxis)();
typedef CVector3 (IJoint::*GetNumberedAxis)(int);
// Shared by GetAngle and GetAngleRate, which have the same two shapes: no argument, or an axis
// number. Changing this typedef affects the casts of both methods.
typedef float (IJoint::*FirstAxisValue)();
typedef float (IJoint::*NumberedAxisValue)(int);

/// What breaks a joint and which bodies it holds.
void DefJointBodyEntries(class_<IJoint>& bound)
{
    // Attach is the only overloaded name in this chain, hence the only casts. The Treshold
    // spelling is the interface's, and the strings repeat it: scripts look names up as text at run
    // time, so changing a string would break callers without any compile error.
    bound.def("SetBreakableOnSpeed", &IJoint::SetBreakableOnSpeed)
        .def("SetBreakableOnEndurance", &IJoint::SetBreakableOnEndurance)
        .def("SetBreakableSpeedTreshold", &IJoint::SetBreakableSpeedTreshold)
        .def("SetBreakableEnduranceTreshold", &IJoint::SetBreakableEnduranceTreshold)
        .def("GetBreakableOnSpeed", &IJoint::GetBreakableOnSpeed)
        .def("GetBreakableOnEndurance", &IJoint::GetBreakableOnEndurance)
        .def("GetBreakableSpeedTreshold", &IJoint::GetBreakableSpeedTreshold)
        .def("GetBreakableEnduranceTreshold", &IJoint::GetBreakableEnduranceTreshold)
        .def("Detach", &IJoint::Detach)
        .def("Attach", static_cast<AttachOne>(&IJoint::Attach))
        .def("Attach", static_cast<AttachTwo>(&IJoint::Attach))
        .def("AreConnected", &IJoint::AreConnected)
        .def("AreConnectedExcluding", &IJoint::AreConnectedExcluding)
        .def("GetFirstBody", &IJoint::GetFirstBody)
        .def("GetSecondBody", &IJoint::GetSecondBody)
        .def("GetFirstForce", &IJoint::GetFirstForce)
        .def("GetFirstTorque", &IJoint::GetFirstTorque)
        .def("GetSecondForce", &IJoint::GetSecondForce)
        .def("GetSecondTorque", &IJoint::GetSecondTorque);
}

/// A joint's anchor, axes, angles and motor.
void DefJointAxisEntries(class_<IJoint>& bound)
{
    // Four names carry two overloads each: SetAxis, GetAxis, GetAngle and GetAngleRate. The order
    // of the two lines in a pair has no effect, because the argument counts never coincide:
    // joint:GetAngle() takes the plain form and joint:GetAngle(1) the numbered one.
    bound.def("SetAnchor", &IJoint::SetAnchor)
        .def("GetAnchorError", &IJoint::GetAnchorError)
        .def("SetAxis", static_cast<SetFirstAxis>(&IJoint::SetAxis))
        .def("SetAxis", static_cast<SetNumberedAxis>(&IJoint::SetAxis))
        .def("GetAxis", static_cast<GetFirstAxis>(&IJoint::GetAxis))
        .def("GetAxis", static_cast<GetNumberedAxis>(&IJoint::GetAxis))
        .def("SetAdditionalAxis", &IJoint::SetAdditionalAxis)
        .def("GetAdditionalAxis", &IJoint::GetAdditionalAxis)
        .def("GetAngle", static_cast<NumberedAxisValue>(&IJoint::GetAngle))
        .def("GetAngle", static_cast<FirstAxisValue>(&IJoint::GetAngle))
        .def("GetAngleRate", static_cast<FirstAxisValue>(&IJoint::GetAngleRate))
        .def("GetAngleRate", static_cast<NumberedAxisValue>(&IJoint::GetAngleRate))
        .def("GetPosition", &IJoint::GetPosition)
        .def("GetPositionRate", &IJoint::GetPositionRate)
        .def("SetParameter", &IJoint::SetParameter)
        .def("GetParameter", &IJoint::GetParameter)
        .def("AddTorque", &IJoint::AddTorque)
        .def("AddForce", &IJoint::AddForce)
        .def("GetID", &IJoint::GetID)
        .def("SetMode", &IJoint::SetMode)
        .def("SetAxisCount", &IJoint::SetAxisCount)
        .def("GetAxisCount", &IJoint::GetAxisCount)
        .def("SetAngle", &IJoint::SetAngle);
}

// Builds the joint class from two helpers and the property accessors. Scripts can't construct a
// joint, as no constructor is defined; they get one from the world, for example through GetJoint.
class_<IJoint> JointClass()
{
    class_<IJoint> bound("IJoint");
    DefJointBodyEntries(bound);
    DefJointAxisEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

// Binds the trigger in one chain. Unlike the body and geometry classes, which take GetName from
// CBase, this one names it through ITrigger.
class_<TorvaneApi::ITrigger> TriggerClass()
{
    using TorvaneApi::ITrigger;
    class_<ITrigger> bound("ITrigger");
    // Each of the three event ids, for entering, being inside and leaving, has its own setter and
    // getter. They are independent entries, so a script that wants all three events sets three
    // ids.
    bound.def("SetPosition", &ITrigger::SetPosition)
        .def("GetPosition", &ITrigger::GetPosition)
        .def("SetMask", &ITrigger::SetMask)
        .def("GetMask", &ITrigger::GetMask)
        .def("SetCollisionObject", &ITrigger::SetCollisionObject)
        .def("GetCollisionObject", &ITrigger::GetCollisionObject)
        .def("SetMaximumAttempts", &ITrigger::SetMaximumAttempts)
        .def("GetMaximumAttempts", &ITrigger::GetMaximumAttempts)
        .def("ResetAttempts", &ITrigger::ResetAttempts)
        .def("GetName", &ITrigger::GetName)
        .def("SetObjectEnterEventId", &ITrigger::SetObjectEnterEventId)
        .def("SetObjectInEventId", &ITrigger::SetObjectInEventId)
        .def("SetObjectLeaveEventId", &ITrigger::SetObjectLeaveEventId)
        .def("GetObjectEnterEventId", &ITrigger::GetObjectEnterEventId)
        .def("GetObjectInEventId", &ITrigger::GetObjectInEventId)
        .def("GetObjectLeaveEventId", &ITrigger::GetObjectLeaveEventId);
    DefPropertyValueEntries(bound);
    return bound;
}

// Binds the force in one chain. Some entries only write: SetAction, SetType and
// SetAffectAllDynamicShapes have no getter here, so a script that needs those values later must
// remember them itself.
class_<TorvaneApi::IForce> ForceClass()
{
    using TorvaneApi::IForce;
    class_<IForce> bound("IForce");
    // The affected bodies are managed through add, remove and clean entries, and none of them
    // lists the current set. SetForce and GetForce concern this object; the world's AddForce and
    // GetForce are separate entries on another class, despite the equal names.
    bound.def("SetEnabled", &IForce::SetEnabled)
        .def("GetEnabled", &IForce::GetEnabled)
        .def("SetAction", &IForce::SetAction)
        .def("SetForce", &IForce::SetForce)
        .def("SetType", &IForce::SetType)
        .def("GetForce", &IForce::GetForce)
        .def("SetPosition", &IForce::SetPosition)
        .def("GetPosition", &IForce::GetPosition)
        .def("SetApplyAt", &IForce::SetApplyAt)
        .def("GetApplyAt", &IForce::GetApplyAt)
        .def("SetDistanceFactor", &IForce::SetDistanceFactor)
        .def("GetDistanceFactor", &IForce::GetDistanceFactor)
        .def("SetDisableParameters", &IForce::SetDisableParameters)
        .def("SetAffectAllDynamicShapes", &IForce::SetAffectAllDynamicShapes)
        .def("AddAffectedDynamicShape", &IForce::AddAffectedDynamicShape)
        .def("RemoveAffectedDynamicShape", &IForce::RemoveAffectedDynamicShape)
        .def("CleanAffectedDynamicShapes", &IForce::CleanAffectedDynamicShapes)
        .def("SetAutomaticDisableCount", &IForce::SetAutomaticDisableCount)
        .def("SetParentStaticShape", &IForce::SetParentStaticShape)
        .def("GetParentStaticShape", &IForce::GetParentStaticShape);
    DefPropertyValueEntries(bound);
    return bound;
}

// Binds the contact. The first seven entries read it and the other eight set how it behaves, with
// no getters for what was set.
class_<TorvaneApi::IContact> ContactClass()
{
    using TorvaneApi::IContact;
    class_<IContact> bound("IContact");
    // GetFirstGeometry and GetSecondGeometry lead to the colliding shapes, whose own class is
    // registered by BindPhysicsShapeClasses. Scripts need that registration before they can call
    // anything on the results.
    bound.def("GetPosition", &IContact::GetPosition)
        .def("GetNormal", &IContact::GetNormal)
        .def("GetPenetrationDepth", &IContact::GetPenetrationDepth)
        .def("GetFirstSide", &IContact::GetFirstSide)
        .def("GetSecondSide", &IContact::GetSecondSide)
        .def("GetFirstGeometry", &IContact::GetFirstGeometry)
        .def("GetSecondGeometry", &IContact::GetSecondGeometry)
        .def("SetFirstFrictionDirection", &IContact::SetFirstFrictionDirection)
        .def("SetFrictionMode", &IContact::SetFrictionMode)
        .def("SetCoulombFriction", &IContact::SetCoulombFriction)
        .def("SetBouncyness", &IContact::SetBouncyness)
        .def("SetSoftness", &IContact::SetSoftness)
        .def("SetIndependentMotion", &IContact::SetIndependentMotion)
        .def("SetForceDependentSlip", &IContact::SetForceDependentSlip)
        .def("SetAdditionalFDS", &IContact::SetAdditionalFDS);
    // Returned without DefPropertyValueEntries, so a contact is the one class in this file that
    // has no property accessors in Lua.
    return bound;
}

// Adapters from the forms scripts pass to the world interface's own.

/// The step handler stays the world's business: scripts only start it.
void CreateStepper(IWorld& world, float stepSize, bool separateThread)
{
    // The adapter is void, so a script gets no value back from this call. It takes the world as
    // its first parameter, which is how luabind lets a free function act as a method:
    // world:CreateStepper(0.01, true) arrives as world, 0.01 and true.
    world.CreateStepper(stepSize, separateThread);
}

// Splits one vector into the three numbers the interface takes: a script that passes (0, -10, 0)
// causes SetGravity(0, -10, 0) on the world. A script can't pass three loose numbers, because only
// this form is bound.
void SetGravity(IWorld& world, const CVector3& gravity) { world.SetGravity(gravity.x, gravity.y, gravity.z); }

// Six script arguments after the world become ten for the interface. The two vectors stand for six
// floats, and the bool stands for a number.
ICollisionGroup* AddCollisionGroup(IWorld& world, const std::string& name, int type, bool internalCollisions,
                                   const CVector3& centre, const CVector3& extents, int depth)
{
    // The flag becomes exactly 1 or 0, and the components go centre first, then extents. Centre
    // (1, 2, 3) with extents (4, 5, 6) is passed as 1, 2, 3, 4, 5, 6. All six are plain numbers,
    // so swapping the vectors would still compile and give a different box.
    return world.AddCollisionGroup(name, type, internalCollisions ? 1 : 0, centre.x, centre.y, centre.z, extents.x,
                                   extents.y, extents.z, depth);
}

/// The plane's definition comes from position and orientation alone.
IStaticShape* AddStaticPlane(IWorld& world, const std::string& name, const CVector3& position,
                             const CQuaternion& orientation, const CVector3& scale, IPhysicsMaterial* material,
                             TorvaneApi::IPlane*, ICollisionGroup* group)
{
    // A default-constructed vector fills the interface's slot for the definition. The IPlane
    // parameter is unnamed because it isn't read, yet it has to stay in the signature: luabind
    // matches on argument count, and existing calls that pass seven arguments would fail without
    // it.
    return world.AddStaticPlane(name, position, orientation, scale, material, CVector3(), group);
}

// Naming IMesh in the signature is what makes this adapter necessary. Luabind converts between
// classes only along bases it was told about, so a mesh object from a script wouldn't match a
// parameter of the common base type.
IStaticShape* AddStaticBox(IWorld& world, const std::string& name, const CVector3& position,
                           const CQuaternion& orientation, const CVector3& scale, IPhysicsMaterial* material,
                           const CVector3& size, ICollisionGroup* group, IMesh* mesh)
{
    // Here the compiler converts the mesh pointer to the type the interface wants. That needs the
    // full definition of IMesh, so the include of GraphicsMeshes.h can't be replaced by a forward
    // declaration.
    return world.AddStaticBox(name, position, orientation, scale, material, size, group, mesh);
}

// The same pattern as for the box, with a single float radius where the box takes a size vector.
IStaticShape* AddStaticSphere(IWorld& world, const std::string& name, const CVector3& position,
                              const CQuaternion& orientation, const CVector3& scale, IPhysicsMaterial* material,
                              float radius, ICollisionGroup* group, IMesh* mesh)
{
    return world.AddStaticSphere(name, position, orientation, scale, material, radius, group, mesh);
}

// Takes a node where the box and sphere take a mesh, and no position, orientation or scale. The
// group comes last, so the argument order differs from the long adapters above.
IStaticShape* AddStaticTrimesh(IWorld& world, const std::string& name, IPhysicsMaterial* material, INode* node,
                               ICollisionGroup* group)
{
    return world.AddStaticTrimesh(name, material, node, group);
}

// Kept apart from the trimesh adapter although the parameters are the same, since each must call
// its own world method.
IStaticShape* AddStaticConvex(IWorld& world, const std::string& name, IPhysicsMaterial* material, INode* node,
                              ICollisionGroup* group)
{
    return world.AddStaticConvex(name, material, node, group);
}

// Takes both a mesh and a node, with the group between them. The pointers are of different types,
// so passing them in the wrong order finds no match in Lua, where a common base type would have
// accepted either.
IDynamicShape* AddDynamicConvex(IWorld& world, const std::string& name, const CVector3& position,
                                const CQuaternion& orientation, const CVector3& scale, IPhysicsMaterial* material,
                                IMesh* mesh, ICollisionGroup* group, INode* node)
{
    return world.AddDynamicConvex(name, position, orientation, scale, material, mesh, group, node);
}

// Takes no group argument, unlike the convex adapter. The second vector is a size here and not a
// scale, even though it sits in the same position.
IDynamicShape* AddDynamic(IWorld& world, const std::string& name, const CVector3& position,
                          const CQuaternion& orientation, const CVector3& size, IPhysicsMaterial* material,
                          INode* node)
{
    return world.AddDynamic(name, position, orientation, size, material, node);
}

// The script passes the last argument as a boolean, while the world takes it as a number.
TorvaneApi::IRay* AddRay(IWorld& world, const std::string& name, int type, const CVector3& start,
                         const CVector3& direction, float length, bool automatic)
{
    // A true value is passed as 1 and false as 0; the other arguments go through unchanged. The
    // ray comes back as a raw pointer without an ownership policy, so Lua refers to it but doesn't
    // delete it.
    return world.AddRay(name, type, start, direction, length, automatic ? 1 : 0);
}

/// The number is not used by the world.
IJoint* GetJoint(IWorld& world, const std::string& name, unsigned int) { return world.GetJoint(name, false); }

/// The third argument names nothing the world uses.
TorvaneApi::IVehicle* VehicleAddOnShape(IWorld& world, const std::string& name, IDynamicShape* shape,
                                        const std::string&)
{
    // Only the name and the shape are used, and the world's third argument is the fixed literal 0.
    // The ignored string still matters to scripts: it makes this the form with three arguments,
    // which sets it apart from the other VehicleAdd entries.
    return world.VehicleAdd(name, shape, 0);
}

// The form with two strings. Together with the typedef below and VehicleAddOnShape, the name
// VehicleAdd has forms with two, five and three arguments, so the count alone decides which one
// runs.
typedef TorvaneApi::IVehicle* (IWorld::*VehicleFromDefinition)(const std::string&, const std::string&);
// The form with five arguments. A call with four matches none of the overloads and raises an error
// in the script; it doesn't fall back to a shorter form.
typedef TorvaneApi::IVehicle* (IWorld::*VehicleFromMesh)(const std::string&, const std::string&, float,
                                                         const CVector3&, IStaticShape*);

/// Pausing, stepping and the world's solver and sleep settings.
void DefWorldSettingEntries(class_<IWorld>& bound)
{
    // Two entries here, CreateStepper and SetGravity, point at the free adapters, while the rest
    // point at IWorld itself. The difference is easy to miss: &SetGravity is the adapter with one
    // vector, but &IWorld::SetGravity would expose the form with three numbers and break scripts
    // that pass a vector.
    bound.def("GetName", &IWorld::GetName)
        .def("PauseWorld", &IWorld::PauseWorld)
        .def("GetPauseWorld", &IWorld::GetPauseWorld)
        .def("SetCollisionListener", &IWorld::SetCollisionListener)
        .def("SetStepListener", &IWorld::SetStepListener)
        .def("CreateStepper", &CreateStepper)
        .def("SetStepperStepValue", &IWorld::SetStepperStepValue)
        .def("SetGravity", &SetGravity)
        .def("SetErp", &IWorld::SetErp)
        .def("GetErp", &IWorld::GetErp)
        .def("SetCfm", &IWorld::SetCfm)
        .def("GetCfm", &IWorld::GetCfm)
        .def("SetContactCorrectionVelocity", &IWorld::SetContactCorrectionVelocity)
        .def("GetContactCorrectionVelocity", &IWorld::GetContactCorrectionVelocity)
        .def("SetContactSurfaceLayer", &IWorld::SetContactSurfaceLayer)
        .def("GetContactSurfaceLayer", &IWorld::GetContactSurfaceLayer)
        .def("SetAutoSleep", &IWorld::SetAutoSleep)
        .def("GetAutoSleep", &IWorld::GetAutoSleep)
        .def("SetAutoSleepLinearThreshold", &IWorld::SetAutoSleepLinearThreshold)
        .def("GetAutoSleepLinearThreshold", &IWorld::GetAutoSleepLinearThreshold)
        .def("SetAutoSleepAngularThreshold", &IWorld::SetAutoSleepAngularThreshold)
        .def("GetAutoSleepAngularThreshold", &IWorld::GetAutoSleepAngularThreshold)
        .def("SetAutoSleepAverageSamplesCount", &IWorld::SetAutoSleepAverageSamplesCount)
        .def("GetAutoSleepAverageSamplesCount", &IWorld::GetAutoSleepAverageSamplesCount)
        .def("SetAutoSleepSteps", &IWorld::SetAutoSleepSteps)
        .def("GetAutoSleepSteps", &IWorld::GetAutoSleepSteps)
        .def("SetAutoSleepTime", &IWorld::SetAutoSleepTime)
        .def("GetAutoSleepTime", &IWorld::GetAutoSleepTime)
        .def("SetDamping", &IWorld::SetDamping)
        .def("GetLiniarDamping", &IWorld::GetLiniarDamping)
        .def("GetAngularDamping", &IWorld::GetAngularDamping);
}

/// Making the world's objects.
void DefWorldAddEntries(class_<IWorld>& bound)
{
    // The adapters need no casts because each has its own name in this namespace. A second adapter
    // called AddStaticBox would make &AddStaticBox ambiguous, which is why the extra vehicle form
    // is a differently named function, VehicleAddOnShape, bound under the shared Lua name.
    bound.def("AddCollisionGroup", &AddCollisionGroup)
        .def("AddStaticPlane", &AddStaticPlane)
        .def("AddStaticBox", &AddStaticBox)
        .def("AddStaticSphere", &AddStaticSphere)
        .def("AddStaticTrimesh", &AddStaticTrimesh)
        .def("AddStaticConvex", &AddStaticConvex)
        .def("AddDynamicConvex", &AddDynamicConvex)
        .def("AddDynamic", &AddDynamic)
        .def("AddTrigger", &IWorld::AddTrigger)
        .def("AddForce", &IWorld::AddForce)
        .def("AddRay", &AddRay)
        .def("AddJoint", &IWorld::AddJoint)
        .def("RagdollAdd", &IWorld::RagdollAdd)
        .def("VehicleAdd", static_cast<VehicleFromDefinition>(&IWorld::VehicleAdd))
        .def("VehicleAdd", static_cast<VehicleFromMesh>(&IWorld::VehicleAdd))
        .def("VehicleAdd", &VehicleAddOnShape);
}

/// Finding, testing for and removing the world's objects by name.
void DefWorldLookupEntries(class_<IWorld>& bound)
{
    // GetJoint goes through the adapter, which drops the script's number and passes false to the
    // world. Scripts must still supply that number: world:GetJoint("a", 0) matches,
    // world:GetJoint("a") does not. Joints also have no removal entry here, while groups, shapes,
    // triggers, forces and rays do.
    bound.def("GetCollisionGroup", &IWorld::GetCollisionGroup)
        .def("GetDynamicShape", &IWorld::GetDynamicShape)
        .def("GetStaticShape", &IWorld::GetStaticShape)
        .def("GetTrigger", &IWorld::GetTrigger)
        .def("GetForce", &IWorld::GetForce)
        .def("GetRay", &IWorld::GetRay)
        .def("GetJoint", &GetJoint)
        .def("RemoveCollisionGroup", &IWorld::RemoveCollisionGroup)
        .def("RemoveStaticShape", &IWorld::RemoveStaticShape)
        .def("RemoveDynamicShape", &IWorld::RemoveDynamicShape)
        .def("RemoveTrigger", &IWorld::RemoveTrigger)
        .def("RemoveForce", &IWorld::RemoveForce)
        .def("RemoveRay", &IWorld::RemoveRay)
        .def("HasCollisionGroup", &IWorld::HasCollisionGroup)
        .def("HasDynamicShape", &IWorld::HasDynamicShape)
        .def("HasStaticShape", &IWorld::HasStaticShape)
        .def("HasTrigger", &IWorld::HasTrigger)
        .def("HasForce", &IWorld::HasForce)
        .def("HasRay", &IWorld::HasRay)
        .def("HasJoint", &IWorld::HasJoint)
        .def("HasRagdoll", &IWorld::HasRagdoll)
        .def("HasVehicle", &IWorld::HasVehicle)
        .def("RagdollRemove", &IWorld::RagdollRemove)
        .def("VehicleRemove", &IWorld::VehicleRemove)
        .def("RagdollGet", &IWorld::RagdollGet)
        .def("VehicleGet", &IWorld::VehicleGet);
}

/// Every object of a kind, as an array.
void DefWorldListEntries(class_<IWorld>& bound)
{
    // Covers nine kinds of object. Vehicles and ragdolls are among them, though
    // BindPhysicsWorldClasses registers no class for either; scripts can call methods on those
    // elements only where another binding has registered their types.
    bound.def("CollisionGroupGetAll", &IWorld::CollisionGroupGetAll)
        .def("DynamicShapeGetAll", &IWorld::DynamicShapeGetAll)
        .def("StaticShapeGetAll", &IWorld::StaticShapeGetAll)
        .def("ForceGetAll", &IWorld::ForceGetAll)
        .def("TriggerGetAll", &IWorld::TriggerGetAll)
        .def("RayGetAll", &IWorld::RayGetAll)
        .def("JointGetAll", &IWorld::JointGetAll)
        .def("VehicleGetAll", &IWorld::VehicleGetAll)
        .def("RagdollGetAll", &IWorld::RagdollGetAll);
}

// Builds the largest class of the file from four helpers and the shared accessors. World objects
// enter and leave scripts through it: the add entries return raw pointers, the lookup entries find
// them again by name, and the remove entries take them out.
class_<IWorld> WorldClass()
{
    // Scripts can't create a world, since no constructor is bound; C++ code has to hand one to Lua
    // before any of these entries can be used.
    class_<IWorld> bound("IWorld");
    DefWorldSettingEntries(bound);
    DefWorldAddEntries(bound);
    DefWorldLookupEntries(bound);
    DefWorldListEntries(bound);
    // Called directly on the world class because it has no Lua base from which the accessors could
    // come. The helpers above and this call all extend the same object, which is then returned
    // whole.
    DefPropertyValueEntries(bound);
    return bound;
}

}

// Registers this file's five classes in the given state, which must have been prepared with
// luabind::open. It may run before or after BindPhysicsShapeClasses, as no class in either file
// names a base, but scripts need both before they pass shapes to joints or worlds.
void BindPhysicsWorldClasses(lua_State* state)
{
    // Placed ahead of the registrations, as in BindPhysicsShapeClasses, so this function can also
    // be used alone.
    InstallBindingExceptionHandler();
    // Each builder runs as its own statement and its temporary class is consumed at once. IJoint
    // becomes a global name in Lua here, not at the point where its entries were defined.
    luabind::module(state)[JointClass()];
    luabind::module(state)[TriggerClass()];
    luabind::module(state)[ForceClass()];
    luabind::module(state)[ContactClass()];
    // The world comes last, but its entries would work just as well if it came first: the joint,
    // trigger and force types in its signatures are looked up when a script makes a call, by which
    // time all five statements have run.
    luabind::module(state)[WorldClass()];
}

}
