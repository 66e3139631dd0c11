/*
 * Lays pickup items around a spawner and replaces them in batches. Initialize takes the settings,
 * then either lays the batch at once, for loot, or starts the timer that Update runs down before
 * it calls Spawn. A taken item handed to OnItemTaken leaves the list and arms the timer for
 * another Spawn. The watched list, the spawned count and the limit link these steps with the save
 * record. MarkAsLootSpawner and SetLevel have to come before Initialize, since a loot spawner lays
 * its items inside it.
 */
#include "game/world/things/items/SpawnItems.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGSpawnItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/things/items/Item.h"
#include "game/world/things/items/ItemActors.h"
#include "game/world/units/LootScene.h"
#include "game/world/units/UnitScene.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/Logic.h>

#include <algorithm>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// Which ammunition store a loot entry of ammunition fills, by the entry's name.
struct SLootStore
{
    const char* entry;
    int store;
};

// Entry names match by exact text, and two of them share store 5. A name outside the table has no
// store, so it is never passed over as full.
const SLootStore kLootStores[] = {
    {"Bazooka ammo", 5}, {"Rocket", 5}, {"Fuel", 4}, {"Machine gun ammo", 2},
    {"Pistol ammo", 0},  {"Rifle ammo", 1}, {"Shotgun shells", 3},
};

/// Weapon subtypes that lie on their side.
const int kSideLyingSubtypes[] = {2, 12, 8, 3, 13, 4, 1};

/// Whether the player's store that a loot entry of ammunition fills is at
/// its maximum (the bonus not counted); false for an entry of no store.
bool LootStoreFull(const std::string& entry, CBaseUnit& player)
{
    for (const SLootStore& row : kLootStores)
        if (entry == row.entry)
        {
            const CUnitAmmunition::SStore* store = player.Ammunition.GetStore(row.store);
            return store != nullptr && store->count >= store->maximum;
        }
    return false;
}

}

CSpawnItems::CSpawnItems(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                         const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
    spawnTimer.done = true;
}

CSpawnItems::~CSpawnItems()
{
    // The items outlive their spawner: none may call back into it.
    for (Core::CWatchedPointer<CItem>& item : items)
        if (item.Get() != nullptr)
            item->SetOwner(nullptr);
    items.clear();
}

const Core::CPropertyTable& CSpawnItems::ClassProperties()
{
    const unsigned int w = Core::CPropertyTable::WRITABLE;
    // Prepare copies the limit and the pause into members, so a later change of these two
    // properties has no effect until Prepare runs again; Template is read afresh by each batch.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CSpawnItems>("CSpawnItems", "SpawnItems", &CActor::ClassProperties())
            .Stored("Template", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY, "The template used by this item",
                    "None")
            .Stored("Test_spawn", Core::CPT_BOOL, w, "Use this property to test spawn operation", "False")
            .Options({"False", "True"})
            .DefaultOption(0)
            .Stored("Max_items_number", Core::CPT_INT, w,
                    "The maximum number of items that can be spawned by this spawner (-1 means any of them)", "-1")
            .Stored("Seconds_between_spawn", Core::CPT_INT, w, "The seconds between 2 spawn operations", "120")
            .Stored("Rarity", Core::CPT_STRING, w, "Rarity of the spawned items", "Random")
            .Options({"Common", "Uncommon", "Rare", "Unique", "Random"})
            .DefaultOption(4)
            .Build();
    return table;
}

const Core::CPropertyTable* CSpawnItems::GetClassPropertyTable() const { return &ClassProperties(); }

// ---------------------------------------------------------------------------
// set-up and the frame

void CSpawnItems::Initialize()
{
    if (ILootScene* scene = SceneFace<ILootScene>())
        if (CLoadSaveManager* saves = scene->GetSaveManager())
            saves->RegisterObject(this);
    Prepare();
    if (IsLoot)
    {
        Spawn();
        return;
    }
    // The first batch comes a second after the scene is set up.
    spawnTimer.Start(0.0f, 1000.0f, 0.001f, 0.0f, 0.0f, true);
    armed = true;
}

void CSpawnItems::Prepare()
{
    spawnTemplate = RpgGame().GetTemplates().FindSpawnItemsTemplate(GetPropertyValue("Template"));
    if (spawnTemplate == nullptr)
        return;
    maxItems = ItemPropertyInt(*this, "Max_items_number", maxItems);
    secondsBetween = ItemPropertyInt(*this, "Seconds_between_spawn", secondsBetween);
}

