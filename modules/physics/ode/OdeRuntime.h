#ifndef KINETAR_ODE_ODERUNTIME_H
#define KINETAR_ODE_ODERUNTIME_H

// ODE's process-wide state, kept in one place:
// - ODE is initialised once (dInitODE2) while any world lives, and closed
//   (dCloseODE) when the last one goes: hold a CRuntimeUse for as long as
//   ODE objects exist;
// - every thread that steps or collides needs ODE's per-thread data:
//   call EnterThread on it first (cheap after the first call);
// - this ODE build keeps no collision data per thread, so every collision
//   pass of the process holds CollisionLock;
// - ODE's error and debug reports abort the process by default: here they
//   are logged and thrown as COdeError, and its messages are logged.

#include <mutex>
#include <stdexcept>
#include <string>

namespace Core
{
class ILog;
}

namespace Kinetar
{
namespace Ode
{

/// An error ODE reported (a bad argument, an impossible state).
class COdeError : public std::runtime_error
{
public:
    COdeError(int theNumber, const std::string& message)
        : std::runtime_error("ODE error " + std::to_string(theNumber) + ": " + message), number(theNumber)
    {
    }
    /// ODE's error number.
    int GetNumber() const { return number; }

private:
    int number;
};

/// Holds ODE initialised for its lifetime; the last one to go closes ODE.
class CRuntimeUse
{
public:
    CRuntimeUse();
    ~CRuntimeUse();
    CRuntimeUse(const CRuntimeUse&) = delete;
    CRuntimeUse& operator=(const CRuntimeUse&) = delete;
};

/// Gives the calling thread ODE's per-thread data (once per thread and
/// initialisation of ODE). Call before stepping or colliding on a thread.
void EnterThread();

/// The lock every collision pass of the process holds.
std::recursive_mutex& CollisionLock();

/// Where ODE's reports are written (null: nowhere). The log must outlive
/// its registration.
void SetRuntimeLog(Core::ILog* log);

/// Writes a whole line (line break included) of a message type to the
/// runtime log, when there is one.
void WriteRuntimeLine(const std::string& text, int type);

}
}

#endif
