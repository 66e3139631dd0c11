#ifndef ASHGRAVE_GAMEPAUSE_H
#define ASHGRAVE_GAMEPAUSE_H

// Whether the game is paused, for the parts the logic module keeps
// updating while it is (their own clocks stand still meanwhile).

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

/// The game's pause.
class IGamePause
{
public:
    virtual ~IGamePause() = default;
    /// True while the game is paused.
    virtual bool IsPaused() const = 0;
};

template <>
IGamePause& CFaceLookup<IGamePause>::Own();

/// The pause to ask now.
inline IGamePause& GamePause() { return CFaceLookup<IGamePause>::Get(); }

}

#endif
