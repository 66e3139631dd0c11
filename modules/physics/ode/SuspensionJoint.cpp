#include "physics/ode/SuspensionJoint.h"

#include "physics/ode/World.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

// ODE sets both hinge-2 axes in one call (the single-axis setters are
// deprecated); a null pointer keeps that axis.
template <int AXIS>
void SetOneAxis(dJointID id, dReal x, dReal y, dReal z)
{
    const dVector3 axis = {x, y, z, 0};
    dJointSetHinge2Axes(id, AXIS == 1 ? axis : nullptr, AXIS == 2 ? axis : nullptr);
}

const SJointKind SUSPENSION_KIND = {
    .create = dJointCreateHinge2,
    .setParameter = dJointSetHinge2Param,
    .getParameter = dJointGetHinge2Param,
    .setAnchor = dJointSetHinge2Anchor,
    .getAnchor = dJointGetHinge2Anchor,
    .getSecondAnchor = dJointGetHinge2Anchor2,
    .setAxis = {SetOneAxis<1>, SetOneAxis<2>},
    .getAxis = {dJointGetHinge2Axis1, dJointGetHinge2Axis2},
    .getAngle = dJointGetHinge2Angle1,
    .getAngleRate = dJointGetHinge2Angle1Rate,
    .addForce2 = dJointAddHinge2Torques,
};

}

CSuspensionJoint::CSuspensionJoint(CWorld* theWorld) : CJoint(theWorld, SUSPENSION_KIND) {}

}
}
