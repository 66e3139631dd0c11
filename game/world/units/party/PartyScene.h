#ifndef ASHGRAVE_PARTYSCENE_H
#define ASHGRAVE_PARTYSCENE_H

// What the party's callers outside the scene (the dialogs, the global keys,
// the inventory's confirmations) ask of the scene's units: a teammate or an
// NPC found by name, a down unit revived, a teammate spawned next to the
// player, the party's orders and whether the goons fight the party. The
// scene actor answers it; a part finds it with SceneFace
// (game/base/SceneFace.h).

#include <string>

namespace Ashgrave
{

class CBaseUnit;

/// The running scene's party and the units it meets.
class IPartyScene
{
public:
    virtual ~IPartyScene() = default;
    /// The first "TeammateUnit" whose template has that "Name", or null.
    virtual CBaseUnit* FindTeammateUnit(const std::string& name) = 0;
    /// The first "NPCUnit" of that NPC name, or null.
    virtual CBaseUnit* FindNPCUnit(const std::string& name) = 0;
    /// Revives the unit when it is down.
    virtual void ReviveUnit(CBaseUnit* unit) = 0;
    /// Makes a teammate of the ally-spawner template appear next to the player's unit.
    virtual void CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled) = 0;
    /// Every player-controlled teammate and goon that is not down gets a new attack order.
    virtual void OrderTeammatesAttack() = 0;
    /// Every player-controlled teammate and goon that is not down gets a new hold order.
    virtual void OrderTeammatesHold() = 0;
    /// Every player-controlled teammate and goon that is not down gets a new regroup order.
    virtual void OrderTeammatesRegroup() = 0;
    /// Stores whether goons are enemies and sets every goon's hostility to it.
    virtual void SetGoonsAreEnemies(bool hostile) = 0;
};

}

#endif
