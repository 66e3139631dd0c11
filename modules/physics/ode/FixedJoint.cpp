/*
 * Supplies ODE's fixed joint functions to CJoint through one constant table; CFixedJoint itself
 * adds no state.
 */
#include "physics/ode/FixedJoint.h"

#include "physics/ode/World.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

const SJointKind FIXED_KIND = {
    .create = dJointCreateFixed,
    .setParameter = dJointSetFixedParam,
    .getParameter = dJointGetFixedParam,
};

}

CFixedJoint::CFixedJoint(CWorld* theWorld) : CJoint(theWorld, FIXED_KIND) {}

}
}
