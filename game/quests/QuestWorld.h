#ifndef ASHGRAVE_QUESTS_QUESTWORLD_H
#define ASHGRAVE_QUESTS_QUESTWORLD_H

// What the quests and their conditions reach of the running game beyond the
// role-playing rules (the player's record, the templates, the game-event
// dispatch and the HUD's messages, which come through RpgGame()): the
// scene's clock, teammates and spawned enemies, the NPCs' quest markers,
// the player's inventory, the dialog window's options, the maps' quest
// target, the party's experience, the quest manager's lists and the runner
// of the quests' event texts. The game's own world (QuestWorld.cpp) answers
// from the running scene where the game has the partner, and otherwise
// answers "none" and says once that the partner is absent. A test hands a
// world of its own.

#include "game/FaceLookup.h"

#include <cstdint>
#include <string>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CCondition;
class CQuest;

/// What a quest and its conditions reach of the quest manager that holds them.
class IQuestManagerLinks
{
public:
    virtual ~IQuestManagerLinks() = default;

    /// The activator of that identifier leaves the manager's activator list.
    virtual void RemoveActivator(std::int32_t id) = 0;
    /// The condition joins the finish-condition list unless one of its identifier is there.
    virtual void AddFinishCondition(CCondition* condition) = 0;
    /// The finish condition of that identifier leaves the manager's list.
    virtual void RemoveFinishCondition(std::int32_t id) = 0;
    /// The condition joins the fail-condition list unless one of its identifier is there.
    virtual void AddFailCondition(CCondition* condition) = 0;
    /// The fail condition of that identifier leaves the manager's list.
    virtual void RemoveFailCondition(std::int32_t id) = 0;
    /// The quest named `name` in the list of that state number, or null.
    virtual CQuest* FindQuest(const std::string& name, int state) = 0;
    /// Puts a new quest on the quest board.
    virtual void PlaceBoardQuest() = 0;
    /// True when no played dialog is awaited or the awaited one has finished.
    virtual bool IsPlayedDialogFinished() = 0;
    /// The quest whose location the maps show, or null.
    virtual CQuest* GetMarkedQuest() = 0;
    /// The location the maps show for the marked quest, or null.
    virtual TorvaneApi::IActor* GetMarkedLocation() = 0;
    /// Forgets the marked quest and its location.
    virtual void ClearQuestMark() = 0;
};

/// The game around the quests.
class IQuestWorld
{
public:
    virtual ~IQuestWorld() = default;

    // --- the quest manager and the quests' events -------------------------------

    /// The game's quest manager, or null while the game has none.
    virtual IQuestManagerLinks* GetQuestManager() = 0;
    /// Runs one event text of the quest (a start, post or abort event).
    virtual void RunQuestEvent(CQuest& quest, const std::string& eventText) = 0;

    // --- the scene ----------------------------------------------------------------

    /// Whether a scene is running.
    virtual bool HasScene() = 0;
    /// The file name of the scene the game plays now.
    virtual std::string GetCurrentSceneName() = 0;
    /// The scene's time of day as hhmm (0 .. 2359); -1 without a scene.
    virtual int GetTimeOfDay() = 0;
    /// The units the scene's enemy spawners hold now, summed; -1 without a scene.
    virtual int CountSpawnedEnemies() = 0;
    /// How many of the scene's teammates the player controls.
    virtual int CountControlledTeammates() = 0;
    /// Whether the scene's teammate of that template name exists and the player controls it.
    virtual bool IsTeammateControlled(const std::string& templateName) = 0;
    /// Switches on the new-quest marker (reward false) or the quest-reward
    /// marker (reward true) of the scene's NPC of that template name; nothing when absent.
    virtual void ShowNpcQuestMarker(const std::string& templateName, bool reward) = 0;
    /// Makes a teammate of that template appear at the given level for the player.
    virtual void CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled) = 0;

    // --- the player's unit ----------------------------------------------------------

    /// The quantity of the first inventory slot of the player's unit holding an
    /// item of that name (at least 1), 0 when none; -1 without a player unit.
    virtual int CountPlayerItems(const std::string& itemName) = 0;
    /// The player's weapons of the attack type and, when not 0, of the weapon
    /// type (inventory and the weapon slots); -1 without a player unit.
    virtual int CountPlayerWeapons(int attackType, int weaponType) = 0;
    /// The player's tiredness when it is in use; false (and `tiredness`
    /// untouched) without a player unit or while tiredness is not in use.
    virtual bool GetPlayerTiredness(float& tiredness) = 0;
    /// Makes an item of the template (or doctrine) name and quality and gives
    /// it to the player's unit; false when none was made.
    virtual bool GivePlayerItem(const std::string& templateName, int quality) = 0;
    /// The template name of a random weapon of the class ("Any", "Melee", "Ranged"); empty when none.
    virtual std::string PickRandomWeaponName(const std::string& weaponClass) = 0;
    /// The party is rebuilt and each member gets the experience of that game action.
    virtual void GivePartyExperience(int actionId) = 0;

    // --- windows and maps ---------------------------------------------------------------

    /// The dialog window withdraws the option {number, text-dialog name}.
    virtual void RemoveDialogOption(std::int32_t number, const std::string& textDialog) = 0;
    /// The minimap and the world map stop marking the actor as the quest destination.
    virtual void RemoveQuestTarget(TorvaneApi::IActor* actor) = 0;
};

template <>
IQuestWorld& CFaceLookup<IQuestWorld>::Own();

/// The world the quests reach now.
inline IQuestWorld& QuestWorld() { return CFaceLookup<IQuestWorld>::Get(); }

}

#endif
