/*
 * Carries a character's RPG values and its items between live objects and a save stream.
 * SCharacterBlock::From and ApplyTo copy between the live record and a plain block; WalkBlock and
 * WalkItem then pass the plain structs field by field through a CFieldWalk, where the load flag
 * sets the direction. Writing uses the newest layout, while reading consults the codec's version
 * row to skip or convert older fields. KeepAbsent serves data read ahead of its live object: it
 * runs after the read and before the values are put to use. The order of the walk calls is the
 * file layout, so a new field needs a version gate of its own.
 */
#include "game/world/units/party/CharacterRecord.h"

#include "game/rules/rpg/UnitRpgManager.h"
#include "game/base/save/FieldWalk.h"
#include "game/base/save/SerializableInterface.h"


namespace Ashgrave
{

// The rows are filled by position, so the numbers must follow the member order of SRecordVersions.
// A party save of version 1.3 has stats value 14 (from 1.1) and values 32 to 40 (from 1.2), but
// not 15 to 18 (from 1.4): presence does not follow the stats numbers.
const SRecordVersions kPartySaveVersions = {0.6f, 1.5f, 1.1f, 1.4f, 1.8f, 2.2f, 2.4f, 1.2f};
const SRecordVersions kTeammateSpawnerVersions = {0.3f, 0.7f, 0.4f, 0.6f, 0.8f, 0.9f, 1.1f, 0.5f};
const SRecordVersions kNPCSpawnerVersions = {0.3f, 0.7f, 0.2f, 0.4f, 0.5f, 0.6f, 0.9f, 0.3f};

namespace
{

/// The fields of a block in their order, one walk for writing and reading.
void WalkBlock(CFieldWalk& walk, SCharacterBlock& block, bool load, bool intExperience, bool skillLastInteger)
{
    // Moving, adding or dropping a call here shifts the fields after it, and existing saves would
    // then be read out of step.
    walk.Int(block.characterLevel, load);
    // With intExperience set the file holds a whole number here, though the member is a float
    // either way. The same switch governs the thresholds and steps below, so one record never
    // mixes the two forms.
    walk.FloatOrInt(block.characterExperience, intExperience, load, "characterExperience");
    walk.FloatOrInt(block.nextLevelThreshold, intExperience, load, "nextLevelThreshold");
    walk.FloatOrInt(block.previousLevelThreshold, intExperience, load, "previousLevelThreshold");
    walk.FloatOrInt(block.levelStep, intExperience, load, "levelStep");
    walk.Int(block.lastDoctrineId, load);
    walk.Int(block.savedValueA, load);
    walk.Int(block.savedValueB, load);
    walk.Float(block.blood, load, "blood");
    walk.Float(block.bloodCapacity, load, "bloodCapacity");
    walk.Float(block.serum, load, "serum");
    walk.Int(block.researchPoints, load);
    walk.Int(block.researchPointsEarned, load);
    walk.Bool(block.quiet, load);
    walk.Int(block.hardcoreCounter, load);
    walk.Int(block.savedValueC, load);
    walk.Text32(block.rankName, load);
    walk.Int(block.rankIndex, load);
    walk.Int(block.promotionsEarned, load);
    walk.Int(block.promotionsTaken, load);
    walk.Int(block.levelsPerPromotion, load);
    // The debt is a float in memory but a whole number in the file, so its fraction does not
    // survive a save.
    walk.TruncatedFloat(block.experienceDebt, load);
    for (std::size_t i = 0; i < block.baseLevels.size(); ++i)
    {
        SSavedBaseLevel& base = block.baseLevels[i];
        // The entry gives the fields that follow their array name and index, so that a refusal can
        // say which element it met.
        walk.Entry("baseLevels", i);
        walk.Int(base.level, load);
        walk.Int(base.value, load);
        walk.FloatOrInt(base.experience, intExperience, load, "experience");
        walk.FloatOrInt(base.nextThreshold, intExperience, load, "nextThreshold");
        walk.FloatOrInt(base.previousThreshold, intExperience, load, "previousThreshold");
        walk.FloatOrInt(base.plainThreshold, intExperience, load, "plainThreshold");
        walk.FloatOrInt(base.step, intExperience, load, "step");
        walk.Int(base.bonusPoints, load);
        walk.Bool(base.tenthLevel, load);
    }
    for (std::size_t i = 0; i < block.skills.size(); ++i)
    {
        SSavedSkill& skill = block.skills[i];
        walk.Entry("skills", i);
        walk.Int(skill.level, load);
        walk.Int(skill.value, load);
        walk.FloatOrInt(skill.experience, intExperience, load, "experience");
        walk.FloatOrInt(skill.nextThreshold, intExperience, load, "nextThreshold");
        walk.FloatOrInt(skill.previousThreshold, intExperience, load, "previousThreshold");
        walk.FloatOrInt(skill.step, intExperience, load, "step");
        // Older records have no bytes for the rank. Reading it anyway would take the next skill's
        // level instead; skipping it leaves the rank that the block already had.
        if (skillLastInteger)
            walk.Int(skill.rank, load);
    }
    for (std::size_t i = 0; i < block.attributes.size(); ++i)
    {
        SSavedAttribute& attribute = block.attributes[i];
        walk.Entry("attributes", i);
        walk.Float(attribute.base, load, "base");
        walk.Float(attribute.current, load, "current");
        walk.Float(attribute.maximum, load, "maximum");
    }
    // Ends the naming by array element, so nothing after the loops is reported as part of the last
    // attribute.
    walk.Entry(nullptr);
}

/// The stats values of an item record in the order they are saved, each
/// with the member of the versions row from which it is present (null: always).
struct SStatRun
{
    int first;
    // Inclusive: a run of 14 to 14 is one value.
    int last;
    // A pointer to member names the column and not a number, so this one table works with the
    // version row of each kind of save.
    float SRecordVersions::*from;
};

// The order is that of the file, not of the numbers: 25 to 29 come before 14. The runs hold 13 + 5
// + 1 + 4 + 1 + 4 + 1 + 9 = 38 values, the 38 counted in kItemRecordBytes. Values 30 and 31 are in
// no run, so they are neither written nor read.
constexpr SStatRun kStatRuns[] = {
    {1, 13, nullptr},
    {25, 29, nullptr},
    {14, 14, &SRecordVersions::stat14From},
    {15, 18, &SRecordVersions::stat15From},
    {19, 19, &SRecordVersions::stat19From},
    {20, 23, &SRecordVersions::stat20From},
    {24, 24, &SRecordVersions::stat24From},
    {32, 40, &SRecordVersions::stat32From},
};

/// The fields of an item record in their order.
void WalkItem(CFieldWalk& walk, SSavedItem& item, bool load, const SRecordVersions* present, float version)
{
    // An item without a template is written as the text "NULL" and turned back into an empty name
    // on reading, so a template really named "NULL" could not be told from none.
    std::string name = item.templateName.empty() ? CCharacterRecord::kNoTemplate : item.templateName;
    walk.Text128(name, load);
    // The name is taken over only after a successful read; when writing, the item's own name stays
    // as it is.
    if (walk.ok && load)
        item.templateName = name == CCharacterRecord::kNoTemplate ? std::string() : name;
    // The texts with index 2 and 6 and integer1 are passed over on purpose. With the name, six
    // texts of 128 bytes and four integers go through here, 784 bytes before the stats.
    walk.Text128(item.texts[0], load);
    walk.Text128(item.texts[1], load);
    walk.Int(item.counts[0], load);
    walk.Int(item.counts[1], load);
    walk.Int(item.counts[2], load);
    walk.Int(item.integer2, load);
    walk.Text128(item.texts[3], load);
    walk.Text128(item.texts[4], load);
    walk.Text128(item.texts[5], load);
    for (const SStatRun& run : kStatRuns)
    {
        // Writing passes no version row, so all runs are written. When reading, a version equal to
        // the limit already has the run; a skipped run takes no bytes and leaves the item's values
        // alone.
        if (present != nullptr && run.from != nullptr && version < (*present).*run.from)
            continue;
        for (int number = run.first; number <= run.last; ++number)
        {
            // Reals travel as their raw bits in an integer, so both kinds of value take four bytes
            // and a real comes back bit for bit.
            int bits = CCharacterRecord::GetStatBits(item.stats, number);
            walk.Int(bits, load);
            if (!walk.ok || !load)
                continue;
            // A stats value that holds a real is checked as every real of the record is.
            walk.Entry("stats", static_cast<std::size_t>(number));
            // The kind is tested first because an integer must not be judged as a real: -1 has the
            // bits of a NaN and would be refused. A real that fails the check is not stored.
            if (!CCharacterRecord::IsRealStat(number) ||
                walk.CheckReal(CSerializableInterface::BitsFloat(bits), "value"))
                CCharacterRecord::SetStatBits(item.stats, number, bits);
            walk.Entry(nullptr);
        }
    }
}

}

SCharacterBlock SCharacterBlock::From(const CUnitRpgManager& record)
{
    SCharacterBlock block;
    block.characterLevel = record.characterLevel;
    block.characterExperience = record.characterExperience;
    block.nextLevelThreshold = record.nextLevelThreshold;
    block.previousLevelThreshold = record.previousLevelThreshold;
    block.levelStep = record.levelStep;
    block.lastDoctrineId = record.lastDoctrineId;
    block.savedValueA = record.savedValueA;
    block.savedValueB = record.savedValueB;
    block.blood = record.blood;
    block.bloodCapacity = record.bloodCapacity;
    block.serum = record.serum;
    block.researchPoints = record.researchPoints;
    block.researchPointsEarned = record.researchPointsEarned;
    block.quiet = record.quiet;
    block.hardcoreCounter = record.hardcoreCounter;
    block.savedValueC = record.savedValueC;
    // The rank and the experience manager are objects of their own in the record; the block holds
    // their values flat, and ApplyTo must put them back in the same places.
    block.rankName = record.rank.name;
    block.rankIndex = record.rank.index;
    block.promotionsEarned = record.rank.promotionsEarned;
    block.promotionsTaken = record.rank.promotionsTaken;
    block.levelsPerPromotion = record.rank.levelsPerPromotion;
    block.experienceDebt = record.experienceManager.debt;
    for (std::size_t i = 0; i < block.baseLevels.size(); ++i)
    {
        const CRPGBaseLevel& from = record.baseLevels[i];
        // The braces fill SSavedBaseLevel by position. Swapping two members of one type in the
        // struct would still compile but would mix up the values, here and in the skills and
        // attributes below.
        block.baseLevels[i] = {from.level,          from.value,         from.experience,
                               from.nextThreshold,  from.previousThreshold, from.plainThreshold,
                               from.step,           from.bonusPoints,   from.tenthLevel};
    }
    for (std::size_t i = 0; i < block.skills.size(); ++i)
    {
        const CRPGSkill& from = record.skills[i];
        block.skills[i] = {from.level,         from.value,             from.experience, from.nextThreshold,
                           from.previousThreshold, from.step, from.rank};
    }
    for (std::size_t i = 0; i < block.attributes.size(); ++i)
    {
        const CRPGAttribute& from = record.secondaryAttributes[i];
        block.attributes[i] = {from.base, from.current, from.maximum};
    }
    return block;
}

void SCharacterBlock::ApplyTo(CUnitRpgManager& record) const
{
    // Plain assignments keep the saved thresholds and modified values as they were. A field added
    // to the block has to be added here, in From and in WalkBlock.
    record.characterLevel = characterLevel;
    record.characterExperience = characterExperience;
    record.nextLevelThreshold = nextLevelThreshold;
    record.previousLevelThreshold = previousLevelThreshold;
    record.levelStep = levelStep;
    record.lastDoctrineId = lastDoctrineId;
    record.savedValueA = savedValueA;
    record.savedValueB = savedValueB;
    record.blood = blood;
    record.bloodCapacity = bloodCapacity;
    record.serum = serum;
    record.researchPoints = researchPoints;
    record.researchPointsEarned = researchPointsEarned;
    record.quiet = quiet;
    record.hardcoreCounter = hardcoreCounter;
    record.savedValueC = savedValueC;
    record.rank.name = rankName;
    record.rank.index = rankIndex;
    record.rank.promotionsEarned = promotionsEarned;
    record.rank.promotionsTaken = promotionsTaken;
    record.rank.levelsPerPromotion = levelsPerPromotion;
    record.experienceManager.debt = experienceDebt;
    for (std::size_t i = 0; i < baseLevels.size(); ++i)
    {
        CRPGBaseLevel& to = record.baseLevels[i];
        const SSavedBaseLevel& from = baseLevels[i];
        to.level = from.level;
        to.value = from.value;
        to.experience = from.experience;
        to.nextThreshold = from.nextThreshold;
        to.previousThreshold = from.previousThreshold;
        to.plainThreshold = from.plainThreshold;
        to.step = from.step;
        to.bonusPoints = from.bonusPoints;
        to.tenthLevel = from.tenthLevel;
    }
    for (std::size_t i = 0; i < skills.size(); ++i)
    {
        CRPGSkill& to = record.skills[i];
        const SSavedSkill& from = skills[i];
        to.level = from.level;
        to.value = from.value;
        to.experience = from.experience;
        to.nextThreshold = from.nextThreshold;
        to.previousThreshold = from.previousThreshold;
        to.step = from.step;
        to.rank = from.rank;
    }
    for (std::size_t i = 0; i < attributes.size(); ++i)
    {
        CRPGAttribute& to = record.secondaryAttributes[i];
        // The members directly: SetBase would rebuild the maximum (and refill
        // an empty current value) before the saved maximum is in place.
        to.base = attributes[i].base;
        to.maximum = attributes[i].maximum;
        // SetCurrent goes last, so that whatever it takes from the base or the maximum is the
        // saved value.
        to.SetCurrent(attributes[i].current);
    }
}

// Only a reference is kept, so the row must outlive the codec; a temporary row would leave it
// dangling.
CCharacterRecord::CCharacterRecord(const SRecordVersions& theVersions) : versions(theVersions) {}

bool CCharacterRecord::WriteBlock(CSerializableInterface& stream, const SCharacterBlock& block) const
{
    CFieldWalk walk(stream);
    // The walk takes a changeable block because it also reads, hence the copy of the const
    // argument.
    SCharacterBlock copy = block;
    // Float experience and skill ranks are written whatever the version row says. The version
    // stamped on the record by the caller must therefore reach both limits, 1.5 for the party
    // save, or reading would take the wrong layout.
    WalkBlock(walk, copy, false, false, true);
    return walk.ok;
}

bool CCharacterRecord::ReadBlock(CSerializableInterface& stream, float version, SCharacterBlock& block,
                                 CFieldWalk* outer) const
{
    CFieldWalk walk(stream);
    if (outer != nullptr)
        walk.SetPart(outer->FieldName("character"));
    // Starting from the caller's block is what lets fields missing from the file keep their
    // values.
    SCharacterBlock staged = block;
    // A party block of version 1.0 reads experience as floats (1.0 is not below 0.6) but no skill
    // ranks (1.0 is below 1.5).
    WalkBlock(walk, staged, true, version < versions.floatExperienceFrom, version >= versions.skillLastIntegerFrom);
    if (walk.ok)
        block = staged;
    else if (outer != nullptr)
        outer->TakeRefusal(walk);
    return walk.ok;
}

bool CCharacterRecord::WriteItem(CSerializableInterface& stream, const SSavedItem& item) const
{
    CFieldWalk walk(stream);
    SSavedItem copy = item;
    // Without a version row the 0.0 is never compared, so it does not mark the item as old.
    WalkItem(walk, copy, false, nullptr, 0.0f);
    return walk.ok;
}

bool CCharacterRecord::ReadItem(CSerializableInterface& stream, float version, SSavedItem& item, CFieldWalk* outer,
                                std::size_t index) const
{
    CFieldWalk walk(stream);
    // The index serves only to name the item in a refusal; it does not choose a place in the
    // stream.
    if (outer != nullptr)
        walk.SetPart(outer->FieldName("items") + "[" + std::to_string(index) + "]");
    // The copy also carries the members no record holds, such as integer1 and slotIndex, through
    // the read unchanged.
    SSavedItem staged = item;
    WalkItem(walk, staged, true, &versions, version);
    if (walk.ok)
        item = staged;
    else if (outer != nullptr)
        outer->TakeRefusal(walk);
    return walk.ok;
}

// The integers are 1, 26 and 28 to 31. This must agree with the members GetStatBits and
// SetStatBits use, or integers would be checked as reals and bad reals let through. There is no
// upper limit, so the caller keeps to 1 to 40.
bool CCharacterRecord::IsRealStat(int number) { return (number >= 2 && number <= 25) || number == 27 || number >= 32; }

void CCharacterRecord::KeepAbsent(float version, const SCharacterBlock& live, SCharacterBlock& read) const
{
    // The rank is the block's one field that can be missing; older experience values are present,
    // only stored as integers. Without this step a block read over defaults would set the ranks to
    // 1.
    if (version < versions.skillLastIntegerFrom)
        for (std::size_t i = 0; i < read.skills.size(); ++i)
            read.skills[i].rank = live.skills[i].rank;
}

void CCharacterRecord::KeepAbsent(float version, const SSavedItem& live, SSavedItem& read) const
{
    // These five members are in no record of any version, so they are copied without a version
    // test.
    read.texts[2] = live.texts[2];
    read.texts[6] = live.texts[6];
    read.integer1 = live.integer1;
    read.stats.spareValue = live.stats.spareValue;
    read.stats.slotIndex = live.stats.slotIndex;
    // This is the test by which WalkItem skips a run, over the same table, so what was not read is
    // what gets copied. For an NPC spawner record of version 0.5 that is 20 to 23 (from 0.6) and
    // 24 (from 0.9). The null test must come first, as a null member pointer cannot be followed.
    for (const SStatRun& run : kStatRuns)
        if (run.from != nullptr && version < versions.*run.from)
            for (int number = run.first; number <= run.last; ++number)
                SetStatBits(read.stats, number, GetStatBits(live.stats, number));
}

int CCharacterRecord::GetStatBits(const CItemStats& stats, int number)
{
    if (number == 1)
        return stats.rarity;
    // Numbers 2 to 24 map to indexes 0 to 22, and 32 to 40 below to 0 to 8.
    if (number >= 2 && number <= 24)
        return CSerializableInterface::FloatBits(stats.enhancements[static_cast<std::size_t>(number - 2)]);
    if (number >= 32 && number <= 40)
        return CSerializableInterface::FloatBits(stats.bonuses[static_cast<std::size_t>(number - 32)]);
    switch (number)
    {
    case 25: return CSerializableInterface::FloatBits(stats.enchantDamage);
    case 26: return stats.enchantIndex;
    case 27: return CSerializableInterface::FloatBits(stats.enchantSerum);
    case 28: return stats.durability;
    case 29: return stats.maxDurability;
    case 30: return stats.spareValue;
    case 31: return stats.slotIndex;
    // A number outside 1 to 40 gives 0, which looks the same as a stored zero.
    default: return 0;
    }
}

void CCharacterRecord::SetStatBits(CItemStats& stats, int number, int bits)
{
    // The bits are reinterpreted, not converted: 1065353216 becomes 1.0. The integer members below
    // take the bits directly. The branches must mirror GetStatBits, and a number that matches none
    // changes nothing.
    const float value = CSerializableInterface::BitsFloat(bits);
    if (number == 1)
        stats.rarity = bits;
    else if (number >= 2 && number <= 24)
        stats.enhancements[static_cast<std::size_t>(number - 2)] = value;
    else if (number >= 32 && number <= 40)
        stats.bonuses[static_cast<std::size_t>(number - 32)] = value;
    else if (number == 25)
        stats.enchantDamage = value;
    else if (number == 26)
        stats.enchantIndex = bits;
    else if (number == 27)
        stats.enchantSerum = value;
    else if (number == 28)
        stats.durability = bits;
    else if (number == 29)
        stats.maxDurability = bits;
    else if (number == 30)
        stats.spareValue = bits;
    else if (number == 31)
        stats.slotIndex = bits;
}

}
