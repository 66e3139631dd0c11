/*
 * Presents one simulated world of the physics engine to API callers, both as typed methods and as
 * a table of text properties that read and write the same engine state. Calls go from a CWorld
 * object to its application object; solver settings go one hop further through Simulation, which
 * throws once the world has been cleared, while the step handler comes through Stepper, which may
 * give null. Lookups and lists turn the engine's bodies and geometries into API objects. Code that
 * touches the scene opens a graphics section before it takes the world's lock; with the two taken
 * in opposite orders, two threads could wait on each other.
 */
#include "physics/api/World.h"

#include "physics/api/ApiLookups.h"
#include "physics/api/ApiTables.h"
#include "physics/api/Body.h"
#include "physics/api/Contact.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/PhysicsLimits.h"

#include "physics/world/PhysicsApplication.h"

#include "physics/ode/Body.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/World.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/OgreRoot.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace TorvaneApi
{
namespace
{

// Solver values every cloned world starts with, whatever its source uses.
constexpr float kCloneCfm = 0.0001f;
// Clone hands these values to WorldAdd as bare positional numbers, in the order they stand here:
// cfm, erp, correction velocity, surface layer.
constexpr float kCloneErp = 0.5f;
constexpr float kCloneCorrectionVelocity = 1.0f;
constexpr float kCloneSurfaceLayer = 0.001f;
// The step size shown while a world has no step handler.
constexpr double kDefaultStepSize = 0.005;

// The steps a world takes: from the smallest step on (a finer one makes the
// stepper work without end to catch up on a frame). Steps travel as floats:
// the smallest one read into a float is taken too.
const Core::ValueGuard::SRange kStepSizes =
    Core::ValueGuard::Between(static_cast<float>(Kinetar::Limits::kMinStepSize), HUGE_VAL);

// The view of a contact a listener is shown.
std::unique_ptr<IContact> ListenerContactView(Kinetar::Ode::CContact& contact)
{
    // Each call builds a new view over the given contact, and the caller owns it through the
    // returned pointer.
    return std::make_unique<CContact>(contact);
}

// The gate to the solver settings: it returns a reference, so callers use the result without a
// null test, and on a cleared world they leave with E_INVALID_OPERATION instead of reading through
// a null pointer.
Kinetar::Ode::CWorld& Simulation(const CWorld& world)
{
    Kinetar::Ode::CWorld* simulation = world.GetApplication()->GetWorld();
    // A cleared world has no simulation until it is initialised again.
    if (simulation == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The world has no simulation", "TorvaneApi::CWorld",
                            kApiSourceFile, __LINE__);
    return *simulation;
}

// Unlike Simulation, this may return null and leaves the answer to the caller: ReadStep then shows
// the default, GetPauseWorld says paused, and Synchronise does nothing.
Kinetar::Ode::CForwardFixedStepHandler* Stepper(const CWorld& world)
{
    return world.GetApplication()->GetStepHandler();
}

// A gravity component: replaces one coordinate and keeps the others.
template <int axis>
void WriteGravity(CWorld& world, const std::string& text)
{
    // No range is passed, so negative components are accepted, as a downward pull needs. The axis
    // name is appended so that an error names the row that was written.
    const float value = static_cast<float>(ReadFloat(text, std::string("TorvaneApi::CWorld::Gravity_") + kAxes[axis]));
    // Gravity is set as a whole vector, so the current one has to be read first. With gravity (0,
    // -9.81, 0), writing 2 through WriteGravity<0> stores (2, -9.81, 0). On a cleared world this
    // read throws before anything is changed.
    Ogre::Vector3 gravity = Simulation(world).GetGravity();
    gravity[axis] = value;
    world.GetApplication()->SetGravity(gravity);
}

// The axis is a template argument, so one body serves the X, Y and Z rows and each instance still
// has the plain signature of a row's getter.
template <int axis>
std::string ReadGravity(CWorld& world)
{
    return FormatFloat(Simulation(world).GetGravity()[axis]);
}

void WriteStep(CWorld& world, const std::string& text)
{
    // 0 (or no number) keeps the step as it is; a negative step would make
    // ODE assert on its next step.
    const char* const row = "TorvaneApi::CWorld::Step";
    // NotNegative still lets 0 through, which the next test needs in order to treat it as "no
    // change"; the stricter step range is applied only after that.
    const double step = ReadFloat(text, row, NotNegative());
    if (step == 0)
        return;
    // This check comes before the step handler is looked up, so a step outside the range is
    // refused even in a world that has no handler to receive it.
    Core::ValueGuard::CheckFinite(step, row, kStepSizes);
    // Without a step handler there is nowhere to keep the value: a valid step is then dropped, and
    // ReadStep goes on showing 0.005.
    if (Kinetar::Ode::CForwardFixedStepHandler* stepper = Stepper(world))
        stepper->SetStepSize(step);
}

std::string ReadStep(CWorld& world)
{
    // The row stays readable in a world without a step handler, because the default stands in for
    // the missing value instead of an error.
    const Kinetar::Ode::CForwardFixedStepHandler* stepper = Stepper(world);
    return FormatFloat(stepper != nullptr ? stepper->GetStepSize() : kDefaultStepSize);
}

// The world's own counts of what it holds.
int CountGroups(Kinetar::CPhysicsApplication& a) { return a.GetSpacesManager().GetSize(); }
// Bodies and geometries are counted by the size of their name tables, the same tables that
// DynamicShapeGetAll and StaticShapeGetAll walk, so the statistic agrees with the length of the
// list.
int CountBodies(Kinetar::CPhysicsApplication& a) { return static_cast<int>(a.GetNamesOfBodies().size()); }
int CountGeometries(Kinetar::CPhysicsApplication& a) { return static_cast<int>(a.GetNamesOfGeometries().size()); }
int CountRays(Kinetar::CPhysicsApplication& a) { return a.GetRaysManager().GetSize(); }
int CountTriggers(Kinetar::CPhysicsApplication& a) { return a.GetTriggersManager().GetSize(); }
int CountForces(Kinetar::CPhysicsApplication& a) { return a.GetForcesManager().GetSize(); }
int CountJoints(Kinetar::CPhysicsApplication& a) { return a.GetJointsManager().GetSize(); }

// Turns a counting function into a getter for a table row. The counter is a template argument, so
// a new statistic needs just one small function and one row. It asks the application directly and
// does not pass through Simulation.
template <int (*count)(Kinetar::CPhysicsApplication&)>
std::string ReadStatistic(CWorld& world)
{
    return FormatInt(count(*world.GetApplication()));
}

// The statistics rows combine these flags with a null setter, since the numbers are derived from
// the world's contents and there is nothing to write back.
constexpr unsigned int kStatisticFlags = T::READ_ONLY | T::HIDDEN;

}

// The rows capture no state: each getter and setter receives the world it works on as an argument,
// which is what allows one table to serve all worlds. The table is chained to the one of
// Core::CBase. Collection and EndCollection must stay paired, or the rows that follow would end up
// inside the wrong group.
const Core::CPropertyTable& CWorld::ClassProperties()
{
    // A local static is built on the first call, and the language guarantees that this happens
    // once even when several threads arrive together. Later calls return the same object.
    static const Core::CPropertyTable table =
        Builder<TorvaneApi::CWorld>("TorvaneApi::CWorld", Kinetar::Api::kApiSourceFile, &Core::CBase::ClassProperties())
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY,
                    "The name of the world into the application. Used to get the world data into the engine code",
                    [](TorvaneApi::CWorld& w) { return w.name; }, nullptr)
            .Linked("Paused", Core::CPT_STRING, T::NOT_SERIALIZED,
                    "whether or not the world is paused or not. In a paused world the physical simulation is "
                    "stopped(thus no processor time is spent for it) but you can still position and change "
                    "properties of every physical object into the scene",
                    [](TorvaneApi::CWorld& w) { return FormatBool(w.GetPauseWorld()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) { w.PauseWorld(ReadBool(text)); })
            .Options({"False", "True"})
            .Linked("Step", Core::CPT_FLOAT, T::WRITABLE,
                    "The frequency at which the world is updating. Higher frequency values used for more robust "
                    "physical simulations, 0.005 being the default value",
                    ReadStep, WriteStep)
            .Linked("Separate_thread", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this physical application is run on a separate thread. Physical "
                    "applications running on a separate thread will help the overall application performance in a "
                    "system with multiple cores",
                    [](TorvaneApi::CWorld& w) { return FormatBool(w.GetSeparateThread()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) { w.SetSeparateThread(ReadBool(text)); })
            .Collection("Gravity")
            .Linked("X", Core::CPT_FLOAT, T::WRITABLE,
                    "The X value of the gravity force applied to all objects part of this world",
                    ReadGravity<0>, WriteGravity<0>)
            .Linked("Y", Core::CPT_FLOAT, T::WRITABLE,
                    "The Y value of the gravity force applied to all objects part of this world",
                    ReadGravity<1>, WriteGravity<1>)
            .Linked("Z", Core::CPT_FLOAT, T::WRITABLE,
                    "The Z value of the gravity force applied to all objects part of this world",
                    ReadGravity<2>, WriteGravity<2>)
            .EndCollection()
            .Linked("Erp", Core::CPT_FLOAT, T::WRITABLE,
                    "The value of the error reduction parameter applied to all object interactions part of this "
                    "world. Higher values for less inter penetrations but high collision instability. Applied by "
                    "default to all collisions. Custom values can be defined per material for each shape using that "
                    "material. Alows only values between 0 and 1",
                    [](TorvaneApi::CWorld& w) { return FormatFloat(Simulation(w).GetERP()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) { Simulation(w).SetERP(ReadFloat(text, "TorvaneApi::CWorld::Erp", NotNegative())); })
            .Linked("Cfm", Core::CPT_FLOAT, T::WRITABLE,
                    "The constraint force mixing value parameter applied to all interactions part of this world. "
                    "Higher positive values induce better simulation conditions. Combined with ERP you can simulate "
                    "springy constraints or allow inter penetration of objects at the contact points",
                    [](TorvaneApi::CWorld& w) { return FormatFloat(Simulation(w).GetCFM()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) { Simulation(w).SetCFM(ReadFloat(text, "TorvaneApi::CWorld::Cfm", NotNegative())); })
            .Linked("Contact_correction_velocity", Core::CPT_FLOAT, T::WRITABLE,
                    "The amount of force to correct the velocity at the contact point for all contacts into the "
                    "simulation",
                    [](TorvaneApi::CWorld& w) { return FormatFloat(w.GetContactCorrectionVelocity()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) {
                        // Goes to the simulation directly and not through
                        // CWorld::SetContactCorrectionVelocity, whose parameter is a float, so the
                        // parsed number is not narrowed on the way. The getter does use the float
                        // method.
                        Simulation(w).SetContactCorrectionVelocity(
                            ReadFloat(text, "TorvaneApi::CWorld::Contact_correction_velocity", NotNegative()));
                    })
            .Linked("Contact_surface_layer", Core::CPT_FLOAT, T::WRITABLE,
                    "Defines the thickness of the surface layer for a contact. Higher values allows more inter "
                    "penetration and more stability",
                    [](TorvaneApi::CWorld& w) { return FormatFloat(w.GetContactSurfaceLayer()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) {
                        // As with the correction velocity, the parsed number bypasses the float
                        // setter of CWorld. Zero is within the range and means a contact layer
                        // without thickness.
                        Simulation(w).SetContactSurfaceLayer(
                            ReadFloat(text, "TorvaneApi::CWorld::Contact_surface_layer", NotNegative()));
                    })
            .Collection("Autosleep")
            .Linked("Enabled", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not the default auto sleep parameters will be set to the dynamically created "
                    "shapes into this world. If this is true then the simulation will decide when a dynamic shape "
                    "is not moving anymore and disable it thus not taken it into consideration for the next "
                    "physical step",
                    [](TorvaneApi::CWorld& w) { return FormatBool(Simulation(w).GetAutoSleep()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) { Simulation(w).SetAutoSleep(ReadBool(text)); })
            .Linked("Linear_treshold", Core::CPT_FLOAT, T::WRITABLE,
                    "The linear treshold value of a dynamic shape used to define the auto sleep default behavior. "
                    "When a body is having less linear velocity than this value it will be disabled, decreasing the "
                    "processor time spent for this simulation at the next steps",
                    [](TorvaneApi::CWorld& w) { return FormatFloat(Simulation(w).GetAutoSleepLinearThreshold()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) {
                        // The error name joins the group and the row with an underscore, Autosleep
                        // and Linear_treshold, because a row name on its own would not tell which
                        // group it belongs to. The spelling follows the row's name.
                        Simulation(w).SetAutoSleepLinearThreshold(
                            ReadFloat(text, "TorvaneApi::CWorld::Autosleep_Linear_treshold", NotNegative()));
                    })
            .Linked("Angular_treshold", Core::CPT_FLOAT, T::WRITABLE,
                    "The angular treshold value of a dynamic shape used to define the auto sleep default behavior. "
                    "When a body is having less angular velocity than this value it will be disabled, decreasing "
                    "the processor time spent for this simulation at the next steps",
                    [](TorvaneApi::CWorld& w) { return FormatFloat(Simulation(w).GetAutoSleepAngularThreshold()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) {
                        // Set apart from the linear threshold: writing this row leaves the other
                        // one as it was.
                        Simulation(w).SetAutoSleepAngularThreshold(
                            ReadFloat(text, "TorvaneApi::CWorld::Autosleep_Angular_treshold", NotNegative()));
                    })
            .Linked("Steps", Core::CPT_INT, T::WRITABLE,
                    "The number of steps on which the default auto sleep behavior applies. If one of the conditions "
                    "below are met then they will be checked out for these number of steps before putting the "
                    "shape to rest",
                    [](TorvaneApi::CWorld& w) { return FormatInt(Simulation(w).GetAutoSleepSteps()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) {
                        // A count of simulation steps, so it is parsed as a whole number, unlike
                        // the Time row below.
                        Simulation(w).SetAutoSleepSteps(ReadInt(text));
                    })
            // Read as a real number: a saved 2.7 must load as 2.7, not 2.
            .Linked("Time", Core::CPT_FLOAT, T::WRITABLE,
                    "The time in which the default auto sleep behavior applies. If one of the conditions below are "
                    "met then they will be checked out continuously for this exact time period before putting the "
                    "shape to rest",
                    [](TorvaneApi::CWorld& w) { return FormatFloat(Simulation(w).GetAutoSleepTime()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) {
                        Simulation(w).SetAutoSleepTime(ReadFloat(text, "TorvaneApi::CWorld::Autosleep_Time", NotNegative()));
                    })
            .Linked("Average_sample", Core::CPT_UNSINGNEDINT, T::WRITABLE, "",
                    [](TorvaneApi::CWorld& w) { return FormatInt(Simulation(w).GetAutoSleepAverageSamples()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) {
                        Simulation(w).SetAutoSleepAverageSamples(static_cast<unsigned int>(ReadInt(text)));
                    })
            .EndCollection()
            .Collection("Damping")
            .Linked("Linear", Core::CPT_FLOAT, T::WRITABLE,
                    "The linear damping values applied to all dynamic shapes part of this physical simulation. Each "
                    "time step the dynamic shape will be having this value applied. Used mainly to decrease the "
                    "velocity in time simulating air friction forces",
                    [](TorvaneApi::CWorld& w) { return FormatFloat(Simulation(w).GetLinearDamping()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) {
                        // Changes the linear half alone, whereas CWorld::SetDamping replaces both
                        // halves in one call.
                        Simulation(w).SetLinearDamping(ReadFloat(text, "TorvaneApi::CWorld::Damping_Linear", NotNegative()));
                    })
            .Linked("Angular", Core::CPT_FLOAT, T::WRITABLE,
                    "The angular damping values applied to all dynamic shapes part of this physical simulation. "
                    "Each time step the dynamic shape will be having this value applied. Used mainly to decrease "
                    "the velocity in time simulating air friction forces",
                    [](TorvaneApi::CWorld& w) { return FormatFloat(Simulation(w).GetAngularDamping()); },
                    [](TorvaneApi::CWorld& w, const std::string& text) {
                        // The counterpart of the row above; the linear value is left untouched.
                        Simulation(w).SetAngularDamping(ReadFloat(text, "TorvaneApi::CWorld::Damping_Angular", NotNegative()));
                    })
            .EndCollection()
            .Collection("Statistics")
            .Linked("Collision_groups_number", Core::CPT_INT, kStatisticFlags, "", ReadStatistic<CountGroups>, nullptr)
            .Linked("Dynamic_shapes_number", Core::CPT_INT, kStatisticFlags, "", ReadStatistic<CountBodies>, nullptr)
            .Linked("Static_shapes_number", Core::CPT_INT, kStatisticFlags, "", ReadStatistic<CountGeometries>, nullptr)
            .Linked("Rays_number", Core::CPT_INT, kStatisticFlags, "", ReadStatistic<CountRays>, nullptr)
            .Linked("Triggers_number", Core::CPT_INT, kStatisticFlags, "", ReadStatistic<CountTriggers>, nullptr)
            .Linked("Forces_number", Core::CPT_INT, kStatisticFlags, "", ReadStatistic<CountForces>, nullptr)
            .Linked("Joints_number", Core::CPT_INT, kStatisticFlags, "", ReadStatistic<CountJoints>, nullptr)
            .EndCollection()
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this world has a component attached. The component is used to apply logic "
                    "behavior and can be attached to actors, used to run scripted code or be a part of other logical "
                    "constructions")
            .DefaultOption(0)
            .Build();
    // Returning a reference is fine here because the static table lives until the program ends;
    // callers may keep its address.
    return table;
}

// theWorld is used in the body, so it must not be null. theFacade may be null: Clone and
// GraphicsOf both test for that.
CWorld::CWorld(Kinetar::CPhysicsApplication* theWorld, CPhysicsAPIInterface* theFacade)
    : world(theWorld),
      facade(theFacade)
{
    // A world runs on the module's own step until its owner asks otherwise.
    theWorld->SetSeparateThread(false);
}

CWorld::~CWorld() = default;

// The object destroys itself, so it must have been created with new, and the caller must not touch
// it after this call.
void CWorld::ReleaseApiObject() { delete this; }

// Changes the name held by this API object, which is the one the Name property shows; the engine's
// application object is not told.
void CWorld::SetName(const std::string& worldName) { name = worldName; }

// Hands out the member itself and not a copy: writing through the reference renames this object
// just as SetName does, and the reference ends with the object.
std::string& CWorld::GetName() { return name; }

// Makes a new world through the facade and then copies this world's properties and flags onto it.
// Bodies, geometries and joints are not walked here. The second argument is ignored.
Core::CBase* CWorld::Clone(const std::string& cloneName, Core::CBase*)
{
    // Worlds are created by the facade, so a world without one cannot be cloned, and the caller
    // has to expect null.
    if (facade == nullptr)
        return nullptr;
    // Read before the new world is made: on a cleared source this throws, and no half-made copy is
    // left behind under cloneName.
    const TorvaneMath::CVector3 gravity = GetGravity();
    // The four solver values are positional and all numeric, so swapping two of them would still
    // compile. They have to stay in the order cfm, erp, correction velocity, surface layer.
    IWorld* copy = facade->WorldAdd(cloneName, gravity, kCloneCfm, kCloneErp, kCloneCorrectionVelocity,
                                    kCloneSurfaceLayer);
    // The reference to the base class selects the property interface of the copy, which the
    // assignment and the flag setters below work on.
    Core::CBase& copied = *copy;
    // This does not rebind a pointer: copied is a reference, so the statement calls the assignment
    // operator that takes a properties collection. The cast picks that overload.
    copied = static_cast<const Core::CPropertiesCollection*>(this);
    copied.SetOwnerFlags(GetOwnerFlags());
    copied.SetAccessLevelFlags(GetAccessLevelFlags());
    // Has to follow the assignment, so that a "True" taken over from the source does not stay: a
    // component attached to the source world is not attached to its clone.
    copied.SetPropertyValue("Component", "False");
    return copy;
}

IPhysicsInterface* CWorld::GetPhysicsInterface() { return facade; }

// The request goes to the application, while GetPauseWorld reads the state back from the step
// handler.
void CWorld::PauseWorld(bool pause) { world->Pause(pause); }

// A world without a step handler counts as paused, since nothing moves it forward. The null test
// must stay first, because it keeps IsPaused from being called through a null pointer.
bool CWorld::GetPauseWorld()
{
    const Kinetar::Ode::CForwardFixedStepHandler* stepper = Stepper(*this);
    return stepper == nullptr || stepper->IsPaused();
}

// Takes no listener: it switches on the application's own collision hook. The caller's listener
// object is supplied through SetListener.
void CWorld::SetCollisionListener() { world->InstallCollisionListener(); }

void CWorld::SetStepListener() { world->InstallStepListener(); }

void* CWorld::CreateStepper(float stepSize, bool separateThread)
{
    // Here 0 has no special meaning, unlike in the Step property, where it keeps the current step.
    // It goes through the range check like any other value, and the check runs before a stepper is
    // created.
    Core::ValueGuard::CheckFinite(stepSize, "TorvaneApi::CWorld::CreateStepper", kStepSizes);
    return world->CreateStepper(Ogre::Root::getSingletonPtr(), stepSize, separateThread);
}

// Refuses whatever value is passed, which is why the parameter has no name. The step of a world
// that has a step handler is set through the Step property.
void CWorld::SetStepperStepValue(float)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED,
                        "This value is not settable at runtime yet due to inaccuracies in the world "
                        "simulation. Use the variable from the .ini file to start with a custom value",
                        "TorvaneApi::CWorld::SetStepperStepValue", kApiSourceFile, __LINE__);
}

// Uses the application's setter, the same path as the gravity rows of the property table, and not
// the simulation's own.
void CWorld::SetGravity(float x, float y, float z) { world->SetGravity(Ogre::Vector3(x, y, z)); }

TorvaneMath::CVector3 CWorld::GetGravity()
{
    // Read from the simulation, so a cleared world throws here. The components are copied one by
    // one because the engine and the API use different vector types.
    const Ogre::Vector3 gravity = Simulation(*this).GetGravity();
    return TorvaneMath::CVector3(gravity.x, gravity.y, gravity.z);
}

// The accessors from here down to GetAngularDamping all go through Simulation, so they throw on a
// cleared world. The getters that return float narrow the engine's value where needed.
void CWorld::SetErp(float erp) { Simulation(*this).SetERP(erp); }

float CWorld::GetErp() { return static_cast<float>(Simulation(*this).GetERP()); }

void CWorld::SetCfm(float cfm) { Simulation(*this).SetCFM(cfm); }

float CWorld::GetCfm() { return static_cast<float>(Simulation(*this).GetCFM()); }

void CWorld::SetContactCorrectionVelocity(float velocity) { Simulation(*this).SetContactCorrectionVelocity(velocity); }

float CWorld::GetContactCorrectionVelocity()
{
    return static_cast<float>(Simulation(*this).GetContactCorrectionVelocity());
}

void CWorld::SetContactSurfaceLayer(float depth) { Simulation(*this).SetContactSurfaceLayer(depth); }

float CWorld::GetContactSurfaceLayer() { return static_cast<float>(Simulation(*this).GetContactSurfaceLayer()); }

void CWorld::SetAutoSleep(bool enabled) { Simulation(*this).SetAutoSleep(enabled); }

bool CWorld::GetAutoSleep() { return Simulation(*this).GetAutoSleep(); }

void CWorld::SetAutoSleepLinearThreshold(float threshold) { Simulation(*this).SetAutoSleepLinearThreshold(threshold); }

float CWorld::GetAutoSleepLinearThreshold()
{
    return static_cast<float>(Simulation(*this).GetAutoSleepLinearThreshold());
}

void CWorld::SetAutoSleepAngularThreshold(float threshold)
{
    Simulation(*this).SetAutoSleepAngularThreshold(threshold);
}

float CWorld::GetAutoSleepAngularThreshold()
{
    return static_cast<float>(Simulation(*this).GetAutoSleepAngularThreshold());
}

void CWorld::SetAutoSleepAverageSamplesCount(unsigned int count)
{
    Simulation(*this).SetAutoSleepAverageSamples(count);
}

// The count comes back as a float, so 10 samples read as 10.0. Whole numbers up to 16777216
// survive this conversion exactly.
float CWorld::GetAutoSleepAverageSamplesCount()
{
    return static_cast<float>(Simulation(*this).GetAutoSleepAverageSamples());
}

void CWorld::SetAutoSleepSteps(int steps) { Simulation(*this).SetAutoSleepSteps(steps); }

int CWorld::GetAutoSleepSteps() { return Simulation(*this).GetAutoSleepSteps(); }

void CWorld::SetAutoSleepTime(float seconds) { Simulation(*this).SetAutoSleepTime(seconds); }

float CWorld::GetAutoSleepTime() { return static_cast<float>(Simulation(*this).GetAutoSleepTime()); }

void CWorld::SetDamping(float linear, float angular)
{
    // Looked up once and before either write, so on a cleared world the call fails with neither
    // value changed.
    Kinetar::Ode::CWorld& simulation = Simulation(*this);
    simulation.SetLinearDamping(linear);
    simulation.SetAngularDamping(angular);
}

float CWorld::GetLiniarDamping() { return static_cast<float>(Simulation(*this).GetLinearDamping()); }

float CWorld::GetAngularDamping() { return static_cast<float>(Simulation(*this).GetAngularDamping()); }

// The result of the lookup, null included, goes to FoundApiObject along with the E_ITEM_NOT_FOUND
// error to report. Callers who merely want to know whether a name exists can ask HasDynamicShape,
// which runs the same lookup and answers with a plain bool.
IDynamicShape* CWorld::GetDynamicShape(const std::string& bodyName)
{
    return Kinetar::Api::FoundApiObject<IDynamicShape, CBody>(Core::E_ITEM_NOT_FOUND, world->FindBody(bodyName),
                                                              "Unable to fnd body",
                                                              "TorvaneApi::CWorld::GetDynamicShape", __LINE__, this);
}

// Works like GetDynamicShape, but searches the geometries; HasStaticShape is the matching test.
IStaticShape* CWorld::GetStaticShape(const std::string& geometryName)
{
    return Kinetar::Api::FoundApiObject<IStaticShape, CGeometry>(
        Core::E_ITEM_NOT_FOUND, world->FindGeometry(geometryName), "Unable to fnd geometry",
        "TorvaneApi::CWorld::GetStaticShape", __LINE__, this);
}

// This and the other Has methods compare a lookup's result with null, so a missing name is an
// ordinary answer and not an error.
bool CWorld::HasCollisionGroup(const std::string& groupName)
{
    return world->GetSpacesManager().FindSpace(groupName) != nullptr;
}

bool CWorld::HasDynamicShape(const std::string& bodyName) { return world->FindBody(bodyName) != nullptr; }

bool CWorld::HasStaticShape(const std::string& geometryName) { return world->FindGeometry(geometryName) != nullptr; }

bool CWorld::HasTrigger(const std::string& triggerName)
{
    return world->GetTriggersManager().GetTrigger(triggerName) != nullptr;
}

bool CWorld::HasForce(const std::string& forceName) { return world->GetForcesManager().GetForce(forceName) != nullptr; }

bool CWorld::HasRay(const std::string& rayName) { return world->GetRaysManager().GetRay(rayName) != nullptr; }

bool CWorld::HasJoint(const std::string& jointName) { return world->GetJointsManager().GetJoint(jointName) != nullptr; }

// Content changes hold the world's lock, so the graphics thread never
// synchronises a world halfway through one.
void CWorld::RemoveCollisionGroup(const std::string& groupName)
{
    // The guard is held to the end of the function, so it covers both fetching the manager and the
    // removal itself.
    Core::Os::CScopedLock guard(world->GetLock());
    world->GetSpacesManager().RemoveSpace(groupName);
}

// A removed shape may take a body's scene stand-in or a vehicle's entity out
// of the scene: the render section comes first.
void CWorld::RemoveStaticShape(const std::string& geometryName)
{
    Kinetar::Api::CGraphicsSection section(GraphicsOf(this));
    // The second argument tells the two kinds of shape apart: 0 here for a static shape, 1 in
    // RemoveDynamicShape. The name alone does not say which is meant.
    world->RemoveShape(geometryName, 0);
}

void CWorld::RemoveDynamicShape(const std::string& bodyName)
{
    // Stays open until the function returns, so the whole removal, including what it does to the
    // scene, happens inside the section.
    Kinetar::Api::CGraphicsSection section(GraphicsOf(this));
    world->RemoveShape(bodyName, 1);
}

// Accepts a null world as well as a world without a facade and answers null for both, so callers
// can pass the result straight to a graphics section without testing each link themselves.
IGraphicsInterface* GraphicsOf(const CWorld* world)
{
    const CPhysicsAPIInterface* facade = world != nullptr ? world->GetFacade() : nullptr;
    return facade != nullptr ? facade->GetGraphicsInterface() : nullptr;
}

void CWorld::RemoveTrigger(const std::string& triggerName)
{
    Core::Os::CScopedLock guard(world->GetLock());
    world->GetTriggersManager().RemoveTrigger(triggerName);
}

void CWorld::RemoveForce(const std::string& forceName)
{
    Core::Os::CScopedLock guard(world->GetLock());
    world->GetForcesManager().RemoveForce(forceName);
}

void CWorld::RemoveRay(const std::string& rayName)
{
    Core::Os::CScopedLock guard(world->GetLock());
    world->GetRaysManager().RemoveRay(rayName);
}

// The flag is ignored, which is why it has no name: the joint is removed in the same way for true
// and for false.
void CWorld::RemoveJoint(const std::string& jointName, bool)
{
    Core::Os::CScopedLock guard(world->GetLock());
    world->GetJointsManager().RemoveJoint(jointName);
}

// Passes the view factory together with the listener, so the engine can show the listener an
// IContact without having to know the API's contact class.
void CWorld::SetListener(IListener* listener) { world->SetListener(listener, &ListenerContactView); }

namespace
{

/// The engine's objects of a name table in name order: the table is keyed
/// by address, whose order changes from one run to the next, and a scene
/// save lists the world's shapes in the order given here.
template <class Engine>
std::vector<Engine*> InNameOrder(const std::map<Engine*, std::string>& names)
{
    // The name is put first in each pair because pairs compare by their first member. A table
    // holding "wheel" at a lower address and "axle" at a higher one comes out as axle, wheel. Two
    // objects with the same name are both kept, and their addresses then decide between them.
    std::vector<std::pair<std::string, Engine*>> named;
    named.reserve(names.size());
    for (const auto& entry : names)
        named.emplace_back(entry.second, entry.first);
    std::sort(named.begin(), named.end());
    std::vector<Engine*> objects;
    objects.reserve(named.size());
    for (const auto& entry : named)
        objects.push_back(entry.second);
    return objects;
}

}

// Returns one API object per named body. An empty world gives an empty vector, not an error.
std::vector<IDynamicShape*> CWorld::DynamicShapeGetAll()
{
    std::vector<IDynamicShape*> shapes;
    // The loop runs over a sorted copy and not over the engine's own table, so obtaining an API
    // object inside it cannot disturb the iteration. The temporary vector lives until the loop
    // ends.
    for (Kinetar::Ode::CBody* body : InNameOrder(world->GetNamesOfBodies()))
        shapes.push_back(Kinetar::Api::FindOrMake<CBody>(body, this));
    return shapes;
}

// The same walk as DynamicShapeGetAll, over the geometry names.
std::vector<IStaticShape*> CWorld::StaticShapeGetAll()
{
    std::vector<IStaticShape*> shapes;
    for (Kinetar::Ode::CGeometry* geometry : InNameOrder(world->GetNamesOfGeometries()))
        shapes.push_back(Kinetar::Api::FindOrMake<CGeometry>(geometry, this));
    return shapes;
}

void CWorld::SetSeparateThread(bool separate) { world->SetSeparateThread(separate); }

bool CWorld::GetSeparateThread() { return world->GetSeparateThread(); }

// Callers count in milliseconds and the application in seconds: 16 becomes 0.016. The conversion
// to float is exact up to 16777216 ms, a little over four and a half hours, far beyond a normal
// frame.
void CWorld::Step(std::uint32_t milliseconds)
{
    world->Step(static_cast<float>(milliseconds) * 0.001f);
}

void CWorld::Synchronise()
{
    // Moving nodes and redrawing outlines reach Ogre: the render section first.
    Kinetar::Api::CGraphicsSection section(GraphicsOf(this));
    // Taken after the graphics section, in the same order as in SetShowDebugObjects; reversing it
    // in one place would let two threads block each other.
    Core::Os::CScopedLock guard(world->GetLock());
    // A world without a step handler has no movement to show, so the call ends quietly here,
    // before Simulation gets a chance to throw.
    if (Stepper(*this) == nullptr)
        return;
    // Both updates run under the one lock, so none of the removals that take this lock can fall
    // between the simulation's objects and the ragdolls.
    Simulation(*this).Synchronise();
    world->GetRagdollsManager().Synchronise();
}

// Fails on each call by design of its body; a listener is attached with SetListener instead.
void CWorld::RegisterListener()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED,
                        "Use callbacks to get control over the physics interactions. New versions will "
                        "implement this method to give a compact way of listening the physical application",
                        "TorvaneApi::CWorld::RegisterListener", kApiSourceFile, __LINE__);
}

void CWorld::SetShowDebugObjects(bool show)
{
    // Showing or hiding the outlines reaches the scene, hence the section before the lock. Should
    // Simulation throw on a cleared world, both are released as the function unwinds.
    Kinetar::Api::CGraphicsSection section(GraphicsOf(this));
    Core::Os::CScopedLock guard(world->GetLock());
    Simulation(*this).SetShowDebugGeometries(show);
}

bool CWorld::GetShowDebugObjects() { return Simulation(*this).GetShowDebugGeometries(); }

void CWorld::SetShowDebugContacts(bool show)
{
    // Takes the lock alone, without a graphics section, unlike the switch for debug objects above.
    Core::Os::CScopedLock guard(world->GetLock());
    Simulation(*this).SetShowDebugContacts(show);
}

bool CWorld::GetShowDebugContacts() { return Simulation(*this).GetShowDebugContacts(); }

}
