/*
 * Exposes one rigid body to the public API in two ways: as methods, and as a table of named text
 * rows used for editing and saving. A method that takes a force, velocity or pose refuses a bad
 * vector, converts it to Ogre's types and passes it to the engine body, or straight to ODE where
 * the engine body has no such call; answers are converted back on the way out. The rows parse or
 * format text and then end in the same methods or the same engine calls. The world pointer serves
 * cloning, finding the lock and making geometry wrappers. Changing the scene node is the one
 * operation here that takes the render section and the world's lock.
 */
#include "physics/api/Body.h"

#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/World.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"

#include "physics/ode/Body.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/Joint.h"
#include "physics/ode/OdeMath.h"

#include <Core/ApiError.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/GraphicsNodes.h>

#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace TorvaneApi
{

namespace
{

// Inside TorvaneApi the plain name CBody means the API class, so the engine's class of the same
// name goes by this alias. The same care is needed with CGeometry.
typedef Kinetar::Ode::CBody OdeBody;

// ---- ODE's calls the engine body does not wrap -----------------------------

using BodyVectorFunction = void (*)(dBodyID, dReal, dReal, dReal, dVector3);

// Runs one of ODE's "three numbers in, vector out" queries on the body. The query is passed as a
// function pointer, so the six point and vector methods differ only in which ODE function they
// name. The input is not checked for finiteness here, unlike in the setters: a query stores
// nothing in the body.
TorvaneMath::CVector3 Converted(BodyVectorFunction function, dBodyID body, const TorvaneMath::CVector3& v)
{
    dVector3 result;
    function(body, v.x, v.y, v.z, result);
    return ToApi(Kinetar::Ode::ToOgre(result));
}

using ForceAtFunction = void (*)(dBodyID, dReal, dReal, dReal, dReal, dReal, dReal);

// Force comes first, then position, as in ODE's own argument order. The two vectors have the same
// type, so swapping them would still compile and would apply a wrong push.
void ApplyAt(ForceAtFunction function, dBodyID body, const TorvaneMath::CVector3& f, const TorvaneMath::CVector3& p)
{
    function(body, f.x, f.y, f.z, p.x, p.y, p.z);
}

Ogre::Vector3 FiniteRotationAxis(dBodyID body)
{
    dVector3 axis;
    dBodyGetFiniteRotationAxis(body, axis);
    return Kinetar::Ode::ToOgre(axis);
}

void SetFiniteRotationAxis(dBodyID body, const Ogre::Vector3& axis)
{
    dBodySetFiniteRotationAxis(body, axis.x, axis.y, axis.z);
}

// ---- the body's geometries -------------------------------------------------

/// Every geometry of ours attached to the body, in ODE's order.
std::vector<Kinetar::Ode::CGeometry*> GeometriesOf(const OdeBody& body)
{
    // The result is a snapshot. A caller may attach or detach geometries while walking it, which
    // would disturb a walk along ODE's own linked list.
    std::vector<Kinetar::Ode::CGeometry*> geometries;
    // A geometry for which FromId gives null is skipped, so counts and indices based on this list
    // can be smaller than what ODE itself holds for the body.
    for (dGeomID id = dBodyGetFirstGeom(body.GetId()); id != nullptr; id = dBodyGetNextGeom(id))
        if (Kinetar::Ode::CGeometry* geometry = Kinetar::Ode::CGeometry::FromId(id))
            geometries.push_back(geometry);
    return geometries;
}

/// The engine geometry behind a static shape; E_INVALID_POINTER for none.
Kinetar::Ode::CGeometry* EngineGeometry(IStaticShape* shape, const char* operation)
{
    // A null shape is refused at once with its own error code. The callers run this before they
    // enter Translated, so this error is not raised inside the block that reports
    // E_ITEM_NOT_FOUND.
    if (shape == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid static shape",
                            Core::ApiFunction("TorvaneApi::CBody", operation), kApiSourceFile, __LINE__);
    // A shape of some other implementation of IStaticShape fails the cast and gives null instead
    // of an error. Both callers test for that null and refuse the shape themselves.
    const CGeometry* wrapper = dynamic_cast<const CGeometry*>(shape);
    return wrapper != nullptr ? wrapper->GetGeometry() : nullptr;
}

/// An operation's vector argument, refused when not finite.
const TorvaneMath::CVector3& BodyArgument(const TorvaneMath::CVector3& v, const char* operation)
{
    // The operation's name goes in as a callable, so the full function name is put together only
    // if the check asks for it. Setters called every frame then pay nothing for the text.
    return Kinetar::Api::FiniteVector(v, [operation] { return Core::ApiFunction("TorvaneApi::CBody", operation); });
}

// ---- table rows ------------------------------------------------------------

/// Three writable float rows, one per axis of a vector of the body; a write
/// replaces one component and hands the whole vector to `set`.
template <class Get, class Set>
void BodyVectorRows(Builder<CBody>& builder, const char* collection, const AxisDescription& describe, Get get,
                    Set set)
{
    // Both lambdas hold get and set by value because the rows outlive this call: they end up in
    // the class's static table. The body arrives as an argument on each use, so no row is tied to
    // one object.
    VectorRows(
        builder, "TorvaneApi::CBody", collection, T::WRITABLE, describe, [get](CBody& body) { return get(*body.GetBody()); },
        [set](CBody& body, const Ogre::Vector3& value) { set(*body.GetBody(), value); });
}

// Adds the pose, velocity, force and torque rows. These talk to the engine body directly and
// bypass the setters of the API class, so a check added to a setter does not reach them.
void MotionCollections(Builder<CBody>& builder)
{
    // Worked example: with the body at (1, 2, 3), writing 5 to the Y row reads the whole position,
    // replaces one component and sets (1, 5, 3).
    BodyVectorRows(builder, "Position", AxisPattern("The position ", " axis value"),
                   [](const OdeBody& b) { return b.GetPosition(); },
                   [](OdeBody& b, const Ogre::Vector3& v) { b.SetPosition(v); });

    // Read-only for editors, yet written like the others; no normalisation
    // here (ODE keeps its quaternions unit length itself).
    using Component = Ogre::Real Ogre::Quaternion::*;
    // Each name is paired with a pointer to the matching quaternion member, so one loop body can
    // read and write all four components.
    const std::pair<const char*, Component> components[] = {
        {"X", &Ogre::Quaternion::x}, {"Y", &Ogre::Quaternion::y}, {"Z", &Ogre::Quaternion::z}, {"W", &Ogre::Quaternion::w}};
    builder.Collection("Orientation");
    for (const auto& component : components)
    {
        // Copied out of the pair because the lambdas below capture it by value; the array itself
        // is gone once this function returns.
        const Component member = component.second;
        // Only changes the wording of the description: W is called an angle value, the other three
        // axis values.
        const bool angle = member == &Ogre::Quaternion::w;
        builder.Linked(
            component.first, Core::CPT_FLOAT, T::READ_ONLY,
            std::string("The orientation ") + component.first + (angle ? " angle value" : " axis value"),
            [member](CBody& body) { return FormatFloat(body.GetBody()->GetOrientation().*member); },
            [member, row = std::string("TorvaneApi::CBody::Orientation_") + component.first](
                CBody& body, const std::string& text) {
                // Starts from the current orientation so that the three components not being
                // written keep their values.
                Ogre::Quaternion q = body.GetBody()->GetOrientation();
                q.*member = static_cast<Ogre::Real>(ReadFloat(text, row));
                // The check sees the complete edited quaternion, not just the new number, and
                // comes before the body is touched. For example, writing 1 to X on the identity
                // gives w=1, x=1, y=0, z=0, of length about 1.414, and it is passed on at that
                // length.
                Core::ValueGuard::CheckQuaternion(q.w, q.x, q.y, q.z, row);
                body.GetBody()->SetOrientation(q);
            });
    }
    builder.EndCollection();

    BodyVectorRows(builder, "Linear_velocity", AxisPattern("The linear velocity ", " axis value"),
                   [](const OdeBody& b) { return b.GetLinearVelocity(); },
                   [](OdeBody& b, const Ogre::Vector3& v) { b.SetLinearVelocity(v); });
    BodyVectorRows(builder, "Angular_velocity", AxisPattern("The angular velocity ", " axis value"),
                   [](const OdeBody& b) { return b.GetAngularVelocity(); },
                   [](OdeBody& b, const Ogre::Vector3& v) { b.SetAngularVelocity(v); });
    // A write adds the whole edited vector to what has accumulated.
    BodyVectorRows(builder, "Force", AxisPattern("The current force ", " axis value"),
                   [](const OdeBody& b) { return b.GetForce(); },
                   [](OdeBody& b, const Ogre::Vector3& v) { b.AddForce(v); });
    // Torque works like force. With (1, 2, 3) accumulated, writing 5 to the Y row forms (1, 5, 3)
    // and adds it, so the row then reads 7.
    BodyVectorRows(builder, "Torque", AxisPattern("The current torque ", " axis value"),
                   [](const OdeBody& b) { return b.GetTorque(); },
                   [](OdeBody& b, const Ogre::Vector3& v) { b.AddTorque(v); });
}

// Adds the awake switch and the autosleep group. These rows go through the API methods, since
// several of the values have no engine wrapper and are reached there through ODE calls.
void SleepRows(Builder<CBody>& builder)
{
    builder
        .Linked("Awake", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not this dynamic shape is awake or sleeping. A sleeping dynamic shape is not run as "
                "part of the current simulation until it is awaken by a collision or by the user",
                [](CBody& body) { return FormatBool(body.IsAwake()); },
                [](CBody& body, const std::string& text) { ReadBool(text) ? body.Wake() : body.Sleep(); })
        .Collection("Autosleep")
        .Linked("Enabled", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not this dynamic shape will take into consideration the default sleeping "
                "parameters of the world",
                [](CBody& body) { return FormatBool(body.GetAutoSleep()); },
                [](CBody& body, const std::string& text) { body.SetAutoSleep(ReadBool(text)); })
        .Linked("Linear_treshold", Core::CPT_FLOAT, T::WRITABLE,
                "The linear treshold sleep parameter applied to this dynamic shape. This is used over the default "
                "parameter set by the world if defined",
                [](CBody& body) { return FormatFloat(body.GetAutoSleepLinearThreshold()); },
                [](CBody& body, const std::string& text) {
                    // The row's full name goes along with the text so that an error can say which
                    // value was bad. The NotNegative limit is applied here, while the text is
                    // read; SetAutoSleepLinearThreshold itself passes on what it is given.
                    body.SetAutoSleepLinearThreshold(
                        static_cast<float>(ReadFloat(text, "TorvaneApi::CBody::Autosleep_Linear_treshold", NotNegative())));
                })
        .Linked("Angular_treshold", Core::CPT_FLOAT, T::WRITABLE,
                "The angular treshold sleep parameter applied to this dynamic shape. This is used over the default "
                "parameter set by the world if defined",
                [](CBody& body) { return FormatFloat(body.GetAutoSleepAngularThreshold()); },
                [](CBody& body, const std::string& text) {
                    body.SetAutoSleepAngularThreshold(
                        static_cast<float>(ReadFloat(text, "TorvaneApi::CBody::Autosleep_Angular_treshold", NotNegative())));
                })
        .Linked("Steps", Core::CPT_FLOAT, T::WRITABLE,
                "The steps sleep parameter applied to this body. This is used over the default parameter set by the "
                "world if defined",
                [](CBody& body) { return FormatInt(body.GetAutoSleepSteps()); },
                [](CBody& body, const std::string& text) { body.SetAutoSleepSteps(ReadInt(text)); })
        // Read as a number, not an integer: a saved 2.7 loads back as 2.7.
        .Linked("Time", Core::CPT_FLOAT, T::WRITABLE,
                "The time sleep parameter applied to this body. This is used over the default parameter set by the "
                "world if defined",
                [](CBody& body) { return FormatFloat(body.GetAutoSleepTime()); },
                [](CBody& body, const std::string& text) {
                    body.SetAutoSleepTime(
                        static_cast<float>(ReadFloat(text, "TorvaneApi::CBody::Autosleep_Time", NotNegative())));
                })
        .Linked("Use_default", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not we use the default sleep parameters from the world or the ones defined "
                "specifically for this dynamic shape",
                nullptr, nullptr)
        .EndCollection();
}

// Adds the finite rotation rows and the two counts. The counts have no write function, as they
// follow from what is attached to the body.
void RotationAndCountRows(Builder<CBody>& builder)
{
    builder.Linked("Finite_rotation", Core::CPT_BOOL, T::WRITABLE,
                   "Tells whether or not this dynamic shape will use a reduction parameter to limit the rotation or "
                   "its static shapes",
                   [](CBody& body) { return FormatBool(body.GetFiniteRotationMode()); },
                   [](CBody& body, const std::string& text) { body.SetFiniteRotationMode(ReadBool(text)); });
    // The getter and setter here are the free helpers at the top, which need only the ODE handle,
    // because the engine body offers no call for this axis.
    BodyVectorRows(builder, "Finite_rotation_axis",
                   AxisPattern("The ", " axis component of the finite rotation vector"),
                   [](const OdeBody& b) { return FiniteRotationAxis(b.GetId()); },
                   [](OdeBody& b, const Ogre::Vector3& v) { SetFiniteRotationAxis(b.GetId(), v); });
    // Joint_count includes contact joints, so it can change from one simulation step to the next
    // while bodies touch.
    builder
        .Linked("Joint_count", Core::CPT_INT, T::READ_ONLY, "The number of joints attached to this dynamic shape",
                [](CBody& body) { return FormatInt(body.GetJointCount()); }, nullptr)
        .Linked("Static_shape_count", Core::CPT_INT, T::READ_ONLY | T::HIDDEN | T::NOT_SERIALIZED,
                "The number of static shapes attached to this object",
                [](CBody& body) { return FormatInt(body.GetStaticShapeCount()); }, nullptr);
}

// Adds gravity, damping, identity and scene node rows. The Node row reads and writes a name, with
// the empty text standing for no node in both directions, so an untied body saves and loads as
// untied.
void GravityAndDampingRows(Builder<CBody>& builder)
{
    builder
        .Linked("Affected_by_gravity", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not this dynamic shape is affected by gravity or not",
                [](CBody& body) { return FormatBool(body.GetAffectedByGravity()); },
                [](CBody& body, const std::string& text) { body.SetAffectedByGravity(ReadBool(text)); })
        .Linked("Linear_damping", Core::CPT_FLOAT, T::WRITABLE,
                "Here we can specify the linear damping value applied to this dynamic shape only",
                [](CBody& body) { return FormatFloat(body.GetLinearDamping()); },
                [](CBody& body, const std::string& text) {
                    // SetDamping stores both values at once, so the other one is read back and
                    // passed along unchanged. With linear 0.1 and angular 0.3, writing 0.2 here
                    // calls SetDamping(0.2, 0.3).
                    body.SetDamping(static_cast<float>(ReadFloat(text, "TorvaneApi::CBody::Linear_damping", NotNegative())),
                                    body.GetAngularDamping());
                })
        .Linked("Angular_damping", Core::CPT_FLOAT, T::WRITABLE,
                "Here we can specify the angular damping value applied to this dynamic shape only",
                [](CBody& body) { return FormatFloat(body.GetAngularDamping()); },
                [](CBody& body, const std::string& text) {
                    // The mirror of the linear row: the current linear value is passed through so
                    // that writing the angular one does not reset it.
                    body.SetDamping(body.GetLinearDamping(),
                                    static_cast<float>(ReadFloat(text, "TorvaneApi::CBody::Angular_damping", NotNegative())));
                })
        // The engine's handle of the body, new for every body made: not saved,
        // so that two saves of one scene agree.
        .Linked("ID", Core::CPT_INT, T::READ_ONLY | T::HIDDEN | T::NOT_SERIALIZED,
                "This tells the internal id value of this dynamic shape",
                [](CBody& body) { return FormatInt(body.GetID()); }, nullptr)
        .Linked("Node", Core::CPT_NODE, T::WRITABLE,
                "This tells the name of the graphical node parent of this dynamic shape. When this name is defined "
                "the graphical node will be tied to this dynamic shape for position, orientation and scale values",
                [](CBody& body) { return body.GetNodeName(); },
                [](CBody& body, const std::string& text) { body.SetNodeName(text); })
        .Linked("Use_special_gravity", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not we use special gravity force for this dynamic shape. We can define special "
                "gravity force for each dynamic shape into the simulation thus being able to give specific behaviors "
                "to only parts of the physical objects part of the world",
                [](CBody& body) { return FormatBool(body.UseSpecialGravityForce()); },
                [](CBody& body, const std::string& text) { body.SetEnableSpecialGravityForce(ReadBool(text)); });
    // These rows carry the vector only; whether it is in use has its own row above, backed by a
    // separate engine call.
    BodyVectorRows(builder, "Special_gravity", AxisPattern("The ", " axis value for the special gravity force"),
                   [](const OdeBody& b) { return b.GetSpecialGravity(); },
                   [](OdeBody& b, const Ogre::Vector3& v) { b.SetSpecialGravity(v); });
}

void TriggerAndComponentRows(Builder<CBody>& builder)
{
    builder
        .Linked("Trigger_flags", Core::CPT_INT, T::WRITABLE,
                "The trigger flags defined for this dynamic shape. These will apply to all static shapes attached to "
                "this shape and is defining what trigger classes will collide with them",
                [](CBody& body) { return FormatInt(body.GetTriggerFlags()); },
                [](CBody& body, const std::string& text) {
                    // The text is read as a signed number and converted to an unsigned bit mask.
                    // The write reaches the geometries attached at that moment, so shapes must be
                    // attached before their flags are loaded this way.
                    body.SetTriggerFlags(static_cast<unsigned int>(ReadInt(text)));
                });
    ComponentRows(builder, "This tells whether or not this shape has a component attached. If yes then we can use it "
                           "to attach logic behaviors to it, be a part of an actor and write scripted code for it");
}

}

// Only stores the two pointers and sets the object type. Nothing here registers the new object
// with the engine body, so whoever creates it must set the body's back link, or no one will
// release it.
CBody::CBody(Kinetar::Ode::CBody* theBody, CWorld* theWorld) : body(theBody), world(theWorld)
{
    SetObjectType(BOT_DYNAMICSHAPE);
}

const Core::CPropertyTable& CBody::ClassProperties()
{
    // Built on the first call and kept for the life of the program. Initialisation of a function's
    // static variable happens once even if several threads arrive together, so no lock is needed.
    static const Core::CPropertyTable table = [] {
        Builder<CBody> builder("TorvaneApi::CBody", Kinetar::Api::kApiSourceFile);
        builder.Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the dynamic shape",
                       [](CBody& shape) { return shape.GetBody()->GetName(); }, nullptr);
        // The order of these calls is the order in which rows are handed to the builder. Moving
        // one changes that order for everything that walks the table.
        MotionCollections(builder);
        SleepRows(builder);
        RotationAndCountRows(builder);
        GravityAndDampingRows(builder);
        TriggerAndComponentRows(builder);
        return builder.Build();
    }();
    return table;
}

