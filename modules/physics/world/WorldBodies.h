#ifndef KINETAR_WORLDBODIES_H
#define KINETAR_WORLDBODIES_H

// What a world's forces see of it: its named bodies and the lock that
// guards its content. The world owns its forces, so they reach it through
// this rather than through the world's own header.

#include <map>
#include <string>

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace Kinetar
{
namespace Ode
{
class CBody;
}

/// The bodies of one world, with their lock.
class IWorldBodies
{
public:
    virtual ~IWorldBodies() {}
    /// The names of the bodies, by body.
    virtual const std::map<Ode::CBody*, std::string>& GetNamesOfBodies() const = 0;
    /// The lock stepping, synchronising and every content change hold.
    virtual Core::Os::CCriticalSection& GetLock() = 0;
};

}

#endif
