/*
 * Wraps one engine joint for the API and describes it as a table of text properties. The
 * constructor picks one of three shared tables by the number of axes the joint's kind shows, and
 * the table's rows and the class's methods both act on that same engine joint. Shapes passed in
 * are turned into engine bodies first, and a shape that has none is refused with an error.
 * Operations of the angular motor, and those taking an axis number, test for a fitting joint and
 * axis; otherwise they do nothing or return a default.
 */
#include "physics/api/Joint.h"

#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Body.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/World.h"

#include "physics/world/PhysicsEnumerations.h"

#include "physics/ode/AngularMotorJoint.h"
#include "physics/ode/Body.h"
#include "physics/ode/Joint.h"

#include <Core/ApiError.h>

#include <cstdint>
#include <functional>
#include <string>

namespace TorvaneApi
{

namespace
{

// The API and the engine layer both have a CJoint and a CBody. In this file the bare names mean
// the API's classes, and these two aliases the engine's.
typedef Kinetar::Ode::CJoint OdeJoint;
typedef Kinetar::Ode::CBody OdeBody;

// ---- joint kinds ---------------------------------------------------------------

/// ODE's joint type of each joint kind of the API (the index).
const int kEngineTypes[] = {dJointTypeBall,      dJointTypeHinge,  dJointTypeSlider, dJointTypeFixed,
                            dJointTypeUniversal, dJointTypeHinge2, dJointTypeAMotor, dJointTypePR};
// Taken from the array, so a new kind is counted by itself. It also sizes kAxisCounts, where a
// forgotten entry would quietly become 0 axes.
const int kKindCount = static_cast<int>(sizeof(kEngineTypes) / sizeof(kEngineTypes[0]));

/// How many axes (each with its parameters) a kind's table shows: the only
/// way the kinds' tables differ.
const int kAxisCounts[kKindCount] = {0, 1, 1, 0, 2, 2, 1, 2};

/// The API kind of an ODE joint type; a ball for types the API has no kind for.
int KindOfEngineType(int engineType)
{
    // The position in the array is the API kind, so this search is the inverse of EngineTypeOf:
    // dJointTypeHinge is found at index 1.
    for (int kind = 0; kind < kKindCount; ++kind)
        if (kEngineTypes[kind] == engineType)
            return kind;
    // The fallback gives such a joint the table without axis rows.
    return Kinetar::GJT_BALL;
}

/// True for the axis numbers ODE accepts (1-3); it stops the program on others.
bool IsAxis(int number) { return number >= 1 && number <= 3; }

// ---- bodies ----------------------------------------------------------------------

/// The engine body behind a shape argument; E_INVALID_POINTER for null or a shape
/// that is not one of ours (there is no body to read).
OdeBody* BodyOf(IDynamicShape* shape, const char* operation)
{
    // The cast yields null for a null argument as well as for a foreign shape, so a single test
    // covers both.
    const CBody* body = dynamic_cast<const CBody*>(shape);
    if (body == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid dynamic shape",
                            Core::ApiFunction("TorvaneApi::CJoint", operation), kApiSourceFile, __LINE__);
    // Reached only with a valid body, because ThrowApiError leaves by an exception.
    return body->GetBody();
}

/// The engine body of the world's shape of that name; the world's lookup
/// fails (E_ITEM_NOT_FOUND) for a name it does not have.
OdeBody* NamedBody(CJoint& joint, const std::string& name)
{
    // A joint without a world has nowhere to look the name up, so it fails with the same code as a
    // name the world doesn't have.
    if (joint.GetWorldObject() == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Unable to fnd body", "TorvaneApi::CWorld::GetDynamicShape",
                            kApiSourceFile, __LINE__);
    // The lookup returns the API's shape; BodyOf unwraps it to what the engine's Attach takes.
    return BodyOf(joint.GetWorldObject()->GetDynamicShape(name), "SetPropertyValue");
}

// A missing body reads as the empty name, the same text the two writers below take to mean no
// body, so a value read from a shape row can be written back.
std::string NameOf(const OdeBody* body) { return body != nullptr ? body->GetName() : std::string(); }

// The empty name lets go of both bodies; another keeps the second body.
void WriteFirstShape(CJoint& joint, const std::string& name)
{
    OdeJoint& engine = *joint.GetEngineJoint();
    if (name.empty())
        return engine.Detach();
    // Looked up before the joint is touched: when the name isn't found, the exception leaves the
    // present attachment in place.
    OdeBody* body = NamedBody(joint, name);
    // Attach replaces both ends at once, so the second body has to be passed again to be kept.
    // Without one, the form for a single body is used.
    if (OdeBody* second = engine.GetSecondBody())
        engine.Attach(body, second);
    else
        engine.Attach(body);
}

// The empty name holds the first body against the static world; the first
// body's own name changes nothing (a joint cannot join a body to itself).
void WriteSecondShape(CJoint& joint, const std::string& name)
{
    OdeJoint& engine = *joint.GetEngineJoint();
    // Attaching the first body alone is what drops the second.
    if (name.empty())
        return engine.Attach(engine.GetFirstBody());
    // An unknown name fails here, with the joint still attached as before.
    OdeBody* body = NamedBody(joint, name);
    if (body != engine.GetFirstBody())
        engine.Attach(engine.GetFirstBody(), body);
}

// ---- table rows -------------------------------------------------------------------

/// Three float rows, one per component of a vector of the joint, "The X
/// axis value of the `what`"; a write replaces one component and hands the
/// whole vector to `set` (nullptr: writes are ignored).
template <class Get, class Set>
void JointVectorRows(Builder<CJoint>& builder, const char* collection, const std::string& what, unsigned int flags,
                     Get get, Set set)
{
    // Adapts functions written for the engine joint to the shared VectorRows, which calls back
    // with the API joint. The engine joint is fetched at each call, so rows show its present
    // state.
    const AxisDescription describe = AxisPattern("The ", " axis value of the " + what);
    auto read = [get](CJoint& joint) { return get(*joint.GetEngineJoint()); };
    // A nullptr writer can't be wrapped in the lambda below, since its call would not compile.
    // With if constexpr the unused branch isn't instantiated, and the null goes on to VectorRows.
    if constexpr (std::is_same<Set, std::nullptr_t>::value)
        VectorRows(builder, "TorvaneApi::CJoint", collection, flags, describe, read, nullptr);
    else
        VectorRows(builder, "TorvaneApi::CJoint", collection, flags, describe, read,
                   [set](CJoint& joint, const Ogre::Vector3& value) { set(*joint.GetEngineJoint(), value); });
}

/// A direction's writer: a zero vector names no axis, so it is dropped.
template <class Set>
auto DirectionWriter(Set set)
{
    // Rows write one component at a time, so the order matters. From (1, 0, 0), writing 0 to X
    // gives a zero vector and is dropped without an error; to reach (0, 1, 0), write Y first and X
    // after it. Ogre's test has a small tolerance, so tiny vectors are dropped too.
    return [set](OdeJoint& joint, const Ogre::Vector3& value) {
        if (!value.isZeroLength())
            set(joint, value);
    };
}

/// One row of an axis's parameter collection.
struct SParameterRow
{
    const char* name;
    /// The engine's parameter code (0-11, or 256 + code for the second group).
    int code;
    /// True: always axis 1, whatever the collection's axis.
    bool firstAxis;
    /// Constraint-force-mixing and error-reduction values that would bring
    /// the sum with the current value below zero are dropped: ODE's solver
    /// goes unstable with them.
    bool nonNegativeSum;
    /// A stop: ODE leaves one open at an infinite value, which the row
    /// writes as "inf" or "-inf" and reads back as that.
    bool stop;
    /// The description on the first axis ("first" becomes the axis's ordinal).
    const char* description;
};

// Listed in the order shown, which isn't the order of the codes: Stop_Cfm (8) comes before
// Stop_Erp (7). Codes 256 and 257 are codes 0 and 1 of the second group.
const SParameterRow kParameterRows[] = {
    {"Low_stop", 0, false, false, true, "The low stop parameter for the first axis"},
    {"High_stop", 1, false, false, true, "The high stop parameter for the first axis"},
    {"Motor_velocity", 2, false, false, false, "The motor velocity of the first axis"},
    {"Maximum_force", 3, false, false, false, "The maximum force applied to this joint"},
    {"Fudge_factor", 4, false, false, false, "The fudge factor applied to the joint on the first axis"},
    {"Bounciness", 5, false, false, false, "The bounciness of the joint on this first axis"},
    {"Cfm", 6, false, true, false, "The cfm value of the joint on this first axis"},
    {"Stop_Cfm", 8, false, true, false, "The stop cfm parameter of the joint on the first axis"},
    {"Stop_Erp", 7, false, true, false, "The stop erp parameter of the joint on this first axis"},
    {"Suspension_Erp", 9, false, true, false, "The suspension erp parameter value of the joint on this first axis"},
    {"Suspension_Cfm", 10, false, true, false, "The suspension cfm parameter value of the joint on this first axis"},
    {"Low_stop_2", 256, true, false, true, "The low stop 2 parameter for the first axis"},
    {"High_stop_2", 257, true, false, true, "The high stop 2 parameter for the first axis"},
    {"Erp", 11, true, false, false, "The erp parameter for the first axis"},
};

/// The value of a parameter row's text: a finite number, or for a stop the
/// open stop's "inf" or "-inf" as the getter writes it.
dReal ParameterValue(const std::string& text, bool stop, const std::string& function)
{
    // Only these exact spellings count, and only for a stop. In other rows the same text goes on
    // to ReadFloat like any number.
    if (stop && (text == "inf" || text == "-inf"))
        return text[0] == '-' ? -dInfinity : dInfinity;
    return static_cast<dReal>(ReadFloat(text, function));
}

// Takes the text by value and edits that copy, so the shared descriptions stay as they are.
std::string OnAxis(std::string text, const std::string& ordinal)
{
    const std::string first = "first";
    // The search goes on behind the inserted word. For the first axis the ordinal is "first"
    // itself, so searching from the same place would find it again without end.
    for (size_t at = text.find(first); at != std::string::npos; at = text.find(first, at + ordinal.size()))
        text.replace(at, first.size(), ordinal);
    return text;
}

/// The parameter rows of one axis (1 or 2), all through the engine's one
/// parameter table.
void ParameterCollection(Builder<CJoint>& builder, int axis)
{
    const std::string ordinal = axis == 1 ? "first" : "second";
    builder.Collection(axis == 1 ? "First_axis_params" : "Second_axis_params");
    for (const SParameterRow& row : kParameterRows)
    {
        const int code = row.code;
        // In Second_axis_params, Low_stop works on code 0 of axis 2, but Low_stop_2 on code 256 of
        // axis 1. Rows marked firstAxis therefore show and change one value from both collections.
        const int rowAxis = row.firstAxis ? 1 : axis;
        const bool guarded = row.nonNegativeSum;
        const bool stop = row.stop;
        // The lambdas get plain copies of the row's settings because they run long after the loop.
        // The function name is built here once for each row, for instance
        // "TorvaneApi::CJoint::First_axis_params_Cfm".
        builder.Linked(
            row.name, Core::CPT_FLOAT, T::WRITABLE, OnAxis(row.description, ordinal),
            [code, rowAxis](CJoint& joint) { return FormatFloat(joint.GetEngineJoint()->GetParameter(code, rowAxis)); },
            [code, rowAxis, guarded, stop,
             function = "TorvaneApi::CJoint::" + std::string(axis == 1 ? "First_axis_params_" : "Second_axis_params_") +
                        row.name](CJoint& joint, const std::string& text) {
                OdeJoint& engine = *joint.GetEngineJoint();
                // Text that doesn't parse throws here, before the engine is asked or changed.
                const dReal value = ParameterValue(text, stop, function);
                // With 0.2 held, writing -0.3 sums to -0.1 and is dropped silently, so a reader
                // sees the old value. The sum serves only the test; what gets stored is the
                // written value.
                if (!guarded || value + engine.GetParameter(code, rowAxis) >= 0)
                    engine.SetParameter(code, value, rowAxis);
            });
    }
    builder.EndCollection();
}

// The rows that every kind shows, in front of those that depend on axes. Id reads "0" for any
// joint; the identity of a joint comes from GetID instead.
void OwnRows(Builder<CJoint>& builder)
{
    builder
        .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the joint",
                [](CJoint& joint) { return joint.GetEngineJoint()->GetName(); },
                [](CJoint& joint, const std::string& text) { joint.GetEngineJoint()->SetName(text); })
        .Linked("Id", Core::CPT_INT, T::READ_ONLY, "The internat id of this object",
                [](CJoint&) { return std::string("0"); }, nullptr)
        .Linked("Type", Core::CPT_STRING, T::READ_ONLY,
                "The type of the joint. Each type induce specific behavior for the dynamic shapes attached to them",
                [](CJoint& joint) { return Kinetar::GetStringFromJointType(joint.GetType()); }, nullptr)
        .Options({"Ball", "Hinge", "Slider", "Fixed", "Universal", "Vehicle suspension", "Angular motor"})
        .Collection("Breakable")
        .Linked("Break_on_speed", Core::CPT_BOOL, T::WRITABLE, "Tells whether or not this joint will break on speed",
                [](CJoint& joint) { return FormatBool(joint.GetBreakableOnSpeed()); },
                [](CJoint& joint, const std::string& text) { joint.SetBreakableOnSpeed(ReadBool(text)); })
        .Linked("Break_on_endurance", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not this joint will break on endurance",
                [](CJoint& joint) { return FormatBool(joint.GetBreakableOnEndurance()); },
                [](CJoint& joint, const std::string& text) { joint.SetBreakableOnEndurance(ReadBool(text)); })
        .Linked("Speed_treshold", Core::CPT_FLOAT, T::WRITABLE,
                "If the current velocity is greater than this value then the joint will break",
                [](CJoint& joint) { return FormatFloat(joint.GetBreakableSpeedTreshold()); },
                [](CJoint& joint, const std::string& text) {
                    // The range is checked while the argument is evaluated, so a refused threshold
                    // doesn't reach the joint.
                    joint.SetBreakableSpeedTreshold(
                        static_cast<float>(ReadFloat(text, "TorvaneApi::CJoint::Breakable_Speed_treshold", NotNegative())));
                })
        .Linked("Endurance_treshold", Core::CPT_FLOAT, T::WRITABLE,
                "If the amounted endurance this joint has been taken over the time is greater that this value then "
                "the joint will break",
                [](CJoint& joint) { return FormatFloat(joint.GetBreakableEnduranceTreshold()); },
                [](CJoint& joint, const std::string& text) {
                    joint.SetBreakableEnduranceTreshold(static_cast<float>(
                        ReadFloat(text, "TorvaneApi::CJoint::Breakable_Endurance_treshold", NotNegative())));
                })
        .EndCollection()
        .Linked("First_dynamic_shape", Core::CPT_BODY, T::WRITABLE,
                "The name of the first dynamic shape attached to this joint",
                [](CJoint& joint) { return NameOf(joint.GetEngineJoint()->GetFirstBody()); }, WriteFirstShape)
        .Linked("Second_dynamic_shape", Core::CPT_BODY, T::WRITABLE,
                "The name of the second dynamic shape attached to this joint",
                [](CJoint& joint) { return NameOf(joint.GetEngineJoint()->GetSecondBody()); }, WriteSecondShape)
        // A switch, not a state: it reads "False" whatever was written.
        .Collection("Breakable")
        .Linked("Enable_feedback", Core::CPT_BOOL, T::HIDDEN | T::NOT_SERIALIZED, "",
                [](CJoint&) { return FormatBool(false); },
                [](CJoint& joint, const std::string& text) {
                    // Break_on_speed turns the same recording on and off through
                    // SetBreakableOnSpeed, so whichever of the two rows is written last decides.
                    ReadBool(text) ? joint.GetEngineJoint()->EnableFeedback() : joint.GetEngineJoint()->DisableFeedback();
                })
        .EndCollection();
}

// Anchor and its error are shown for every kind; the axis rows depend on the count. The tests
// build on each other: a count of 2 passes both and shows both axes, 1 shows the first alone.
void AxisRows(Builder<CJoint>& builder, int axisCount)
{
    JointVectorRows(builder, "Anchor", "anchor position of this joint", T::WRITABLE,
                    [](const OdeJoint& j) { return j.GetAnchor(); },
                    [](OdeJoint& j, const Ogre::Vector3& v) { j.SetAnchor(v); });
    // The error is a result of the simulation, so it has no writer; the null selects the branch of
    // JointVectorRows that wraps none.
    JointVectorRows(builder, "Anchor_error", "anchor error of this joint", T::READ_ONLY,
                    [](const OdeJoint& j) { return j.GetAnchorError(); }, nullptr);
    if (axisCount >= 1)
        JointVectorRows(builder, "First_axis", "first axis of this joint", T::WRITABLE,
                        [](const OdeJoint& j) { return j.GetAxis(); },
                        DirectionWriter([](OdeJoint& j, const Ogre::Vector3& v) { j.SetAxis(v); }));
    if (axisCount >= 2)
        JointVectorRows(builder, "Second_axis", "second axis of this joint", T::WRITABLE,
                        [](const OdeJoint& j) { return j.GetAdditionalAxis(); },
                        DirectionWriter([](OdeJoint& j, const Ogre::Vector3& v) { j.SetAdditionalAxis(v); }));
}

// Measured from the joint's motion. None of the four has a writer, so text written to them doesn't
// move the joint.
void MotionRows(Builder<CJoint>& builder)
{
    builder
        .Linked("Angle", Core::CPT_FLOAT, T::WRITABLE, "The angle of this joint",
                [](CJoint& joint) { return FormatFloat(joint.GetAngle()); }, nullptr)
        .Linked("Angle_rate", Core::CPT_FLOAT, T::WRITABLE, "The angle rate of this joint",
                [](CJoint& joint) { return FormatFloat(joint.GetAngleRate()); }, nullptr)
        .Linked("Position", Core::CPT_FLOAT, T::WRITABLE, "The position of this joint",
                [](CJoint& joint) { return FormatFloat(joint.GetPosition()); }, nullptr)
        .Linked("Position_rate", Core::CPT_FLOAT, T::WRITABLE, "The position rate of this joint",
                [](CJoint& joint) { return FormatFloat(joint.GetPositionRate()); }, nullptr);
}

// The two spare rows have no function behind them: they hold the text they were given, hidden and
// left out of saving.
void SpareAndComponentRows(Builder<CJoint>& builder)
{
    builder.Stored("Temp1", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "")
        .Stored("Temp2", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "");
    ComponentRows(builder, "The component attached to this object. If this is defined then we can use logical "
                           "behaviors, attach it to actors and define scripting code to run for it");
}

// Puts one table together; the axis count is its only input, so kinds with equal counts can share
// the result.
Core::CPropertyTable BuildTable(int axisCount)
{
    Builder<CJoint> builder("TorvaneApi::CJoint", Kinetar::Api::kApiSourceFile);
    OwnRows(builder);
    AxisRows(builder, axisCount);
    MotionRows(builder);
    // Axes are numbered from 1, as the engine numbers them. A count of 0 adds no parameter
    // collection, and 2 adds First_axis_params and Second_axis_params.
    for (int axis = 1; axis <= axisCount; ++axis)
        ParameterCollection(builder, axis);
    SpareAndComponentRows(builder);
    return builder.Build();
}

}