// The object must have been made with new, and neither this method's caller nor anything else may
// use the pointer afterwards.
void CBody::ReleaseApiObject() { delete this; }

// Builds the copy in two stages: the world makes a fresh body at this pose, then the values held
// by this object are copied over. Attached geometries and joints are not passed on by this method.
Core::CBase* CBody::Clone(const std::string& name, Core::CBase*)
{
    // New bodies are made by the world, so without one there is nothing to clone into and the
    // answer is null. Callers must be ready for that.
    if (world == nullptr)
        return nullptr;
    // The pose is given explicitly and the scale is one on every axis. The last two arguments stay
    // null.
    IDynamicShape* copy =
        world->AddDynamic(name, GetPosition(), GetOrientation(), TorvaneMath::CVector3(1, 1, 1), nullptr, nullptr);
    Kinetar::Api::CopyCloneValues(*this, *copy);
    return copy;
}

// ---- scene node --------------------------------------------------------------

// Scene-graph changes go under the render section, then the world's lock
// (the graphics thread copies poses to nodes under it).
void CBody::SetNodeName(const std::string& name)
{
    // Lives until the method returns, so the node lookup and the change are both covered. The
    // section must come before the world's lock, as taking the two in opposite orders on two
    // threads could leave each waiting for the other.
    Kinetar::Api::CGraphicsSection section(GraphicsOf(world));
    Ogre::SceneManager* scene = Kinetar::CPhysicsApplicationManager::GetSingleton().GetSceneManager();
    // Ogre's getSceneNode throws for a name it does not know, so hasSceneNode is asked first. A
    // missing scene, an empty name and an unknown name all end as null, which unties the body.
    Ogre::SceneNode* node = scene != nullptr && !name.empty() && scene->hasSceneNode(name)
                                ? scene->getSceneNode(name)
                                : nullptr;
    // A body without a world, or whose world has no application, has no lock to take; the node is
    // then set without one.
    if (world != nullptr && world->GetApplication() != nullptr)
    {
        Core::Os::CScopedLock guard(world->GetApplication()->GetLock());
        body->SetSceneNode(node);
    }
    else
        body->SetSceneNode(node);
}

