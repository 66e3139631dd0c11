#ifndef ASHGRAVE_RPG_RPGWORLD_H
#define ASHGRAVE_RPG_RPGWORLD_H

// What the role-playing rules reach of the running game beyond their own
// records: the scene's player and party, the HUD, effects and the other
// listeners of game events. The game has none of these partners: its
// world answers "none" and does nothing, and says so once per partner in
// the game log. Tests give a recording world.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Ashgrave
{

class CUnitRpgManager;
class CGameEvent;
class IRpgUnit;

/// The game around the role-playing records.
class IRpgWorld
{
public:
    virtual ~IRpgWorld() {}

    // --- the scene (the scene actor and its units) --------------------------

    /// The scene's player unit, or null (no scene actor or player unit).
    virtual IRpgUnit* GetPlayerUnit() = 0;
    /// How many units the scene's unit list holds now (0 without a scene actor).
    virtual int GetUnitCount() = 0;
    /// The unit at `index` of the scene's unit list, or null.
    virtual IRpgUnit* GetUnitAt(int index) = 0;

    // --- levels, rewards and the HUD's level display -------------------------

    /// Shows the player's character level in the player panel.
    virtual void SetPlayerLevel(std::int16_t level) = 0;
    /// Shows a party member's character level in its party entry.
    virtual void SetPartyMemberLevel(IRpgUnit* unit, std::int16_t level) = 0;
    /// Shows the player's health in the player panel.
    virtual void ShowHealth(float current, float maximum) = 0;
    /// Shows the player's stamina in the player panel.
    virtual void ShowStamina(float current, float maximum) = 0;
    /// Shows a party member's health in its party entry.
    virtual void ShowPartyMemberHealth(IRpgUnit* unit, float current, float maximum) = 0;
    /// A level text on the HUD: as a notice, as log text (argument 1) and as a message of `kind`.
    virtual void ShowLevelMessage(int kind, const std::string& text) = 0;
    /// A promotion on the HUD: the notice and the log text (argument 1).
    virtual void ShowPromotionNotice(const std::string& notice, const std::string& logText) = 0;
    /// Starts the HUD's level-up flash.
    virtual void StartLevelUpFlash() = 0;
    /// Starts or stops the pulse of the main character's portrait border.
    virtual void PulseAvatarBorder(bool on) = 0;
    /// Spawns the effect of that type at the player unit's position.
    virtual void SpawnLevelUpEffect(int effectType) = 0;
    /// Whether the unit is resistant (the console's "resistant" switch).
    virtual bool IsResistant(IRpgUnit* unit) = 0;

    // --- doctrines and the HUD's doctrine icons ------------------------------

    /// Shows (show) or hides the icon of a running doctrine on the player's HUD.
    virtual void SetDoctrineIcon(int doctrineId, const std::string& tooltip, const std::string& image,
                                 bool show) = 0;
    /// Sets the duration bar of a doctrine's HUD icon (1 full .. 0 run out).
    virtual void SetDoctrineIconProgress(int doctrineId, float fraction) = 0;
    /// Whether the current scene traces the learned doctrines.
    virtual bool IsDoctrineTraceOn() = 0;
    /// The scene's teammates command (1 Attack, 2 Hold, 3 Regroup; 0 none).
    virtual int GetTeammatesCommand() = 0;
    /// How many members of the party are conscious.
    virtual int CountConsciousPartyMembers() = 0;
    /// Whether the unit's "PlayerControlled" property is true.
    virtual bool IsPlayerControlled(IRpgUnit& unit) = 0;
    /// Adds to one of the unit's teammate bonuses, named by the doctrine
    /// effect kind: 10 damage, 11 walk/run speed, 12 attack speed, 14 weapon range.
    virtual void AddTeammateBonus(IRpgUnit& unit, int effectKind, float percent) = 0;
    /// Zeroes the unit's four teammate bonuses.
    virtual void ResetTeammateBonuses(IRpgUnit& unit) = 0;

    // --- game events, experience, trade and achievements ---------------------

    /// Hands a game event to the quest manager (nothing before it built its quest lists).
    virtual void PassEventToQuestManager(const CGameEvent& event) = 0;
    /// Hands a game event to the dialog window.
    virtual void PassEventToDialogWindow(const CGameEvent& event) = 0;
    /// Hands a game event to the scene's current game mode (nothing without one).
    virtual void PassEventToGameMode(const CGameEvent& event) = 0;
    /// Shows a text as a HUD message of that kind.
    virtual void ShowEventMessage(int kind, const std::string& text) = 0;
    /// Starts the pooled effect of that type at the origin, without a target.
    virtual void StartEventEffect(int effectType) = 0;
    /// Shows the HUD's target panel: the unit's name, icon image, level,
    /// current and maximum health, its flags (1 elite kind 1, 2 speed, 4
    /// defence, 8 health, 16 hand mutation, 32 elite kind 2, 64 elite kind 3)
    /// and whether it lives.
    virtual void ShowTargetInfo(const std::string& name, const std::string& icon, int level, float current,
                                float maximum, int flags, bool alive) = 0;
    /// Shows or hides the markers of one kind on the minimap and on the map.
    virtual void SetMinimapKindVisible(int kind, bool visible) = 0;
    /// Has the scene apply an enemy-spawner template to its enemy spawners.
    virtual void ApplyEnemySpawnerTemplate(const std::string& templateName) = 0;
    /// The party's highest level of a skill (0 without a party).
    virtual int GetPartyBestSkillLevel(int skillKind) = 0;
    /// The party's highest value of a base level (0 without a party).
    virtual int GetPartyBestPrimaryValue(int kind) = 0;
    /// The party's highest doctrine bonus of that effect name (0 without a party).
    virtual float GetPartyBestBonus(const std::string& bonusName) = 0;
    /// Whether the quest of that name is among the quest manager's active quests.
    virtual bool IsQuestActive(const std::string& questName) = 0;
    /// Has the quest manager create a random quest of that kind for the
    /// quest location of that name (a location entered the first time).
    virtual void GenerateRandomQuest(int questKind, const std::string& locationName) = 0;

    // --- the serum services' announcements on the HUD -------------------------

    /// A text as a notice of the HUD's quest lines only.
    virtual void PostServiceNotice(const std::string& text) = 0;
    /// A service's outcome: `notice` as a notice and as log text, then
    /// `shown` as a HUD message of `kind`.
    virtual void AnnounceService(const std::string& notice, int kind, const std::string& shown) = 0;
};

/// The world while the game has no scene actor, HUD or effects: nothing
/// found, nothing done, one Info line per partner.
class CAbsentRpgWorld : public IRpgWorld
{
public:
    IRpgUnit* GetPlayerUnit() override;
    int GetUnitCount() override;
    IRpgUnit* GetUnitAt(int index) override;

    // --- levels, rewards and the HUD's level display -------------------------

    void SetPlayerLevel(std::int16_t level) override;
    void SetPartyMemberLevel(IRpgUnit* unit, std::int16_t level) override;
    void ShowHealth(float current, float maximum) override;
    void ShowStamina(float current, float maximum) override;
    void ShowPartyMemberHealth(IRpgUnit* unit, float current, float maximum) override;
    void ShowLevelMessage(int kind, const std::string& text) override;
    void ShowPromotionNotice(const std::string& notice, const std::string& logText) override;
    void StartLevelUpFlash() override;
    void PulseAvatarBorder(bool on) override;
    void SpawnLevelUpEffect(int effectType) override;
    bool IsResistant(IRpgUnit* unit) override;

    // --- doctrines and the HUD's doctrine icons ------------------------------

    void SetDoctrineIcon(int doctrineId, const std::string& tooltip, const std::string& image,
                         bool show) override;
    void SetDoctrineIconProgress(int doctrineId, float fraction) override;
    bool IsDoctrineTraceOn() override;
    int GetTeammatesCommand() override;
    int CountConsciousPartyMembers() override;
    bool IsPlayerControlled(IRpgUnit& unit) override;
    void AddTeammateBonus(IRpgUnit& unit, int effectKind, float percent) override;
    void ResetTeammateBonuses(IRpgUnit& unit) override;

    // --- game events, experience, trade and achievements ---------------------

    void PassEventToQuestManager(const CGameEvent& event) override;
    void PassEventToDialogWindow(const CGameEvent& event) override;
    void PassEventToGameMode(const CGameEvent& event) override;
    void ShowEventMessage(int kind, const std::string& text) override;
    void StartEventEffect(int effectType) override;
    void ShowTargetInfo(const std::string& name, const std::string& icon, int level, float current, float maximum,
                        int flags, bool alive) override;
    void SetMinimapKindVisible(int kind, bool visible) override;
    void ApplyEnemySpawnerTemplate(const std::string& templateName) override;
    int GetPartyBestSkillLevel(int skillKind) override;
    int GetPartyBestPrimaryValue(int kind) override;
    float GetPartyBestBonus(const std::string& bonusName) override;
    bool IsQuestActive(const std::string& questName) override;
    void GenerateRandomQuest(int questKind, const std::string& locationName) override;

    // --- the serum services' announcements on the HUD -------------------------

    void PostServiceNotice(const std::string& text) override;
    void AnnounceService(const std::string& notice, int kind, const std::string& shown) override;

protected:
    /// One Info line the first time `partner` is reached.
    void Note(const char* partner);

private:
    std::set<std::string> noted; ///< partners already reported
};

}

#endif