// The joint must not be null, as its type is read at once to choose the table. The world may be
// null, which Clone and the shape rows test for. The table is chosen from the argument, not the
// member, so the order in which members are declared doesn't matter.
CJoint::CJoint(Kinetar::Ode::CJoint* theJoint, CWorld* theWorld)
    : joint(theJoint), world(theWorld), table(&PropertiesOf(KindOfEngineType(theJoint->GetType())))
{
    SetObjectType(BOT_JOINT);
}

// Eight kinds share three tables, built at the first call and kept until the program ends; that is
// why the constructor can store a plain pointer.
const Core::CPropertyTable& CJoint::PropertiesOf(int type)
{
    static const Core::CPropertyTable tables[] = {BuildTable(0), BuildTable(1), BuildTable(2)};
    // A number outside the list counts as a ball. Type 7 has two axes and gets tables[2]; type 99
    // or -1 gets tables[0].
    const int kind = type >= 0 && type < kKindCount ? type : static_cast<int>(Kinetar::GJT_BALL);
    return tables[kAxisCounts[kind]];
}

// The inverse of KindOfEngineType, with the same fallback to a ball, so the result is a valid ODE
// type for any number.
int CJoint::EngineTypeOf(int type)
{
    return type >= 0 && type < kKindCount ? kEngineTypes[type] : static_cast<int>(dJointTypeBall);
}