// Answers with the name of the node actually tied, not the last name asked for. After SetNodeName
// with an unknown name this is empty.
std::string CBody::GetNodeName() const
{
    const Ogre::SceneNode* node = body->GetSceneNode();
    return node != nullptr ? node->getName() : std::string();
}

// Ties the body by the node's name and also remembers the node object. The two are separate: a
// null node, or one with no name, replaces the remembered pointer but leaves an existing tie to a
// scene node in place.
void CBody::AttachToNode(INode* node)
{
    if (node != nullptr)
    {
        const std::string name = node->GetPropertyValue("Name");
        if (!name.empty())
            SetNodeName(name);
    }
    // Set even if the scene has no node of that name, so GetParentNode can return a node while
    // GetNodeName is empty. The pointer is not owned.
    parentNode = node;
}

void CBody::DetachFromNode()
{
    // Skipping the call when nothing is tied avoids taking the render section and the world's lock
    // for no change.
    if (body->GetSceneNode() != nullptr)
        SetNodeName(std::string());
    parentNode = nullptr;
}

// ---- pose, velocities, forces ------------------------------------------------

void CBody::SetPosition(const TorvaneMath::CVector3& position) { body->SetPosition(ToOgre(BodyArgument(position, "SetPosition"))); }
// Uses a check of its own because a rotation has four components; unlike BodyArgument it takes the
// complete function name.
void CBody::SetOrientation(const TorvaneMath::CQuaternion& orientation)
{
    body->SetOrientation(ToOgre(Kinetar::Api::FiniteRotation(orientation, "TorvaneApi::CBody::SetOrientation")));
}
void CBody::SetLinearVelocity(const TorvaneMath::CVector3& velocity) { body->SetLinearVelocity(ToOgre(BodyArgument(velocity, "SetLinearVelocity"))); }
void CBody::SetAngularVelocity(const TorvaneMath::CVector3& velocity) { body->SetAngularVelocity(ToOgre(BodyArgument(velocity, "SetAngularVelocity"))); }
TorvaneMath::CVector3 CBody::GetPosition() { return ToApi(body->GetPosition()); }
TorvaneMath::CQuaternion CBody::GetOrientation() { return ToApi(body->GetOrientation()); }
TorvaneMath::CVector3 CBody::GetLinearVelocity() { return ToApi(body->GetLinearVelocity()); }
TorvaneMath::CVector3 CBody::GetAngularVelocity() { return ToApi(body->GetAngularVelocity()); }

