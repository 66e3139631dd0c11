// The save records of the teammate and NPC spawners. Their characters are
// not saved with the scene; each spawner writes, in its chunk of the scene
// save, what its characters carry: a teammate's whole character, doctrines,
// backpack and weapon slots, an NPC's lantern, serum, dialog text and second
// item list. On load a spawner whose list is empty makes its characters
// first, then pours the stored values into them.
//
// The count written is the number of records that follow, so a reader
// always stays in step with the stream: records beyond the characters that
// live at load time are read and dropped. A record is read whole before
// anything of it is applied: a record cut short, or a count no stream can
// hold, fails the load with one log line and the characters as they were.
// An NPC's record carries no item count (its list has the length its kind
// gives), so the NPC records are read against the NPCs that live.

#include "game/spawners/AllySpawners.h"

#include "game/actors/ActorScene.h"
#include "game/rpg/Doctrine.h"
#include "game/rpg/RpgGame.h"
#include "game/rpg/UnitRpgManager.h"
#include "game/rpg/data/RPGTemplateManager.h"
#include "game/spawners/SpawnedAlly.h"
#include "game/units/BaseUnit.h"
#include "game/units/party/PartyItems.h"

#include <Core/Log.h>
#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{
// A named part of its own: the game compiles its sources in batches.
namespace AllyRecords
{

constexpr float kTeammateRecordVersion = 1.1f;
constexpr float kNPCRecordVersion = 0.9f;
/// The items of a teammate's backpack and its weapon slots, as every record holds them.
constexpr int kBackpackItems = 15;
constexpr int kWeaponSlots = 3;
/// The doctrine names one character record may hold.
constexpr int kMaxDoctrines = 1000;
/// The items of an NPC's list one record may hold.
constexpr int kMaxListItems = 1000;
constexpr int kStatWords = 40;

/// The four-byte word n (1 .. 40) of an item's stats block, in the block's declared order.
void* StatWord(CItemStats& stats, int n)
{
    if (n == 1)
        return &stats.rarity;
    if (n <= 24)
        return &stats.enhancements[static_cast<std::size_t>(n - 2)];
    switch (n)
    {
    case 25: return &stats.enchantDamage;
    case 26: return &stats.enchantIndex;
    case 27: return &stats.enchantSerum;
    case 28: return &stats.durability;
    case 29: return &stats.maxDurability;
    case 30: return &stats.spareValue;
    case 31: return &stats.slotIndex;
    default: return &stats.bonuses[static_cast<std::size_t>(n - 32)];
    }
}

/// The runs in which an item record holds its stats words.
const int kStatRuns[][2] = {{1, 13}, {25, 29}, {14, 24}, {32, 40}};

/// An item record as read, not yet given to an item.
struct SStagedItem
{
    std::string templateName;
    std::string texts[SAllyItemRecord::kTexts];
    int counts[SAllyItemRecord::kCounts] = {0, 0, 0, 0};
    std::uint32_t words[kStatWords] = {};
    bool present[kStatWords] = {};
};

/// A character block as read, not yet given to a record.
struct SStagedCharacter
{
    int level = 1;
    float levelValues[4] = {};
    int settings[3] = {};
    float pool[3] = {};
    int points[2] = {};
    bool flag = false;
    int flagValue = 0;
    int extra = 0;
    std::string rank;
    int rankValues[4] = {};
    int debt = 0;
    struct SBase
    {
        int level = 0, value = 0;
        float values[5] = {};
        int bonusPoints = 0;
        bool milestone = false;
    } bases[6];
    struct SSkill
    {
        int level = 0, first = 0;
        float values[4] = {};
        int last = 0;
    } skills[10];
    bool skillsHaveLast = false;
    struct SAttribute
    {
        float base = 0.0f, current = 0.0f, maximum = 0.0f;
    } attributes[6];
};

/// One teammate's record as read.
struct SStagedTeammate
{
    bool lantern = false;
    SStagedCharacter character;
    std::vector<std::string> doctrines;
    SStagedItem items[kBackpackItems + kWeaponSlots];
    int weaponSlot = 1;
    bool autoEquip = false;
};

/// One NPC's record as read.
struct SStagedNPC
{
    bool lantern = false;
    float serum = 0.0f;
    bool hasDialog = false;
    std::string dialog;
    std::vector<SStagedItem> items;
};

/// The character's save side, when the unit carries it.
ISpawnedAlly* AllyOf(CBaseUnit* unit) { return dynamic_cast<ISpawnedAlly*>(unit); }

/// Gives the item the staged fields; what the record lacked stays the item's.
void ApplyItem(const SStagedItem& staged, SAllyItemRecord& item)
{
    item.itemTemplate = FindPartyItemTemplate(staged.templateName);
    for (int i = 0; i < SAllyItemRecord::kTexts; ++i)
        item.texts[i] = staged.texts[i];
    for (int i = 0; i < SAllyItemRecord::kCounts; ++i)
        item.counts[i] = staged.counts[i];
    for (int n = 1; n <= kStatWords; ++n)
        if (staged.present[n - 1])
            std::memcpy(StatWord(item.stats, n), &staged.words[n - 1], sizeof(std::uint32_t));
}

/// Gives the RPG record the staged character; no derived value is recomputed.
void ApplyCharacter(const SStagedCharacter& c, CUnitRpgManager& r)
{
    r.characterLevel = c.level;
    r.characterExperience = c.levelValues[0];
    r.nextLevelThreshold = c.levelValues[1];
    r.previousLevelThreshold = c.levelValues[2];
    r.levelStep = c.levelValues[3];
    r.lastDoctrineId = c.settings[0];
    r.savedValueA = c.settings[1];
    r.savedValueB = c.settings[2];
    r.blood = c.pool[0];
    r.bloodCapacity = c.pool[1];
    r.serum = c.pool[2];
    r.researchPoints = c.points[0];
    r.researchPointsEarned = c.points[1];
    r.quiet = c.flag;
    r.hardcoreCounter = c.flagValue;
    r.savedValueC = c.extra;
    r.rank.name = c.rank;
    r.rank.index = c.rankValues[0];
    r.rank.promotionsEarned = c.rankValues[1];
    r.rank.promotionsTaken = c.rankValues[2];
    r.rank.levelsPerPromotion = c.rankValues[3];
    r.experienceManager.debt = static_cast<float>(c.debt);
    for (std::size_t i = 0; i < r.baseLevels.size(); ++i)
    {
        CRPGBaseLevel& base = r.baseLevels[i];
        const SStagedCharacter::SBase& s = c.bases[i];
        base.level = s.level;
        base.value = s.value;
        base.experience = s.values[0];
        base.nextThreshold = s.values[1];
        base.previousThreshold = s.values[2];
        base.plainThreshold = s.values[3];
        base.step = s.values[4];
        base.bonusPoints = s.bonusPoints;
        base.tenthLevel = s.milestone;
    }
    for (std::size_t i = 0; i < r.skills.size(); ++i)
    {
        CRPGSkill& skill = r.skills[i];
        const SStagedCharacter::SSkill& s = c.skills[i];
        skill.level = s.level;
        skill.value = s.first;
        skill.experience = s.values[0];
        skill.nextThreshold = s.values[1];
        skill.previousThreshold = s.values[2];
        skill.step = s.values[3];
        if (c.skillsHaveLast)
            skill.rank = s.last;
    }
    for (std::size_t i = 0; i < r.secondaryAttributes.size(); ++i)
    {
        CRPGAttribute& attribute = r.secondaryAttributes[i];
        attribute.base = c.attributes[i].base;
        attribute.current = c.attributes[i].current;
        attribute.maximum = c.attributes[i].maximum;
    }
}

}
}
using namespace AllyRecords;

