#ifndef KINETAR_ODE_UNIVERSALJOINT_H
#define KINETAR_ODE_UNIVERSALJOINT_H

#include "physics/ode/Joint.h"

namespace Kinetar
{
namespace Ode
{

/// A universal joint: turning about two perpendicular axes through an
/// anchor, the first axis on the first body, the additional one on the
/// second; the angle is about the first axis, the forces are torques about
/// the two.
class CUniversalJoint : public CJoint
{
public:
    /// A joint of this kind in `world`, attached to nothing yet.
    explicit CUniversalJoint(CWorld* theWorld);
    /// The angle about the second axis.
    dReal GetSecondAngle() const { return dJointGetUniversalAngle2(GetId()); }
    /// The rate of that angle.
    dReal GetSecondAngleRate() const { return dJointGetUniversalAngle2Rate(GetId()); }
};

}
}

#endif