// Forces and torques add up over calls until ODE's next step uses them and clears them. A steady
// push therefore has to be applied again for every step.
void CBody::AddForce(const TorvaneMath::CVector3& force) { body->AddForce(ToOgre(BodyArgument(force, "AddForce"))); }
void CBody::AddTorque(const TorvaneMath::CVector3& torque) { body->AddTorque(ToOgre(BodyArgument(torque, "AddTorque"))); }
// The relative versions read the vector in the body's own axes, so a force along the body's
// forward axis keeps pointing forward as the body turns.
void CBody::AddRelativeForce(const TorvaneMath::CVector3& force) { body->AddRelativeForce(ToOgre(BodyArgument(force, "AddRelativeForce"))); }
void CBody::AddRelativeTorque(const TorvaneMath::CVector3& torque) { body->AddRelativeTorque(ToOgre(BodyArgument(torque, "AddRelativeTorque"))); }

// Force and position are both in world coordinates. A push away from the centre of mass also turns
// the body: a force of (0, 10, 0) applied one unit along X from the centre adds a torque of (0, 0,
// 10).
void CBody::AddForceAt(const TorvaneMath::CVector3& force, const TorvaneMath::CVector3& position)
{
    // Both arguments are checked before ODE is called, so a bad position cannot leave half of the
    // push applied. The results are not needed, as the original vectors are passed on.
    BodyArgument(force, "AddForceAt");
    BodyArgument(position, "AddForceAt");
    ApplyAt(dBodyAddForceAtPos, body->GetId(), force, position);
}

