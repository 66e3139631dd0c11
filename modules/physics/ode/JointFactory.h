#ifndef KINETAR_ODE_JOINTFACTORY_H
#define KINETAR_ODE_JOINTFACTORY_H

// Joints made by ODE's joint type numbers (1 ball, 2 hinge, 3 slider,
// 5 universal, 6 suspension, 7 fixed, 9 angular motor), the numbers worlds
// and ragdolls are asked for; any other number makes a joint that
// constrains nothing.

#include <memory>
#include <string>

namespace Kinetar
{
namespace Ode
{

class CBody;
class CJoint;
class CWorld;

/// A joint of `kind` in `world` named `name`, between the bodies given
/// (either may be null: the static world).
std::unique_ptr<CJoint> MakeJoint(CWorld* world, const std::string& name, int kind, CBody* first, CBody* second);

}
}

#endif
