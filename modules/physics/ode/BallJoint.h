#ifndef KINETAR_ODE_BALLJOINT_H
#define KINETAR_ODE_BALLJOINT_H

#include "physics/ode/Joint.h"

namespace Kinetar
{
namespace Ode
{

/// A ball-and-socket joint: the bodies share one point, the anchor.
class CBallJoint : public CJoint
{
public:
    /// A joint of this kind in `world`, attached to nothing yet.
    explicit CBallJoint(CWorld* theWorld);
};

}
}

#endif
