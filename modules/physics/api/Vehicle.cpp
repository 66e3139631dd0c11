/*
 * Presents an engine vehicle, its wheels and its engine as API objects. Most calls are plain
 * forwards that at most convert between API and Ogre vectors. Calls that hand out another object
 * go through FindOrMake, or ask the graphics module by name, and run inside Translated, which
 * reports failures as E_INVALID_OPERATION with a message of their own. Wheel and engine objects
 * are made with the vehicle's API object as parent, and a wheel reaches the world through it.
 * Adding a wheel takes the world guard, after the render section when a mesh is involved.
 */
#include "physics/api/Vehicle.h"

#include "physics/api/ApiValues.h"
#include "physics/api/Body.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/PhysicsLimits.h"
#include "physics/api/World.h"
#include "physics/api/WorldGuard.h"

#include "physics/world/PhysicsApplication.h"

#include "physics/ode/Vehicle.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>

#include <stdexcept>

namespace TorvaneApi
{

namespace
{

using Kinetar::Api::FindOrMake;
using Kinetar::Api::ToApi;
using Kinetar::Api::ToOgre;
using Kinetar::Api::Translated;

/// The graphics module's object of a scene node; null without a graphics
/// module or a node. Only the graphics module can read its own links, so
/// the object is asked for by the node's name.
INode* NodeOf(const CWorld* world, const Ogre::SceneNode* node)
{
    IGraphicsInterface* graphics = GraphicsOf(world);
    // A missing graphics module or node is a normal answer, not an error: callers get null and
    // must expect it in a headless world.
    if (graphics == nullptr || node == nullptr)
        return nullptr;
    // Opened before the node's name is read and held until the lookup returns, so both happen
    // inside the same render section.
    Kinetar::Api::CGraphicsSection section(graphics);
    return graphics->NodeGet(node->getName());
}

/// The graphics module's mesh instance of an entity, found like NodeOf.
IMeshInstance* MeshInstanceOf(const CWorld* world, const Ogre::Entity* entity)
{
    IGraphicsInterface* graphics = GraphicsOf(world);
    // An entity-less vehicle or wheel ends here with null, before any section is entered.
    if (graphics == nullptr || entity == nullptr)
        return nullptr;
    Kinetar::Api::CGraphicsSection section(graphics);
    return graphics->MeshInstanceGet(entity->getName());
}

// Each Owner type gets its own instantiation and so its own static table. The className counts
// only on the first call for that type; later calls return the table already built.
template <class Owner>
const Core::CPropertyTable& EmptyTable(const char* className)
{
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<Owner>(className, Kinetar::Api::kApiSourceFile).Build();
    return table;
}

// Builds its message from what: "dynamic shape" gives "Invalid dynamic shape". The function
// argument names the API method at fault, since __LINE__ here is this helper's.
void RequirePointer(const void* pointer, const char* what, const char* function)
{
    if (pointer == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, std::string("Invalid ") + what, function, kApiSourceFile,
                            __LINE__);
}

}

// ---- CVehicle -----------------------------------------------------------------

CVehicle::CVehicle(Kinetar::Ode::CVehicle* theVehicle, CWorld* theWorld) : vehicle(theVehicle), world(theWorld)
{
    SetName(theVehicle->GetName());
}

const Core::CPropertyTable& CVehicle::ClassProperties() { return EmptyTable<CVehicle>("TorvaneApi::CVehicle"); }

// Valid only for an object made with new; the pointer is dead once this returns.
void CVehicle::ReleaseApiObject() { delete this; }

IWorld* CVehicle::GetWorld() { return world; }

void CVehicle::CheckWheelRoom(const char* function) const
{
    // Tests the count as it would be after the addition: with 3 wheels present, 4 is held against
    // kMaxVehicleWheels. Widening to long long before adding 1 keeps the sum from wrapping in a
    // narrower type.
    Core::ValueGuard::CheckCount(static_cast<long long>(vehicle->GetWheelCount()) + 1, Kinetar::Limits::kMaxVehicleWheels,
                                 function);
}

IVehicleWheel* CVehicle::AddWheel(const std::string& name, INode*, IDynamicShape* shape)
{
    const char* function = "TorvaneApi::CVehicle::AddWheel";
    // The pointer and the room are checked outside Translated, so their own errors reach the
    // caller unchanged, and the reference cast below never dereferences null. The node argument is
    // not used.
    RequirePointer(shape, "dynamic shape", function);
    CheckWheelRoom(function);
    return Translated(Core::E_INVALID_OPERATION, "Unable to create vehicle wheel", function, __LINE__, [&] {
        // Casting to a reference throws std::bad_cast for a shape that is not this module's CBody.
        // That happens inside Translated and before the guard, so the vehicle has not been touched
        // yet.
        Kinetar::Ode::CBody& body = *dynamic_cast<CBody&>(*shape).GetBody();
        Kinetar::Api::CWorldGuard guard(world);
        // The engine makes the wheel first, then it gets its API object with this vehicle as
        // parent. Both steps lie under the guard, so the wheel is not exposed half done.
        return FindOrMake<CVehicleWheel>(vehicle->AddWheel(name, body), this);
    });
}

IVehicleWheel* CVehicle::AddWheel(const std::string& meshName, const TorvaneMath::CVector3& position, float mass)
{
    // A vehicle with no room left is refused before the mesh is read or anything is added to the
    // scene.
    CheckWheelRoom("TorvaneApi::CVehicle::AddWheel");
    return Translated(Core::E_INVALID_OPERATION, "Unable to create vehicle wheel", "TorvaneApi::CVehicle::AddWheel",
                      __LINE__, [&] {
                          // The mesh is read and shown in the scene: the render section comes first.
                          Kinetar::Api::CGraphicsSection section(GraphicsOf(world));
                          // Locals are destroyed in reverse, so the guard is released before the
                          // render section. Keep this order wherever both are taken: two threads
                          // taking them in opposite orders could wait for each other forever.
                          Kinetar::Api::CWorldGuard guard(world);
                          return FindOrMake<CVehicleWheel>(vehicle->AddWheel(meshName, ToOgre(position), mass), this);
                      });
}

TorvaneMath::CVector3 CVehicle::GetPosition() { return ToApi(vehicle->GetPosition()); }

TorvaneMath::CQuaternion CVehicle::GetOrientation() { return ToApi(vehicle->GetOrientation()); }

void CVehicle::SetPosition(const TorvaneMath::CVector3& position) { vehicle->SetPosition(ToOgre(position)); }

void CVehicle::SetSuspension(float spring, float damping, float step) { vehicle->SetSuspension(spring, damping, step); }

// The overloads are told apart by the number of arguments: four are switches, three are steering,
// throttle and brake, two are steering and one combined value.
void CVehicle::SetInputs(bool left, bool right, bool throttle, bool brake)
{
    vehicle->SetInputs(left, right, throttle, brake);
}

void CVehicle::SetInputs(float steering, float throttleBrake) { vehicle->SetInputs(steering, throttleBrake); }

void CVehicle::SetInputs(float steering, float throttle, float brake) { vehicle->SetInputs(steering, throttle, brake); }

void CVehicle::SetSteering(float steering) { vehicle->SetSteering(steering); }

IMeshInstance* CVehicle::GetMeshInstance()
{
    // Null means there is no graphics module, no entity, or no instance the module returns for
    // that name; only a thrown failure becomes the error.
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle entity",
                      "TorvaneApi::CVehicle::GetMeshInstance", __LINE__,
                      [&] { return MeshInstanceOf(world, vehicle->GetEntity()); });
}

