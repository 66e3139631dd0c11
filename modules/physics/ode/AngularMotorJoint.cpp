/*
 * Binds the shared joint operations to ODE's angular motor calls through a table that the
 * constructor hands to CJoint. The templates fix an axis number at compile time, so that plain
 * function pointers fit the table. The numbered methods bypass the table and can reach the third
 * axis as well.
 */
#include "physics/ode/AngularMotorJoint.h"

#include "physics/ode/OdeMath.h"
#include "physics/ode/World.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

// The shared axis operations reach axis 1 on the first body and axis 2 on
// the second (ODE counts axes from 0 and numbers the bodies from 1).
template <int AXIS>
void SetAxisOnBody(dJointID id, dReal x, dReal y, dReal z)
{
    // AXIS 0 passes 1 (first body) and AXIS 1 passes 2 (second body).
    dJointSetAMotorAxis(id, AXIS, AXIS + 1, x, y, z);
}

template <int AXIS>
void GetAxisOf(dJointID id, dVector3 axis)
{
    dJointGetAMotorAxis(id, AXIS, axis);
}

dReal GetAngleOfFirstAxis(dJointID id) { return dJointGetAMotorAngle(id, 0); }

dReal GetAngleRateOfFirstAxis(dJointID id) { return dJointGetAMotorAngleRate(id, 0); }

const SJointKind ANGULAR_MOTOR_KIND = {
    .create = dJointCreateAMotor,
    .setParameter = dJointSetAMotorParam,
    .getParameter = dJointGetAMotorParam,
    .setAxis = {SetAxisOnBody<0>, SetAxisOnBody<1>},
    .getAxis = {GetAxisOf<0>, GetAxisOf<1>},
    .getAngle = GetAngleOfFirstAxis,
    .getAngleRate = GetAngleRateOfFirstAxis,
    .addForce3 = dJointAddAMotorTorques,
};

}

CAngularMotorJoint::CAngularMotorJoint(CWorld* theWorld) : CJoint(theWorld, ANGULAR_MOTOR_KIND) {}

void CAngularMotorJoint::SetAxis(int number, int relativeOrientation, const Ogre::Vector3& axis)
{
    // Callers count axes from 1 and ODE from 0, so number 3 becomes ODE's axis 2.
    dJointSetAMotorAxis(GetId(), number - 1, relativeOrientation, axis.x, axis.y, axis.z);
}

Ogre::Vector3 CAngularMotorJoint::GetAxis(int number) const
{
    dVector3 axis;
    dJointGetAMotorAxis(GetId(), number - 1, axis);
    return ToOgre(axis);
}

}
}
