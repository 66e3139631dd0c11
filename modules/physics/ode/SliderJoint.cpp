/*
 * Describes ODE's slider to CJoint as a table of ODE functions.
 */
#include "physics/ode/SliderJoint.h"

#include "physics/ode/World.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

// ODE's slider has one axis and no anchor; members not named here take their default values.
const SJointKind SLIDER_KIND = {
    .create = dJointCreateSlider,
    .setParameter = dJointSetSliderParam,
    .getParameter = dJointGetSliderParam,
    .setAxis = {dJointSetSliderAxis},
    .getAxis = {dJointGetSliderAxis},
    .getPosition = dJointGetSliderPosition,
    .getPositionRate = dJointGetSliderPositionRate,
    .addForce1 = dJointAddSliderForce,
};

}

CSliderJoint::CSliderJoint(CWorld* theWorld) : CJoint(theWorld, SLIDER_KIND) {}

}
}