// The force is in world axes and the position is relative to the body, so the point of attack
// moves with the body while the direction stays fixed.
void CBody::AddForceAtRelative(const TorvaneMath::CVector3& force, const TorvaneMath::CVector3& position)
{
    BodyArgument(force, "AddForceAtRelative");
    BodyArgument(position, "AddForceAtRelative");
    ApplyAt(dBodyAddForceAtRelPos, body->GetId(), force, position);
}

// The opposite mix: the force follows the body's axes and the position is a point in the world.
void CBody::AddRelativeForceAt(const TorvaneMath::CVector3& force, const TorvaneMath::CVector3& position)
{
    BodyArgument(force, "AddRelativeForceAt");
    BodyArgument(position, "AddRelativeForceAt");
    ApplyAt(dBodyAddRelForceAtPos, body->GetId(), force, position);
}

// Both are in the body's frame, which suits something mounted on the body, such as a thruster: the
// same arguments stay right however the body moves.
void CBody::AddRelativeForceAtRelative(const TorvaneMath::CVector3& force, const TorvaneMath::CVector3& position)
{
    BodyArgument(force, "AddRelativeForceAtRelative");
    BodyArgument(position, "AddRelativeForceAtRelative");
    ApplyAt(dBodyAddRelForceAtRelPos, body->GetId(), force, position);
}

