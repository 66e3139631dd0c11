#include "physics/ode/Body.h"

#include "physics/ode/BodyMovable.h"
#include "physics/ode/Joint.h"
#include "physics/ode/OdeMath.h"
#include "physics/ode/World.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreSceneNode.h>

#include <algorithm>

namespace Kinetar
{
namespace Ode
{

namespace
{

// Our capsules and cylinders stand along local Y (ODE's mass direction 2).
const int LENGTH_AXIS_Y = 2;

// ODE's capsule and cylinder masses share one shape of call.
using LengthwiseMass = void (*)(dMass*, dReal density, int direction, dReal radius, dReal length);

dMass AlongY(LengthwiseMass set, dReal density, dReal radius, dReal length)
{
    dMass mass;
    set(&mass, density, LENGTH_AXIS_Y, radius, length);
    return mass;
}

// ODE's point and direction conversions of a body all take the three
// coordinates and write a vector.
using BodyVectorFunction = void (*)(dBodyID, dReal, dReal, dReal, dVector3);

Ogre::Vector3 Apply(BodyVectorFunction function, dBodyID body, const Ogre::Vector3& v)
{
    dVector3 result;
    function(body, v.x, v.y, v.z, result);
    return ToOgre(result);
}

}

CBody::CBody(CWorld* theWorld, const std::string& theName)
    : world(theWorld),
      id(dBodyCreate(theWorld->GetId())),
      name(theName)
{
    dBodySetData(id, this);
    theWorld->AddBody(this);
}

CBody::~CBody()
{
    SetSceneNode(nullptr);
    world->RemoveBody(this);
    dBodyDestroy(id);
}

// ODE aborts in its own check on a mass it cannot integrate (not above 0,
// an inertia that is not positive definite) and lets a NaN through to poison
// every contact; both are refused here, before the body changes. A zero-size
// shape or a material with neither mass nor density ends here.
void CBody::SetMass(const dMass& mass)
{
    const char* const function = "Kinetar::Ode::CBody::SetMass";
    Core::ValueGuard::CheckFinite(mass.mass, function, Core::ValueGuard::Positive());
    for (int i = 0; i < 3; ++i)
    {
        Core::ValueGuard::CheckFinite(mass.c[i], function);
        for (int j = 0; j < 3; ++j)   // ODE's rows are four wide; the fourth is padding
            Core::ValueGuard::CheckFinite(mass.I[i * 4 + j], function);
    }
    if (dMassCheck(&mass) == 0)
        Core::ValueGuard::Refuse("The inertia of the mass is not positive definite", function);
    dBodySetMass(id, &mass);
}

dMass CBody::GetMass() const
{
    dMass mass;
    dBodyGetMass(id, &mass);
    return mass;
}

dReal CBody::GetMassValue() const { return GetMass().mass; }

void CBody::SetBoxMass(dReal density, const Ogre::Vector3& size)
{
    dMass mass;
    dMassSetBox(&mass, density, size.x, size.y, size.z);
    SetMass(mass);
}

void CBody::SetSphereMass(dReal density, dReal radius)
{
    dMass mass;
    dMassSetSphere(&mass, density, radius);
    SetMass(mass);
}

void CBody::SetCapsuleMass(dReal density, dReal radius, dReal length)
{
    SetMass(AlongY(dMassSetCapsule, density, radius, length));
}

void CBody::SetCylinderMass(dReal density, dReal radius, dReal length)
{
    SetMass(AlongY(dMassSetCylinder, density, radius, length));
}

void CBody::SetPosition(const Ogre::Vector3& position) { dBodySetPosition(id, position.x, position.y, position.z); }

Ogre::Vector3 CBody::GetPosition() const { return ToOgre(dBodyGetPosition(id)); }

void CBody::SetOrientation(const Ogre::Quaternion& orientation)
{
    dQuaternion q;
    ToOde(orientation, q);
    dBodySetQuaternion(id, q);
}

Ogre::Quaternion CBody::GetOrientation() const { return ToOgreQuaternion(dBodyGetQuaternion(id)); }

void CBody::SetLinearVelocity(const Ogre::Vector3& v) { dBodySetLinearVel(id, v.x, v.y, v.z); }

Ogre::Vector3 CBody::GetLinearVelocity() const { return ToOgre(dBodyGetLinearVel(id)); }

void CBody::SetAngularVelocity(const Ogre::Vector3& v) { dBodySetAngularVel(id, v.x, v.y, v.z); }

Ogre::Vector3 CBody::GetAngularVelocity() const { return ToOgre(dBodyGetAngularVel(id)); }

Ogre::Vector3 CBody::GetPointVelocity(const Ogre::Vector3& p) const { return Apply(dBodyGetPointVel, id, p); }

void CBody::AddForce(const Ogre::Vector3& f) { dBodyAddForce(id, f.x, f.y, f.z); }

void CBody::AddRelativeForce(const Ogre::Vector3& f) { dBodyAddRelForce(id, f.x, f.y, f.z); }

void CBody::AddForceAt(const Ogre::Vector3& f, const Ogre::Vector3& p)
{
    dBodyAddForceAtPos(id, f.x, f.y, f.z, p.x, p.y, p.z);
}

void CBody::AddTorque(const Ogre::Vector3& t) { dBodyAddTorque(id, t.x, t.y, t.z); }

void CBody::AddRelativeTorque(const Ogre::Vector3& t) { dBodyAddRelTorque(id, t.x, t.y, t.z); }

void CBody::SetForce(const Ogre::Vector3& f) { dBodySetForce(id, f.x, f.y, f.z); }

Ogre::Vector3 CBody::GetForce() const { return ToOgre(dBodyGetForce(id)); }

void CBody::SetTorque(const Ogre::Vector3& t) { dBodySetTorque(id, t.x, t.y, t.z); }

Ogre::Vector3 CBody::GetTorque() const { return ToOgre(dBodyGetTorque(id)); }

Ogre::Vector3 CBody::GetPointWorldPosition(const Ogre::Vector3& p) const { return Apply(dBodyGetRelPointPos, id, p); }

Ogre::Vector3 CBody::GetPointLocalPosition(const Ogre::Vector3& p) const { return Apply(dBodyGetPosRelPoint, id, p); }

Ogre::Vector3 CBody::GetVectorToWorld(const Ogre::Vector3& v) const { return Apply(dBodyVectorToWorld, id, v); }

Ogre::Vector3 CBody::GetVectorFromWorld(const Ogre::Vector3& v) const { return Apply(dBodyVectorFromWorld, id, v); }

void CBody::Wake() { dBodyEnable(id); }

void CBody::Sleep() { dBodyDisable(id); }

bool CBody::IsAwake() const { return dBodyIsEnabled(id) != 0; }

void CBody::SetAutoSleep(bool enabled) { dBodySetAutoDisableFlag(id, enabled ? 1 : 0); }

bool CBody::GetAutoSleep() const { return dBodyGetAutoDisableFlag(id) != 0; }

void CBody::SetAutoSleepDefaults() { dBodySetAutoDisableDefaults(id); }

void CBody::SetAffectedByGravity(bool affected) { dBodySetGravityMode(id, affected ? 1 : 0); }

bool CBody::IsAffectedByGravity() const { return dBodyGetGravityMode(id) != 0; }

// ODE keeps (1 - scale) of the velocity each step: above 1 the factor turns
// negative and, past 2, grows the velocity every step until the body's
// bounds leave every number ODE can sort. A scale of 1 already removes the
// whole velocity each step, so larger ones reach ODE as 1; the value asked
// for is what the getter tells.
void CBody::SetLinearDamping(dReal scale)
{
    linearDamping = scale;
    dBodySetLinearDamping(id, std::min<dReal>(scale, 1));
}

dReal CBody::GetLinearDamping() const { return linearDamping ? *linearDamping : dBodyGetLinearDamping(id); }

void CBody::SetAngularDamping(dReal scale)
{
    angularDamping = scale;
    dBodySetAngularDamping(id, std::min<dReal>(scale, 1));
}

dReal CBody::GetAngularDamping() const { return angularDamping ? *angularDamping : dBodyGetAngularDamping(id); }

void CBody::SetSceneNode(Ogre::SceneNode* sceneNode)
{
    if (Ogre::SceneNode* previous = GetSceneNode())
        previous->detachObject(movable.get());
    movable.reset();
    if (sceneNode != nullptr)
    {
        movable = std::make_unique<CBodyMovable>(*this);
        sceneNode->attachObject(movable.get());
    }
    Synchronise();
}

// The stand-in knows where it hangs even when the node it was put on has
// since been destroyed (Ogre then detaches it), so no pointer dangles.
Ogre::SceneNode* CBody::GetSceneNode() const { return movable ? movable->getParentSceneNode() : nullptr; }

void CBody::Synchronise()
{
    Ogre::SceneNode* node = GetSceneNode();
    if (!node)
        return;
    node->setPosition(GetPosition());
    node->setOrientation(GetOrientation());
}

void CBody::AddBreakableJoint(CJoint* joint)
{
    if (std::find(breakableJoints.begin(), breakableJoints.end(), joint) == breakableJoints.end())
        breakableJoints.push_back(joint);
}

void CBody::RemoveBreakableJoint(CJoint* joint)
{
    breakableJoints.erase(std::remove(breakableJoints.begin(), breakableJoints.end(), joint), breakableJoints.end());
}

void CBody::EnableSpecialGravity(const Ogre::Vector3& gravity)
{
    if (!useSpecialGravity)
        savedGravityMode = IsAffectedByGravity();
    useSpecialGravity = true;
    specialGravity = gravity;
    SetAffectedByGravity(false);
}

void CBody::DisableSpecialGravity()
{
    if (!useSpecialGravity)
        return;
    useSpecialGravity = false;
    SetAffectedByGravity(savedGravityMode);
}

void CBody::Step()
{
    // ODE has one gravity per world: a body of its own gravity opts out of
    // the world's and receives the equivalent force each step.
    if (useSpecialGravity)
        AddForce(specialGravity * static_cast<Ogre::Real>(GetMassValue()));
}

}
}
