#ifndef KINETAR_ODE_FIXEDJOINT_H
#define KINETAR_ODE_FIXEDJOINT_H

#include "physics/ode/Joint.h"

namespace Kinetar
{
namespace Ode
{

/// A fixed joint: the bodies keep their relative pose.
class CFixedJoint : public CJoint
{
public:
    /// A joint of this kind in `world`, attached to nothing yet.
    explicit CFixedJoint(CWorld* theWorld);

    /// Fixes the bodies' present relative pose (call after attaching).
    void SetFixed() { dJointSetFixed(GetId()); }
};

}
}

#endif
