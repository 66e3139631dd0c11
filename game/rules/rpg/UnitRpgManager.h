#ifndef ASHGRAVE_RPG_UNITRPGMANAGER_H
#define ASHGRAVE_RPG_UNITRPGMANAGER_H

// A unit's whole role-playing state, held by value by every unit: character
// level and experience, rank, research points, blood and serum, six base
// levels, six secondary attributes, ten skills, the learned doctrines and
// the sums of their bonuses. The rules that move the numbers are split by
// theme over UnitRpgManager*.cpp; the rules read the game settings and the
// templates of the game they run in (RpgGame.h), never files.

#include "game/rules/rpg/DoctrineBonuses.h"
#include "game/rules/rpg/ExperienceManager.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGRank.h"
#include "game/rules/rpg/RPGSkill.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Ashgrave
{

class CDoctrine;
struct CDoctrineTriggerEvent;
class CGameEvent;
class CInventoryItem;
class CWeaponRecord;
class IRpgUnit;

/// The attribute and skill kinds.
enum ERpgKind
{
    RPG_STRENGTH = 1,
    RPG_ENDURANCE = 2,
    RPG_AGILITY = 3,
    RPG_ACCURACY = 4,
    RPG_CHARISMA = 5,
    RPG_INTELLIGENCE = 6,
    RPG_HEALTH = 10,
    RPG_STAMINA = 11,
    RPG_CRITICAL_HIT = 12,
    RPG_DEFENSE = 13,
    RPG_ARMOR = 14,
    RPG_ENCUMBRANCE = 15,
    RPG_MELEE = 101,
    RPG_UNARMED = 102,
    RPG_SMALL_ARMS = 103,
    RPG_RIFLES = 104,
    RPG_HEAVY_WEAPONS = 105,
    RPG_MEDICAL = 106,
    RPG_EXPLOSIVES = 107,
    RPG_MECHANICAL = 108,
    RPG_LEADERSHIP = 109,
    RPG_SURVIVAL = 110
};

/// A unit's role-playing record.
class CUnitRpgManager
{
public:
    CUnitRpgManager();
    ~CUnitRpgManager();
    CUnitRpgManager(const CUnitRpgManager&) = delete;
    CUnitRpgManager& operator=(const CUnitRpgManager&) = delete;

    // --- the record (UnitRpgManager.cpp) ------------------------------------

    /// The base level of kind 1 .. 6, or null.
    CRPGBaseLevel* GetPrimaryAttribute(int kind);
    /// The secondary attribute of kind 10 .. 15, or null.
    CRPGAttribute* GetSecondaryAttribute(int kind);
    /// The skill of kind 101 .. 110, or null.
    CRPGSkill* GetSkill(int kind);
    /// How many doctrines the character has.
    int GetDoctrineCount() const { return static_cast<int>(doctrines.size()); }
    /// The doctrine at `index`, or null.
    CDoctrine* GetDoctrine(int index) const;
    /// The doctrine of that id, or null.
    CDoctrine* FindDoctrine(int id) const;
    /// Sets a base level's level and its value to the same number.
    void SetBaseLevel(int kind, int level);
    /// Sets a skill's level and its value to the same number.
    void SetSkillLevel(int kind, int level);
    /// Sets a secondary attribute's base.
    void SetSecondaryBase(int kind, int base);
    /// Clears the flat and percent lists of every base level, attribute and skill.
    void ClearModifiers();
    /// Recomputes the base levels, the attributes' maxima and the skills.
    void RecomputeAll();
    /// Zeroes the doctrine bonuses and the owner's ammunition-limit bonuses.
    void ResetDoctrineBonuses();
    /// The unit the record belongs to, or null.
    IRpgUnit* GetOwner() const { return owner; }
    /// Binds the record to its unit (null: none).
    void SetOwner(IRpgUnit* unit) { owner = unit; }

    // --- base levels, skills and secondary attributes (UnitRpgLevels.cpp) ----

    /// Installs the feeds of one secondary attribute.
    void ApplyStatModifiers(int attributeKind);
    /// Installs the feeds of one skill.
    void ApplySkillModifiers(int skillKind);
    /// The current weapon's defence bonus on the Defense attribute.
    void ApplyWeaponDefenseBonus();
    /// The unit's bind step: the steps and bonus points from the game
    /// settings, then every feed installed and written.
    void InstallLevelSettings();
    /// Whether the owner unit's type name is `typeName` (false without one).
    bool OwnerIs(const char* typeName) const;
    /// A level text (cut to 255 characters) as notice, log text and HUD message of `kind`.
    void PostLevelMessage(int kind, const std::string& text) const;
    /// Adds `points` to both research counters.
    void GrantResearchPoints(int points);
    /// A loud record of a player-controlled teammate earns the player the game action.
    void GrantPlayerPartyExperience(int actionId) const;

    // --- the character level (UnitRpgCharacter.cpp) ---------------------------

    /// Adds experience to the character level.
    void AddCharacterExperience(float amount);
    /// Shows the level on the HUD (the player's panel or the teammate's entry).
    void RefreshLevelDisplay();
    /// Raises the character to `level` quietly.
    void RaiseLevelTo(int level);
    /// Builds the character to `level` by its type.
    void SetCharacterLevel(int level, int type);
    /// The preset of a character type above 7.
    void ApplyCharacterPreset(int type);

    // --- doctrines (UnitRpgDoctrines.cpp) -------------------------------------

    /// The first doctrine of that name, compared in lower case, or null.
    CDoctrine* FindDoctrineByName(const std::string& name) const;
    /// Whether the requirement text is met; `cost` gathers research points.
    bool MeetsRequirement(const std::string& requirement, int& cost);
    /// Whether the doctrine's prerequisites are met; `cost` gathers research points.
    bool MeetsDoctrinePrerequisites(const std::string& name, int& cost);
    /// Learns the doctrine (checking its prerequisites when asked): it, or null.
    CDoctrine* LearnDoctrine(const std::string& name, bool checkPrerequisites);
    /// Adds the doctrine without checks: it, or null.
    CDoctrine* AddDoctrine(const std::string& name);
    /// Removes the doctrine of exactly that name; whether one was removed.
    bool ForgetDoctrine(const std::string& name);
    /// Deletes every doctrine.
    void ClearDoctrines();
    /// Marks the doctrine of the rank below `name` as superseded.
    void SupersedePreviousRank(const std::string& name);
    /// How many learned doctrines have a next rank to learn.
    int CountUpgradableDoctrines();
    /// How many skill-bonus doctrines could be learned now.
    int CountLearnableSkillBonusDoctrines();
    /// How many doctrine choices the character has now.
    int CountAvailableDoctrineChoices();
    /// Writes the learned doctrines to the game log.
    void LogLearnedDoctrines();
    /// Rebuilds every modifier and bonus from the active doctrines.
    void RefreshModifiers();
    /// Clears the modifiers the doctrines put on the party.
    void ClearPartyModifiers();
    /// Recomputes every party member's record.
    void RecomputeParty();
    /// Applies a teammate effect of a doctrine (keyed by the doctrine's id) to
    /// every player-controlled teammate of the scene.
    void ApplyTeammateDoctrineEffect(const struct CDoctrineEffect& effect, int key);
    /// Offers a combat event to the triggered doctrines.
    void ApplyDoctrineTriggers(CDoctrineTriggerEvent& event);

    // --- game events and serum (UnitRpgEvents.cpp) ---------------------------

    /// Acts on a game event.
    void OnGameEvent(const CGameEvent& event);
    /// Turns one unit of blood into serum.
    void ConvertBloodToSerum();
    /// Takes serum away, never below 0; an amount that is no finite number takes nothing.
    void SpendSerum(float amount);
    /// The display name of an item template: its "Alias", or the name itself.
    static std::string ItemDisplayName(const std::string& templateName);

    // --- trade and weapons (UnitRpgTrade.cpp) --------------------------------

    /// The price after the character's trade bonuses.
    float GetTradePrice(float price, bool selling);
    /// The skill bonus of a weapon type.
    float GetWeaponSkillBonus(int weaponType);
    /// The name of a doctrine rank ("No rank", "Basic" .. "Legacy").
    static std::string DoctrineRankName(int rank);
    /// The image of an item rank, in the GUI's "set:X image:Y" notation.
    static std::string ItemRankIcon(int rank);

    // --- serum services: ammunition, weapon bonus, repair, training (SerumServices.cpp)

    /// Enchants the item's ammunition with the player's serum: paid first,
    /// then a roll; a success sets the item's ammunition damage. Nothing
    /// without a player unit, an owner, the item or its template, or when
    /// the player cannot pay.
    void EnchantAmmo(CInventoryItem* item);
    /// As EnchantAmmo on the weapon in hand; a success goes into the owner's active weapon slot.
    void EnchantCurrentWeaponAmmo(CWeaponRecord* weapon);
    /// The enchantment offer's tooltip; disables "EPWEnchantAmmo" and
    /// "PWEnchantAmmo" when the player cannot pay. "N/A" without a player,
    /// the item, its template or the difficulty's settings.
    std::string GetEnchantAmmoText(const CInventoryItem* item);
    /// The enchanted ammunition damage of a weapon subtype by Survival and
    /// the character level; 0 for a subtype without a rule.
    float GetEnchantDamage(int subtype);
    /// Gives the weapon one more random bonus, paid by the player when
    /// `withCost`; false when refused (no owner or item, not affordable,
    /// 4 enhancements already).
    bool AddWeaponBonus(CInventoryItem* item, bool withCost);
    /// The weapon bonus offer into `text`; true when it can be bought now.
    bool GetWeaponBonusText(const CInventoryItem* item, std::string& text);
    /// The repair offer (durability now and after, parts needed and owned)
    /// into `text`; true when the owner's inventory holds the parts needed.
    bool GetRepairText(const CInventoryItem* item, std::string& text);
    /// Rolls the item's new durability by Mechanical (`full`: near the
    /// ceiling, else a field repair up to half of it) and announces it; the
    /// caller takes the parts. Nothing for an undamaged or unworn item.
    void RepairWeapon(CInventoryItem* item, bool full);
    /// Buys a skill level (101 .. 110) with this record's serum; announced when short.
    void TrainSkill(int skill);
    /// Buys the skill's next rank (2 or 3) with this record's serum; each refusal is announced.
    void TrainSkillRank(int skill, int wantedRank);
    /// The promotions earned and not taken while the scene's "Max_rank" allows one more; else 0.
    int GetPendingPromotions();

    // --- the fields -------------------------------------------------------------

    IRpgUnit* owner = nullptr;            ///< the unit, set when the unit binds the record
    int characterLevel = 1;               ///< the character level
    float characterExperience = 0.0f;     ///< experience of the character level
    float nextLevelThreshold = 1000.0f;   ///< experience of the next level
    float previousLevelThreshold = 0.0f;  ///< experience of the current level
    float levelStep = 1000.0f;            ///< experience per character level
    int lastDoctrineId = 0;               ///< the last id given to a doctrine
    int savedValueA = 3;                  ///< travels with the saved record; no rule reads it
    int savedValueB = 8;                  ///< travels with the saved record; no rule reads it
    float blood = 0.0f;                   ///< blood carried
    float bloodCapacity = 500.0f;         ///< blood the character can carry
    float serum = 0.0f;                   ///< the game's currency
    int researchPoints = 0;               ///< points to spend on doctrines
    int researchPointsEarned = 0;         ///< every research point ever earned
    bool quiet = false;                   ///< level-ups make no messages, effects or party gains
    int hardcoreCounter = 0;              ///< travels with the saved record
    CRPGRank rank;                        ///< military rank and promotions
    CExperienceManager experienceManager; ///< the experience rules
    std::array<CRPGBaseLevel, 6> baseLevels;       ///< kinds 1 .. 6
    std::array<CRPGAttribute, 6> secondaryAttributes; ///< Health, Stamina, Defense, Armor, Critical hit, Encumbrance
    std::array<CRPGSkill, 10> skills;              ///< kinds 101 .. 110
    std::vector<std::unique_ptr<CDoctrine>> doctrines; ///< learned doctrines, in learning order
    int savedValueC = 0;                  ///< travels with the saved record; no rule reads it
    CDoctrineBonuses doctrineBonuses;     ///< sums of the active doctrines' bonuses
    std::string characterName;            ///< the name in the level-up message
    int timesDown = 0;                    ///< how often the player's unit went down (kept with the party save)
    /// While set, the doctrines' conditions on the weapon in hand see the
    /// preview's attack type and subtype instead: a weapon's tooltip shows
    /// the figures the unit would have with that weapon in hand.
    bool previewWeapon = false;
    int previewAttackType = 0;            ///< the attack type the preview holds
    int previewSubtype = 0;               ///< the weapon subtype the preview holds
};

/// The display name of an attribute or skill kind; "" for another number.
const char* RpgKindName(int kind);

}

#endif
