#ifndef ASHGRAVE_QUESTS_QUESTSCENE_H
#define ASHGRAVE_QUESTS_QUESTSCENE_H

// What the quests' world (QuestWorld.h) asks of the running scene beyond
// its player and units (IUnitScene), its notices (IGameModeScene) and its
// day and night (IDayNightCycleScene): the bird's-eye camera, the scene's
// teammates, NPCs, spawned enemies, pickable objects and enforced areas,
// the party's orders and the goons' side, the shop flag and the scene's
// state file. The scene
// actor carries this side; the quests' world finds it through SceneFace
// (game/base/SceneFace.h) and, without it, answers as without a scene.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Axilane
{
class CActor;
}

namespace Ashgrave
{

class CBaseUnit;
class CEnforcedArea;
class CPlayerBirdsEyeController;

/// The running scene as the quests' world sees it.
class IQuestScene
{
public:
    virtual ~IQuestScene() = default;

    // --- the scene's camera ---------------------------------------------------------

    /// The bird's-eye camera controller.
    virtual CPlayerBirdsEyeController& GetBirdsEyeController() = 0;

    // --- the scene's units and things ---------------------------------------------

    /// The units the enemy spawners hold now, summed.
    virtual int CountSpawnedDedaros() = 0;
    /// The number of player-controlled "TeammateUnit" units (goons not counted).
    virtual int CountPlayerControlledTeammates() = 0;
    /// The first "TeammateUnit" whose template has that "Name", or null.
    virtual CBaseUnit* FindTeammateUnit(const std::string& name) = 0;
    /// The first "NPCUnit" of that NPC name, or null.
    virtual CBaseUnit* FindNPCUnit(const std::string& name) = 0;
    /// The first unit in list order that is a "TeammateUnit" whose template
    /// has that "Name" or an "NPCUnit" of that NPC name, or null.
    virtual CBaseUnit* FindUnitByName(const std::string& name) = 0;
    /// The first pickable unit of that actor name, or null.
    virtual Axilane::CActor* FindPickableUnit(const std::string& name) = 0;
    /// How many enforced areas the scene lists.
    virtual std::size_t CountEnforcedAreas() const = 0;
    /// The enforced area at that place of the scene's list (below
    /// CountEnforcedAreas), or null past its end.
    virtual CEnforcedArea* GetEnforcedArea(std::uint16_t index) const = 0;
    /// Every down unit of the scene is revived, in order.
    virtual void ReviveAllUnits() = 0;

    // --- the party ------------------------------------------------------------------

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
    /// Whether the quests say the player is inside a shop.
    virtual bool IsInsideShop() const = 0;
    /// The quests say whether the player is inside a shop.
    virtual void SetInsideShop(bool inside) = 0;

    // --- the scene's state ------------------------------------------------------------

    /// Writes the scene's state file (game modes 1 and 9 only when forced).
    virtual void SaveSceneState(bool forced) = 0;
    /// Every NPC of the scene drops its quest marks (a quest to give, a reward waiting).
    virtual void ClearNPCQuestMarkers() = 0;
};

}

#endif