// ---------------------------------------------------------------------------
// the pieces every record shares

/// Reads and writes the records' pieces on a spawner's stream.
class CAllyRecordIO
{
public:
    explicit CAllyRecordIO(CSerializableInterface& theStream) : s(theStream) {}

    bool WriteFloat(float value) { return s.WriteInt32(CSerializableInterface::FloatBits(value)); }
    bool ReadFloat(float& value)
    {
        int bits = 0;
        if (!s.ReadInt32(bits))
            return false;
        value = CSerializableInterface::BitsFloat(bits);
        return true;
    }
    /// A float group member: an int in old records, converted.
    bool ReadNumber(bool asInt, float& value)
    {
        if (!asInt)
            return ReadFloat(value);
        int whole = 0;
        if (!s.ReadInt32(whole))
            return false;
        value = static_cast<float>(whole);
        return true;
    }
    /// A count of the record in [0, high].
    bool ReadCount(int& count, int high)
    {
        return s.ReadInt32(count) && count >= 0 && count <= high;
    }

    bool WriteCharacter(CUnitRpgManager& r)
    {
        bool ok = s.WriteInt32(r.characterLevel) && WriteFloat(r.characterExperience) &&
                  WriteFloat(r.nextLevelThreshold) && WriteFloat(r.previousLevelThreshold) &&
                  WriteFloat(r.levelStep) && s.WriteInt32(r.lastDoctrineId) && s.WriteInt32(r.savedValueA) &&
                  s.WriteInt32(r.savedValueB) && WriteFloat(r.blood) && WriteFloat(r.bloodCapacity) &&
                  WriteFloat(r.serum) && s.WriteInt32(r.researchPoints) && s.WriteInt32(r.researchPointsEarned) &&
                  s.WriteBool(r.quiet) && s.WriteInt32(r.hardcoreCounter) && s.WriteInt32(r.savedValueC) &&
                  s.WriteText32(r.rank.name.c_str()) && s.WriteInt32(r.rank.index) &&
                  s.WriteInt32(r.rank.promotionsEarned) && s.WriteInt32(r.rank.promotionsTaken) &&
                  s.WriteInt32(r.rank.levelsPerPromotion) &&
                  s.WriteInt32(static_cast<int>(r.experienceManager.debt));
        for (CRPGBaseLevel& base : r.baseLevels)
            ok = ok && s.WriteInt32(base.level) && s.WriteInt32(base.value) && WriteFloat(base.experience) &&
                 WriteFloat(base.nextThreshold) && WriteFloat(base.previousThreshold) &&
                 WriteFloat(base.plainThreshold) && WriteFloat(base.step) && s.WriteInt32(base.bonusPoints) &&
                 s.WriteBool(base.tenthLevel);
        for (CRPGSkill& skill : r.skills)
            ok = ok && s.WriteInt32(skill.level) && s.WriteInt32(skill.value) && WriteFloat(skill.experience) &&
                 WriteFloat(skill.nextThreshold) && WriteFloat(skill.previousThreshold) && WriteFloat(skill.step) &&
                 s.WriteInt32(skill.rank);
        for (CRPGAttribute& attribute : r.secondaryAttributes)
            ok = ok && WriteFloat(attribute.base) && WriteFloat(attribute.current) && WriteFloat(attribute.maximum);
        return ok;
    }

