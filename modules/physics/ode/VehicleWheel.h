#ifndef KINETAR_ODE_VEHICLEWHEEL_H
#define KINETAR_ODE_VEHICLEWHEEL_H

// One wheel of a vehicle: a body hung on the chassis by a suspension
// (ODE's hinge-2): its first axis is the chassis' up axis, about which the
// wheel steers, with the suspension's spring along it; its second axis is the
// chassis' sideways axis, the axle the wheel rolls about. A motor on the
// first axis holds the steering angle; a motor on the axle drives or brakes.
//
// A wheel made from a dynamic shape uses that shape's body and geometry (the
// world keeps them); a wheel made from a mesh owns its body, geometry,
// entity and scene node.

#include "physics/ode/Body.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/SuspensionJoint.h"

#include "physics/ode/ApiLink.h"

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <memory>
#include <string>

namespace Ogre
{
class Entity;
class SceneNode;
}

namespace Kinetar
{
namespace Ode
{

class CContact;

/// The first entity hung on a node (what shows a body); null when none.
Ogre::Entity* FirstEntity(Ogre::SceneNode* node);

class CVehicleWheel
{
public:
    /// What a wheel is made of. The owned parts are destroyed with the
    /// wheel; the plain pointers name the parts it uses (owned or not).
    struct SParts
    {
        CBody* body = nullptr;                    ///< the wheel's body (required)
        CGeometry* geometry = nullptr;            ///< the geometry touching the ground (null: none)
        std::unique_ptr<CBody> ownBody;           ///< set when the wheel made its body
        std::unique_ptr<CGeometry> ownGeometry;   ///< set when the wheel made its geometry
        Ogre::SceneNode* ownNode = nullptr;       ///< a scene node the wheel made (destroyed with it)
        Ogre::Entity* ownEntity = nullptr;        ///< an entity the wheel made (destroyed with it)
    };

    /// Hangs the wheel's body on `chassis` at the body's current place.
    CVehicleWheel(const std::string& theName, CBody& theChassis, SParts parts);
    /// Takes the suspension off first, then destroys what the wheel made.
    ~CVehicleWheel();
    CVehicleWheel(const CVehicleWheel&) = delete;
    CVehicleWheel& operator=(const CVehicleWheel&) = delete;

    /// The wheel's name.
    const std::string& GetName() const { return name; }
    /// The wheel's body.
    CBody* GetBody() const { return body; }
    /// The wheel's geometry (null: none).
    CGeometry* GetGeometry() const { return geometry; }
    /// The scene node showing the wheel (null: none).
    Ogre::SceneNode* GetSceneNode() const { return body->GetSceneNode(); }
    /// The entity showing the wheel (null: none).
    Ogre::Entity* GetEntity() const;
    /// The suspension; null once snapped off.
    CSuspensionJoint* GetJoint() const { return joint.get(); }

    /// How much steering, engine power and brake reach this wheel.
    void SetFactors(float steer, float power, float brake);
    /// The tyre's contact: bounce, friction and sideways slip per unit speed.
    void SetContact(float bounce, float friction, float slip);
    /// How much steering reaches this wheel.
    void SetSteerFactor(float factor) { steerFactor = factor; }
    /// The largest steering angle (radians).
    void SetSteerLimit(float limit) { steerLimit = limit; }
    /// The largest torque turning the wheel to its steering angle.
    void SetSteerForce(float force) { steerForce = force; }
    /// How fast the wheel turns to its steering angle.
    void SetSteerSpeed(float speed) { steerSpeed = speed; }
    /// The steering input (-1..1, before the steer factor).
    void SetSteer(float position);
    /// How much engine power reaches this wheel.
    void SetPowerFactor(float factor) { powerFactor = factor; }
    /// How much brake force reaches this wheel.
    void SetBrakeFactor(float factor) { brakeFactor = factor; }
    /// Spring rate and damping of the suspension, for steps of `step` seconds.
    void SetSuspension(float spring, float damping, float step);

    /// The steer factor.
    float GetSteerFactor() const { return steerFactor; }
    /// The steer limit.
    float GetSteerLimit() const { return steerLimit; }
    /// The steer force.
    float GetSteerForce() const { return steerForce; }
    /// The steer speed.
    float GetSteerSpeed() const { return steerSpeed; }
    /// The power factor.
    float GetPowerFactor() const { return powerFactor; }
    /// The brake factor.
    float GetBrakeFactor() const { return brakeFactor; }
    /// The contact bounce.
    float GetBounce() const { return bounce; }
    /// The contact friction.
    float GetFriction() const { return friction; }
    /// The contact slip per unit speed.
    float GetSlip() const { return slip; }

    /// The wheel's position.
    Ogre::Vector3 GetPosition() const { return body->GetPosition(); }
    /// The wheel's orientation.
    Ogre::Quaternion GetOrientation() const { return body->GetOrientation(); }
    /// Moves the wheel.
    void SetPosition(const Ogre::Vector3& position) { body->SetPosition(position); }
    /// The rolling speed (rpm), positive when rolling the chassis forward.
    float GetRPM() const;
    /// The steering angle (radians).
    float GetSteer() const;
    /// The wheel's radius.
    float GetRadius() const { return radius; }
    /// Takes the wheel off its suspension: it rolls away on its own.
    void SnapOff() { joint.reset(); }

    /// Sets the motors for the next step: steering towards its angle, then
    /// the brake when braking, else the engine's torque towards its wheel speed.
    void Update(float driveTorque, float desiredRpm, float brakeForce);
    /// Gives a contact of this wheel's geometry the tyre's surface.
    void SetTyreContact(CContact& contact) const;

    /// The API object wrapping the wheel (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping the wheel.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }

private:
    /// The axle in world space, positive rolling forward.
    Ogre::Vector3 GetAxle() const;
    void UpdateSteering();
    void UpdateDrive(float driveTorque, float desiredRpm, float brakeForce);

    // Destroyed in reverse: the suspension before the parts it joins.
    CApiLink apiLink;
    std::string name;
    CBody& chassis;
    CBody* body;
    CGeometry* geometry;
    std::unique_ptr<CBody> ownBody;
    std::unique_ptr<CGeometry> ownGeometry;
    Ogre::SceneNode* ownNode;
    Ogre::Entity* ownEntity;
    std::unique_ptr<CSuspensionJoint> joint;
    float radius;
    float steerFactor = 0;
    float steerLimit = 0.5f;
    float steerForce = 1000;
    float steerSpeed = 5;
    float steer = 0;
    float powerFactor = 0;
    float brakeFactor = 0;
    float bounce = 0;
    float friction = 1;
    float slip = 0;
};

}
}

#endif
