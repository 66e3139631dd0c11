#ifndef KINETAR_ODE_BODY_H
#define KINETAR_ODE_BODY_H

// A rigid body of a world, with the fields the physics module keeps beside
// ODE's own: the API object's link, the breakable joints the body takes
// part in, a per-body ("special") gravity and one word of user data.

#include "physics/ode/ApiLink.h"

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <ode/ode.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Core
{
class IBaseApiInterface;
}

namespace Ogre
{
class SceneNode;
}

namespace Kinetar
{
namespace Ode
{

class CBodyMovable;
class CJoint;
class CWorld;

/// One ODE body of a world; the world synchronises it to its scene node.
class CBody
{
public:
    /// A body in `world` (which must outlive it), registered with the world.
    CBody(CWorld* theWorld, const std::string& theName = std::string());
    /// Leaves the world and destroys the ODE body (its joints stay, unattached).
    virtual ~CBody();
    CBody(const CBody&) = delete;
    CBody& operator=(const CBody&) = delete;

    /// ODE's handle of the body.
    dBodyID GetId() const { return id; }
    /// The world the body lives in.
    CWorld* GetWorld() const { return world; }
    /// The name given at creation.
    const std::string& GetName() const { return name; }

    /// Replaces the mass (ODE's mass record, centre at the body's origin).
    void SetMass(const dMass& mass);
    /// The mass record.
    dMass GetMass() const;
    /// The total mass.
    dReal GetMassValue() const;
    /// A solid box of the given density and edge lengths.
    void SetBoxMass(dReal density, const Ogre::Vector3& size);
    /// A solid sphere of the given density.
    void SetSphereMass(dReal density, dReal radius);
    /// A solid capsule along local Y, the axis our capsule geometry stands
    /// on (CGeometry turns ODE's Z-axis capsule onto it); `length` excludes
    /// the caps.
    void SetCapsuleMass(dReal density, dReal radius, dReal length);
    /// A solid cylinder along local Y, like our cylinder geometry.
    void SetCylinderMass(dReal density, dReal radius, dReal length);

    /// Moves the body's origin.
    void SetPosition(const Ogre::Vector3& position);
    /// The body's origin in world space.
    Ogre::Vector3 GetPosition() const;
    /// Turns the body.
    void SetOrientation(const Ogre::Quaternion& orientation);
    /// The body's orientation.
    Ogre::Quaternion GetOrientation() const;

    /// Sets the velocity of the body's origin.
    void SetLinearVelocity(const Ogre::Vector3& velocity);
    /// The velocity of the body's origin.
    Ogre::Vector3 GetLinearVelocity() const;
    /// Sets the angular velocity (world axes, radians per second).
    void SetAngularVelocity(const Ogre::Vector3& velocity);
    /// The angular velocity.
    Ogre::Vector3 GetAngularVelocity() const;
    /// The velocity of the body's material at a world-space point.
    Ogre::Vector3 GetPointVelocity(const Ogre::Vector3& worldPoint) const;

    /// Adds a world-space force at the centre of mass for the next step.
    void AddForce(const Ogre::Vector3& force);
    /// Adds a body-space force at the centre of mass.
    void AddRelativeForce(const Ogre::Vector3& force);
    /// Adds a world-space force at a world-space point.
    void AddForceAt(const Ogre::Vector3& force, const Ogre::Vector3& worldPoint);
    /// Adds a world-space torque.
    void AddTorque(const Ogre::Vector3& torque);
    /// Adds a body-space torque.
    void AddRelativeTorque(const Ogre::Vector3& torque);
    /// Replaces the accumulated force.
    void SetForce(const Ogre::Vector3& force);
    /// The force accumulated for the next step.
    Ogre::Vector3 GetForce() const;
    /// Replaces the accumulated torque.
    void SetTorque(const Ogre::Vector3& torque);
    /// The torque accumulated for the next step.
    Ogre::Vector3 GetTorque() const;

