#ifndef KINETAR_ODE_SUSPENSIONJOINT_H
#define KINETAR_ODE_SUSPENSIONJOINT_H

#include "physics/ode/Joint.h"

namespace Kinetar
{
namespace Ode
{

/// A suspension (ODE's hinge-2): a steering axis with a spring and a wheel
/// axis (the additional one), as on a car wheel; each axis is set keeping
/// the other, the angle is the steering angle, the forces are torques about
/// the steering and wheel axes.
class CSuspensionJoint : public CJoint
{
public:
    /// A joint of this kind in `world`, attached to nothing yet.
    explicit CSuspensionJoint(CWorld* theWorld);
    /// The rate of the wheel's turn.
    dReal GetSecondAngleRate() const { return dJointGetHinge2Angle2Rate(GetId()); }
};

}
}

#endif
