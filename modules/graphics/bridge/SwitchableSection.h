#ifndef PRISMANE_SWITCHABLESECTION_H
#define PRISMANE_SWITCHABLESECTION_H

// The critical section an API object brackets its callers' work with.
//
// While the graphics run it is the render section, which the graphics
// application owns. The application goes with the graphics thread, but the
// API objects live on until their module destroys its interfaces, and other
// modules end their own objects in between (a logic component ending a GUI
// subscription, say): from the switch on, those callers enter a section the
// API object owns instead, never the freed one.

#include <Core/os/CriticalSection.h>

#include <atomic>
#include <thread>

namespace Prismane
{

class CSwitchableSection
{
public:
    /// Enters `shared` (null: the object's own section from the start).
    explicit CSwitchableSection(Core::Os::CCriticalSection* shared)
        : current(shared != nullptr ? shared : &own)
    {
    }
    CSwitchableSection(const CSwitchableSection&) = delete;
    CSwitchableSection& operator=(const CSwitchableSection&) = delete;

    /// Enters the current section, whichever it is once this returns.
    void Enter();
    /// Leaves the section Enter entered (the switch waits for it).
    void Leave() { current.load()->Leave(); }
    /// The section callers enter now.
    Core::Os::CCriticalSection* Current() const { return current.load(); }

    /// Runs `lastWork` inside the shared section, then switches to the own
    /// one, and returns once no thread can still be about to enter the old
    /// section. The calling thread must not be inside it.
    template <class Work>
    void SwitchToOwn(Work lastWork)
    {
        Core::Os::CCriticalSection* old = current.load();
        {
            // Every other holder of the old section has left once this enters.
            Core::Os::CScopedLock lock(*old);
            lastWork();
            current.store(&own);
        }
        while (entering.load() != 0)
            std::this_thread::yield();
    }

private:
    Core::Os::CCriticalSection own;
    std::atomic<Core::Os::CCriticalSection*> current;
    /// Threads between reading `current` and checking it again in Enter.
    std::atomic<int> entering{0};
};

}

#endif
