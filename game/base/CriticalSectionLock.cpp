/*
 * Enters a section on construction and leaves it at most once, through Release, which the
 * destructor shares.
 */
#include "game/base/CriticalSectionLock.h"

#include <Core/os/CriticalSection.h>

namespace Ashgrave
{

CCriticalSectionLock::CCriticalSectionLock(Core::Os::CCriticalSection* theSection) : section(theSection)
{
    if (section != nullptr)
        section->Enter();
}

CCriticalSectionLock::~CCriticalSectionLock() { Release(); }

void CCriticalSectionLock::Release()
{
    if (section == nullptr)
        return;
    Core::Os::CCriticalSection* held = section;
    // Cleared before Leave, so a repeated call returns early.
    section = nullptr;
    held->Leave();
}

}
