#include "scripting/ScriptCallGuard.h"

#include "scripting/ScriptingLog.h"

#include <Core/CoreException.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <utility>

namespace Quillex
{

/// An action waiting for the outermost call, with the object it works on.
struct CDeferredAction
{
    const void* owner;
    const void* parent;
    std::function<void()> action;
};

/// One thread's calls into Lua: how deep they are and what waits for the
/// outermost one to return.
struct CThreadCalls
{
    int depth;
    bool draining;   ///< deferred actions are running
    std::deque<CDeferredAction>* deferred;
};

namespace
{

// Per thread: a script only ever defers work on the thread it runs on, and
// two threads running different interpretors must not wait for each other.
// Every call into Lua enters and leaves a guard, deferring is rare: the
// queue is made when first needed and freed once drained, so the thread
// locals are plain values and a guard costs no thread-local constructor check.
thread_local CThreadCalls threadCalls{0, false, nullptr};

/// Writes the line `compose` makes. It runs from a guard's destructor: a
/// line that finds no memory is lost, never the process.
template <class Compose>
void LogFailure(Compose compose) noexcept
{
    try
    {
        LogScriptingError(compose());
    }
    catch (...)
    {
    }
}

void RunLogged(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const Core::CCoreException& e)
    {
        LogFailure([&] { return "Deferred script action failed: " + e.GetFullDescription(); });
    }
    catch (const std::exception& e)
    {
        LogFailure([&] { return std::string("Deferred script action failed: ") + e.what(); });
    }
    catch (...)
    {
        LogFailure([] { return std::string("Deferred script action failed with an unknown exception"); });
    }
}

/// Runs the queue until it is empty (actions it runs may queue more, after
/// the others), then frees it. While it runs, the guards of the actions do
/// not start another drain.
void RunDeferred(CThreadCalls& calls)
{
    calls.draining = true;
    while (calls.deferred != nullptr && !calls.deferred->empty())
    {
        CDeferredAction next = std::move(calls.deferred->front());
        calls.deferred->pop_front();
        RunLogged(next.action);
    }
    delete calls.deferred;
    calls.deferred = nullptr;
    calls.draining = false;
}

}

CScriptCallGuard::CScriptCallGuard() : calls(&threadCalls) { ++calls->depth; }

CScriptCallGuard::~CScriptCallGuard()
{
    if (--calls->depth == 0 && calls->deferred != nullptr && !calls->draining)
        RunDeferred(*calls);
}

bool CScriptCallGuard::IsInCall() { return threadCalls.depth > 0; }

void CScriptCallGuard::RunWhenIdle(const void* owner, std::function<void()> action, const void* parent)
{
    CThreadCalls& calls = threadCalls;
    if (calls.depth > 0 || calls.draining)
    {
        if (calls.deferred == nullptr)
            calls.deferred = new std::deque<CDeferredAction>();
        calls.deferred->push_back(CDeferredAction{owner, parent, std::move(action)});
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

void CScriptCallGuard::RunPendingOf(const void* parent)
{
    // Destructors call this, so it allocates nothing: the actions waiting
    // now are counted, then taken out and run one at a time, each looked for
    // afresh (an action may queue or forget others).
    std::deque<CDeferredAction>* deferred = threadCalls.deferred;
    if (deferred == nullptr)
        return;
    std::size_t waiting = static_cast<std::size_t>(std::count_if(
        deferred->begin(), deferred->end(), [parent](const CDeferredAction& each) { return each.parent == parent; }));
    for (; waiting > 0; --waiting)
    {
        deferred = threadCalls.deferred;
        if (deferred == nullptr)
            return;
        const auto next = std::find_if(deferred->begin(), deferred->end(),
                                       [parent](const CDeferredAction& each) { return each.parent == parent; });
        if (next == deferred->end())
            return;
        std::function<void()> action = std::move(next->action);
        deferred->erase(next);
        RunLogged(action);
    }
}

}
