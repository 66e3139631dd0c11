#ifndef KINETAR_ODE_SLIDERJOINT_H
#define KINETAR_ODE_SLIDERJOINT_H

#include "physics/ode/Joint.h"

namespace Kinetar
{
namespace Ode
{

/// A slider: the bodies slide along one axis without turning; the position
/// is along that axis and the force pushes along it.
class CSliderJoint : public CJoint
{
public:
    /// A joint of this kind in `world`, attached to nothing yet.
    explicit CSliderJoint(CWorld* theWorld);
};

}
}

#endif
