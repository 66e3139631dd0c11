#ifndef TESTS_SUPPORT_RELEASEPROBE_H
#define TESTS_SUPPORT_RELEASEPROBE_H

// Objects that count how often they are let go, to show that an owner
// releases or deletes each thing it holds exactly once.

#include <Core/Event.h>
#include <TorvaneApi/BaseApiInterface.h>

#include <atomic>

namespace TestSupport
{

/// An API object that counts how often its engine object let it go. Each
/// probe counts on its own, or several add up in one counter the test keeps.
class CReleaseProbe : public Core::IBaseApiInterface
{
public:
    CReleaseProbe() : releases(own) {}
    explicit CReleaseProbe(int& counter) : releases(counter) {}
    CReleaseProbe(const CReleaseProbe&) = delete;
    CReleaseProbe& operator=(const CReleaseProbe&) = delete;

    void ReleaseApiObject() override { ++releases; }

private:
    int own = 0;

public:
    /// The releases so far (of every probe sharing the counter).
    int& releases;
};

/// An event that counts in the test's counter how often it or one of its
/// copies is destroyed; safe for events deleted on other threads.
class CCountedEvent : public Core::CEvent
{
public:
    explicit CCountedEvent(std::atomic<int>& theDestroyed) : destroyed(&theDestroyed) {}
    CCountedEvent(std::atomic<int>& theDestroyed, int theId) : destroyed(&theDestroyed) { SetID(theId); }
    ~CCountedEvent() override { ++*destroyed; }
    Core::IEvent* Copy() override { return new CCountedEvent(*this); }

private:
    std::atomic<int>* destroyed;
};

}

#endif
