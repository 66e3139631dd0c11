#ifndef ASHGRAVE_UNITS_PARTY_PARTYITEMS_H
#define ASHGRAVE_UNITS_PARTY_PARTYITEMS_H

// The party units' inventory items as the save records carry them (the
// party save and the ally spawners' records share one item record,
// SSavedItem, its template by name). A record is filled from an inventory
// item and given back to one; an empty item gives the empty record, and a
// record without a template gives back the empty item.
//
// The records hold an item's fields in the item's declared order: the texts
// T1 .. T7 are `templateName`, `name`, `description`, `image`, `rankImage`,
// `enhancementImage` and `selectionImage`; the counts C1 .. C3 are `type`,
// `subtype` and `weight` (the float's four bytes, as the file keeps them);
// I1 is the slot's button, which no record keeps, and I2 is `quantity`.

#include "game/world/spawners/SpawnedAlly.h"

#include <string>

namespace TorvaneApi
{
class IRPGItemsTemplate;
}

namespace Ashgrave
{

class CInventoryItem;
class CUnitInventory;
struct SSavedItem;

/// The item template a record names: an item template, else a named entry
/// of the game settings (a doctrine manual). Null for "" and "NULL"; null
/// with one log line for a name the game does not know.
TorvaneApi::IRPGItemsTemplate* FindPartyItemTemplate(const std::string& name);

/// The party save's record of the item; the empty record for an empty item.
SSavedItem SavedItemOf(const CInventoryItem& item);
/// Gives the item the record's fields; a record whose template is missing
/// or unknown (one log line) empties the item. What no record keeps (the
/// tooltip, the selection frame, the windows, the owner) stays the item's.
void LoadSavedItem(const SSavedItem& record, CInventoryItem& item);

// --- an inventory's lists as the spawners' records walk them ---------------------------

/// The list's item at the index (weapon slots from 0), or null outside the list.
CInventoryItem* AllyListItem(CUnitInventory& inventory, EAllyItemList list, int index);
/// How many records the list holds: 15 backpack items, 3 weapon slots, 20 trade goods.
int CountAllyItems(CUnitInventory& inventory, EAllyItemList list);
/// The record of the list's item at the index; the empty record outside the list.
SSavedItem GetAllyItem(CUnitInventory& inventory, EAllyItemList list, int index);
/// Gives the list's item at the index the record's fields; nothing outside the list.
void SetAllyItem(CUnitInventory& inventory, EAllyItemList list, int index, const SSavedItem& record);
/// Empties the list's item at the index; nothing outside the list.
void ClearAllyItem(CUnitInventory& inventory, EAllyItemList list, int index);

}

#endif