void CSpawnItems::Update(int elapsedMilliseconds)
{
    if (IsLoot || !armed)
        return;
    // The test comes before the advance, so the frame in which the timer runs out lays nothing;
    // the batch comes with the next update.
    if (spawnTimer.done)
    {
        Spawn();
        armed = false;
    }
    else
    {
        spawnTimer.Update(static_cast<float>(elapsedMilliseconds));
    }
}

void CSpawnItems::ArmTimer()
{
    // Only -1 means no limit. With 0 or another negative number the count has reached it from the
    // start, and nothing is laid.
    if (maxItems != -1 && spawnedCount >= maxItems)
        return;
    // The floor of 1 keeps the division below from meeting zero: 120 seconds give 120000 ms and a
    // rate of 1/120000.
    secondsBetween = std::max(1, secondsBetween);
    const float milliseconds = static_cast<float>(secondsBetween) * 1000.0f;
    spawnTimer.Start(0.0f, milliseconds, 1.0f / milliseconds, 0.0f, 0.0f, true);
    armed = true;
}

// ---------------------------------------------------------------------------
// batches

void CSpawnItems::Spawn()
{
    IUnitScene* units = CurrentScene().GetUnitScene();
    CBaseUnit* player = units != nullptr ? units->GetPlayerUnit() : nullptr;
    ILootScene* scene = SceneFace<ILootScene>();
    // This test precedes the clearing, so a spawner at its limit leaves its remaining items lying.
    if (player == nullptr || scene == nullptr || (maxItems != -1 && spawnedCount >= maxItems))
        return;

    // The old batch goes without calling back.
    PruneVanished();
    // The list is emptied before the first removal: an item that reached OnItemTaken on its way
    // out would not be found and could not arm the timer. The removed items stay in spawnedCount.
    const std::vector<Core::CWatchedPointer<CItem>> old = items;
    items.clear();
    for (const Core::CWatchedPointer<CItem>& item : old)
        if (CItem* lying = item.Get())
        {
            lying->SetOwned(false);
            RemoveItemActor(lying);
        }

    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    CRPGSpawnItemsTemplate* batch = templates.FindSpawnItemsTemplate(GetPropertyValue("Template"));
    if (batch == nullptr || batch->GetUsedTemplatesCount() <= 0)
        return;
    CRpgRandom& random = RpgGame().GetRandom();
    const int entries = batch->GetUsedTemplatesCount();
    std::string entry = batch->GetUsedTemplate(static_cast<unsigned int>(random.Below(entries)));
    TorvaneApi::IRPGItemsTemplate* itemTemplate = templates.FindItemsTemplate(entry);
    if (itemTemplate == nullptr)
        itemTemplate = templates.GetGameSettings().FindDoctrine(entry);
    if (itemTemplate == nullptr)
        return;
    const int perBatch = ItemBatchSize(*batch, "The item spawner \"" + GetName() + "\"");
    const bool oneType = ItemPropertyInt(*batch, "Use_only_one_type", 0) != 0;
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (logic == nullptr)
        return;

    // With a limit of 10 and batches of 4, none passed over, the first two batches lay 8 items and
    // the third stops after 2.
    for (int n = 0; n < perBatch && (maxItems == -1 || spawnedCount < maxItems); ++n)
    {
        // Full stores matter for loot alone. A skipped entry still uses up its n, so the batch can
        // end with fewer items than its size.
        const bool full = IsLoot && ItemPropertyInt(*itemTemplate, "Type", 0) == CItem::kAmmunitionType &&
                          LootStoreFull(entry, *player);
        if (!full)
        {
            CItem* item = MakeItemActor(*logic, GetName() + "_Item" + std::to_string(n));
            if (item == nullptr)
                return;
            try
            {
                item->SetLevel(level);
                item->SetOwner(this);
                item->SetPropertyValue("Template", entry);
                item->AddBuildingMaterialsMarkers();
                items.push_back(item);
                // Within half a unit of the spawner, the x offset drawn first, just above the ground.
                const TorvaneMath::CVector3 at = GetPosition();
                const float dx = static_cast<float>(random.Below(1000)) * 0.001f - 0.5f;
                const float dz = static_cast<float>(random.Below(1000)) * 0.001f - 0.5f;
                item->SetPosition(TorvaneMath::CVector3(at.x + dx, SceneGroundHeight() + 0.1f, at.z + dz));
                item->Yaw(static_cast<float>(random.Below(360)));
                // A missing or non-numeric subtype becomes 0, which is not in the list, so the
                // item is not rolled.
                const int subtype = std::atoi(ItemPropertyText(*itemTemplate, "Subtype").c_str());
                if (std::find(std::begin(kSideLyingSubtypes), std::end(kSideLyingSubtypes), subtype) !=
                    std::end(kSideLyingSubtypes))
                    item->Roll(90.0f);
                ++spawnedCount;
                scene->AddLootable(item);
                item->SetSerializable(false);
            }
            catch (const Core::CCoreException& failure)
            {
                // Joining the list decides what a failure does: an item already pushed stays in
                // the batch, one that failed earlier is removed. Items laid before it remain
                // either way.
                WriteGameLogOnce("The item spawner \"" + GetName() + "\" ends a batch: " + failure.GetDescription(),
                                 Core::LMT_WARNING);
                // An item that never joined the batch does not stay behind half made.
                if (items.empty() || items.back().Get() != item)
                {
                    item->SetOwned(false);
                    RemoveItemActor(item);
                }
                return;
            }
        }
        // With one type the first entry serves the whole batch. Otherwise a full run of 3 passes
        // draws 4 entries, the last of them unused, and a name with no items template ends the
        // batch early.
        if (!oneType)
        {
            entry = batch->GetUsedTemplate(static_cast<unsigned int>(random.Below(entries)));
            itemTemplate = templates.FindItemsTemplate(entry);
            if (itemTemplate == nullptr)
                return;
        }
    }
}