TorvaneMath::CVector3 CBody::GetForce() { return ToApi(body->GetForce()); }
TorvaneMath::CVector3 CBody::GetTorque() { return ToApi(body->GetTorque()); }

// Takes a point in the body's frame and gives its place in the world; GetPointBodyPosition is the
// inverse.
TorvaneMath::CVector3 CBody::GetPointWorldPosition(const TorvaneMath::CVector3& point)
{
    return Converted(dBodyGetRelPointPos, body->GetId(), point);
}

// The point is in the body's frame but the velocity comes back in world axes. It includes the part
// caused by the body's spin, so it differs from GetLinearVelocity for points off the centre.
TorvaneMath::CVector3 CBody::GetPointWorldVelocity(const TorvaneMath::CVector3& point)
{
    return Converted(dBodyGetRelPointVel, body->GetId(), point);
}

// Same result as GetPointWorldVelocity, but the point is given in world coordinates.
TorvaneMath::CVector3 CBody::GetPointVelocity(const TorvaneMath::CVector3& point)
{
    return Converted(dBodyGetPointVel, body->GetId(), point);
}

TorvaneMath::CVector3 CBody::GetPointBodyPosition(const TorvaneMath::CVector3& point)
{
    return Converted(dBodyGetPosRelPoint, body->GetId(), point);
}

// Only rotates: the body's position plays no part. Use this for directions and
// GetPointWorldPosition for points.
TorvaneMath::CVector3 CBody::GetVectorToWorld(const TorvaneMath::CVector3& vector)
{
    return Converted(dBodyVectorToWorld, body->GetId(), vector);
}

TorvaneMath::CVector3 CBody::GetVectorFromWorld(const TorvaneMath::CVector3& vector)
{
    return Converted(dBodyVectorFromWorld, body->GetId(), vector);
}

// ---- sleeping, finite rotation -------------------------------------------------