IDynamicShape* CVehicle::GetDynamicShape()
{
    // The body is wrapped with the world as parent, unlike wheels and the engine, whose parent is
    // this vehicle.
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle body",
                      "TorvaneApi::CVehicle::GetDynamicShape", __LINE__,
                      [&] { return FindOrMake<CBody>(vehicle->GetBody(), world); });
}

INode* CVehicle::GetNode()
{
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle body",
                      "TorvaneApi::CVehicle::GetNode", __LINE__,
                      [&] { return NodeOf(world, vehicle->GetSceneNode()); });
}

IVehicleWheel* CVehicle::GetWheel(unsigned int index)
{
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle wheel",
                      "TorvaneApi::CVehicle::GetWheel", __LINE__,
                      [&] {
                          Kinetar::Ode::CVehicleWheel* wheel = vehicle->GetWheel(index);
                          // A bad index is reported as an error, not as null: the throw leaves the
                          // lambda and comes out of Translated as "Unable to obtain vehicle
                          // wheel". Callers looping over wheels therefore have to know where to
                          // stop.
                          if (wheel == nullptr)
                              throw std::out_of_range("no wheel at that index");
                          return FindOrMake<CVehicleWheel>(wheel, this);
                      });
}

IStaticShape* CVehicle::GetStaticShape()
{
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle geometry",
                      "TorvaneApi::CVehicle::GetStaticShape", __LINE__,
                      [&] { return FindOrMake<CGeometry>(vehicle->GetGeometry(), world); });
}