// The object destroys itself, so it must have been made with new, and no pointer to it may be used
// afterwards.
void CJoint::ReleaseApiObject() { delete this; }

// The caller gets a reference, so the text needs a home in this object. It is refreshed at every
// call: changing it doesn't rename the engine joint, and a reference kept from earlier shows the
// newer text after the next call.
std::string& CJoint::GetName()
{
    shownName = joint->GetName();
    return shownName;
}

// The world makes the copy, so a joint without one can't be cloned and returns null; callers have
// to test for that. The copy is made with the first body alone, and the values are carried over
// afterwards.
Core::CBase* CJoint::Clone(const std::string& name, Core::CBase*)
{
    if (world == nullptr)
        return nullptr;
    IJoint* copy = world->AddJoint(name, GetType(), GetFirstBody(), nullptr, 0);
    Kinetar::Api::CopyCloneValues(*this, *copy);
    return copy;
}

// Null for every other kind of joint. The methods that only a motor supports start with this test.
Kinetar::Ode::CAngularMotorJoint* CJoint::Motor() const
{
    return dynamic_cast<Kinetar::Ode::CAngularMotorJoint*>(joint);
}

// ---- breaking ----------------------------------------------------------------------

IWorld* CJoint::GetWorld() { return world; }

// Breaking on speed reads the forces the joint applies, so it records them.
void CJoint::SetBreakableOnSpeed(bool breakable)
{
    // Turning the flag off also stops the recording, even if EnableFeedback was called separately
    // before. Whoever still needs the forces has to enable it again afterwards.
    joint->SetBreakableOnSpeed(breakable);
    breakable ? joint->EnableFeedback() : joint->DisableFeedback();
}

