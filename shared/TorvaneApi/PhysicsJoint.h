#ifndef TORVANEAPI_PHYSICSJOINT_H
#define TORVANEAPI_PHYSICSJOINT_H

// A joint between bodies of a physics world.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// The per-axis parameters of a joint (ODE's joint parameters, by our codes).
enum JOINT_PARAMETER_TYPE
{
    GJPT_LOWSTOP = 0,
    GJPT_HIGHSTOP = 1,
    GJPT_MOTOR_VELOCITY = 2,
    GJPT_MAXIMUM_FORCE = 3,
    GJPT_FUDGE_FACTOR = 4,
    GJPT_BOUNCEYNESS = 5,
    GJPT_CFM = 6,
    GJPT_STOP_ERP = 7,
    GJPT_STOP_CFM = 8,
    GJPT_SUSPENSION_ERP = 9,
    GJPT_SUSPENSION_CFM = 10
};

/// How an angular motor finds its axes (ODE's motor modes).
enum ANGULAR_MOROR_MODE
{
    GAMM_USER = 0,   ///< axes and angles set by hand
    GAMM_EULER = 1   ///< Euler angles, the motor computes them
};

/// What an angular motor's axis turns with (ODE's relative orientations).
enum ANGULAR_RELATIVE_ORIENTATION
{
    GARO_GLOBAL = 0,       ///< fixed in the world
    GARO_FIRST_BODY = 1,   ///< turns with the first body
    GARO_SECOND_BODY = 2   ///< turns with the second body
};

/// A joint between two bodies, or a body and the static world (object type
/// 41). Joint kinds are numbered 0 ball, 1 hinge, 2 slider, 3 fixed,
/// 4 universal, 5 vehicle suspension, 6 angular motor, 7 slider hinge. The
/// numbered-axis operations and the motor mode are an angular motor's; other
/// kinds ignore them.
class IJoint : public Core::CBase
{
public:
    /// The world that holds the joint, or null.
    virtual IWorld* GetWorld() = 0;
    /// Breaks on speed (and records the joint's forces) or not.
    virtual void SetBreakableOnSpeed(bool breakable) = 0;
    /// Breaks on accumulated contact speed or not.
    virtual void SetBreakableOnEndurance(bool breakable) = 0;
    /// The speed above which the joint breaks.
    virtual void SetBreakableSpeedTreshold(float threshold) = 0;
    /// The accumulated speed above which the joint breaks.
    virtual void SetBreakableEnduranceTreshold(float threshold) = 0;
    /// Whether the joint breaks on speed.
    virtual bool GetBreakableOnSpeed() = 0;
    /// Whether the joint breaks on endurance.
    virtual bool GetBreakableOnEndurance() = 0;
    /// The speed threshold.
    virtual float GetBreakableSpeedTreshold() = 0;
    /// The endurance threshold.
    virtual float GetBreakableEnduranceTreshold() = 0;
    /// The joint's kind (0-7, see the class comment).
    virtual int GetType() = 0;
    /// The joint lets go of both bodies.
    virtual void Detach() = 0;
    /// Joins two bodies (neither may be null).
    virtual void Attach(IDynamicShape* first, IDynamicShape* second) = 0;
    /// Holds one body (not null) against the static world.
    virtual void Attach(IDynamicShape* shape) = 0;
    /// Whether any joint connects the two bodies (neither may be null).
    virtual bool AreConnected(IDynamicShape* first, IDynamicShape* second) = 0;
    /// Whether a joint of a kind other than `type` connects them.
    virtual bool AreConnectedExcluding(IDynamicShape* first, IDynamicShape* second, int type) = 0;
    /// The first joined body, or null.
    virtual IDynamicShape* GetFirstBody() = 0;
    /// The second joined body, or null.
    virtual IDynamicShape* GetSecondBody() = 0;
    /// The force on the first body in the last step (with feedback on).
    virtual TorvaneMath::CVector3 GetFirstForce() = 0;
    /// The torque on the first body in the last step.
    virtual TorvaneMath::CVector3 GetFirstTorque() = 0;
    /// The force on the second body in the last step.
    virtual TorvaneMath::CVector3 GetSecondForce() = 0;
    /// The torque on the second body in the last step.
    virtual TorvaneMath::CVector3 GetSecondTorque() = 0;
    /// The anchor point in world space.
    virtual void SetAnchor(const TorvaneMath::CVector3& anchor) = 0;
    /// The anchor point on the first body.
    virtual TorvaneMath::CVector3 GetAnchor() = 0;
    /// How far the second body's anchor drifted from the first's.
    virtual TorvaneMath::CVector3 GetAnchorError() = 0;
    /// An angular motor's axis `number` (1-3) and what it turns with.
    virtual void SetAxis(int number, ANGULAR_RELATIVE_ORIENTATION orientation,
                         const TorvaneMath::CVector3& direction) = 0;
    /// The (first) axis.
    virtual void SetAxis(const TorvaneMath::CVector3& direction) = 0;
    /// An angular motor's axis `number` (1-3).
    virtual TorvaneMath::CVector3 GetAxis(int number) = 0;
    /// The (first) axis.
    virtual TorvaneMath::CVector3 GetAxis() = 0;
    /// The second axis.
    virtual void SetAdditionalAxis(const TorvaneMath::CVector3& direction) = 0;
    /// The second axis.
    virtual TorvaneMath::CVector3 GetAdditionalAxis() = 0;
    /// An angular motor's angle about axis `number` (1-3).
    virtual float GetAngle(int number) = 0;
    /// The angle about the (first) axis.
    virtual float GetAngle() = 0;
    /// An angular motor's angle rate about axis `number` (1-3).
    virtual float GetAngleRate(int number) = 0;
    /// The rate of the angle about the (first) axis.
    virtual float GetAngleRate() = 0;
    /// The travel of a sliding joint.
    virtual float GetPosition() = 0;
    /// The rate of that travel.
    virtual float GetPositionRate() = 0;
    /// A parameter on axis `axis` (1-3); other codes are ignored.
    virtual void SetParameter(JOINT_PARAMETER_TYPE parameter, float value, int axis) = 0;
    /// A parameter on an axis; 0 for other codes.
    virtual float GetParameter(JOINT_PARAMETER_TYPE parameter, int axis) = 0;
    /// The engine's identifier of the joint.
    virtual unsigned long GetID() = 0;
    /// Adds torques about the joint's axes.
    virtual void AddTorque(float x, float y, float z) = 0;
    /// Adds forces along the joint's axes.
    virtual void AddForce(float x, float y, float z) = 0;
    /// An angular motor's mode.
    virtual void SetMode(ANGULAR_MOROR_MODE mode) = 0;
    /// An angular motor's mode.
    virtual ANGULAR_MOROR_MODE GetMode() = 0;
    /// How many axes an angular motor drives (0-3).
    virtual void SetAxisCount(int count) = 0;
    /// How many axes an angular motor drives.
    virtual int GetAxisCount() = 0;
    /// What an angular motor's axis `number` (1-3) turns with.
    virtual ANGULAR_RELATIVE_ORIENTATION GetAxisRelativeOrientation(int number) = 0;
    /// Tells an angular motor in user mode its angle about axis `number`.
    virtual void SetAngle(int number, float angle) = 0;
    /// Starts recording the forces the joint applies.
    virtual void EnableFeedback() = 0;
};

}

#endif
