#ifndef ASHGRAVE_UNITS_PARTY_CHARACTERRECORD_H
#define ASHGRAVE_UNITS_PARTY_CHARACTERRECORD_H

// A character's block and an item's record in a save file: the layout the
// party save and the teammate and NPC spawners' saves share. Each save
// stamps its own version numbers on the same fields, so the fields that
// arrived later are found by a row of versions (SRecordVersions), one row
// per save. Reading goes into a copy: a block or an item that comes up
// short in the file leaves the caller's copy of the character as it was.

#include "game/rules/rpg/ItemStats.h"

#include <array>
#include <cstddef>
#include <string>

namespace Ashgrave
{

class CFieldWalk;
class CSerializableInterface;
class CUnitRpgManager;

/// From which version of its record each later field is present.
struct SRecordVersions
{
    float floatExperienceFrom;   ///< experience values are floats from here, ints before
    float skillLastIntegerFrom;  ///< each skill's last integer (its rank) is present from here
    float stat14From;            ///< item stats value 14
    float stat15From;            ///< item stats values 15 .. 18
    float stat19From;            ///< item stats value 19
    float stat20From;            ///< item stats values 20 .. 23
    float stat24From;            ///< item stats value 24
    float stat32From;            ///< item stats values 32 .. 40 (the random bonuses)
};

/// The party save's versions (written as 2.5).
extern const SRecordVersions kPartySaveVersions;
/// The teammate spawner's versions (written as 1.1).
extern const SRecordVersions kTeammateSpawnerVersions;
/// The NPC spawner's versions (written as 0.9; it saves items, no character block).
extern const SRecordVersions kNPCSpawnerVersions;

/// One base level as saved.
struct SSavedBaseLevel
{
    int level = 1;                  ///< the level
    int value = 1;                  ///< the level with its modifiers
    float experience = 0.0f;        ///< experience gathered
    float nextThreshold = 0.0f;     ///< upper threshold
    float previousThreshold = 0.0f; ///< lower threshold
    float plainThreshold = 0.0f;    ///< the threshold copy
    float step = 100.0f;            ///< experience step
    int bonusPoints = 1;            ///< research points per tenth level
    bool tenthLevel = false;        ///< the milestone flag
};

/// One skill as saved.
struct SSavedSkill
{
    int level = 1;                  ///< the level
    int value = 1;                  ///< the skill's first integer
    float experience = 0.0f;        ///< experience gathered
    float nextThreshold = 0.0f;     ///< upper threshold
    float previousThreshold = 0.0f; ///< lower threshold
    float step = 100.0f;            ///< experience step
    int rank = 1;                   ///< the skill's last integer
};

/// One secondary attribute as saved.
struct SSavedAttribute
{
    float base = 0.0f;    ///< the base
    float current = 0.0f; ///< the value now
    float maximum = 0.0f; ///< the maximum
};

/// The saved fields of a character's RPG record, as plain values.
struct SCharacterBlock
{
    int characterLevel = 1;                 ///< the character level
    float characterExperience = 0.0f;       ///< experience of the character level
    float nextLevelThreshold = 1000.0f;     ///< experience of the next level
    float previousLevelThreshold = 0.0f;    ///< experience of the current level
    float levelStep = 1000.0f;              ///< experience per level
    int lastDoctrineId = 0;                 ///< the last id given to a doctrine
    int savedValueA = 3;                    ///< carried for the record
    int savedValueB = 8;                    ///< carried for the record
    float blood = 0.0f;                     ///< the point pool
    float bloodCapacity = 500.0f;           ///< the pool's maximum
    float serum = 0.0f;                     ///< serum
    int researchPoints = 0;                 ///< points to spend
    int researchPointsEarned = 0;           ///< points ever earned
    bool quiet = false;                     ///< the record's flag
    int hardcoreCounter = 0;                ///< the integer after the flag
    int savedValueC = 0;                    ///< the integer kept after the skills
    std::string rankName = "Civil";         ///< the rank's name (31 characters saved)
    int rankIndex = 0;                      ///< the rank's number
    int promotionsEarned = 0;               ///< promotions earned
    int promotionsTaken = 0;                ///< promotions taken
    int levelsPerPromotion = 1;             ///< levels per promotion
    float experienceDebt = 0.0f;            ///< experience owed (saved as a whole number)
    std::array<SSavedBaseLevel, 6> baseLevels;     ///< Strength .. Intelligence
    std::array<SSavedSkill, 10> skills;            ///< Melee .. Survival
    std::array<SSavedAttribute, 6> attributes;     ///< Health, Stamina, Defense, Armor, Critical hit, Encumbrance