// Sets the flag alone; unlike the speed version it leaves the recording of forces as it is.
void CJoint::SetBreakableOnEndurance(bool breakable) { joint->SetBreakableOnEndurance(breakable); }
void CJoint::SetBreakableSpeedTreshold(float threshold) { joint->SetSpeedThreshold(threshold); }
void CJoint::SetBreakableEnduranceTreshold(float threshold) { joint->SetEnduranceThreshold(threshold); }
bool CJoint::GetBreakableOnSpeed() { return joint->GetBreakableOnSpeed(); }
bool CJoint::GetBreakableOnEndurance() { return joint->GetBreakableOnEndurance(); }
float CJoint::GetBreakableSpeedTreshold() { return joint->GetSpeedThreshold(); }
float CJoint::GetBreakableEnduranceTreshold() { return joint->GetEnduranceThreshold(); }

// ---- kind and bodies ------------------------------------------------------------------

int CJoint::GetType() { return KindOfEngineType(joint->GetType()); }

void CJoint::Detach() { joint->Detach(); }

void CJoint::Attach(IDynamicShape* first, IDynamicShape* second)
{
    // Resolved in a statement of its own, since the order in which arguments are evaluated isn't
    // fixed: when both shapes are bad, the first is the one reported. Both are resolved before
    // Attach runs, so an error leaves the joint unchanged.
    OdeBody* firstBody = BodyOf(first, "Attach");
    joint->Attach(firstBody, BodyOf(second, "Attach"));
}

