#ifndef ASHGRAVE_WORLD_ITEMS_SPAWNITEMS_H
#define ASHGRAVE_WORLD_ITEMS_SPAWNITEMS_H

// An item spawner ("ItemSpawner"): it lays batches of pickup items around
// itself, drawn from the item templates its item-spawner template lists. The
// first batch comes a second after the scene sets it up; each item the
// player takes arms it again, and once "Seconds_between_spawn" have passed
// a fresh batch replaces whatever of the old one still lies there, up to
// "Max_items_number" items over the spawner's life. A dead enemy's loot
// uses the same class once: a loot spawner lays its batch at once (passing
// over ammunition the player cannot carry more of), lets the items go as
// free pickups and is removed again.
//
// The spawner keeps a watched link to each item of its batch: an item taken
// down by anyone leaves no dangling entry. The game saves how many items
// the player has taken so far, through the scene's save manager.
//
// Threads: the game's update thread only.

#include "game/base/ramps/EaseRamp.h"
#include "game/base/save/SerializableInterface.h"
#include "game/world/units/LootSpawner.h"

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>

#include <string>
#include <vector>

namespace Ashgrave
{

class CItem;
class CRPGSpawnItemsTemplate;

/// An item spawner.
class CSpawnItems : public Axilane::CActor, public CSerializableInterface, public ILootSpawner
{
public:
    /// The spawner's actor type.
    static constexpr const char* kTypeName = "ItemSpawner";

    /// A spawner of that name, scripting object, type name and factory: no
    /// template, no items, not armed, no limit, 120 seconds between batches.
    CSpawnItems(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Its items stay in the world without owner; its save registration goes with the base.
    ~CSpawnItems() override;

    /// The actor's rows, then "Template", "Test_spawn", "Max_items_number",
    /// "Seconds_between_spawn" and "Rarity" (which each spawned item reads).
    static const Core::CPropertyTable& ClassProperties();

    /// Not for a loot spawner or while not armed: once the timer is done a
    /// batch comes and the spawner waits; else the timer runs on.
    void Update(int elapsedMilliseconds) override;

    // --- ILootSpawner and the scene's calls ---------------------------------------------

    /// Makes the spawner a loot spawner (before its "Template").
    void MarkAsLootSpawner() override { IsLoot = true; }
    /// The level each spawned item gets.
    void SetLevel(int theLevel) override { level = theLevel; }
    /// Registers with the scene's save manager and prepares; a loot spawner
    /// lays its batch now, any other is armed for its first batch in 1000 ms.
    void Initialize() override;
    /// Lets go of the batch: a loot spawner's items stay as free pickups, any
    /// other spawner's items leave the map, the lootables and the world. Then
    /// the save registration goes.
    void ReleaseItems() override;

    // --- the spawner's own operations ----------------------------------------------------

    /// Finds the template by "Template"; when found, takes the limit and the
    /// pause from the spawner's own "Max_items_number" and "Seconds_between_spawn".
    void Prepare();
    /// One batch: the old one goes, then up to "Nr_items" new items, while the limit allows.
    void Spawn();
    /// A listed item of the batch was taken: its markers go, it leaves the
    /// list and the spawner is armed again; false for an item not listed.
    bool OnItemTaken(CItem* item);
    /// Arms the spawner for the next batch in "Seconds_between_spawn"
    /// seconds (at least 1); nothing once the limit is reached.
    void ArmTimer();

    /// The actor's own serialization (it keeps nothing), beside the save record.
    using Axilane::CActor::Serialize;
    /// The save record (version 0.1): the limit, then the items taken so far
    /// (the spawned count less the items lying), which a load takes as the spawned count.
    bool Serialize(bool load) override;

    // --- reading ------------------------------------------------------------------------

    /// The items of the batch still lying, in spawn order.
    std::vector<CItem*> GetItems() const;
    /// Whether the timer runs toward a batch.
    bool IsArmed() const { return armed; }
    /// The items spawned over the spawner's life (since a load: taken before, then spawned).
    int GetSpawnedCount() const { return spawnedCount; }
    /// The lifetime limit; -1 none.
    int GetMaxItems() const { return maxItems; }
    /// The seconds between a taken item and the next batch.
    int GetSecondsBetween() const { return secondsBetween; }
    /// The level each spawned item gets.
    int GetLevel() const { return level; }

    /// A loot spawner lays one batch within Initialize and lets its items go.
    bool IsLoot = false;

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    /// Drops entries whose item went without telling.
    void PruneVanished();

    std::vector<Core::CWatchedPointer<CItem>> items;
    CRPGSpawnItemsTemplate* spawnTemplate = nullptr;
    int level = 0;
    CEaseRamp spawnTimer;
    int maxItems = -1;
    int spawnedCount = 0;
    int secondsBetween = 120;
    bool armed = false;
};

}

#endif
