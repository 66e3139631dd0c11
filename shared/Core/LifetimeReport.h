#ifndef CORE_LIFETIMEREPORT_H
#define CORE_LIFETIMEREPORT_H

// Scripts keep plain addresses of the objects they were handed, and the
// engine destroys those objects whenever it likes. Every kind of object a
// script can hold (engine objects, events, collision contacts) derives from
// this one part, so that the scripting module hears of each such object's
// destruction through a single hook, whatever the object's class.

#include <atomic>

namespace Core
{

class CLinkWatch;

/// The destruction report shared by everything scripts may hold.
class CLifetimeReport
{
public:
    /// Called with the report part of every marked object, from its destructor.
    typedef void (*DestructionHook)(const CLifetimeReport* object);

    /// Sets the one hook of the process (null: none).
    static void SetDestructionHook(DestructionHook hook);
    /// Asks for this object's destruction to be reported to the hook.
    void ReportDestruction() const { reportDestruction.store(true, std::memory_order_relaxed); }
    /// Whether destroying this object now would tell anyone: a pointer
    /// watches it, or its destruction is to be reported. An object for which
    /// this is false may be destroyed at any later moment with the same effect.
    bool IsWatchedOrReported() const
    {
        return watches.load(std::memory_order_acquire) != nullptr || reportDestruction.load(std::memory_order_relaxed);
    }

protected:
    CLifetimeReport() = default;
    /// A copy is a new object that no script holds: it is not marked.
    CLifetimeReport(const CLifetimeReport&) noexcept {}
    /// An object keeps its own mark whatever it is assigned from.
    CLifetimeReport& operator=(const CLifetimeReport&) noexcept { return *this; }
    // Nothing is destroyed through this part: the classes deriving from it
    // have virtual destructors of their own.
    ~CLifetimeReport()
    {
        if (watches.load(std::memory_order_acquire) != nullptr)
            EndWatches();
        if (reportDestruction.load(std::memory_order_relaxed))
            Report();
    }

private:
    friend class CLinkWatch;

    /// Hands this object to the hook, if one is set.
    void Report() const;
    /// Clears every pointer watching this object (CLinkWatch).
    void EndWatches() const;

    // Set on a script's thread, read where the object is destroyed.
    mutable std::atomic<bool> reportDestruction{false};
    // The first watch on this object; the list is changed under the watch lock.
    mutable std::atomic<CLinkWatch*> watches{nullptr};
};

}

#endif