IVehicleWheel* CVehicle::FindWheel(IStaticShape* shape)
{
    const char* function = "TorvaneApi::CVehicle::FindWheel";
    // Null gets its own error here, apart from the failures of the search below.
    RequirePointer(shape, "static shape", function);
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle wheel", function, __LINE__, [&] {
        // A shape of another implementation makes the cast throw, and one that belongs to no wheel
        // makes the search return null; both end as the same E_INVALID_OPERATION.
        Kinetar::Ode::CVehicleWheel* wheel = vehicle->FindWheel(dynamic_cast<CGeometry&>(*shape).GetGeometry());
        if (wheel == nullptr)
            throw std::invalid_argument("the shape is no wheel's");
        return FindOrMake<CVehicleWheel>(wheel, this);
    });
}

IVehicleEngine* CVehicle::GetEngine()
{
    // GetEngine yields a reference, so the address is never null and needs no check like the one
    // in GetWheel.
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle geometry", "TorvaneApi::CVehicle::GetEngine",
                      __LINE__, [&] { return FindOrMake<CVehicleEngine>(&vehicle->GetEngine(), this); });
}

float CVehicle::GetVelocity() { return vehicle->GetVelocity(); }

// Not wrapped in Translated, so a failed load reaches the caller just as the engine vehicle raises
// it.
void CVehicle::Load(const std::string& fileName, const std::string& group) { vehicle->Load(fileName, group); }

// ---- CVehicleWheel ------------------------------------------------------------

CVehicleWheel::CVehicleWheel(Kinetar::Ode::CVehicleWheel* theWheel, CVehicle* theVehicle)
    : wheel(theWheel),
      vehicle(theVehicle)
{
}

const Core::CPropertyTable& CVehicleWheel::ClassProperties()
{
    return EmptyTable<CVehicleWheel>("TorvaneApi::CVehicleWheel");
}

void CVehicleWheel::ReleaseApiObject() { delete this; }

// The three factors go in the order steer, power, brake. All are floats, so swapped arguments
// compile without a warning; the single setters below avoid that.
void CVehicleWheel::SetFactors(float steer, float power, float brake) { wheel->SetFactors(steer, power, brake); }

void CVehicleWheel::SetContact(float bounce, float friction, float slip) { wheel->SetContact(bounce, friction, slip); }

void CVehicleWheel::SetSteerFactor(float factor) { wheel->SetSteerFactor(factor); }

void CVehicleWheel::SetSteerLimit(float limit) { wheel->SetSteerLimit(limit); }

void CVehicleWheel::SetSteerForce(float force) { wheel->SetSteerForce(force); }

void CVehicleWheel::SetSteerSpeed(float speed) { wheel->SetSteerSpeed(speed); }

void CVehicleWheel::SetSteer(float position) { wheel->SetSteer(position); }

void CVehicleWheel::SetPowerFactor(float factor) { wheel->SetPowerFactor(factor); }

void CVehicleWheel::SetBrakeFactor(float factor) { wheel->SetBrakeFactor(factor); }

void CVehicleWheel::SetSuspension(float spring, float damping, float step)
{
    wheel->SetSuspension(spring, damping, step);
}

TorvaneMath::CVector3 CVehicleWheel::GetPosition() { return ToApi(wheel->GetPosition()); }

TorvaneMath::CQuaternion CVehicleWheel::GetOrientation() { return ToApi(wheel->GetOrientation()); }

void CVehicleWheel::SetPosition(const TorvaneMath::CVector3& position) { wheel->SetPosition(ToOgre(position)); }

float CVehicleWheel::GetRPM() { return wheel->GetRPM(); }

float CVehicleWheel::GetSteer() { return wheel->GetSteer(); }

INode* CVehicleWheel::GetNode()
{
    // The wheel keeps no world pointer and asks its vehicle for it, so the vehicle's API object
    // has to be alive whenever this is called.
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle body", "TorvaneApi::CVehicleWheel::GetNode",
                      __LINE__, [&] { return NodeOf(vehicle->GetWorldObject(), wheel->GetSceneNode()); });
}