// With one shape the joint holds it against the static world.
void CJoint::Attach(IDynamicShape* shape) { joint->Attach(BodyOf(shape, "Attach")); }

// Asks about the two bodies, not about this joint: the engine function is called on the class, and
// which joint the question is put to makes no difference.
bool CJoint::AreConnected(IDynamicShape* first, IDynamicShape* second)
{
    const OdeBody* firstBody = BodyOf(first, "AreConnected");
    return OdeJoint::AreConnected(firstBody, BodyOf(second, "AreConnected"));
}

// Unlike a joint's making, the slider hinge counts here: ODE may hold one.
bool CJoint::AreConnectedExcluding(IDynamicShape* first, IDynamicShape* second, int type)
{
    const OdeBody* firstBody = BodyOf(first, "AreConnectedExcluding");
    // The API kind is translated first: 1 leaves out hinges. A number that is no kind becomes a
    // ball, so ball joints are then the ones left out.
    return OdeJoint::AreConnectedExcluding(firstBody, BodyOf(second, "AreConnectedExcluding"), EngineTypeOf(type));
}

IDynamicShape* CJoint::GetFirstBody() { return Kinetar::Api::FindOrMake<CBody>(joint->GetFirstBody(), world); }
IDynamicShape* CJoint::GetSecondBody() { return Kinetar::Api::FindOrMake<CBody>(joint->GetSecondBody(), world); }

