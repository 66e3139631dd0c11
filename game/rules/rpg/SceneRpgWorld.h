#ifndef ASHGRAVE_RPG_SCENERPGWORLD_H
#define ASHGRAVE_RPG_SCENERPGWORLD_H

// The role-playing rules' world over the scene the game plays now: the
// player's unit and the scene's unit list come from the current scene
// actor's faces, asked afresh at every call, so a scene that has gone is never
// reached. The player's HUD takes the level, health, stamina, doctrine,
// target and message calls while its screen is built (nothing otherwise),
// and the game's maps the marker kinds; the dialog window hears the game
// events, and game events and the active-quest question reach the quest
// manager, which also makes the random quests the scene's locations ask
// for. The party's best values and how many of it stand come from the
// game's party list, the teammates' order and the effects from the scene,
// and the party doctrines' bonuses land on the teammates' own fields.

#include "game/rules/rpg/RpgWorld.h"

namespace Ashgrave
{

/// The world of the current scene.
class CSceneRpgWorld : public CAbsentRpgWorld
{
public:
    /// The current scene's player unit; null without a scene or a player unit.
    IRpgUnit* GetPlayerUnit() override;
    /// How many units the current scene lists; 0 without a scene.
    int GetUnitCount() override;
    /// The current scene's unit at `index`; null out of range or without a scene.
    IRpgUnit* GetUnitAt(int index) override;
    /// The current scene's monster spawners of the template re-read its "Active".
    void ApplyEnemySpawnerTemplate(const std::string& templateName) override;
    /// Hands the event to the game's dialog window.
    void PassEventToDialogWindow(const CGameEvent& event) override;
    /// Hands the event to the game's quest manager once it has built the scene's quests.
    void PassEventToQuestManager(const CGameEvent& event) override;
    /// Whether the quest manager's active list holds a quest of that name.
    bool IsQuestActive(const std::string& questName) override;
    /// The quest manager makes a random quest of the kind for the scene's
    /// location of that name (for no location when the scene has none of it).
    void GenerateRandomQuest(int questKind, const std::string& locationName) override;
    /// Whether the unit's "resistant" switch (its NoFatigue flag) is set; false for another kind of unit.
    bool IsResistant(IRpgUnit* unit) override;
    /// Hands the event to the current scene's game mode; nothing without a scene or a mode.
    void PassEventToGameMode(const CGameEvent& event) override;
    /// A message of `kind` in the HUD's message column; nothing before the HUD is built.
    void ShowEventMessage(int kind, const std::string& text) override;
    /// A notice of the HUD's quest lines; nothing before the HUD is built.
    void PostServiceNotice(const std::string& text) override;
    /// The notice and log text of the quest lines, then the message column's message of `kind`.
    void AnnounceService(const std::string& notice, int kind, const std::string& shown) override;

    // --- the HUD ---------------------------------------------------------------

    /// The player panel's level text.
    void SetPlayerLevel(std::int16_t level) override;
    /// The level texts of the unit's party card.
    void SetPartyMemberLevel(IRpgUnit* unit, std::int16_t level) override;
    /// The player panel's health bar.
    void ShowHealth(float current, float maximum) override;
    /// The player panel's stamina bar.
    void ShowStamina(float current, float maximum) override;
    /// The health bars of the unit's party card.
    void ShowPartyMemberHealth(IRpgUnit* unit, float current, float maximum) override;
    /// The notice and log text (which show nothing), then the message of `kind`.
    void ShowLevelMessage(int kind, const std::string& text) override;
    /// The notice and the log text, which show nothing.
    void ShowPromotionNotice(const std::string& notice, const std::string& logText) override;
    /// The level-up banner for its eight seconds.
    void StartLevelUpFlash() override;
    /// The pulse of the main character's portrait border.
    void PulseAvatarBorder(bool on) override;
    /// A running doctrine's icon in the lowest free slot, or its slot cleared.
    void SetDoctrineIcon(int doctrineId, const std::string& tooltip, const std::string& image, bool show) override;
    /// The duration bar of the doctrine's slot.
    void SetDoctrineIconProgress(int doctrineId, float fraction) override;
    /// The target panel, or the panel hidden for a target that no longer lives.
    void ShowTargetInfo(const std::string& name, const std::string& icon, int level, float current, float maximum,
                        int flags, bool alive) override;
    /// The markers of the kind on the minimap and on the world map.
    void SetMinimapKindVisible(int kind, bool visible) override;

    // --- the party and the scene's effects ---------------------------------------

    /// The party list's best level with modifiers of the skill among the standing members.
    int GetPartyBestSkillLevel(int skillKind) override;
    /// The party list's best level with modifiers of the primary attribute among the standing members.
    int GetPartyBestPrimaryValue(int kind) override;
    /// The party list's best bonus of the doctrine effect of that name; 0 for a name that is no party bonus.
    float GetPartyBestBonus(const std::string& bonusName) override;
    /// How many of the party list's members are not down.
    int CountConsciousPartyMembers() override;
    /// The scene's last order to the teammates; 0 without a scene.
    int GetTeammatesCommand() override;
    /// Off: nothing in the game turns the scene's doctrine trace on.
    bool IsDoctrineTraceOn() override;
    /// The teammate's "PlayerControlled"; false for a unit that is no teammate.
    bool IsPlayerControlled(IRpgUnit& unit) override;
    /// Adds to the unit's teammate bonus of the effect kind (10, 11, 12, 14); another kind adds nothing.
    void AddTeammateBonus(IRpgUnit& unit, int effectKind, float percent) override;
    /// The unit's four teammate bonuses back to 0.
    void ResetTeammateBonuses(IRpgUnit& unit) override;
    /// The scene's pooled effect of the type at the player unit's position; nothing without either.
    void SpawnLevelUpEffect(int effectType) override;
    /// The scene's pooled effect of the type at the origin, seen or not; nothing without a scene.
    void StartEventEffect(int effectType) override;
};

}

#endif