IMeshInstance* CVehicleWheel::GetMeshInstance()
{
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle entity",
                      "TorvaneApi::CVehicleWheel::GetMeshInstance", __LINE__,
                      [&] { return MeshInstanceOf(vehicle->GetWorldObject(), wheel->GetEntity()); });
}

IDynamicShape* CVehicleWheel::GetDynamicShape()
{
    // Wrapped with the world as parent, like the vehicle's own body, not with the wheel or the
    // vehicle.
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle body",
                      "TorvaneApi::CVehicleWheel::GetDynamicShape", __LINE__,
                      [&] { return FindOrMake<CBody>(wheel->GetBody(), vehicle->GetWorldObject()); });
}

IStaticShape* CVehicleWheel::GetStaticShape()
{
    return Translated(Core::E_INVALID_OPERATION, "Unable to obtain vehicle geometry",
                      "TorvaneApi::CVehicleWheel::GetStaticShape", __LINE__,
                      [&] { return FindOrMake<CGeometry>(wheel->GetGeometry(), vehicle->GetWorldObject()); });
}

float CVehicleWheel::GetRadius() { return wheel->GetRadius(); }

void CVehicleWheel::SnapOff() { wheel->SnapOff(); }

// ---- CVehicleEngine -----------------------------------------------------------

CVehicleEngine::CVehicleEngine(Kinetar::Ode::CVehicleEngine* theEngine, CVehicle* theVehicle)
    : engine(theEngine), vehicle(theVehicle)
{
}

const Core::CPropertyTable& CVehicleEngine::ClassProperties()
{
    return EmptyTable<CVehicleEngine>("TorvaneApi::CVehicleEngine");
}

void CVehicleEngine::ReleaseApiObject() { delete this; }

// Between this overload and the one taking two floats, plain ints or doubles are ambiguous:
// SetInputs(1, 0) does not compile, while true, false or 1.0f, 0.0f pick one clearly.
void CVehicleEngine::SetInputs(bool throttle, bool brake) { engine->SetInputs(throttle, brake); }

void CVehicleEngine::SetInputs(float throttleBrake) { engine->SetInputs(throttleBrake); }

void CVehicleEngine::SetInputs(float throttle, float brake) { engine->SetInputs(throttle, brake); }

float CVehicleEngine::GetBrakeForce() { return engine->GetBrakeForce(); }

float CVehicleEngine::GetPowerAtRPM(float rpm) { return engine->GetPowerAtRPM(rpm); }

float CVehicleEngine::GetDesiredRPM() { return engine->GetDesiredRPM(); }

void CVehicleEngine::ChangeUp() { engine->ChangeUp(); }

void CVehicleEngine::ChangeDown() { engine->ChangeDown(); }

// The argument's type chooses between number and code: 2u selects this overload, '2' the one for a
// char. A plain int 2 converts equally well to both and is ambiguous.
void CVehicleEngine::SetGear(unsigned int gear) { engine->SetGear(gear); }

void CVehicleEngine::SetGear(char code) { engine->SetGear(code); }

float CVehicleEngine::GetRevFactor() { return engine->GetRevFactor(); }

char CVehicleEngine::GetGearCode() { return engine->GetGearCode(); }

void CVehicleEngine::SetRevLimit(float rpm) { engine->SetRevLimit(rpm); }

void CVehicleEngine::SetTorque(float minimum, float maximum) { engine->SetTorque(minimum, maximum); }

void CVehicleEngine::SetTorque(float torque) { engine->SetTorque(torque); }

// The pointer and count are passed on unchecked, so values must point to at least count readable
// floats for the length of the call.
void CVehicleEngine::SetTorque(const float* values, unsigned int count) { engine->SetTorque(values, count); }

void CVehicleEngine::SetBrakeForce(float force) { engine->SetBrakeForce(force); }

void CVehicleEngine::AddGear(float ratio, char code) { engine->AddGear(ratio, code); }

void CVehicleEngine::SetFinalDrive(float ratio) { engine->SetFinalDrive(ratio); }

// The lower shifting point comes first, then the upper one; both are floats, so the compiler does
// not notice a swap.
void CVehicleEngine::SetAutoShiftRevs(float down, float up) { engine->SetAutoShiftRevs(down, up); }

void CVehicleEngine::SetAutoBox(bool automatic) { engine->SetAutoBox(automatic); }

}
