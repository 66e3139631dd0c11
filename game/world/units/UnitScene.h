#ifndef ASHGRAVE_UNITSCENE_H
#define ASHGRAVE_UNITSCENE_H

// What a unit asks of the running scene: the player's unit (whom states
// fall back on when their target goes), whether goons count as enemies,
// the teammates' last order, how many party members still stand, the
// decals a death leaves, the scene's units, and the units near a point (whom an attack may go at). The scene actor answers it; a unit finds it
// through the current scene (CurrentScene.h), which looks the actor's face
// up once when the scene changes, and without one a stand-in answers
// "none" and says so once.

#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace Ashgrave
{

class CBaseUnit;
class CPathFindingDataSource;

/// The running scene as the units see it.
class IUnitScene
{
public:
    virtual ~IUnitScene() = default;

    /// The unit the human player controls, or null.
    virtual CBaseUnit* GetPlayerUnit() = 0;
    /// Whether goons are the party's enemies.
    virtual bool GetGoonsAreEnemies() = 0;
    /// The teammates' last order: 0 none, 1 attack, 2 hold, 3 regroup.
    virtual int GetTeammateOrder() = 0;
    /// How many party members are not down.
    virtual int CountConsciousPartyMembers() = 0;
    /// Adds a decal of a texture at a position, size and rotation (degrees).
    virtual void AddDecal(const std::string& texture, const TorvaneMath::CVector3& position, float width, float height,
                          float rotation, int first, int second) = 0;
    /// The scene's path grid, or null when the scene has none.
    virtual CPathFindingDataSource* GetPathGrid() { return nullptr; }
    /// Whether the scene has a human player (the AI runs only then).
    virtual bool HasHumanPlayer() { return false; }
    /// The scene's units in order (a copy: callers may change the list); none here.
    virtual std::vector<CBaseUnit*> GetUnits() const { return {}; }
    /// Adds the units within `range` of `point` that are not down (none here).
    virtual void FindUnitsNear(const TorvaneMath::CVector3& point, float range, std::vector<CBaseUnit*>& units)
    {
        (void)point;
        (void)range;
        (void)units;
    }
};

}

#endif
