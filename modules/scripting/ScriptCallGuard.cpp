#include "ScriptCallGuard.h"

#include "ScriptingLog.h"

#include <Core/CoreException.h>

#include <deque>
#include <exception>
#include <utility>

namespace Quillex
{

/// An action waiting for the outermost call, with the object it works on.
struct CDeferredAction
{
    const void* owner;
    std::function<void()> action;
};

/// One thread's calls into Lua: how deep they are and what waits for the
/// outermost one to return.
struct CThreadCalls
{
    int depth;
    std::deque<CDeferredAction>* deferred;
};

namespace
{

// Per thread: a script only ever defers work on the thread it runs on, and
// two threads running different interpretors must not wait for each other.
// Every call into Lua enters and leaves a guard, deferring is rare: the
// queue is made when first needed and freed once drained, so the thread
// locals are plain values and a guard costs no thread-local constructor check.
thread_local CThreadCalls threadCalls{0, nullptr};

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

/// Runs the queue until it is empty (actions it runs may queue more), then
/// frees it. Runs at depth 0: an action's own guards do not come back here.
void RunDeferred(CThreadCalls& calls)
{
    while (calls.deferred != nullptr && !calls.deferred->empty())
    {
        CDeferredAction next = std::move(calls.deferred->front());
        calls.deferred->pop_front();
        RunLogged(next.action);
    }
    delete calls.deferred;
    calls.deferred = nullptr;
}

}

CScriptCallGuard::CScriptCallGuard() : calls(&threadCalls) { ++calls->depth; }

CScriptCallGuard::~CScriptCallGuard()
{
    if (--calls->depth == 0 && calls->deferred != nullptr)
        RunDeferred(*calls);
}

bool CScriptCallGuard::IsInCall() { return threadCalls.depth > 0; }

void CScriptCallGuard::RunWhenIdle(const void* owner, std::function<void()> action)
{
    CThreadCalls& calls = threadCalls;
    if (calls.depth > 0)
    {
        if (calls.deferred == nullptr)
            calls.deferred = new std::deque<CDeferredAction>();
        calls.deferred->push_back(CDeferredAction{owner, std::move(action)});
    }
    else
        RunLogged(action);
}

void CScriptCallGuard::Forget(const void* owner)
{
    std::deque<CDeferredAction>* deferred = threadCalls.deferred;
    if (deferred == nullptr)
        return;
    for (auto it = deferred->begin(); it != deferred->end();)
        it = it->owner == owner ? deferred->erase(it) : it + 1;
}

}
