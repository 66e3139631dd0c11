#ifndef ASHGRAVE_QUESTS_QUESTWORLD_H
#define ASHGRAVE_QUESTS_QUESTWORLD_H

// What the quests and their conditions reach of the running game beyond the
// role-playing rules (the player's record, the templates, the game-event
// dispatch and the HUD's messages, which come through RpgGame()): the
// scene's clock, teammates and spawned enemies, the NPCs' quest markers,
// the player's inventory, the dialog window's options, the maps' quest
// target, the party's experience, the quest manager's lists, and all that
// the quests' event texts change: the journal, the HUD, the fades, the
// scene, its camera and its units. The game's own world (QuestWorld.cpp) answers
// from the running scene where the game has the partner, and otherwise
// answers "none" and says once that the partner is absent. A test hands a
// world of its own.

#include "game/base/FaceLookup.h"

#include <cstdint>
#include <string>
#include <vector>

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
    /// Runs one event text of the quest (a start, post or abort event); the
    /// game's world hands it to CQuest::RunEvent.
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

    // --- what the quests' event texts reach (QuestEvents.cpp) ------------------------
    // The event texts are the quest designer's scripting: each operation is
    // one effect of an event kind. A partner the game does not have yet says
    // so once in the game log and the event goes on without it.

    /// The whole text of the file at that path below the project directory
    /// ("../Common/Hints/x.jrn"); empty when it cannot be read.
    virtual std::string ReadProjectText(const std::string& relativePath) = 0;
    /// The journal gains an entry of that title and text.
    virtual void AddJournalEntry(const std::string& title, const std::string& text) = 0;
    /// The journal's notes gain an entry of that title and text.
    virtual void AddInfoEntry(const std::string& title, const std::string& text) = 0;
    /// The journal shows its entry of that title.
    virtual void SelectJournalEntry(const std::string& title) = 0;
    /// The journal shows its note of that title.
    virtual void SelectInfoEntry(const std::string& title) = 0;
    /// The HUD's hint window gains a hint, shown for `seconds` when `open`.
    virtual void AddHint(const std::string& title, const std::string& text, float seconds, bool open) = 0;
    /// Whether the HUD's timed hints play their hint effect and sound.
    virtual void SetHintSound(bool on) = 0;
    /// The HUD's quest notice line.
    virtual void PostQuestNotice(const std::string& text) = 0;
    /// A line of the HUD's log of that kind.
    virtual void PostLogText(const std::string& text, int kind) = 0;
    /// The HUD's notice line.
    virtual void PostNotice(const std::string& text) = 0;
    /// The HUD shows a subtitle for `seconds` (0: no timer); `key` names its
    /// end event, `icon` the speaker's avatar image (empty: none).
    virtual void AddSubtitle(const std::string& text, float seconds, const std::string& key,
                             const std::string& icon) = 0;

    /// The fade-in screen takes the title, the scene loaded after its text
    /// (empty: none) and the lines, and the game moves to its storyboard
    /// state without the game's own chapter texts; nothing without the fade-in.
    virtual void ShowStoryboard(const std::string& title, const std::string& nextScene,
                                const std::vector<std::string>& lines) = 0;
    /// The game fades in (or out) to black over `seconds`, playing the sound
    /// stream (empty: none), then returns to the running game.
    virtual void StartFade(bool fadeIn, const std::string& sound, float seconds) = 0;
    /// Saves the game, then the scene's state, both forced.
    virtual void SaveGame() = 0;
    /// Asks the player with "ConfirmAction" whether to fight the goons; the
    /// answer goes to the player's unit's pending action.
    virtual void AskGoonsAreEnemies() = 0;

    /// The scene's day and night take the season, applied at once.
    virtual void SetSeason(const std::string& name) = 0;
    /// The scene's day and night take the weather preset.
    virtual void SetWeatherPreset(const std::string& name) = 0;
    /// The scene's time of day, hhmm.
    virtual void SetTimeOfDay(int hhmm) = 0;
    /// The scene's game seconds per real second.
    virtual void SetTimeFactor(float factor) = 0;
    /// The minimap's and the world map's fog goes.
    virtual void RevealMaps() = 0;
    /// The bird's-eye camera zooms by the distance.
    virtual void ZoomCamera(float distance) = 0;
    /// The bird's-eye camera turns by itself at the speed.
    virtual void StartCameraAutoTurn(float speed) = 0;
    /// The bird's-eye camera stops turning by itself.
    virtual void StopCameraAutoTurn() = 0;
    /// Whether the party is inside a shop; false without a scene.
    virtual bool IsInsideShop() = 0;
    /// Sets whether the party is inside a shop.
    virtual void SetInsideShop(bool inside) = 0;
    /// Whether the goons fight the party.
    virtual void SetGoonsAreEnemies(bool hostile) = 0;
    /// Every down unit of the scene is revived.
    virtual void ReviveAllUnits() = 0;
    /// The scene's pickable object of that name explodes when it is an explosive.
    virtual void ExplodeObject(const std::string& name) = 0;
    /// The scene's first enforced area of that name switches on (or off).
    virtual void ActivateEnforcedArea(const std::string& name, bool on) = 0;
    /// The actor of that name, when it is a tank, may (or may not) shoot.
    virtual void SetTankCanShoot(const std::string& name, bool canShoot) = 0;
    /// Every graphics node of that name shows (or hides), with its children.
    virtual void ShowNodes(const std::string& name, bool visible) = 0;

    /// Whether the player's unit may run.
    virtual void SetPlayerCanRun(bool canRun) = 0;
    /// Whether the player controls the teammates.
    virtual void SetPlayerTeammatesControl(bool control) = 0;
    /// Whether the scene's player actor takes the player's input.
    virtual void SetPlayerAcceptInput(bool accept) = 0;
    /// The player's unit goes to the place on the ground.
    virtual void RelocatePlayer(float x, float z) = 0;
    /// The player's unit shows (or hides).
    virtual void SetPlayerVisible(bool visible) = 0;
    /// The scene's NPC of that name shows its info symbol (or not).
    virtual void SetNpcInfoSymbol(const std::string& name, bool on) = 0;
    /// Every player-controlled teammate gets the order (1 attack, 2 hold, 3 regroup).
    virtual void OrderAllTeammates(int order) = 0;
    /// The first teammate of that template name, when active and not down,
    /// gets the order (1 attack, 2 hold, 3 regroup).
    virtual void OrderTeammate(const std::string& name, int order) = 0;
    /// How many active teammates the scene lists.
    virtual int CountActiveTeammates() = 0;
    /// The active teammate at that place of the scene's list (from 0) is put
    /// at the place on the ground, or walks there.
    virtual void PlaceActiveTeammate(int index, float x, float z, bool walk) = 0;
    /// The first teammate or NPC of that template name is put at the place on the ground.
    virtual void PlaceUnit(const std::string& name, float x, float z) = 0;
    /// The first teammate or NPC of that template name shows (or hides).
    virtual void SetUnitVisible(const std::string& name, bool visible) = 0;
    /// The first teammate or NPC of that template name counts as valid (or not).
    virtual void SetUnitValid(const std::string& name, bool valid) = 0;
};

template <>
IQuestWorld& CFaceLookup<IQuestWorld>::Own();

/// The world the quests reach now.
inline IQuestWorld& QuestWorld() { return CFaceLookup<IQuestWorld>::Get(); }

}

#endif
