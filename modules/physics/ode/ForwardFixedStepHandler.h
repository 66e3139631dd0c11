#ifndef KINETAR_ODE_FORWARDFIXEDSTEPHANDLER_H
#define KINETAR_ODE_FORWARDFIXEDSTEPHANDLER_H

// Turns frame times into whole fixed steps of one world: the time that does
// not fill a step waits for the next call, and a long frame is cut to the
// maximum interval so a slow frame cannot snowball into ever more steps.

#include <ode/ode.h>

namespace Kinetar
{
namespace Ode
{

class CWorld;
class IStepListener;

/// Steps a world in fixed steps.
class CForwardFixedStepHandler
{
public:
    /// Exact ODE step.
    static const int MODE_STEP = 0;
    /// ODE's quick (iterative) step.
    static const int MODE_QUICK_STEP = 1;

    /// Steps `world` (not owned) by `stepSize` seconds per step in `mode`.
    CForwardFixedStepHandler(CWorld* theWorld, int theMode, dReal theStepSize, dReal theMaxInterval = 0.25,
                             dReal theTimeScale = 1);

    /// Runs the whole steps that `seconds` (scaled) and the time left from
    /// earlier calls make up; each step: pre-step, collisions, middle step,
    /// simulation, contacts emptied, post-step. Holds the world lock. A
    /// step that went over the world's collision budget ends the call and
    /// drops the time left. Returns true when at least one step ran.
    bool Step(dReal seconds);

    /// Stops (true) or resumes (false) stepping; paused calls do nothing.
    void Pause(bool newPaused) { this->paused = newPaused; }
    /// True while paused.
    bool IsPaused() const { return paused; }
    /// The fixed step size in seconds.
    void SetStepSize(dReal size) { stepSize = size; }
    /// The fixed step size in seconds.
    dReal GetStepSize() const { return stepSize; }
    /// The listener told of each step (null: none); not owned.
    void SetStepListener(IStepListener* newListener) { this->listener = newListener; }
    /// The listener told of each step.
    IStepListener* GetStepListener() const { return listener; }
    /// The world stepped.
    CWorld* GetWorld() const { return world; }

private:
    void RunStep();

    CWorld* world;
    int mode;
    dReal stepSize;
    dReal maxInterval;
    dReal timeScale;
    dReal pending = 0;
    bool paused = false;
    IStepListener* listener = nullptr;
};

}
}

#endif