// ---- forces, anchor, axes ------------------------------------------------------------------

TorvaneMath::CVector3 CJoint::GetFirstForce() { return ToApi(joint->GetFirstForce()); }
TorvaneMath::CVector3 CJoint::GetFirstTorque() { return ToApi(joint->GetFirstTorque()); }
TorvaneMath::CVector3 CJoint::GetSecondForce() { return ToApi(joint->GetSecondForce()); }
TorvaneMath::CVector3 CJoint::GetSecondTorque() { return ToApi(joint->GetSecondTorque()); }
void CJoint::SetAnchor(const TorvaneMath::CVector3& anchor) { joint->SetAnchor(ToOgre(anchor)); }
TorvaneMath::CVector3 CJoint::GetAnchor() { return ToApi(joint->GetAnchor()); }
TorvaneMath::CVector3 CJoint::GetAnchorError() { return ToApi(joint->GetAnchorError()); }

// The form with a number is for angular motors alone. On another joint, or for an axis outside 1
// to 3, the call has no effect and reports nothing; the axis test comes first because ODE would
// stop the program.
void CJoint::SetAxis(int number, ANGULAR_RELATIVE_ORIENTATION orientation, const TorvaneMath::CVector3& direction)
{
    if (Kinetar::Ode::CAngularMotorJoint* motor = Motor(); motor != nullptr && IsAxis(number))
        motor->SetAxis(number, orientation, ToOgre(direction));
}

