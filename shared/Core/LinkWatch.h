#ifndef CORE_LINKWATCH_H
#define CORE_LINKWATCH_H

// A pointer to an engine object, kept by someone the engine does not tell
// when it destroys the object (a logic component holding its scene node),
// that becomes null when the object goes. The object's destruction report
// (CLifetimeReport) ends every watch on it, whichever module destroyed it
// and on whatever thread.
//
// Locks: the watches of all objects share one process-wide lock, the last
// in the engine's lock order (logic section, application manager's
// section, render section, then this one). It is held only while a watch
// starts, ends or is cleared: nothing is called under it, so it can be
// taken under any other lock. It keeps the watch lists whole and the
// pointer readable; it does not keep the object alive. Whoever uses the
// object through the pointer holds the lock its module destroys the
// object under (the render section for scene objects), so the object
// cannot go between the read and the use.

#include <atomic>

namespace Core
{

class CLifetimeReport;

class CLinkWatch
{
public:
    /// Ends the watch.
    ~CLinkWatch() { Watch(nullptr, nullptr); }

protected:
    CLinkWatch() = default;
    /// Watches what `other` watches.
    CLinkWatch(const CLinkWatch& other) { Watch(other.Target(), other.report.load(std::memory_order_acquire)); }
    CLinkWatch& operator=(const CLinkWatch& other);

    /// Points at `target`, whose destruction report is `targetReport` (the
    /// same object, or the owner of a part that goes with it; null for none
    /// or for an object without one, which is then only pointed at). Ends
    /// the previous watch first.
    void Watch(void* target, const CLifetimeReport* targetReport);
    /// The watched object as it was given to Watch; null when none is
    /// watched or it has gone.
    void* Target() const { return target.load(std::memory_order_acquire); }

private:
    friend class CLifetimeReport;

    /// `object` is being destroyed: clears every watch on it.
    static void EndAll(const CLifetimeReport& object);
    /// Takes this watch out of its object's list (under the lock).
    void Unlink();

    std::atomic<void*> target{nullptr};
    std::atomic<const CLifetimeReport*> report{nullptr};
    // The object's list of watches, under the lock.
    CLinkWatch* previous = nullptr;
    CLinkWatch* next = nullptr;
};

}

#endif
