#ifndef ASHGRAVE_UNITSCENE_H
#define ASHGRAVE_UNITSCENE_H

// What a unit asks of the running scene: the player's unit (whom states
// fall back on when their target goes) and the human player's actor,
// whether goons count as enemies, the teammates' last order, how many party
// members still stand, the decals a death leaves, the units near a point
// (whom an attack or a blast may go at, who stands in a defend area), the
// scene's units in order (the party the inventory lists and heals), the
// scene's ground height, its game mode and the lantern settings. The scene
// actor answers it; a unit finds it through the current scene
// (CurrentScene.h), which looks the actor's face up once when the scene
// changes, and without one a stand-in answers "none" and says so once.

#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace TorvaneApi
{
class IActor;
}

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
    /// Adds the units within `range` of `point` that are not down (none here).
    virtual void FindUnitsNear(const TorvaneMath::CVector3& point, float range, std::vector<CBaseUnit*>& units)
    {
        (void)point;
        (void)range;
        (void)units;
    }
    /// The human player's actor, or null (none here).
    virtual TorvaneApi::IActor* GetHumanPlayer() const { return nullptr; }
    /// Adds the units within `range` of `point` that are not down, once for
    /// every type of the list they match, in the order FindUnitsNear gives
    /// them: here, what FindUnitsNear finds of those types.
    virtual void FindUnitsOfTypesNear(const std::vector<std::string>& types, const TorvaneMath::CVector3& point,
                                      float range, std::vector<CBaseUnit*>& units);
    /// The scene's "Ground_height" as its text reads, which may be no finite
    /// number (0 here).
    virtual float GetGroundHeight() { return 0.0f; }
    /// The running game mode's number; without one, the number the scene's
    /// "Game_mode" names (-1 here).
    virtual int GetSceneGameMode() { return -1; }
    /// Whether a game mode runs and its active flag is set (not here).
    virtual bool IsGameModeActive() { return false; }
    /// Whether the scene's setting "MainCharacter_lantern_shadow" is on (not here).
    virtual bool MainCharacterLanternShadow() const { return false; }
    /// Whether the scene's setting "NPC_lantern_shadow" is on (not here).
    virtual bool NPCLanternShadow() const { return false; }
    /// The scene's units in order (a copy: the caller may change the scene's
    /// list while it walks this one); none here.
    virtual std::vector<CBaseUnit*> GetUnits() const { return {}; }
    /// Adds the units of the type (empty: any) within `range` of `point`,
    /// the down ones too when `includeDown`, then the pickables when
    /// `includePickables` (whom a blast reaches); none here.
    virtual void FindUnitsInRange(const std::string& type, float range, const TorvaneMath::CVector3& point,
                                  bool includeDown, bool includePickables, std::vector<TorvaneApi::IActor*>& result)
    {
        (void)type;
        (void)range;
        (void)point;
        (void)includeDown;
        (void)includePickables;
        (void)result;
    }
};

}

#endif
