/*
 * Binds ODE's hinge functions to the shared joint operations through one constant table, which the
 * constructor passes to the base class.
 */
#include "physics/ode/HingeJoint.h"

#include "physics/ode/World.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

// The position getters stay null, so a hinge reads zero for them.
const SJointKind HINGE_KIND = {
    .create = dJointCreateHinge,
    .setParameter = dJointSetHingeParam,
    .getParameter = dJointGetHingeParam,
    .setAnchor = dJointSetHingeAnchor,
    .getAnchor = dJointGetHingeAnchor,
    .getSecondAnchor = dJointGetHingeAnchor2,
    .setAxis = {dJointSetHingeAxis},
    .getAxis = {dJointGetHingeAxis},
    .getAngle = dJointGetHingeAngle,
    .getAngleRate = dJointGetHingeAngleRate,
    .addForce1 = dJointAddHingeTorque,
};

}

CHingeJoint::CHingeJoint(CWorld* theWorld) : CJoint(theWorld, HINGE_KIND) {}

}
}