// Works on the joint whatever its kind. The filter for zero vectors belongs to the property rows;
// here the direction is passed on as given.
void CJoint::SetAxis(const TorvaneMath::CVector3& direction) { joint->SetAxis(ToOgre(direction)); }

TorvaneMath::CVector3 CJoint::GetAxis(int number)
{
    const Kinetar::Ode::CAngularMotorJoint* motor = Motor();
    // The default vector stands for "not a motor" or "no such axis".
    return motor != nullptr && IsAxis(number) ? ToApi(motor->GetAxis(number)) : TorvaneMath::CVector3();
}

TorvaneMath::CVector3 CJoint::GetAxis() { return ToApi(joint->GetAxis()); }
void CJoint::SetAdditionalAxis(const TorvaneMath::CVector3& direction) { joint->SetAdditionalAxis(ToOgre(direction)); }
TorvaneMath::CVector3 CJoint::GetAdditionalAxis() { return ToApi(joint->GetAdditionalAxis()); }

// Returns 0 when there is no motor or no such axis. That is a possible angle as well, so the
// result alone doesn't tell the cases apart.
float CJoint::GetAngle(int number)
{
    const Kinetar::Ode::CAngularMotorJoint* motor = Motor();
    return motor != nullptr && IsAxis(number) ? static_cast<float>(motor->GetAngle(number)) : 0.0f;
}

// ODE may be built with double precision, in which case the cast narrows the value to the API's
// float.
float CJoint::GetAngle() { return static_cast<float>(joint->GetAngle()); }

// The same rule as for the numbered GetAngle: 0 without a motor or for an axis outside 1 to 3.
float CJoint::GetAngleRate(int number)
{
    const Kinetar::Ode::CAngularMotorJoint* motor = Motor();
    return motor != nullptr && IsAxis(number) ? static_cast<float>(motor->GetAngleRate(number)) : 0.0f;
}

float CJoint::GetAngleRate() { return static_cast<float>(joint->GetAngleRate()); }
float CJoint::GetPosition() { return static_cast<float>(joint->GetPosition()); }
float CJoint::GetPositionRate() { return static_cast<float>(joint->GetPositionRate()); }

