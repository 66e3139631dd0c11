/*
 * Hands the base joint a table of ODE's universal-joint functions to work through; its angle and
 * rate slots cover the first axis only, so the class reads the second axis' angle and rate from
 * ODE directly.
 */
#include "physics/ode/UniversalJoint.h"

#include "physics/ode/World.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

const SJointKind UNIVERSAL_KIND = {
    .create = dJointCreateUniversal,
    .setParameter = dJointSetUniversalParam,
    .getParameter = dJointGetUniversalParam,
    .setAnchor = dJointSetUniversalAnchor,
    .getAnchor = dJointGetUniversalAnchor,
    .getSecondAnchor = dJointGetUniversalAnchor2,
    .setAxis = {dJointSetUniversalAxis1, dJointSetUniversalAxis2},
    .getAxis = {dJointGetUniversalAxis1, dJointGetUniversalAxis2},
    .getAngle = dJointGetUniversalAngle1,
    .getAngleRate = dJointGetUniversalAngle1Rate,
    .addForce2 = dJointAddUniversalTorques,
};

}

CUniversalJoint::CUniversalJoint(CWorld* theWorld) : CJoint(theWorld, UNIVERSAL_KIND) {}

}
}