    /// `intsBefore`: below it the float groups are ints; `lastFrom`: the skills' last integer from it.
    bool ReadCharacter(SStagedCharacter& c, float version, float intsBefore, float lastFrom)
    {
        const bool ints = version < intsBefore;
        char rank[CSerializableInterface::kText32];
        bool ok = s.ReadInt32(c.level);
        for (float& value : c.levelValues)
            ok = ok && ReadNumber(ints, value);
        for (int& value : c.settings)
            ok = ok && s.ReadInt32(value);
        for (float& value : c.pool)
            ok = ok && ReadFloat(value);
        ok = ok && s.ReadInt32(c.points[0]) && s.ReadInt32(c.points[1]) && s.ReadBool(c.flag) &&
             s.ReadInt32(c.flagValue) && s.ReadInt32(c.extra) && s.ReadText32(rank);
        if (ok)
            c.rank = rank;
        for (int& value : c.rankValues)
            ok = ok && s.ReadInt32(value);
        ok = ok && s.ReadInt32(c.debt);
        for (SStagedCharacter::SBase& base : c.bases)
        {
            ok = ok && s.ReadInt32(base.level) && s.ReadInt32(base.value);
            for (float& value : base.values)
                ok = ok && ReadNumber(ints, value);
            ok = ok && s.ReadInt32(base.bonusPoints) && s.ReadBool(base.milestone);
        }
        c.skillsHaveLast = version >= lastFrom;
        for (SStagedCharacter::SSkill& skill : c.skills)
        {
            ok = ok && s.ReadInt32(skill.level) && s.ReadInt32(skill.first);
            for (float& value : skill.values)
                ok = ok && ReadNumber(ints, value);
            if (c.skillsHaveLast)
                ok = ok && s.ReadInt32(skill.last);
        }
        for (SStagedCharacter::SAttribute& attribute : c.attributes)
            ok = ok && ReadFloat(attribute.base) && ReadFloat(attribute.current) && ReadFloat(attribute.maximum);
        return ok;
    }