// ---- parameters and motors ------------------------------------------------------------------

// Only the codes the API names pass; the engine's others (ERP, the second
// group) are reached through the property rows alone.
void CJoint::SetParameter(JOINT_PARAMETER_TYPE parameter, float value, int axis)
{
    // The parameter is passed on without translation, so the API's enumerators have to keep the
    // engine's numbers and lie in one unbroken run between these two bounds. The sum test of the
    // property rows isn't applied here.
    if (parameter >= GJPT_LOWSTOP && parameter <= GJPT_SUSPENSION_CFM && IsAxis(axis))
        joint->SetParameter(parameter, value, axis);
}

float CJoint::GetParameter(JOINT_PARAMETER_TYPE parameter, int axis)
{
    if (parameter >= GJPT_LOWSTOP && parameter <= GJPT_SUSPENSION_CFM && IsAxis(axis))
        return static_cast<float>(joint->GetParameter(parameter, axis));
    // Also what a refused code or axis returns, so 0 doesn't prove that the parameter was read.
    return 0;
}

// ODE's handle is the joint's identity.
unsigned long CJoint::GetID() { return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(joint->GetId())); }

// A slider pushes along its axis; the turning kinds twist about theirs.
void CJoint::AddTorque(float x, float y, float z)
{
    // The exact opposite of the test in AddForce, so for any joint just one of the two methods
    // acts. On a hinge, AddTorque(5, 0, 0) reaches the engine and AddForce(5, 0, 0) does nothing.
    // Both end in the same engine call.
    if (joint->GetType() != dJointTypeSlider)
        joint->AddForce(x, y, z);
}

void CJoint::AddForce(float x, float y, float z)
{
    if (joint->GetType() == dJointTypeSlider)
        joint->AddForce(x, y, z);
}

// Ignored for a joint that isn't an angular motor.
void CJoint::SetMode(ANGULAR_MOROR_MODE mode)
{
    if (Kinetar::Ode::CAngularMotorJoint* motor = Motor())
        motor->SetMode(mode);
}

ANGULAR_MOROR_MODE CJoint::GetMode()
{
    const Kinetar::Ode::CAngularMotorJoint* motor = Motor();
    // Joints without a motor report the user mode, so this value doesn't prove that the joint is a
    // motor.
    return motor != nullptr ? static_cast<ANGULAR_MOROR_MODE>(motor->GetMode()) : GAMM_USER;
}

void CJoint::SetAxisCount(int count)
{
    // A count, not an axis number: 0 is allowed here, which IsAxis would refuse, hence the
    // separate test. A count outside 0 to 3 leaves the present one in place.
    if (Kinetar::Ode::CAngularMotorJoint* motor = Motor(); motor != nullptr && count >= 0 && count <= 3)
        motor->SetAxisCount(count);
}

// Counts the axes of an angular motor, not those shown in the table: a universal joint returns 0
// here although its table has two.
int CJoint::GetAxisCount()
{
    const Kinetar::Ode::CAngularMotorJoint* motor = Motor();
    return motor != nullptr ? motor->GetAxisCount() : 0;
}

ANGULAR_RELATIVE_ORIENTATION CJoint::GetAxisRelativeOrientation(int number)
{
    const Kinetar::Ode::CAngularMotorJoint* motor = Motor();
    // The global orientation is the answer for anything but a valid axis of a motor.
    return motor != nullptr && IsAxis(number)
               ? static_cast<ANGULAR_RELATIVE_ORIENTATION>(motor->GetAxisRelativeOrientation(number))
               : GARO_GLOBAL;
}

// Meant for the user mode, in which ODE doesn't work out the angles itself and relies on the
// caller to supply them. Other joints and axis numbers are ignored.
void CJoint::SetAngle(int number, float angle)
{
    if (Kinetar::Ode::CAngularMotorJoint* motor = Motor(); motor != nullptr && IsAxis(number))
        motor->SetAngle(number, angle);
}

// Stays in force until something turns it off, which SetBreakableOnSpeed(false) and the
// Enable_feedback row both do.
void CJoint::EnableFeedback() { joint->EnableFeedback(); }

}
