#ifndef ASHGRAVE_CRITICALSECTIONLOCK_H
#define ASHGRAVE_CRITICALSECTIONLOCK_H

// The scoped guard the game's actor factories take around changes the
// render thread (or the physics step) may walk: the graphics interface's
// section first, the physics interface's second, released in the opposite
// order because the locks are stack objects. A factory may release a
// section itself before the end of its block; the lock then leaves it no
// second time, so every entry is left exactly once, also when an exception
// leaves the block.

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace Ashgrave
{

/// Holds a critical section (not owned) from construction to destruction or Release.
class CCriticalSectionLock
{
public:
    /// Enters the section (re-entrant: the holding thread enters again); null holds nothing.
    explicit CCriticalSectionLock(Core::Os::CCriticalSection* theSection);
    /// Leaves the section unless it was released.
    ~CCriticalSectionLock();
    CCriticalSectionLock(const CCriticalSectionLock&) = delete;
    CCriticalSectionLock& operator=(const CCriticalSectionLock&) = delete;

    /// Leaves the section now; later calls and the destructor do nothing.
    void Release();
    /// Whether the lock still holds its section.
    bool IsHeld() const { return section != nullptr; }

private:
    Core::Os::CCriticalSection* section;   ///< null once released
};

}

#endif