    bool WriteItem(const SAllyItemRecord& item)
    {
        const std::string name =
            item.itemTemplate != nullptr ? item.itemTemplate->GetPropertyValue("Name") : std::string("NULL");
        CItemStats stats = item.stats;
        bool ok = s.WriteText128(name) && s.WriteText128(item.texts[0]) && s.WriteText128(item.texts[1]);
        for (int count : item.counts)
            ok = ok && s.WriteInt32(count);
        for (int i = 2; i < SAllyItemRecord::kTexts; ++i)
            ok = ok && s.WriteText128(item.texts[i]);
        for (const auto& run : kStatRuns)
            for (int n = run[0]; n <= run[1]; ++n)
                ok = ok && s.WriteBytes(StatWord(stats, n), sizeof(std::uint32_t));
        return ok;
    }

    /// The stats words 14 .. 24 and 32 .. 40 present from the versions given.
    bool ReadItem(SStagedItem& item, float version, const CAllySpawner::SItemVersions& v)
    {
        bool ok = s.ReadText128(item.templateName) && s.ReadText128(item.texts[0]) && s.ReadText128(item.texts[1]);
        for (int& count : item.counts)
            ok = ok && s.ReadInt32(count);
        for (int i = 2; i < SAllyItemRecord::kTexts; ++i)
            ok = ok && s.ReadText128(item.texts[i]);
        auto present = [&](int n) {
            if (n <= 13 || (n >= 25 && n <= 29))
                return true;
            if (n == 14)
                return version >= v.stat14;
            if (n <= 18)
                return version >= v.stat15;
            if (n == 19)
                return version >= v.stat19;
            if (n <= 23)
                return version >= v.stat20;
            if (n == 24)
                return version >= v.stat24;
            return version >= v.stat32;
        };
        for (const auto& run : kStatRuns)
            for (int n = run[0]; n <= run[1]; ++n)
                if (present(n))
                {
                    ok = ok && s.ReadBytes(&item.words[n - 1], sizeof(std::uint32_t));
                    item.present[n - 1] = true;
                }
        return ok;
    }

private:
    CSerializableInterface& s;
};

bool CAllySpawner::SaveInventoryItem(const SAllyItemRecord& item) { return CAllyRecordIO(*this).WriteItem(item); }

bool CAllySpawner::LoadInventoryItem(SAllyItemRecord& item, float version, const SItemVersions& versions)
{
    SStagedItem staged;
    if (!CAllyRecordIO(*this).ReadItem(staged, version, versions))
        return false;
    ApplyItem(staged, item);
    return true;
}

