#ifndef ASHGRAVE_SPAWNEDALLY_H
#define ASHGRAVE_SPAWNEDALLY_H

// What the teammate, goon and NPC spawners set on a character they made
// beyond its properties, and what their save records read and write of it:
// the spawner it tells of its release, whether it tells it, its lantern
// setting, an NPC's interactive flag and movement graph, and the inventory
// items, weapon slot, auto-equip setting and dialog text that the saves
// carry. The party units carry this side; a spawner finds it by cast and
// refuses an actor without it.
//
// The inventory belongs to the units: the records go through the saves'
// item record (SSavedItem), which a unit fills from its own item and takes
// back into it. A unit without an inventory keeps the defaults, which say once that
// the inventory is absent and hold nothing.

#include "game/world/units/party/CharacterRecord.h"

#include <string>

namespace TorvaneApi
{
class IGraph;
}

namespace Ashgrave
{

class CAllySpawner;

/// The item lists of a character the records reach.
enum class EAllyItemList
{
    Backpack,    ///< the 15 backpack items
    WeaponSlots, ///< weapon slots 1, 2, 3 at indices 0, 1, 2
    TradeList    ///< an NPC's second item list
};

/// A teammate, goon or NPC as the spawner that made it sees it.
class ISpawnedAlly
{
public:
    virtual ~ISpawnedAlly() = default;

    /// The spawner that made the character (null: none); the character
    /// tells it of its release (CAllySpawner::RemoveSpawnedUnit) while it
    /// is registered with it, and passes its SetActive on (SetValid).
    virtual void SetSpawner(CAllySpawner* spawner) = 0;
    /// Whether the character tells its spawner of its release.
    virtual void SetRegisteredWithSpawner(bool registered) = 0;
    /// Whether entering the world gives the character a lantern.
    virtual void SetUsesLantern(bool uses) = 0;
    /// The lantern setting.
    virtual bool GetUsesLantern() const = 0;

    // --- NPCs ------------------------------------------------------------------

    /// Whether the player may talk to the NPC; others ignore it.
    virtual void SetInteractive(bool interactive);
    /// The graph the NPC walks (null: none); others ignore it.
    virtual void SetMovementGraph(TorvaneApi::IGraph* graph);

    // --- what the save records carry ---------------------------------------

    /// How many items the list holds (15 backpack items, 3 weapon slots);
    /// 0 without an inventory.
    virtual int CountItems(EAllyItemList list);
    /// Fills the record from the item at the index; the empty item without one.
    virtual void GetItem(EAllyItemList list, int index, SSavedItem& record);
    /// Gives the item at the index the record's fields.
    virtual void SetItem(EAllyItemList list, int index, const SSavedItem& record);
    /// Turns the item at the index into the empty item.
    virtual void ClearItem(EAllyItemList list, int index);
    /// The active weapon slot (1 .. 3).
    virtual int GetActiveSlotNumber();
    /// Makes the slot the active one: its weapon in hand, or the fists when it is empty.
    virtual void SelectWeaponSlot(int slot);
    /// The auto-equip setting.
    virtual bool GetAutoEquip();
    /// Sets the auto-equip setting.
    virtual void SetAutoEquip(bool autoEquip);
    /// The current dialog text ("None": the template's).
    virtual std::string GetDialogText();
    /// Sets the current dialog text.
    virtual void SetDialogText(const std::string& text);
};

}

#endif