void CBody::Wake() { body->Wake(); }
void CBody::Sleep() { body->Sleep(); }
bool CBody::IsAwake() { return body->IsAwake(); }
void CBody::SetAutoSleep(bool autoSleep) { body->SetAutoSleep(autoSleep); }
bool CBody::GetAutoSleep() { return body->GetAutoSleep(); }
// The autosleep limits, step count and time go straight to ODE through the handle, with no copy
// kept here, so a read shows what ODE holds at that moment.
void CBody::SetAutoSleepLinearThreshold(float threshold) { dBodySetAutoDisableLinearThreshold(body->GetId(), threshold); }
float CBody::GetAutoSleepLinearThreshold()
{
    return static_cast<float>(dBodyGetAutoDisableLinearThreshold(body->GetId()));
}
void CBody::SetAutoSleepAngularThreshold(float threshold)
{
    dBodySetAutoDisableAngularThreshold(body->GetId(), threshold);
}
float CBody::GetAutoSleepAngularThreshold()
{
    return static_cast<float>(dBodyGetAutoDisableAngularThreshold(body->GetId()));
}
// Steps and time must both run out before ODE puts an idle body to sleep. With 10 steps, a time of
// 0.5 and a world step of 0.01, the steps are done after 0.1, but sleep waits for about 50 steps.
void CBody::SetAutoSleepSteps(int steps) { dBodySetAutoDisableSteps(body->GetId(), steps); }
int CBody::GetAutoSleepSteps() { return dBodyGetAutoDisableSteps(body->GetId()); }
void CBody::SetAutoSleepTime(float time) { dBodySetAutoDisableTime(body->GetId(), time); }
float CBody::GetAutoSleepTime() { return static_cast<float>(dBodyGetAutoDisableTime(body->GetId())); }
void CBody::SetAutoSleepDefaults() { body->SetAutoSleepDefaults(); }

void CBody::SetFiniteRotationMode(bool finite) { dBodySetFiniteRotationMode(body->GetId(), finite ? 1 : 0); }
bool CBody::GetFiniteRotationMode() { return dBodyGetFiniteRotationMode(body->GetId()) != 0; }
void CBody::SetFiniteRotationAxis(const TorvaneMath::CVector3& axis)
{
    // The namespace is spelled out because the plain name would find this very method, which hides
    // the free helper. FiniteRotationAxis below needs no such prefix, as no member shares its
    // name.
    TorvaneApi::SetFiniteRotationAxis(body->GetId(), ToOgre(BodyArgument(axis, "SetFiniteRotationAxis")));
}
TorvaneMath::CVector3 CBody::GetFiniteRotationAxis() { return ToApi(FiniteRotationAxis(body->GetId())); }

// ---- joints and geometries -------------------------------------------------------

unsigned int CBody::GetJointCount() { return static_cast<unsigned int>(dBodyGetNumJoints(body->GetId())); }

// Contact joints carry no joint of ours, so they answer null like a joint
// without an API object.
IJoint* CBody::GetJoint(unsigned int index)
{
    // The index is unsigned, so a negative number converted by a caller becomes very large and is
    // refused here too. A null answer does not mean the end of the list, since a valid index can
    // hold a contact joint; loop up to GetJointCount instead.
    if (index >= GetJointCount())
        return nullptr;
    Kinetar::Ode::CJoint* joint = Kinetar::Ode::CJoint::FromId(dBodyGetJoint(body->GetId(), static_cast<int>(index)));
    return Kinetar::Api::Linked<IJoint>(joint);
}

// Counts the same filtered list that GetStaticShape indexes, so every index below this count is
// valid there. The list is built anew on each call; keep the number when looping.
unsigned int CBody::GetStaticShapeCount() { return static_cast<unsigned int>(GeometriesOf(*body).size()); }

// Unlike GetJoint, an index out of range is an error and not null: with two geometries, index 2
// makes at() throw, and that happens inside Translated so it can be reported as an API error.
// Attaching or removing a shape can shift the indices.
IStaticShape* CBody::GetStaticShape(unsigned int index)
{
    return Kinetar::Api::Translated(Core::E_ITEM_NOT_FOUND, "unable to find the requested item",
                                    "TorvaneApi::CBody::GetStaticShape", __LINE__, [&] {
                                        const std::vector<Kinetar::Ode::CGeometry*> geometries = GeometriesOf(*body);
                                        return static_cast<IStaticShape*>(
                                            Kinetar::Api::FindOrMake<CGeometry>(geometries.at(index), world));
                                    });
}

// Walks the geometries once, which is cheaper than calling GetStaticShape in a loop, where each
// call builds the whole list again.
std::vector<IStaticShape*> CBody::GetStaticShapes()
{
    return Kinetar::Api::Translated(Core::E_ITEM_NOT_FOUND, "Cannot get geometries for this body",
                                    "TorvaneApi::CBody::GetStaticShapes", __LINE__, [&] {
                                        std::vector<IStaticShape*> shapes;
                                        for (Kinetar::Ode::CGeometry* geometry : GeometriesOf(*body))
                                            shapes.push_back(Kinetar::Api::FindOrMake<CGeometry>(geometry, world));
                                        return shapes;
                                    });
}

