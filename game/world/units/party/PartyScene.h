#ifndef ASHGRAVE_PARTY_PARTYSCENE_H
#define ASHGRAVE_PARTY_PARTYSCENE_H

// What the party and its callers outside the scene (the dialogs, the global
// keys, the inventory's confirmations) ask of the scene's units: its units
// (the saved party is the player's teammates among them), a teammate or an
// NPC by name, a new teammate from an ally-spawner template (a loaded party
// member the scene lacks, or one spawned next to the player), a down unit
// revived, the party's orders and whether the goons fight the party. The
// scene actor answers it; a part finds it with SceneFace<IPartyScene>()
// and has nobody without one.

#include <string>
#include <vector>

namespace Ashgrave
{

class CBaseUnit;

/// The running scene as the party sees it.
class IPartyScene
{
public:
    virtual ~IPartyScene() = default;

    /// The scene's units in order (a copy: callers may change the list).
    virtual std::vector<CBaseUnit*> GetUnits() const = 0;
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
