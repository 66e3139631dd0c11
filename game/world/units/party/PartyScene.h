#ifndef ASHGRAVE_PARTY_PARTYSCENE_H
#define ASHGRAVE_PARTY_PARTYSCENE_H

// What the party asks of the running scene: its units (the saved party is
// the player's teammates among them), a teammate by its template's name, a
// new teammate from an ally-spawner template (a loaded party member the
// scene lacks), and a teammate's revival. The scene actor answers it; the
// party finds it with SceneFace<IPartyScene>() and has nobody without one.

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
    /// Makes a teammate of the ally-spawner template appear next to the player's unit.
    virtual void CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled) = 0;
    /// Revives the unit when it is down.
    virtual void ReviveUnit(CBaseUnit* unit) = 0;
};

}

#endif
