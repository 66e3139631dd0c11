#include "ScriptCallGuard.h"

#include "ScriptingLog.h"

#include <Core/CoreException.h>

#include <deque>
#include <exception>
#include <utility>

namespace Quillex
{

namespace
{

struct CDeferredAction
{
    const void* owner;
    std::function<void()> action;
};

// Per thread: a script only ever defers work on the thread it runs on, and
// two threads running different interpretors must not wait for each other.
thread_local int callDepth = 0;
thread_local std::deque<CDeferredAction> deferred;

void RunLogged(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const Core::CCoreException& e)
    {
        LogScriptingError("Deferred script action failed: " + e.GetFullDescription());
    }
    catch (const std::exception& e)
    {
        LogScriptingError(std::string("Deferred script action failed: ") + e.what());
    }
}

/// Runs the queue until it is empty; actions it runs may queue more.
void RunDeferred()
{
    while (!deferred.empty())
    {
        CDeferredAction next = std::move(deferred.front());
        deferred.pop_front();
        RunLogged(next.action);
    }
}

}

CScriptCallGuard::CScriptCallGuard() { ++callDepth; }

CScriptCallGuard::~CScriptCallGuard()
{
    if (--callDepth == 0)
        RunDeferred();
}

bool CScriptCallGuard::IsInCall() { return callDepth > 0; }

void CScriptCallGuard::RunWhenIdle(const void* owner, std::function<void()> action)
{
    if (callDepth > 0)
        deferred.push_back(CDeferredAction{owner, std::move(action)});
    else
        RunLogged(action);
}

void CScriptCallGuard::Forget(const void* owner)
{
    for (auto it = deferred.begin(); it != deferred.end();)
        it = it->owner == owner ? deferred.erase(it) : it + 1;
}

}