bool CSpawnItems::OnItemTaken(CItem* item)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [item](const Core::CWatchedPointer<CItem>& listed) { return listed.Get() == item; });
    // The null test is needed: a vanished entry also yields null and would match a null item.
    if (item == nullptr || found == items.end())
        return false;
    RemoveMapMarkers(item);
    items.erase(found);
    // Each taken item starts the pause over: with 120 seconds, items taken at 0 and at 100 seconds
    // bring the next batch at about 220.
    ArmTimer();
    return true;
}

void CSpawnItems::ReleaseItems()
{
    PruneVanished();
    const std::vector<Core::CWatchedPointer<CItem>> batch = items;
    items.clear();
    ILootScene* scene = SceneFace<ILootScene>();
    for (const Core::CWatchedPointer<CItem>& listed : batch)
    {
        CItem* item = listed.Get();
        if (item == nullptr)
            continue;
        // Without an owner the loot no longer points at a spawner that is about to go; this branch
        // leaves its markers and its place among the lootables alone.
        if (IsLoot)
        {
            // The loot stays in the world as free pickups.
            item->SetOwner(nullptr);
            continue;
        }
        RemoveMapMarkers(item);
        if (scene != nullptr)
            scene->RemoveLootable(item);
        item->SetOwned(false);
        RemoveItemActor(item);
    }
    if (CLoadSaveManager* saves = GetOwner())
        saves->UnregisterObject(this);
}

std::vector<CItem*> CSpawnItems::GetItems() const
{
    std::vector<CItem*> lying;
    for (const Core::CWatchedPointer<CItem>& item : items)
        if (item.Get() != nullptr)
            lying.push_back(item.Get());
    return lying;
}

void CSpawnItems::PruneVanished()
{
    // remove_if keeps the order of the remaining entries, which GetItems relies on for spawn
    // order.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const Core::CWatchedPointer<CItem>& item) { return item.Get() == nullptr; }),
                items.end());
}

// ---------------------------------------------------------------------------
// saving

bool CSpawnItems::Serialize(bool load)
{
    constexpr float kVersion = 0.1f;
    if (load)
    {
        int version = 0, limit = 0, taken = 0;
        // All three numbers are read before a member changes, so a short record leaves the limit
        // and the count untouched.
        if (!ReadInt32(version) || !ReadInt32(limit) || !ReadInt32(taken))
            return false;
        maxItems = limit;
        // A count from a file is never below none.
        spawnedCount = std::max(0, taken);
    }
    else
    {
        PruneVanished();
        const int lying = static_cast<int>(items.size());
        // Items still lying are left out so that they can be laid again after a load: 8 spawned
        // with 3 lying writes 5, and under a limit of 10 five more may come.
        if (!WriteInt32(FloatBits(kVersion)) || !WriteInt32(maxItems) || !WriteInt32(spawnedCount - lying))
            return false;
    }
    return CSerializableInterface::Serialize(load);
}

}
