#ifndef ASHGRAVE_RPG_RPGGAME_H
#define ASHGRAVE_RPG_RPGGAME_H

// What the role-playing rules reach of the game beyond a unit's record: the
// rule records, the one random source, the world around the records and the
// dispatch of game events to every listener.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

class CAchievements;
class CGameEvent;
class CLoadSaveManager;
class CRPGTemplateManager;
class CRpgRandom;
class IRpgWorld;

/// The game the role-playing rules run in.
class IRpgGame
{
public:
    virtual ~IRpgGame() = default;
    /// The RPG templates and the game settings record.
    virtual CRPGTemplateManager& GetTemplates() = 0;
    /// The one random source of the role-playing rules.
    virtual CRpgRandom& GetRandom() = 0;
    /// The game around the role-playing records (the scene, the HUD, effects).
    virtual IRpgWorld& GetRpgWorld() = 0;
    /// Hands a game event to every listener in a fixed order; nothing while events are blocked.
    virtual void DispatchGameEvent(const CGameEvent* event) = 0;
    /// The achievements of the current game (the attack rules read their bonuses).
    virtual CAchievements& GetAchievements() = 0;
    /// The manager of the game save file, with which the party's record
    /// registers; null where the game keeps no save (a test's game).
    virtual CLoadSaveManager* GetGameSaves() { return nullptr; }
};

template <>
IRpgGame& CFaceLookup<IRpgGame>::Own();

/// The game the role-playing rules run in now.
inline IRpgGame& RpgGame() { return CFaceLookup<IRpgGame>::Get(); }

}

#endif
