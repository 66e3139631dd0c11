#ifndef KINETAR_ODE_ANGULARMOTORJOINT_H
#define KINETAR_ODE_ANGULARMOTORJOINT_H

#include "physics/ode/Joint.h"

namespace Kinetar
{
namespace Ode
{

/// An angular motor: drives or limits the relative turn of the bodies about
/// up to three axes. The shared axis operations reach axis 1 (anchored to
/// the first body) and, as the additional axis, axis 2 (anchored to the
/// second); the shared angle is about axis 1; the forces are torques about
/// the three axes.
class CAngularMotorJoint : public CJoint
{
public:
    /// A joint of this kind in `world`, attached to nothing yet.
    explicit CAngularMotorJoint(CWorld* theWorld);

    // The shared one-axis operations stay visible beside the numbered ones.
    using CJoint::GetAngle;
    using CJoint::GetAngleRate;
    using CJoint::GetAxis;
    using CJoint::SetAxis;

    /// dAMotorUser (axes and angles set by hand) or dAMotorEuler.
    void SetMode(int mode) { dJointSetAMotorMode(GetId(), mode); }
    /// The motor mode.
    int GetMode() const { return dJointGetAMotorMode(GetId()); }
    /// The number of axes driven (0-3).
    void SetAxisCount(int count) { dJointSetAMotorNumAxes(GetId(), count); }
    /// The number of axes driven.
    int GetAxisCount() const { return dJointGetAMotorNumAxes(GetId()); }
    /// Axis `number` (1-3): anchored to the world (0), the first body (1)
    /// or the second body (2), with its world-space direction.
    void SetAxis(int number, int relativeOrientation, const Ogre::Vector3& axis);
    /// The direction of axis `number` (1-3).
    Ogre::Vector3 GetAxis(int number) const;
    /// What axis `number` (1-3) is anchored to.
    int GetAxisRelativeOrientation(int number) const { return dJointGetAMotorAxisRel(GetId(), number - 1); }
    /// Tells the motor the angle about axis `number` (1-3) in user mode.
    void SetAngle(int number, dReal angle) { dJointSetAMotorAngle(GetId(), number - 1, angle); }
    /// The angle about axis `number` (1-3).
    dReal GetAngle(int number) const { return dJointGetAMotorAngle(GetId(), number - 1); }
    /// The rate of the angle about axis `number` (1-3).
    dReal GetAngleRate(int number) const { return dJointGetAMotorAngleRate(GetId(), number - 1); }
};

}
}

#endif
