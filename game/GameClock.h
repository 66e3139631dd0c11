#ifndef ASHGRAVE_GAMECLOCK_H
#define ASHGRAVE_GAMECLOCK_H

// The wall clock as the game's parts read it, for the few rules that pace
// themselves by real time rather than by the frames' elapsed time (a key
// that may fire at most so often). The game's own clock is the process's
// tick counter; a test hands its own for a scope (FaceLookup.h).

#include "game/FaceLookup.h"

#include <cstdint>

namespace Ashgrave
{

/// The clock the game reads.
class IGameClock
{
public:
    virtual ~IGameClock() = default;
    /// Milliseconds since an arbitrary start; never goes back.
    virtual std::int64_t GetMilliseconds() const = 0;
};

template <>
IGameClock& CFaceLookup<IGameClock>::Own();

/// The clock to read now.
inline IGameClock& GameClock() { return CFaceLookup<IGameClock>::Get(); }

}

#endif
