#ifndef CORE_THREADEDCHILDMODULE_H
#define CORE_THREADEDCHILDMODULE_H

#include <Core/ChildModule.h>
#include <Core/Threaded.h>

namespace Core
{

/// A module updated on a thread of its own: the thread calls UpdateModule
/// with the milliseconds since the previous call, paced by the fixed update
/// frame time when the module sets one.
class CThreadedChildModule : public CThreaded, public CChildModule
{
public:
    CThreadedChildModule();
    /// Stops the thread before the module goes.
    ~CThreadedChildModule() override;

    /// Stops the thread.
    int StopModule() override;

protected:
    void ThreadMain() override;

private:
    bool updateErrorLogged;
};

}

#endif
