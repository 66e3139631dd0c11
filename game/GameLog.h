#ifndef ASHGRAVE_GAMELOG_H
#define ASHGRAVE_GAMELOG_H

// The game's own log as every part of the game writes its warnings and
// notes to it; outside a running module there is none.

#include "game/FaceLookup.h"

namespace Core
{
class ILog;
}

namespace Ashgrave
{

/// The game's log.
class IGameLog
{
public:
    virtual ~IGameLog() = default;
    /// The game's own log ("Ashgrave.log"); null outside a running module.
    virtual Core::ILog* GetGameLog() const = 0;
};

template <>
IGameLog& CFaceLookup<IGameLog>::Own();

/// The game's log to write to now; null when there is none.
inline Core::ILog* GameLog() { return CFaceLookup<IGameLog>::Get().GetGameLog(); }

}

#endif
