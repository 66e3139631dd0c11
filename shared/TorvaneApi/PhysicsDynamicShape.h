#ifndef TORVANEAPI_PHYSICSDYNAMICSHAPE_H
#define TORVANEAPI_PHYSICSDYNAMICSHAPE_H

// A body of a physics world as other modules and scripts see it.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace TorvaneApi
{
class INode;

/// A body (object type 36); carries the text property "Node". Points and
/// vectors are in world coordinates unless an operation says "Relative"
/// or "Body".
class IDynamicShape : public Core::CBase
{
public:
    /// Ties the body to the scene node of that node object and remembers the
    /// node object (null: remembers nothing, the body is left as it is).
    virtual void AttachToNode(INode* node) = 0;
    /// Unties the body from its scene node and forgets the remembered node.
    virtual void DetachFromNode() = 0;
    /// The node object given to AttachToNode, or null.
    virtual INode* GetParentNode() = 0;

    /// Moves the body.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Turns the body (no normalisation).
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation) = 0;
    /// Sets the velocity of the body's origin.
    virtual void SetLinearVelocity(const TorvaneMath::CVector3& velocity) = 0;
    /// Sets the angular velocity (radians per second).
    virtual void SetAngularVelocity(const TorvaneMath::CVector3& velocity) = 0;
    /// The body's position.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// The body's orientation.
    virtual TorvaneMath::CQuaternion GetOrientation() = 0;
    /// The velocity of the body's origin.
    virtual TorvaneMath::CVector3 GetLinearVelocity() = 0;
    /// The angular velocity.
    virtual TorvaneMath::CVector3 GetAngularVelocity() = 0;

    /// Adds a world-space force at the centre of mass for the next step.
    virtual void AddForce(const TorvaneMath::CVector3& force) = 0;
    /// Adds a world-space torque for the next step.
    virtual void AddTorque(const TorvaneMath::CVector3& torque) = 0;
    /// Adds a body-space force at the centre of mass.
    virtual void AddRelativeForce(const TorvaneMath::CVector3& force) = 0;
    /// Adds a body-space torque.
    virtual void AddRelativeTorque(const TorvaneMath::CVector3& torque) = 0;
    /// Adds a world-space force at a world-space point.
    virtual void AddForceAt(const TorvaneMath::CVector3& force, const TorvaneMath::CVector3& position) = 0;
    /// Adds a world-space force at a body-space point.
    virtual void AddForceAtRelative(const TorvaneMath::CVector3& force, const TorvaneMath::CVector3& position) = 0;
    /// Adds a body-space force at a world-space point.
    virtual void AddRelativeForceAt(const TorvaneMath::CVector3& force, const TorvaneMath::CVector3& position) = 0;
    /// Adds a body-space force at a body-space point.
    virtual void AddRelativeForceAtRelative(const TorvaneMath::CVector3& force,
                                            const TorvaneMath::CVector3& position) = 0;
    /// The force accumulated for the next step.
    virtual TorvaneMath::CVector3 GetForce() = 0;
    /// The torque accumulated for the next step.
    virtual TorvaneMath::CVector3 GetTorque() = 0;

    /// A body-space point in world space.
    virtual TorvaneMath::CVector3 GetPointWorldPosition(const TorvaneMath::CVector3& point) = 0;
    /// The world velocity of a body-space point.
    virtual TorvaneMath::CVector3 GetPointWorldVelocity(const TorvaneMath::CVector3& point) = 0;
    /// The velocity of the body's material at a world-space point.
    virtual TorvaneMath::CVector3 GetPointVelocity(const TorvaneMath::CVector3& point) = 0;
    /// A world-space point in body space.
    virtual TorvaneMath::CVector3 GetPointBodyPosition(const TorvaneMath::CVector3& point) = 0;
    /// A body-space direction in world space.
    virtual TorvaneMath::CVector3 GetVectorToWorld(const TorvaneMath::CVector3& vector) = 0;
    /// A world-space direction in body space.
    virtual TorvaneMath::CVector3 GetVectorFromWorld(const TorvaneMath::CVector3& vector) = 0;

    /// Wakes the body.
    virtual void Wake() = 0;
    /// Puts the body to sleep.
    virtual void Sleep() = 0;
    /// True while the body is simulated.
    virtual bool IsAwake() = 0;
    /// Lets the body fall asleep when at rest.
    virtual void SetAutoSleep(bool autoSleep) = 0;
    /// Whether the body may fall asleep.
    virtual bool GetAutoSleep() = 0;
    /// The speed under which the body counts as at rest.
    virtual void SetAutoSleepLinearThreshold(float threshold) = 0;
    /// The linear rest threshold.
    virtual float GetAutoSleepLinearThreshold() = 0;
    /// The turning speed under which the body counts as at rest.
    virtual void SetAutoSleepAngularThreshold(float threshold) = 0;
    /// The angular rest threshold.
    virtual float GetAutoSleepAngularThreshold() = 0;
    /// The steps at rest before the body falls asleep.
    virtual void SetAutoSleepSteps(int steps) = 0;
    /// The steps at rest before sleep.
    virtual int GetAutoSleepSteps() = 0;
    /// The seconds at rest before the body falls asleep.
    virtual void SetAutoSleepTime(float time) = 0;
    /// The seconds at rest before sleep.
    virtual float GetAutoSleepTime() = 0;
    /// Takes the world's automatic-sleep settings.
    virtual void SetAutoSleepDefaults() = 0;

    /// Turns finite rotation on or off.
    virtual void SetFiniteRotationMode(bool finite) = 0;
    /// Whether finite rotation is on.
    virtual bool GetFiniteRotationMode() = 0;
    /// The axis finite rotation keeps to.
    virtual void SetFiniteRotationAxis(const TorvaneMath::CVector3& axis) = 0;
    /// The finite rotation axis.
    virtual TorvaneMath::CVector3 GetFiniteRotationAxis() = 0;

    /// The number of joints on the body.
    virtual unsigned int GetJointCount() = 0;
    /// The API object of the joint at index, or null when it has none.
    virtual IJoint* GetJoint(unsigned int index) = 0;
    /// The number of geometries attached to the body.
    virtual unsigned int GetStaticShapeCount() = 0;
    /// The API object of the attached geometry at index (made when missing).
    virtual IStaticShape* GetStaticShape(unsigned int index) = 0;

    /// Whether world gravity acts on the body.
    virtual void SetAffectedByGravity(bool affected) = 0;
    /// True when world gravity acts on the body.
    virtual bool GetAffectedByGravity() = 0;
    /// Both damping values.
    virtual void SetDamping(float linear, float angular) = 0;
    /// The linear damping.
    virtual float GetLinearDamping() = 0;
    /// The angular damping.
    virtual float GetAngularDamping() = 0;
    /// The body's identifier.
    virtual int GetID() = 0;
    /// The world that holds the body, or null.
    virtual IWorld* GetWorld() = 0;

    /// True when the body's own gravity replaces the world's.
    virtual bool UseSpecialGravityForce() = 0;
    /// Replaces the world's gravity on this body with `gravity`.
    virtual void EnableSpecialGravityForce(const TorvaneMath::CVector3& gravity) = 0;
    /// Sets only the special-gravity switch.
    virtual void SetEnableSpecialGravityForce(bool enable) = 0;
    /// Sets only the special-gravity vector.
    virtual void SetSpecialGravityForce(const TorvaneMath::CVector3& gravity) = 0;
    /// The special-gravity vector.
    virtual TorvaneMath::CVector3 GetSpecialGravityForce() = 0;
    /// Gives the body back the world's gravity as it had it before.
    virtual void DisableSpecialGravityForce() = 0;

    /// Attaches the shape's geometry to the body.
    virtual void AddStaticShape(IStaticShape* shape) = 0;
    /// Detaches the shape's geometry from the body.
    virtual void RemoveStaticShape(IStaticShape* shape) = 0;
    /// The API objects of every attached geometry.
    virtual std::vector<IStaticShape*> GetStaticShapes() = 0;
    /// Gives every attached geometry these trigger flags.
    virtual void SetTriggerFlags(unsigned int flags) = 0;
    /// The OR of the trigger flags of the attached geometries.
    virtual unsigned int GetTriggerFlags() = 0;
    /// A word kept for the object's users.
    virtual void SetUserData(unsigned int data) = 0;
    /// The word given to SetUserData (0 at first).
    virtual unsigned int GetUserData() = 0;
};

/// What the physics module hangs on a body's scene node (an Ogre movable of
/// type kDynamicShapeMovableType): a module that does not link the physics
/// module reaches the body through it by a dynamic_cast from the movable.
class IDynamicShapeCarrier
{
public:
    virtual ~IDynamicShapeCarrier() = default;
    /// The body's API object, or null while it has none.
    virtual IDynamicShape* GetDynamicShape() = 0;
};

}

#endif
