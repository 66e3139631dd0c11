#include "physics/ode/VehicleWheel.h"

#include "physics/ode/AxialGeometry.h"
#include "physics/ode/Contact.h"
#include "physics/ode/OdeMath.h"
#include "physics/ode/SphereGeometry.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace Kinetar
{
namespace Ode
{

namespace
{

// Our joint parameter codes (see CJoint) and the hinge-2's two axes.
const int kLowStop = 0;
const int kHighStop = 1;
const int kVelocity = 2;
const int kMaxForce = 3;
const int kSuspensionErp = 9;
const int kSuspensionCfm = 10;
const int kSteeringAxis = 1;
const int kAxle = 2;

const float kRpmPerRadianPerSecond = 60 / (2 * 3.14159265f);

/// The radius of a round geometry; half the height of any other.
float RadiusOf(const CGeometry* geometry)
{
    if (geometry == nullptr)
        return 0;
    if (const auto* sphere = dynamic_cast<const CSphereGeometry*>(geometry))
        return sphere->GetRadius();
    if (const auto* axial = dynamic_cast<const CAxialGeometry*>(geometry))
        return axial->GetRadius();
    dReal box[6];
    dGeomGetAABB(geometry->GetId(), box);
    return static_cast<float>(box[3] - box[2]) / 2;
}

}

CVehicleWheel::CVehicleWheel(const std::string& theName, CBody& theChassis, SParts parts)
    : name(theName), chassis(theChassis), body(parts.body), geometry(parts.geometry), ownBody(std::move(parts.ownBody)),
      ownGeometry(std::move(parts.ownGeometry)), ownNode(parts.ownNode), ownEntity(parts.ownEntity),
      joint(std::make_unique<CSuspensionJoint>(theChassis.GetWorld())), radius(RadiusOf(parts.geometry))
{
    joint->Attach(&theChassis, body);
    joint->SetAnchor(body->GetPosition());
    dVector3 up;
    dVector3 axle;
    ToOde(theChassis.GetVectorToWorld(Ogre::Vector3::UNIT_Y), up);
    ToOde(theChassis.GetVectorToWorld(Ogre::Vector3::UNIT_X), axle);
    dJointSetHinge2Axes(joint->GetId(), up, axle);
    UpdateSteering();
}

CVehicleWheel::~CVehicleWheel()
{
    joint.reset();
    ownGeometry.reset();
    if (ownBody)
        ownBody->SetSceneNode(nullptr);
    ownBody.reset();
    if (ownEntity != nullptr)
        ownEntity->_getManager()->destroyEntity(ownEntity);
    if (ownNode != nullptr)
        ownNode->getCreator()->destroySceneNode(ownNode);
}

Ogre::Entity* FirstEntity(Ogre::SceneNode* node)
{
    if (node == nullptr)
        return nullptr;
    for (unsigned short i = 0; i < node->numAttachedObjects(); ++i)
        if (auto* entity = dynamic_cast<Ogre::Entity*>(node->getAttachedObject(i)))
            return entity;
    return nullptr;
}

Ogre::Entity* CVehicleWheel::GetEntity() const { return ownEntity != nullptr ? ownEntity : FirstEntity(GetSceneNode()); }

void CVehicleWheel::SetFactors(float steerPart, float powerPart, float brakePart)
{
    steerFactor = steerPart;
    powerFactor = powerPart;
    brakeFactor = brakePart;
}

void CVehicleWheel::SetContact(float bounceValue, float frictionValue, float slipValue)
{
    bounce = bounceValue;
    friction = frictionValue;
    slip = slipValue;
}

void CVehicleWheel::SetSteer(float position) { steer = std::min(std::max(position, -1.0f), 1.0f); }

void CVehicleWheel::SetSuspension(float spring, float damping, float step)
{
    // The spring and damper ODE's soft constraint stands for: ERP and CFM of
    // a spring of rate k and damping c over steps of h seconds.
    const float stiffness = step * spring + damping;
    if (joint == nullptr || stiffness <= 0)
        return;
    joint->SetParameter(kSuspensionErp, step * spring / stiffness, kSteeringAxis);
    joint->SetParameter(kSuspensionCfm, 1 / stiffness, kSteeringAxis);
}

Ogre::Vector3 CVehicleWheel::GetAxle() const
{
    if (joint == nullptr)
        return body->GetVectorToWorld(Ogre::Vector3::UNIT_X);
    dVector3 axle;
    dJointGetHinge2Axis2(joint->GetId(), axle);
    return ToOgre(axle);
}

float CVehicleWheel::GetRPM() const
{
    // Rolling towards the chassis' +Z turns the wheel positively about +X.
    const Ogre::Vector3 spin = body->GetAngularVelocity() - (joint ? chassis.GetAngularVelocity() : Ogre::Vector3::ZERO);
    return spin.dotProduct(GetAxle()) * kRpmPerRadianPerSecond;
}

float CVehicleWheel::GetSteer() const
{
    // ODE measures the chassis' turn against the wheel: the wheel's own turn
    // about the up axis is the opposite.
    return joint == nullptr ? 0.0f : -static_cast<float>(dJointGetHinge2Angle1(joint->GetId()));
}

void CVehicleWheel::Update(float driveTorque, float desiredRpm, float brakeForce)
{
    if (joint == nullptr)
        return;
    UpdateSteering();
    UpdateDrive(driveTorque, desiredRpm, brakeForce);
}

void CVehicleWheel::UpdateSteering()
{
    const float limit = std::fabs(steerLimit * steerFactor);
    // Lower the low stop first: ODE ignores a low stop above the high one.
    joint->SetParameter(kLowStop, -limit, kSteeringAxis);
    joint->SetParameter(kHighStop, limit, kSteeringAxis);
    const float target = steer * steerFactor * steerLimit;
    // In ODE's sense of the angle (see GetSteer).
    joint->SetParameter(kVelocity, -steerSpeed * (target - GetSteer()), kSteeringAxis);
    joint->SetParameter(kMaxForce, steerForce, kSteeringAxis);
    body->Wake();
}

void CVehicleWheel::UpdateDrive(float driveTorque, float desiredRpm, float brakeForce)
{
    // ODE's axle motor drives the chassis' spin relative to the wheel's: a
    // wheel rolling forward is a negative motor speed.
    const float braking = brakeForce * brakeFactor;
    const float driving = driveTorque * powerFactor;
    if (braking > 0)
    {
        joint->SetParameter(kVelocity, 0, kAxle);
        joint->SetParameter(kMaxForce, braking, kAxle);
    }
    else if (driving > 0)
    {
        joint->SetParameter(kVelocity, -desiredRpm / kRpmPerRadianPerSecond, kAxle);
        joint->SetParameter(kMaxForce, driving, kAxle);
    }
    else
        joint->SetParameter(kMaxForce, 0, kAxle);
}

void CVehicleWheel::SetTyreContact(CContact& contact) const
{
    // Grip along and across the tyre; the sideways slip grows with speed, as
    // a rolling tyre's does.
    const Ogre::Vector3 axle = GetAxle();
    // Friction as a coefficient of the load on the tyre, not a fixed force.
    contact.SetFrictionMode(dContactApprox1);
    contact.SetFirstFrictionDirection(axle);
    contact.SetCoulombFriction(friction);
    if (bounce > 0)
        contact.SetBouncyness(bounce);
    if (slip > 0)
        contact.SetForceDependentSlip(slip * body->GetLinearVelocity().length());
}

}
}