void CBody::AddStaticShape(IStaticShape* shape)
{
    Kinetar::Ode::CGeometry* geometry = EngineGeometry(shape, "AddStaticShape");
    Kinetar::Api::Translated(Core::E_ITEM_NOT_FOUND, "cannot attach geometry to the new body",
                             "TorvaneApi::CBody::AddStaticShape", __LINE__, [&] {
                                 // ODE planes have no position of their own and cannot be attached
                                 // to a body, so they are turned away before ODE sees them. A null
                                 // geometry here means the shape was not one of this module's
                                 // wrappers.
                                 if (geometry == nullptr || geometry->GetClass() == dPlaneClass)
                                     throw std::invalid_argument("planes are not placeable");
                                 geometry->SetBody(body);
                             });
}

// Only this body's own geometry is taken off: another body's stays on it.
void CBody::RemoveStaticShape(IStaticShape* shape)
{
    Kinetar::Ode::CGeometry* geometry = EngineGeometry(shape, "RemoveStaticShape");
    Kinetar::Api::Translated(Core::E_ITEM_NOT_FOUND, "cannot remove geometry from the new body",
                             "TorvaneApi::CBody::RemoveStaticShape", __LINE__, [&] {
                                 // Throwing a standard exception is deliberate: it is raised
                                 // inside Translated, which is given the error code and message to
                                 // report.
                                 if (geometry == nullptr || geometry->GetBody() != body)
                                     throw std::invalid_argument("the geometry is not on this body");
                                 geometry->SetBody(nullptr);
                             });
}

// Flags live on the geometries and the body keeps no copy. A shape attached later does not pick
// them up, and with nothing attached the call has no effect.
void CBody::SetTriggerFlags(unsigned int flags)
{
    for (Kinetar::Ode::CGeometry* geometry : GeometriesOf(*body))
        geometry->SetTriggerFlags(flags);
}

// Combines the flags of all attached geometries, so a set bit means that at least one of them has
// it. Geometries with flags 1 and 4 give 5; a body with none gives 0.
unsigned int CBody::GetTriggerFlags()
{
    unsigned int flags = 0;
    for (const Kinetar::Ode::CGeometry* geometry : GeometriesOf(*body))
        flags |= geometry->GetTriggerFlags();
    return flags;
}

// ---- gravity, damping, identity ----------------------------------------------------

void CBody::SetAffectedByGravity(bool affected) { body->SetAffectedByGravity(affected); }
bool CBody::GetAffectedByGravity() { return body->IsAffectedByGravity(); }

void CBody::SetDamping(float linear, float angular)
{
    const std::string function = "TorvaneApi::CBody::SetDamping";
    // Both values are checked before either is stored, so a bad angular value leaves the linear
    // one unchanged as well.
    Core::ValueGuard::CheckFinite(linear, function, Core::ValueGuard::NotNegative());
    Core::ValueGuard::CheckFinite(angular, function, Core::ValueGuard::NotNegative());
    body->SetLinearDamping(linear);
    body->SetAngularDamping(angular);
}

// The API speaks float whichever precision ODE's real type has, hence the casts in both damping
// getters.
float CBody::GetLinearDamping() { return static_cast<float>(body->GetLinearDamping()); }
float CBody::GetAngularDamping() { return static_cast<float>(body->GetAngularDamping()); }

// ODE's handle is the body's identity; its low bits make the number shown.
int CBody::GetID() { return static_cast<int>(reinterpret_cast<std::uintptr_t>(body->GetId())); }

IWorld* CBody::GetWorld() { return world; }

bool CBody::UseSpecialGravityForce() { return body->UsesSpecialGravity(); }
// Hands over a new vector and turns special gravity on in one call. SetEnableSpecialGravityForce
// only passes the switch, and SetSpecialGravityForce only the vector.
void CBody::EnableSpecialGravityForce(const TorvaneMath::CVector3& gravity) { body->EnableSpecialGravity(ToOgre(BodyArgument(gravity, "EnableSpecialGravityForce"))); }
void CBody::SetEnableSpecialGravityForce(bool enable) { body->SetUseSpecialGravity(enable); }
void CBody::SetSpecialGravityForce(const TorvaneMath::CVector3& gravity) { body->SetSpecialGravity(ToOgre(BodyArgument(gravity, "SetSpecialGravityForce"))); }
TorvaneMath::CVector3 CBody::GetSpecialGravityForce() { return ToApi(body->GetSpecialGravity()); }
void CBody::DisableSpecialGravityForce() { body->DisableSpecialGravity(); }

}
