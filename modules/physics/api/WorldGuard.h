#ifndef KINETAR_API_WORLDGUARD_H
#define KINETAR_API_WORLDGUARD_H

// Holds an API object's world lock while an operation changes what the world
// holds, so that a world stepping on another thread never sees half a
// change. An object made without a world (tests) or in a world without its
// engine world takes no lock.

#include <Core/os/CriticalSection.h>

#include <optional>

namespace TorvaneApi
{
class CWorld;
}

namespace Kinetar
{
namespace Api
{

class CWorldGuard
{
public:
    /// Enters the lock of `world`'s engine world, if there is one.
    explicit CWorldGuard(const TorvaneApi::CWorld* world);

private:
    std::optional<Core::Os::CScopedLock> lock;
};

}
}

#endif
