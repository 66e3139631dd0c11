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

#include "game/world/spawners/AllySpawners.h"

#include "game/base/SceneFace.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/spawners/SpawnedAlly.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/CharacterRecord.h"
#include "game/world/units/party/PartyScene.h"
#include "game/base/save/FieldWalk.h"

#include <Core/Log.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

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

/// One teammate's record as read.
struct SStagedTeammate
{
    bool lantern = false;
    SCharacterBlock character;
    std::vector<std::string> doctrines;
    SSavedItem items[kBackpackItems + kWeaponSlots];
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
    std::vector<SSavedItem> items;
};

/// The character's save side, when the unit carries it.
ISpawnedAlly* AllyOf(CBaseUnit* unit) { return dynamic_cast<ISpawnedAlly*>(unit); }

/// Gives the character's item at the index what the record read holds;
/// what a record of that version lacks stays the item's.
void ApplyItem(ISpawnedAlly& ally, EAllyItemList list, int index, const CCharacterRecord& codec, float version,
               SSavedItem read)
{
    SSavedItem live;
    ally.GetItem(list, index, live);
    codec.KeepAbsent(version, live, read);
    ally.SetItem(list, index, read);
}

}
}
using namespace AllyRecords;

// ---------------------------------------------------------------------------
// the pieces every record shares (a character block and an item record
// are the saves' own, CharacterRecord.h)

/// Reads and writes the records' floats and counts on a spawner's stream.
class CAllyRecordIO
{
public:
    explicit CAllyRecordIO(CSerializableInterface& theStream) : walk(theStream), s(theStream) {}

    bool WriteFloat(float value) { return s.WriteInt32(CSerializableInterface::FloatBits(value)); }
    /// Reads a real; one that is not a finite number is refused, naming `field`.
    bool ReadFloat(float& value, const char* field)
    {
        walk.Float(value, true, field);
        return walk.ok;
    }
    /// What a refusal line adds: the refused field, when a field was refused.
    std::string Why() const { return walk.refusal.empty() ? std::string() : " (it " + walk.refusal + ")"; }
    /// A count of the record in [0, high].
    bool ReadCount(int& count, int high)
    {
        return s.ReadInt32(count) && count >= 0 && count <= high;
    }

    CFieldWalk walk;   ///< the walk the reals are read through; a refused item or block leaves its reason here

private:
    CSerializableInterface& s;
};

bool CAllySpawner::SaveInventoryItem(const SSavedItem& item)
{
    // Writing has no version to gate: every record writes all it holds.
    return CCharacterRecord(kTeammateSpawnerVersions).WriteItem(*this, item);
}

bool CAllySpawner::LoadInventoryItem(SSavedItem& item, float version, const SRecordVersions& versions,
                                     CFieldWalk* outer, std::size_t index)
{
    return CCharacterRecord(versions).ReadItem(*this, version, item, outer, index);
}

bool CAllySpawner::SaveItemList(ISpawnedAlly& ally, EAllyItemList list)
{
    const int count = list == EAllyItemList::Backpack      ? kBackpackItems
                      : list == EAllyItemList::WeaponSlots ? kWeaponSlots
                                                           : ally.CountItems(list);
    for (int i = 0; i < count; ++i)
    {
        SSavedItem item;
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

/// The teammate record's character blocks and items.
const CCharacterRecord& TeammateCodec()
{
    static const CCharacterRecord codec(kTeammateSpawnerVersions);
    return codec;
}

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
            ok = ok && WriteBool(ally.GetUsesLantern()) &&
                 TeammateCodec().WriteBlock(*this, SCharacterBlock::From(record)) &&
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
    bool ok = io.ReadFloat(version, "version") && (version < 0.2f || ReadBool(wasSpawned)) &&
              io.ReadCount(count, kMaxCharacters);
    std::vector<SStagedTeammate> staged;
    for (int i = 0; ok && i < count; ++i)
    {
        staged.emplace_back();
        SStagedTeammate& t = staged.back();
        int doctrines = 0;
        io.walk.Entry("teammates", static_cast<std::size_t>(i));
        ok = ReadBool(t.lantern) && TeammateCodec().ReadBlock(*this, version, t.character, &io.walk) &&
             io.ReadCount(doctrines, kMaxDoctrines);
        for (int d = 0; ok && d < doctrines; ++d)
        {
            t.doctrines.emplace_back();
            ok = ReadText128(t.doctrines.back());
        }
        for (std::size_t item = 0; item < sizeof(t.items) / sizeof(t.items[0]); ++item)
            ok = ok && LoadInventoryItem(t.items[item], version, kTeammateSpawnerVersions, &io.walk, item);
        ok = ok && ReadInt32(t.weaponSlot) && ReadBool(t.autoEquip);
    }
    bool valid = true;
    ok = ok && (version <= 0.9f || ReadBool(valid));
    if (!ok)
    {
        WriteLog("The teammate spawner \"" + GetName() +
                     "\" keeps its teammates as they are: its save record is cut short or holds a count out of range" +
                     io.Why(),
                 Core::LMT_ERROR);
        return false;
    }

    spawned = wasSpawned;
    if (count != 0 && GetSpawnedUnits().empty())
    {
        // A teammate of the template who already lives (one who joined the
        // party) is not made twice.
        auto* scene = SceneFace<IPartyScene>();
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
        SCharacterBlock character = t.character;
        TeammateCodec().KeepAbsent(version, SCharacterBlock::From(unit.GetRpgRecord()), character);
        character.ApplyTo(unit.GetRpgRecord());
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
            ApplyItem(ally, list, index, TeammateCodec(), version, t.items[slot]);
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
    bool ok = io.ReadFloat(version, "version") && io.ReadCount(count, kMaxCharacters);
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
        io.walk.Entry("npcs", static_cast<std::size_t>(i));
        ok = ReadBool(n.lantern) && io.ReadFloat(n.serum, "serum") && (!n.hasDialog || ReadText128(n.dialog));
        n.items.resize(static_cast<std::size_t>(items));
        for (std::size_t item = 0; item < n.items.size(); ++item)
            ok = ok && LoadInventoryItem(n.items[item], version, kNPCSpawnerVersions, &io.walk, item);
    }
    bool valid = true;
    ok = ok && (version <= 0.7f || ReadBool(valid));
    if (!ok)
    {
        WriteLog("The NPC spawner \"" + GetName() +
                     "\" keeps its NPCs as they are: its save record is cut short, holds a count out of range or "
                     "has no NPC to be read against" +
                     io.Why(),
                 Core::LMT_ERROR);
        return false;
    }

    const CCharacterRecord npcCodec(kNPCSpawnerVersions);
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
            ApplyItem(ally, EAllyItemList::TradeList, index, npcCodec, version, n.items[item]);
        }
    }
    if (!valid)
        DeactivateEntries();
    return CSerializableInterface::Serialize(load);
}

}