    /// A body-space point in world space.
    Ogre::Vector3 GetPointWorldPosition(const Ogre::Vector3& localPoint) const;
    /// A world-space point in body space.
    Ogre::Vector3 GetPointLocalPosition(const Ogre::Vector3& worldPoint) const;
    /// A body-space direction in world space.
    Ogre::Vector3 GetVectorToWorld(const Ogre::Vector3& localVector) const;
    /// A world-space direction in body space.
    Ogre::Vector3 GetVectorFromWorld(const Ogre::Vector3& worldVector) const;

    /// Wakes the body up.
    void Wake();
    /// Puts the body to sleep.
    void Sleep();
    /// True while the body is simulated.
    bool IsAwake() const;
    /// Lets the body fall asleep when at rest (true) or never (false).
    void SetAutoSleep(bool enabled);
    /// Whether the body may fall asleep.
    bool GetAutoSleep() const;
    /// Takes the world's auto-sleep settings again.
    void SetAutoSleepDefaults();

    /// Whether world gravity acts on the body.
    void SetAffectedByGravity(bool affected);
    /// True when world gravity acts on the body.
    bool IsAffectedByGravity() const;

    /// Linear damping scale per step (0: none; 1 and above remove the whole
    /// velocity each step).
    void SetLinearDamping(dReal scale);
    /// The linear damping scale.
    dReal GetLinearDamping() const;
    /// Angular damping scale per step (0: none; 1 and above remove the
    /// whole velocity each step).
    void SetAngularDamping(dReal scale);
    /// The angular damping scale.
    dReal GetAngularDamping() const;

    /// The scene node that shows the body (null: none); owned: released with it. The body
    /// hangs its stand-in movable (kDynamicShapeMovableType) on the node and
    /// takes it off the previous one: callers change the scene graph, so they
    /// hold the graphics module's render section (headless: no section).
    void SetSceneNode(Ogre::SceneNode* node);
    /// The scene node that shows the body; null also once Ogre destroyed it.
    Ogre::SceneNode* GetSceneNode() const;
    /// Copies the body's pose to its scene node, if any.
    void Synchronise();

    /// The API object wrapping this body (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping this body.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }

    /// The breakable joints this body takes part in; a joint that breaks
    /// leaves the list of both its bodies.
    const std::vector<CJoint*>& GetBreakableJoints() const { return breakableJoints; }
    /// Adds a breakable joint (once).
    void AddBreakableJoint(CJoint* joint);
    /// Removes a joint from the breakable list (nothing if absent).
    void RemoveBreakableJoint(CJoint* joint);

    /// Turns special gravity on with `gravity`: world gravity stops acting
    /// (its switch is saved) and the body receives mass × `gravity` each step.
    void EnableSpecialGravity(const Ogre::Vector3& gravity);
    /// Turns special gravity off and gives back the saved world-gravity switch.
    void DisableSpecialGravity();
    /// Sets only the special-gravity switch.
    void SetUseSpecialGravity(bool use) { useSpecialGravity = use; }
    /// The special-gravity switch.
    bool UsesSpecialGravity() const { return useSpecialGravity; }
    /// Sets only the special-gravity vector.
    void SetSpecialGravity(const Ogre::Vector3& gravity) { specialGravity = gravity; }
    /// The special-gravity vector.
    const Ogre::Vector3& GetSpecialGravity() const { return specialGravity; }

    /// One word of user data (the module keeps the body's influences there).
    void SetUserData(void* data) { userData = data; }
    /// The user data word.
    void* GetUserData() const { return userData; }

    /// Called once per physics step before forces are applied: applies
    /// special gravity while it is on.
    virtual void Step();

private:
    CWorld* world;
    dBodyID id;
    std::string name;
    /// Hung on the body's scene node while it has one; where it hangs is the
    /// body's node (Ogre takes it off a node it destroys).
    std::unique_ptr<CBodyMovable> movable;
    CApiLink apiLink;
    std::vector<CJoint*> breakableJoints;
    bool useSpecialGravity = false;
    bool savedGravityMode = true;
    Ogre::Vector3 specialGravity = Ogre::Vector3::ZERO;
    void* userData = nullptr;
    /// The damping scales asked for (unset: the world's defaults ODE gave).
    std::optional<dReal> linearDamping;
    std::optional<dReal> angularDamping;
};

}
}

#endif
