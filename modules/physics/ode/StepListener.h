#ifndef KINETAR_ODE_STEPLISTENER_H
#define KINETAR_ODE_STEPLISTENER_H

#include <ode/ode.h>

namespace Kinetar
{
namespace Ode
{

/// Hears each fixed step of a step handler.
class IStepListener
{
public:
    virtual ~IStepListener() {}
    /// Before the step's collisions; false skips the step's simulation.
    virtual bool PreStep(dReal stepSize) = 0;
    /// Between collisions and the simulation; false skips the simulation.
    virtual bool MiddleStep(dReal) { return true; }
    /// After the step.
    virtual bool PostStep(dReal) { return true; }
};

}
}

#endif
