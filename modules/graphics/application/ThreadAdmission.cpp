/*
 * Calls registerThread once per opening for each thread that needs it, by matching the current
 * token against a thread-local list of weak references.
 */
#include "graphics/application/ThreadAdmission.h"

#include <OGRE/OgreRenderSystem.h>

#include <algorithm>
#include <vector>

namespace Prismane
{

namespace
{

/// The openings the calling thread was admitted under. A thread's list goes
/// with it; an opening that was closed expires here.
thread_local std::vector<std::weak_ptr<int>> admittedUnder;

bool SameOwner(const std::weak_ptr<int>& a, const std::shared_ptr<int>& b)
{
    // Equivalent owner order means one shared control block; no lock() is needed.
    return !a.owner_before(b) && !b.owner_before(a);
}

}

void CThreadAdmission::Open(Ogre::RenderSystem* system, std::thread::id thread)
{
    renderSystem = system;
    graphicsThread = thread;
    // A new control block matches no earlier list entry, so threads admitted before register
    // again.
    token = std::make_shared<int>(0);
}

void CThreadAdmission::Close()
{
    renderSystem = nullptr;
    token.reset();
}

void CThreadAdmission::AdmitOtherThread()
{
    std::vector<std::weak_ptr<int>>& admitted = admittedUnder;
    // Drops closed openings, so repeated Open calls don't grow the list.
    admitted.erase(std::remove_if(admitted.begin(), admitted.end(),
                                  [](const std::weak_ptr<int>& opening) { return opening.expired(); }),
                   admitted.end());
    const auto found = std::find_if(admitted.begin(), admitted.end(),
                                    [this](const std::weak_ptr<int>& opening) { return SameOwner(opening, token); });
    if (found != admitted.end())
        return;
    renderSystem->registerThread();
    // Recorded only after registerThread returns: if it throws, the thread's next call tries
    // again.
    admitted.push_back(token);
}

}