    /// The block of a record's present values.
    static SCharacterBlock From(const CUnitRpgManager& record);
    /// Puts the block's values into the record (nothing is recomputed).
    void ApplyTo(CUnitRpgManager& record) const;
};

/// The saved fields of one inventory item. The inventory's item record
/// converts itself to and from this: the template is carried by its "Name"
/// (empty: no template; the inventory looks the name up, and a name it does
/// not know leaves the item without a template).
struct SSavedItem
{
    std::string templateName;           ///< the template's "Name"; empty: none
    std::array<std::string, 7> texts;   ///< T1 .. T7 (T3 and T7 are not saved)
    std::array<int, 3> counts = {};     ///< C1 .. C3
    int integer1 = 0;                   ///< I1 (not saved)
    int integer2 = 0;                   ///< I2
    CItemStats stats;                   ///< the 40-value stats block (values 30 and 31 not saved)
};

/// Writes and reads character blocks and item records by one row of versions.
class CCharacterRecord
{
public:
    /// The text written for an item without a template.
    static constexpr const char* kNoTemplate = "NULL";
    /// Bytes of one item record.
    static constexpr std::size_t kItemRecordBytes = 128 * 6 + 4 * 4 + 4 * 38;

    /// A codec for the record whose versions are `versions` (kept by reference).
    explicit CCharacterRecord(const SRecordVersions& versions);

    /// Writes the block; false when the stream refused a field.
    bool WriteBlock(CSerializableInterface& stream, const SCharacterBlock& block) const;
    /// Reads a block of record version `version` over `block`: fields the
    /// version does not hold keep their values. False, `block` unchanged,
    /// when the stream ends inside it or a real is not a finite number;
    /// `outer`, the walk of the record around the block, then gets the
    /// refusal, its field named below "character".
    bool ReadBlock(CSerializableInterface& stream, float version, SCharacterBlock& block,
                   CFieldWalk* outer = nullptr) const;
    /// Writes the item record.
    bool WriteItem(CSerializableInterface& stream, const SSavedItem& item) const;
    /// Reads an item record of `version` over `item`; false, `item`
    /// unchanged, when the stream ends inside it or a real stats value is
    /// not a finite number; `outer` then gets the refusal, its field named
    /// below "items[index]".
    bool ReadItem(CSerializableInterface& stream, float version, SSavedItem& item, CFieldWalk* outer = nullptr,
                  std::size_t index = 0) const;

    /// Puts into `read` what a block of `version` does not hold, from
    /// `live`: for a block read before its character was at hand.
    void KeepAbsent(float version, const SCharacterBlock& live, SCharacterBlock& read) const;
    /// Puts into `read` what an item record of `version` does not hold
    /// (and what no item record holds), from `live`.
    void KeepAbsent(float version, const SSavedItem& live, SSavedItem& read) const;

    /// Whether stats value `number` (1 .. 40) holds a real, not an integer.
    static bool IsRealStat(int number);
    /// The 4 bytes of stats value `number` (1 .. 40) as an integer's bits.
    static int GetStatBits(const CItemStats& stats, int number);
    /// Sets stats value `number` (1 .. 40) from its 4 bytes.
    static void SetStatBits(CItemStats& stats, int number, int bits);

private:
    const SRecordVersions& versions;
};

}

#endif
