#ifndef KINETAR_ODE_HINGEJOINT_H
#define KINETAR_ODE_HINGEJOINT_H

#include "physics/ode/Joint.h"

namespace Kinetar
{
namespace Ode
{

/// A hinge: the bodies turn about one axis through an anchor; the angle is
/// the hinge angle and the force a torque about the axis.
class CHingeJoint : public CJoint
{
public:
    /// A joint of this kind in `world`, attached to nothing yet.
    explicit CHingeJoint(CWorld* theWorld);
};

}
}

#endif
