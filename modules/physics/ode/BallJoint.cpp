/*
 * Describes the ball joint to CJoint as a table of ODE functions; it fills in anchors but no axis
 * or angle entries.
 */
#include "physics/ode/BallJoint.h"

#include "physics/ode/World.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

const SJointKind BALL_KIND = {
    .create = dJointCreateBall,
    .setParameter = dJointSetBallParam,
    .getParameter = dJointGetBallParam,
    .setAnchor = dJointSetBallAnchor,
    .getAnchor = dJointGetBallAnchor,
    .getSecondAnchor = dJointGetBallAnchor2,
};

}

CBallJoint::CBallJoint(CWorld* theWorld) : CJoint(theWorld, BALL_KIND) {}

}
}