bool CAllySpawner::SaveItemList(ISpawnedAlly& ally, EAllyItemList list)
{
    const int count = list == EAllyItemList::Backpack      ? kBackpackItems
                      : list == EAllyItemList::WeaponSlots ? kWeaponSlots
                                                           : ally.CountItems(list);
    for (int i = 0; i < count; ++i)
    {
        SAllyItemRecord item;
        ally.GetItem(list, i, item);
        if (!SaveInventoryItem(item))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// the teammate spawner's record

namespace
{
namespace AllyRecords
{

const CAllySpawner::SItemVersions kTeammateItemVersions = {0.4f, 0.6f, 0.8f, 0.9f, 1.1f, 0.5f};
const CAllySpawner::SItemVersions kNPCItemVersions = {0.2f, 0.4f, 0.5f, 0.6f, 0.9f, 0.3f};

/// The characters of the list that carry their save side, in list order.
std::vector<CBaseUnit*> SavedCharacters(const std::vector<CBaseUnit*>& units)
{
    std::vector<CBaseUnit*> saved;
    for (CBaseUnit* unit : units)
        if (AllyOf(unit) != nullptr)
            saved.push_back(unit);
    return saved;
}

}
}

bool CSpawnTeammates::Serialize(bool load)
{
    CAllyRecordIO io(*this);
    if (!load)
    {
        const std::vector<CBaseUnit*> teammates = SavedCharacters(GetSpawnedUnits());
        bool ok = io.WriteFloat(kTeammateRecordVersion) && WriteBool(spawned) &&
                  WriteInt32(static_cast<int>(teammates.size()));
        for (CBaseUnit* unit : teammates)
        {
            ISpawnedAlly& ally = *AllyOf(unit);
            CUnitRpgManager& record = unit->GetRpgRecord();
            ok = ok && WriteBool(ally.GetUsesLantern()) && io.WriteCharacter(record) &&
                 WriteInt32(record.GetDoctrineCount());
            for (int d = 0; d < record.GetDoctrineCount(); ++d)
                ok = ok && WriteText128(record.GetDoctrine(d)->name);
            ok = ok && SaveItemList(ally, EAllyItemList::Backpack) && SaveItemList(ally, EAllyItemList::WeaponSlots) &&
                 WriteInt32(ally.GetActiveSlotNumber()) && WriteBool(ally.GetAutoEquip());
        }
        ok = ok && WriteBool(GetPropertyValueAsBool("Valid"));
        return ok && CSerializableInterface::Serialize(load);
    }

    // The whole record first: nothing changes unless it is all there.
    float version = 0.0f;
    bool wasSpawned = spawned;
    int count = 0;
    bool ok = io.ReadFloat(version) && (version < 0.2f || ReadBool(wasSpawned)) &&
              io.ReadCount(count, kMaxCharacters);
    std::vector<SStagedTeammate> staged;
    for (int i = 0; ok && i < count; ++i)
    {
        staged.emplace_back();
        SStagedTeammate& t = staged.back();
        int doctrines = 0;
        ok = ReadBool(t.lantern) && io.ReadCharacter(t.character, version, 0.3f, 0.7f) &&
             io.ReadCount(doctrines, kMaxDoctrines);
        for (int d = 0; ok && d < doctrines; ++d)
        {
            t.doctrines.emplace_back();
            ok = ReadText128(t.doctrines.back());
        }
        for (SStagedItem& item : t.items)
            ok = ok && io.ReadItem(item, version, kTeammateItemVersions);
        ok = ok && ReadInt32(t.weaponSlot) && ReadBool(t.autoEquip);
    }
    bool valid = true;
    ok = ok && (version <= 0.9f || ReadBool(valid));
    if (!ok)
    {
        WriteLog("The teammate spawner \"" + GetName() +
                     "\" keeps its teammates as they are: its save record is cut short or holds a count out of range",
                 Core::LMT_ERROR);
        return false;
    }

    spawned = wasSpawned;
    if (count != 0 && GetSpawnedUnits().empty())
    {
        // A teammate of the template who already lives (one who joined the
        // party) is not made twice.
        CActorScene* scene = Scene();
        Core::CPropertiesCollection* ally = GetCharacterTemplate();
        const bool living = ally != nullptr && scene != nullptr &&
                            scene->FindTeammateUnit(ally->GetPropertyValue("Name")) != nullptr;
        if (!living)
            SpawnTeammates();
    }
    const std::vector<CBaseUnit*> teammates = SavedCharacters(GetSpawnedUnits());
    for (std::size_t i = 0; i < teammates.size() && i < staged.size(); ++i)
    {
        CBaseUnit& unit = *teammates[i];
        ISpawnedAlly& ally = *AllyOf(&unit);
        const SStagedTeammate& t = staged[i];
        ally.SetUsesLantern(t.lantern);
        ApplyCharacter(t.character, unit.GetRpgRecord());
        for (const std::string& name : t.doctrines)
            if (unit.GetRpgRecord().FindDoctrineByName(name) == nullptr)
                unit.GetRpgRecord().AddDoctrine(name);
        for (int slot = 0; slot < kBackpackItems + kWeaponSlots; ++slot)
        {
            const bool backpack = slot < kBackpackItems;
            const EAllyItemList list = backpack ? EAllyItemList::Backpack : EAllyItemList::WeaponSlots;
            const int index = backpack ? slot : slot - kBackpackItems;
            if (backpack)
                ally.ClearItem(list, index);
            SAllyItemRecord item;
            ally.GetItem(list, index, item);
            ApplyItem(t.items[slot], item);
            ally.SetItem(list, index, item);
        }
        ally.SelectWeaponSlot(t.weaponSlot);
        ally.SetAutoEquip(t.autoEquip);
    }
    if (!valid)
        DeactivateEntries();
    return CSerializableInterface::Serialize(load);
}

// ---------------------------------------------------------------------------
// the NPC spawner's record

bool CSpawnNPC::Serialize(bool load)
{
    CAllyRecordIO io(*this);
    if (!load)
    {
        const std::vector<CBaseUnit*> npcs = SavedCharacters(GetSpawnedUnits());
        bool ok = io.WriteFloat(kNPCRecordVersion) && WriteInt32(static_cast<int>(npcs.size()));
        for (CBaseUnit* unit : npcs)
        {
            ISpawnedAlly& ally = *AllyOf(unit);
            ok = ok && WriteBool(ally.GetUsesLantern()) && io.WriteFloat(unit->GetRpgRecord().serum) &&
                 WriteText128(ally.GetDialogText()) && SaveItemList(ally, EAllyItemList::TradeList);
        }
        ok = ok && WriteBool(GetPropertyValueAsBool("Valid"));
        return ok && CSerializableInterface::Serialize(load);
    }

    float version = 0.0f;
    int count = 0;
    bool ok = io.ReadFloat(version) && io.ReadCount(count, kMaxCharacters);
    // The records hold no item counts: the NPCs must live to be read against.
    if (ok && count != 0 && GetSpawnedUnits().empty())
        SpawnNPCs();
    const std::vector<CBaseUnit*> npcs = SavedCharacters(GetSpawnedUnits());
    std::vector<SStagedNPC> staged;
    for (int i = 0; ok && i < count; ++i)
    {
        // A record beyond the living NPCs has the length of the last one's.
        const int items = npcs.empty() ? -1
                                       : AllyOf(npcs[std::min<std::size_t>(static_cast<std::size_t>(i),
                                                                            npcs.size() - 1)])
                                             ->CountItems(EAllyItemList::TradeList);
        if (items < 0 || items > kMaxListItems)
        {
            ok = false;
            break;
        }
        staged.emplace_back();
        SStagedNPC& n = staged.back();
        n.hasDialog = version >= 0.7f;
        ok = ReadBool(n.lantern) && io.ReadFloat(n.serum) && (!n.hasDialog || ReadText128(n.dialog));
        n.items.resize(static_cast<std::size_t>(items));
        for (SStagedItem& item : n.items)
            ok = ok && io.ReadItem(item, version, kNPCItemVersions);
    }
    bool valid = true;
    ok = ok && (version <= 0.7f || ReadBool(valid));
    if (!ok)
    {
        WriteLog("The NPC spawner \"" + GetName() +
                     "\" keeps its NPCs as they are: its save record is cut short, holds a count out of range or "
                     "has no NPC to be read against",
                 Core::LMT_ERROR);
        return false;
    }

    for (std::size_t i = 0; i < npcs.size() && i < staged.size(); ++i)
    {
        ISpawnedAlly& ally = *AllyOf(npcs[i]);
        const SStagedNPC& n = staged[i];
        ally.SetUsesLantern(n.lantern);
        npcs[i]->GetRpgRecord().serum = n.serum;
        if (n.hasDialog)
            ally.SetDialogText(n.dialog);
        for (std::size_t item = 0; item < n.items.size(); ++item)
        {
            const int index = static_cast<int>(item);
            ally.ClearItem(EAllyItemList::TradeList, index);
            SAllyItemRecord target;
            ally.GetItem(EAllyItemList::TradeList, index, target);
            ApplyItem(n.items[item], target);
            ally.SetItem(EAllyItemList::TradeList, index, target);
        }
    }
    if (!valid)
        DeactivateEntries();
    return CSerializableInterface::Serialize(load);
}

}
