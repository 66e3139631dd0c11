#ifndef ASHGRAVE_GAMELOG_H
#define ASHGRAVE_GAMELOG_H

// The game's own log as every part of the game writes its warnings and
// notes to it; outside a running module there is none.

#include "game/base/FaceLookup.h"

#include <Core/Log.h>

#include <string>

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

/// Writes `line` (its end of line added) to the game's log the first time
/// it is asked for, and never again in the process: the note of a partner
/// the game does not have yet, which every frame would repeat. Safe from any
/// thread.
void WriteGameLogOnce(const std::string& line, Core::LOG_MESSAGE_TYPE type);

}

#endif
