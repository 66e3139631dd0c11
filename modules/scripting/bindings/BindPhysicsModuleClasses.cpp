// The physics API object and what it hands out besides worlds and shapes:
// object constructors, bone settings, ragdolls, vehicles with their wheels
// and engines, and materials. Lua classes are not related to each other, so
// a class lists every entry scripts may call on it.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/ScriptContext.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/sandbox/ProjectFiles.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>

#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/Physics.h>

#include <luabind/out_value_policy.hpp>

#include <string>
#include <vector>

namespace Quillex
{

/// The API object as a script's unpaired LeaveContext error names it.
constexpr char kPhysicsApiName[] = "IPhysicsInterface";

namespace
{

using luabind::class_;
using TorvaneApi::CBoneSettings;
using TorvaneApi::IObjectConstructor;
using TorvaneApi::IPhysicsInterface;
using TorvaneApi::IPhysicsMaterial;
using TorvaneApi::IRagdoll;
using TorvaneApi::IVehicle;
using TorvaneApi::IVehicleEngine;
using TorvaneApi::IVehicleWheel;
using TorvaneMath::CVector3;


/// The API object takes any graphics object; scripts hand it a mesh
/// instance, whose Lua class has no cast to the core base class.
TorvaneApi::IObjectConstructor* AddObjectConstructor(IPhysicsInterface& physics, TorvaneApi::IMeshInstance* instance,
                                                     TorvaneApi::IWorld* world)
{
    // The conversion to the core base happens here, implicitly, so the full definition of
    // IMeshInstance has to be included; with a forward declaration alone this would not compile. A
    // null instance stays null through the conversion and reaches the module as such. Because the
    // first parameter is the API object, luabind binds this free function as a method, and scripts
    // call it with a colon like the member entries around it.
    return physics.ObjectConstructorAdd(instance, world);
}

/// Hands a file name from a script to the physics module only when it stays
/// in the project folder (the refusal is logged, and reaches the script as
/// the entry's engine error), whatever the module then does with the name.
template <class Object, void (Object::*Load)(const std::string&, const std::string&)>
void LoadInsideProject(Object& object, const std::string& fileName, const std::string& group)
{
    // The check hands its explanation back through this string, and it goes word for word into the
    // error text. With the name 'car.xml' and the reason 'r', the message reads: The file
    // 'car.xml' is refused: r.
    std::string reason;
    // There is no else branch: the load below is held back only because the throw leaves the
    // function. Whoever replaces the throw with something that returns must add an explicit
    // return, or a refused name would still be loaded. The error names this wrapper as its source,
    // so a refusal looks the same whether it came from IRagdoll's LoadFromFile or IVehicle's Load;
    // the file name in the text tells them apart.
    if (!NameStaysInProject(fileName, reason))
        Core::ThrowApiError(Core::CCoreException::E_INVALID_OPERATION,
                            "The file '" + fileName + "' is refused: " + reason, "LoadInsideProject", __FILE__,
                            __LINE__);
    (object.*Load)(fileName, group);
}

// The address of an overloaded method is ambiguous until a cast names one signature. These
// typedefs spell the signatures out, so a change to the interface stops the build here instead of
// quietly binding another overload. Both removal forms take one argument, and luabind tells them
// apart by its type: a Lua string selects this one, a material object the other.
typedef void (IPhysicsInterface::*RemoveMaterialByName)(const std::string&);
typedef void (IPhysicsInterface::*RemoveMaterial)(IPhysicsMaterial*);

// Builds the description of the class without touching a Lua state; nothing is visible to scripts
// until BindPhysicsModuleClasses passes the result to luabind::module. The other builders below
// follow the same pattern.
class_<IPhysicsInterface> PhysicsInterfaceClass()
{
    // The string is the class name on the Lua side. Neither it nor the entry names below are
    // derived from the C++ names, so renaming a C++ method leaves scripts working, while editing a
    // string breaks the scripts that use it.
    class_<IPhysicsInterface> bound("IPhysicsInterface");
    // The context pair goes through the CScriptContext wrapper rather than through the interface's
    // own methods. Both entries must name the same template arguments, since a different type or
    // name array would make Enter and Leave belong to two unrelated instantiations. The name is a
    // constexpr array at namespace scope because a string literal cannot be a template argument.
    bound.def("EnterContext", &CScriptContext<IPhysicsInterface, kPhysicsApiName>::Enter)
        .def("LeaveContext", &CScriptContext<IPhysicsInterface, kPhysicsApiName>::Leave)
        .def("Log", &IPhysicsInterface::Log)
        .def("SetUsePhysics", &IPhysicsInterface::SetUsePhysics)
        .def("GetUsePhysics", &IPhysicsInterface::GetUsePhysics)
        .def("SetShowDebugObjects", &IPhysicsInterface::SetShowDebugObjects)
        .def("GetShowDebugObjects", &IPhysicsInterface::GetShowDebugObjects)
        .def("SetShowDebugContacts", &IPhysicsInterface::SetShowDebugContacts)
        .def("GetShowDebugContacts", &IPhysicsInterface::GetShowDebugContacts)
        .def("WorldAdd", &IPhysicsInterface::WorldAdd)
        .def("WorldRemove", &IPhysicsInterface::WorldRemove)
        .def("WorldsPause", &IPhysicsInterface::WorldsPause)
        .def("WorldGet", &IPhysicsInterface::WorldGet)
        .def("ObjectConstructorAdd", &AddObjectConstructor)
        .def("ObjectConstructorRemove", &IPhysicsInterface::ObjectConstructorRemove)
        .def("MaterialAddToStock", &IPhysicsInterface::MaterialAddToStock)
        .def("MaterialRemoveFromStock", static_cast<RemoveMaterialByName>(&IPhysicsInterface::MaterialRemoveFromStock))
        .def("MaterialRemoveFromStock", static_cast<RemoveMaterial>(&IPhysicsInterface::MaterialRemoveFromStock))
        .def("MaterialGetFromStock", &IPhysicsInterface::MaterialGetFromStock)
        .def("MaterialRemoveAllFromStock", &IPhysicsInterface::MaterialRemoveAllFromStock)
        .def("MaterialCopy", &IPhysicsInterface::MaterialCopy)
        .def("MaterialExistsInStock", &IPhysicsInterface::MaterialExistsInStock)
        .def("MaterialNewCopy", &IPhysicsInterface::MaterialNewCopy)
        .def("MaterialGetAll", &IPhysicsInterface::MaterialGetAll)
        .def("WorldGetAll", &IPhysicsInterface::WorldGetAll)
        .def("HasWorld", &IPhysicsInterface::HasWorld);
    // Takes the class by reference and adds to it in place, so it has to run before the class is
    // returned. Since Lua classes here inherit nothing from each other, a class that leaves out
    // this call does not get these entries from anywhere else.
    DefPropertyValueEntries(bound);
    // Returned by value, but the recorded entries travel with the object, and registration happens
    // through the copy the caller receives. Entries must therefore be added before this point.
    return bound;
}

// No constructor is bound, so scripts cannot make one of these themselves; they have to obtain it
// from an API entry such as ObjectConstructorAdd. Unlike most builders here, this one does not add
// the shared property value entries.
class_<IObjectConstructor> ObjectConstructorClass()
{
    class_<IObjectConstructor> bound("IObjectConstructor");
    bound.def("GetRadius", &IObjectConstructor::GetRadius)
        .def("GetSize", &IObjectConstructor::GetSize)
        .def("CreateDynamicSphere", &IObjectConstructor::CreateDynamicSphere)
        .def("CreateDynamicBox", &IObjectConstructor::CreateDynamicBox)
        .def("CreateStaticTriangleMesh", &IObjectConstructor::CreateStaticTriangleMesh)
        .def("CreateStaticBox", &IObjectConstructor::CreateStaticBox)
        .def("CreateOrientedCapsule", &IObjectConstructor::CreateOrientedCapsule)
        .def("CreateOrientedBox", &IObjectConstructor::CreateOrientedBox)
        .def("CreateAlignedBox", &IObjectConstructor::CreateAlignedBox)
        .def("Assign", &IObjectConstructor::Assign)
        .def("UnAssign", &IObjectConstructor::UnAssign);
    return bound;
}

// The geometry, joint and collapse codes have setters only: the physics
// module reads them, scripts only choose them.
class_<CBoneSettings> BoneSettingsClass()
{
    // Scripts cannot construct bone settings either, as no constructor entry is defined; they can
    // only work on an object the API has given them.
    class_<CBoneSettings> bound("CBoneSettings");
    // Ten values have both a getter and a setter. SetGeometryType, SetJointType and
    // SetCollapseType are the three without a partner, so a script that needs one of these codes
    // later has to remember what it set.
    bound.def("GetPrimaryAxis", &CBoneSettings::GetPrimaryAxis)
        .def("GetSecondaryAxis", &CBoneSettings::GetSecondaryAxis)
        .def("GetMass", &CBoneSettings::GetMass)
        .def("GetRadius", &CBoneSettings::GetRadius)
        .def("GetPrimaryHiStop", &CBoneSettings::GetPrimaryHiStop)
        .def("GetPrimaryLowStop", &CBoneSettings::GetPrimaryLowStop)
        .def("GetSecondaryHiStop", &CBoneSettings::GetSecondaryHiStop)
        .def("GetSecondaryLowStop", &CBoneSettings::GetSecondaryLowStop)
        .def("GetLinearDamping", &CBoneSettings::GetLinearDamping)
        .def("GetAngularDamping", &CBoneSettings::GetAngularDamping)
        .def("SetGeometryType", &CBoneSettings::SetGeometryType)
        .def("SetJointType", &CBoneSettings::SetJointType)
        .def("SetPrimaryAxis", &CBoneSettings::SetPrimaryAxis)
        .def("SetSecondaryAxis", &CBoneSettings::SetSecondaryAxis)
        .def("SetCollapseType", &CBoneSettings::SetCollapseType)
        .def("SetMass", &CBoneSettings::SetMass)
        .def("SetRadius", &CBoneSettings::SetRadius)
        .def("SetPrimaryHiStop", &CBoneSettings::SetPrimaryHiStop)
        .def("SetPrimaryLowStop", &CBoneSettings::SetPrimaryLowStop)
        .def("SetSecondaryHiStop", &CBoneSettings::SetSecondaryHiStop)
        .def("SetSecondaryLowStop", &CBoneSettings::SetSecondaryLowStop)
        .def("SetLinearDamping", &CBoneSettings::SetLinearDamping)
        .def("SetAngularDamping", &CBoneSettings::SetAngularDamping);
    return bound;
}

// `Pick` hands the body it hit back through a reference; Lua has none, so
// the body comes as a second result (nil when nothing was hit) and the
// script passes only the ray and the position.
class_<IRagdoll> RagdollClass()
{
    // LoadFromFile is the one entry here that takes a file name, and it is bound to the
    // LoadInsideProject instantiation, not to the member itself. Binding the member directly would
    // compile just as well and would skip the project folder check.
    class_<IRagdoll> bound("IRagdoll");
    // Pick uses pure_out_value rather than out_value because the latter would still expect the
    // script to pass a value for the reference. The placeholder selects a parameter by position,
    // so it must be adjusted together with the signature if Pick's parameters are ever reordered.
    bound.def("SetDefaultBoneSettings", &IRagdoll::SetDefaultBoneSettings)
        .def("GetDefaultBoneSettings", &IRagdoll::GetDefaultBoneSettings)
        .def("SetBoneSettings", &IRagdoll::SetBoneSettings)
        .def("SetSelfCollisions", &IRagdoll::SetSelfCollisions)
        .def("TakePhysicalControl", &IRagdoll::TakePhysicalControl)
        .def("TurnToStone", &IRagdoll::TurnToStone)
        .def("ReleasePhysicalControl", &IRagdoll::ReleasePhysicalControl)
        .def("isPhysical", &IRagdoll::isPhysical)
        .def("isStatic", &IRagdoll::isStatic)
        .def("LoadFromFile", &LoadInsideProject<IRagdoll, &IRagdoll::LoadFromFile>)
        .def("Pick", &IRagdoll::Pick, luabind::pure_out_value(_3));
    DefPropertyValueEntries(bound);
    return bound;
}

// Both AddWheel forms take a name and two more arguments, so the argument count cannot separate
// them. The types do: a vector and a number pick the mesh form, a node and a dynamic shape pick
// the other.
typedef TorvaneApi::IVehicleWheel* (IVehicle::*AddWheelFromMesh)(const std::string&, const CVector3&, float);
typedef TorvaneApi::IVehicleWheel* (IVehicle::*AddWheelFromShape)(const std::string&, TorvaneApi::INode*,
                                                                  TorvaneApi::IDynamicShape*);
// The three SetInputs forms differ in their number of arguments, which is enough for luabind to
// choose: three numbers reach this form, two numbers the combined one, and four booleans the key
// form.
typedef void (IVehicle::*SetVehicleInputs)(float, float, float);
typedef void (IVehicle::*SetVehicleInputsCombined)(float, float);
typedef void (IVehicle::*SetVehicleInputKeys)(bool, bool, bool, bool);

class_<IVehicle> VehicleClass()
{
    class_<IVehicle> bound("IVehicle");
    // Entries without a cast rely on the method having a single signature. If the interface gains
    // an overload of one of them, the plain address no longer compiles, and the entry needs a
    // typedef and a cast like AddWheel and SetInputs.
    bound.def("AddWheel", static_cast<AddWheelFromMesh>(&IVehicle::AddWheel))
        .def("AddWheel", static_cast<AddWheelFromShape>(&IVehicle::AddWheel))
        .def("GetPosition", &IVehicle::GetPosition)
        .def("GetOrientation", &IVehicle::GetOrientation)
        .def("SetPosition", &IVehicle::SetPosition)
        .def("SetSuspension", &IVehicle::SetSuspension)
        .def("SetInputs", static_cast<SetVehicleInputs>(&IVehicle::SetInputs))
        .def("SetInputs", static_cast<SetVehicleInputsCombined>(&IVehicle::SetInputs))
        .def("SetInputs", static_cast<SetVehicleInputKeys>(&IVehicle::SetInputs))
        .def("SetSteering", &IVehicle::SetSteering)
        .def("GetName", &IVehicle::GetName)
        .def("GetMeshInstance", &IVehicle::GetMeshInstance)
        .def("GetDynamicShape", &IVehicle::GetDynamicShape)
        .def("GetNode", &IVehicle::GetNode)
        .def("GetWheel", &IVehicle::GetWheel)
        .def("GetStaticShape", &IVehicle::GetStaticShape)
        .def("FindWheel", &IVehicle::FindWheel)
        .def("GetEngine", &IVehicle::GetEngine)
        .def("GetVelocity", &IVehicle::GetVelocity)
        .def("Load", &LoadInsideProject<IVehicle, &IVehicle::Load>);
    // Load, just above, goes through LoadInsideProject. The wrapper takes the member as a template
    // argument, so its signature must be exactly a void method with two const string references; a
    // loader of any other shape needs its own wrapper with the same check.
    DefPropertyValueEntries(bound);
    return bound;
}

// Wheels are a separate Lua class with no link to IVehicle, so names the two share, such as
// GetPosition, SetPosition and SetSuspension, are bound again here against the wheel's own
// methods. Adding such an entry to the vehicle does not give it to wheels.
class_<IVehicleWheel> VehicleWheelClass()
{
    class_<IVehicleWheel> bound("IVehicleWheel");
    bound.def("SetFactors", &IVehicleWheel::SetFactors)
        .def("SetContact", &IVehicleWheel::SetContact)
        .def("SetSteerFactor", &IVehicleWheel::SetSteerFactor)
        .def("SetSteerLimit", &IVehicleWheel::SetSteerLimit)
        .def("SetSteerForce", &IVehicleWheel::SetSteerForce)
        .def("SetSteerSpeed", &IVehicleWheel::SetSteerSpeed)
        .def("SetSteer", &IVehicleWheel::SetSteer)
        .def("SetPowerFactor", &IVehicleWheel::SetPowerFactor)
        .def("SetBrakeFactor", &IVehicleWheel::SetBrakeFactor)
        .def("SetSuspension", &IVehicleWheel::SetSuspension)
        .def("GetPosition", &IVehicleWheel::GetPosition)
        .def("GetOrientation", &IVehicleWheel::GetOrientation)
        .def("SetPosition", &IVehicleWheel::SetPosition)
        .def("GetRPM", &IVehicleWheel::GetRPM)
        .def("GetSteer", &IVehicleWheel::GetSteer)
        .def("GetNode", &IVehicleWheel::GetNode)
        .def("GetMeshInstance", &IVehicleWheel::GetMeshInstance)
        .def("GetDynamicShape", &IVehicleWheel::GetDynamicShape)
        .def("GetStaticShape", &IVehicleWheel::GetStaticShape)
        .def("GetRadius", &IVehicleWheel::GetRadius)
        .def("SnapOff", &IVehicleWheel::SnapOff);
    DefPropertyValueEntries(bound);
    return bound;
}

/// A torque curve from a Lua array: the values and their count come from
/// one table, since a script has no pointer to hand over.
void SetTorqueCurve(IVehicleEngine& engine, const std::vector<float>& values)
{
    // A table such as {100, 180, 150} arrives as a vector of three floats, and the engine gets a
    // pointer to the first with the count 3, so the two cannot disagree. An empty table passes the
    // count 0, and the pointer must then not be read. The pointer is valid only while the vector
    // lives, which is for the duration of this call. Luabind has no converter for std::vector of
    // its own, so one has to be visible in this unit.
    engine.SetTorque(values.data(), static_cast<unsigned int>(values.size()));
}

// Two of the engine's SetInputs forms take two arguments and are told apart by type alone:
// SetInputs(1, 0) reaches this one, SetInputs(true, false) the key form. Luabind does not turn
// numbers into booleans or back, so a mixed call such as SetInputs(1, true) matches neither and
// fails in the script.
typedef void (IVehicleEngine::*SetEngineInputs)(float, float);
typedef void (IVehicleEngine::*SetEngineInputCombined)(float);
typedef void (IVehicleEngine::*SetEngineInputKeys)(bool, bool);
// The unsigned parameter is what selects the index form. A cast to the gear-code form would also
// compile and would also accept Lua numbers, so changing this typedef would silently alter the
// meaning of numbers in existing scripts.
typedef void (IVehicleEngine::*SetGearByIndex)(unsigned int);
// SetTorque has three script forms: a table goes to SetTorqueCurve, one number to this constant
// form, and two numbers to the linear form. The table and the single number share an argument
// count and are separated by type.
typedef void (IVehicleEngine::*SetConstantTorque)(float);
typedef void (IVehicleEngine::*SetLinearTorque)(float, float);

// `SetGear` has a gear-code form and an index form; a Lua number matches
// both equally well, so only the index form (gears in the order added) is
// bound. A script still reaches a gear by code through the order it added
// the gears in.
class_<IVehicleEngine> VehicleEngineClass()
{
    // The member that takes a pointer and a count is not bound itself; SetTorqueCurve stands in
    // for it under the same Lua name, next to the two numeric forms. Overloads may thus mix free
    // functions and members, as long as no two of them accept the same Lua arguments equally well.
    class_<IVehicleEngine> bound("IVehicleEngine");
    bound.def("SetInputs", static_cast<SetEngineInputs>(&IVehicleEngine::SetInputs))
        .def("SetInputs", static_cast<SetEngineInputCombined>(&IVehicleEngine::SetInputs))
        .def("SetInputs", static_cast<SetEngineInputKeys>(&IVehicleEngine::SetInputs))
        .def("GetBrakeForce", &IVehicleEngine::GetBrakeForce)
        .def("GetPowerAtRPM", &IVehicleEngine::GetPowerAtRPM)
        .def("GetDesiredRPM", &IVehicleEngine::GetDesiredRPM)
        .def("ChangeUp", &IVehicleEngine::ChangeUp)
        .def("ChangeDown", &IVehicleEngine::ChangeDown)
        .def("SetGear", static_cast<SetGearByIndex>(&IVehicleEngine::SetGear))
        .def("GetRevFactor", &IVehicleEngine::GetRevFactor)
        .def("GetGearCode", &IVehicleEngine::GetGearCode)
        .def("SetRevLimit", &IVehicleEngine::SetRevLimit)
        .def("SetTorque", &SetTorqueCurve)
        .def("SetTorque", static_cast<SetConstantTorque>(&IVehicleEngine::SetTorque))
        .def("SetTorque", static_cast<SetLinearTorque>(&IVehicleEngine::SetTorque))
        .def("SetBrakeForce", &IVehicleEngine::SetBrakeForce)
        .def("AddGear", &IVehicleEngine::AddGear)
        .def("SetFinalDrive", &IVehicleEngine::SetFinalDrive)
        .def("SetAutoShiftRevs", &IVehicleEngine::SetAutoShiftRevs)
        .def("SetAutoBox", &IVehicleEngine::SetAutoBox);
    DefPropertyValueEntries(bound);
    return bound;
}

/// The names and their basic values.
void DefMaterialValueEntries(class_<IPhysicsMaterial>& bound)
{
    // Every setter in this group has its getter further down, so a new value should be added in
    // both halves. The strings repeat the interface's spelling exactly, SetCategoryBitfiled
    // included; scripts call the entries by these strings, so respelling one breaks its callers.
    bound.def("SetName", &IPhysicsMaterial::SetName)
        .def("GetName", &IPhysicsMaterial::GetName)
        .def("SetFriction", &IPhysicsMaterial::SetFriction)
        .def("SetBounciness", &IPhysicsMaterial::SetBounciness)
        .def("SetErp", &IPhysicsMaterial::SetErp)
        .def("SetCfm", &IPhysicsMaterial::SetCfm)
        .def("SetID", &IPhysicsMaterial::SetID)
        .def("SetAffectedByGravity", &IPhysicsMaterial::SetAffectedByGravity)
        .def("SetInitiallyEnabled", &IPhysicsMaterial::SetInitiallyEnabled)
        .def("SetMass", &IPhysicsMaterial::SetMass)
        .def("SetDensity", &IPhysicsMaterial::SetDensity)
        .def("SetInitiallyAutomaticActivation", &IPhysicsMaterial::SetInitiallyAutomaticActivation)
        .def("SetCategoryBitfiled", &IPhysicsMaterial::SetCategoryBitfiled)
        .def("SetCollisionBitfield", &IPhysicsMaterial::SetCollisionBitfield)
        .def("GetFriction", &IPhysicsMaterial::GetFriction)
        .def("GetBounciness", &IPhysicsMaterial::GetBounciness)
        .def("GetErp", &IPhysicsMaterial::GetErp)
        .def("GetCfm", &IPhysicsMaterial::GetCfm)
        .def("GetID", &IPhysicsMaterial::GetID)
        .def("GetAffectedByGravity", &IPhysicsMaterial::GetAffectedByGravity)
        .def("GetInitiallyEnabled", &IPhysicsMaterial::GetInitiallyEnabled)
        .def("GetMass", &IPhysicsMaterial::GetMass)
        .def("GetDensity", &IPhysicsMaterial::GetDensity)
        .def("GetInitiallyAutomaticActivation", &IPhysicsMaterial::GetInitiallyAutomaticActivation)
        .def("GetCategoryBitfiled", &IPhysicsMaterial::GetCategoryBitfiled)
        .def("GetCollisionBitfield", &IPhysicsMaterial::GetCollisionBitfield);
}

/// The contact flags and their values. `SetAdditionalFrictionMU` is bound
/// once: two entries of one signature would make every call ambiguous.
void DefMaterialContactEntries(class_<IPhysicsMaterial>& bound)
{
    // These chain onto the same class object that DefMaterialValueEntries filled, since def
    // changes the object it is called on. As there, each setter has a matching getter. A flag and
    // its value are separate entries: SetUseFSD is one, SetFSD the other, and binding one does not
    // bring the other along.
    bound.def("SetUseAdditionalFriction", &IPhysicsMaterial::SetUseAdditionalFriction)
        .def("SetUseFirstFrictionDirection", &IPhysicsMaterial::SetUseFirstFrictionDirection)
        .def("SetIsBouncy", &IPhysicsMaterial::SetIsBouncy)
        .def("SetUseERP", &IPhysicsMaterial::SetUseERP)
        .def("SetUseCFM", &IPhysicsMaterial::SetUseCFM)
        .def("SetUseIndependentMotion", &IPhysicsMaterial::SetUseIndependentMotion)
        .def("SetUseAdditionalIndependentMotion", &IPhysicsMaterial::SetUseAdditionalIndependentMotion)
        .def("SetUseFSD", &IPhysicsMaterial::SetUseFSD)
        .def("SetUseAdditionalFSD", &IPhysicsMaterial::SetUseAdditionalFSD)
        .def("SetUseFrictionPiramid", &IPhysicsMaterial::SetUseFrictionPiramid)
        .def("SetUseAdditionalFrictionPiramid", &IPhysicsMaterial::SetUseAdditionalFrictionPiramid)
        .def("SetUseBothFrictionPiramids", &IPhysicsMaterial::SetUseBothFrictionPiramids)
        .def("SetBouncinessVelocityTreshold", &IPhysicsMaterial::SetBouncinessVelocityTreshold)
        .def("SetFSD", &IPhysicsMaterial::SetFSD)
        .def("SetAdditionalFSD", &IPhysicsMaterial::SetAdditionalFSD)
        .def("SetAdditionalFrictionMU", &IPhysicsMaterial::SetAdditionalFrictionMU)
        .def("GetUseAdditionalFriction", &IPhysicsMaterial::GetUseAdditionalFriction)
        .def("GetUseFirstFrictionDirection", &IPhysicsMaterial::GetUseFirstFrictionDirection)
        .def("GetIsBouncy", &IPhysicsMaterial::GetIsBouncy)
        .def("GetUseERP", &IPhysicsMaterial::GetUseERP)
        .def("GetUseCFM", &IPhysicsMaterial::GetUseCFM)
        .def("GetUseIndependentMotion", &IPhysicsMaterial::GetUseIndependentMotion)
        .def("GetUseAdditionalIndependentMotion", &IPhysicsMaterial::GetUseAdditionalIndependentMotion)
        .def("GetUseFSD", &IPhysicsMaterial::GetUseFSD)
        .def("GetUseAdditionalFSD", &IPhysicsMaterial::GetUseAdditionalFSD)
        .def("GetUseFrictionPiramid", &IPhysicsMaterial::GetUseFrictionPiramid)
        .def("GetUseAdditionalFrictionPiramid", &IPhysicsMaterial::GetUseAdditionalFrictionPiramid)
        .def("GetUseBothFrictionPiramids", &IPhysicsMaterial::GetUseBothFrictionPiramids)
        .def("GetBouncinessVelocityTreshold", &IPhysicsMaterial::GetBouncinessVelocityTreshold)
        .def("GetFSD", &IPhysicsMaterial::GetFSD)
        .def("GetAdditionalFSD", &IPhysicsMaterial::GetAdditionalFSD)
        .def("GetAdditionalFrictionMU", &IPhysicsMaterial::GetAdditionalFrictionMU);
}

// Splits the long list of material entries over helpers that each receive the same class by
// reference. Passing it by value would put the entries on a copy instead of on the class that is
// returned.
class_<IPhysicsMaterial> PhysicsMaterialClass()
{
    class_<IPhysicsMaterial> bound("IPhysicsMaterial");
    // The order of the three calls does not matter, because they define different names; what
    // matters is that all of them finish before the return.
    DefMaterialValueEntries(bound);
    DefMaterialContactEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

}

// The only function here that touches the Lua state. Luabind must already have been opened on that
// state, because registering a class uses the tables that luabind::open sets up.
void BindPhysicsModuleClasses(lua_State* state)
{
    // Runs ahead of the registrations, so the handler is in place before a script can reach an
    // entry that throws, such as a load refused by LoadInsideProject.
    InstallBindingExceptionHandler();
    // Without a name argument, luabind::module registers into the global table, so scripts see
    // IPhysicsInterface directly and not inside a namespace table. The index operator is what
    // performs the registration; a builder called without it would have no effect on Lua.
    luabind::module(state)[PhysicsInterfaceClass()];
    // The order of these registrations is free. None of the classes names another as its base, and
    // luabind looks up parameter and result types when an entry is called, so IVehicle may mention
    // wheels before IVehicleWheel is registered.
    luabind::module(state)[ObjectConstructorClass()];
    luabind::module(state)[BoneSettingsClass()];
    luabind::module(state)[RagdollClass()];
    luabind::module(state)[VehicleClass()];
    luabind::module(state)[VehicleWheelClass()];
    luabind::module(state)[VehicleEngineClass()];
    // A new physics class needs both a builder above and a line in this list. If the line is left
    // out, everything still compiles, and the trouble appears only when a script is handed an
    // object of the unregistered type.
    luabind::module(state)[PhysicsMaterialClass()];
}

}
