#include "physics/ode/ForwardFixedStepHandler.h"

#include "physics/ode/OdeRuntime.h"
#include "physics/ode/StepListener.h"
#include "physics/ode/World.h"

#include <algorithm>

namespace Kinetar
{
namespace Ode
{

namespace
{

// Frame times summed in floating point fall a hair short of whole steps
// (ten frames of 0.01 make 0.0999...): a step this close counts as full.
const dReal STEP_TOLERANCE = 1e-6;

}

CForwardFixedStepHandler::CForwardFixedStepHandler(CWorld* theWorld, int theMode, dReal theStepSize,
                                                   dReal theMaxInterval, dReal theTimeScale)
    : world(theWorld),
      mode(theMode),
      stepSize(theStepSize),
      maxInterval(theMaxInterval),
      timeScale(theTimeScale)
{
}

bool CForwardFixedStepHandler::Step(dReal seconds)
{
    if (paused || stepSize <= 0)
        return false;
    std::lock_guard<std::recursive_mutex> hold(world->GetLock());
    EnterThread();
    pending = std::min(pending + seconds * timeScale, maxInterval);
    bool stepped = false;
    while (pending >= stepSize * (1 - STEP_TOLERANCE))
    {
        pending = std::max<dReal>(pending - stepSize, 0);
        RunStep();
        stepped = true;
        // A step that spent its collision budget took as long as a step may:
        // catching up with more of them would hold the world lock (and the
        // engine's end) for seconds, so the rest of this frame's time is
        // dropped and the world runs slow instead.
        if (world->GetCollisionBudget().GetSkippedPairs() > 0)
        {
            pending = 0;
            break;
        }
    }
    return stepped;
}

void CForwardFixedStepHandler::RunStep()
{
    // Every listener hears the fixed step size, never a wall-clock time:
    // the simulated time is what the world advances by.
    if (listener && !listener->PreStep(stepSize))
        return;
    world->Collide();
    if (!listener || listener->MiddleStep(stepSize))
    {
        if (mode == MODE_QUICK_STEP)
            world->QuickStep(stepSize);
        else
            world->Step(stepSize);
    }
    world->ClearContacts();
    if (listener)
        listener->PostStep(stepSize);
}

}
}
