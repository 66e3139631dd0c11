/*
 * Gives the default answers of a character that overrides nothing: inventory calls go to
 * CBaseUnit::NoteAbsent and then do nothing or return a neutral value, while the other setters
 * ignore their argument silently.
 */
#include "game/world/spawners/SpawnedAlly.h"

#include "game/world/units/BaseUnit.h"

namespace Ashgrave
{

namespace
{

constexpr const char* kInventory = "the party unit's inventory";

}

void ISpawnedAlly::SetInteractive(bool) {}

void ISpawnedAlly::SetMovementGraph(TorvaneApi::IGraph*) {}

int ISpawnedAlly::CountItems(EAllyItemList)
{
    CBaseUnit::NoteAbsent(kInventory);
    return 0;
}

void ISpawnedAlly::GetItem(EAllyItemList, int, SSavedItem& record)
{
    CBaseUnit::NoteAbsent(kInventory);
    // The whole record is overwritten, so a caller that reuses one record keeps no field of the
    // item before.
    record = SSavedItem();
}

void ISpawnedAlly::SetItem(EAllyItemList, int, const SSavedItem&) { CBaseUnit::NoteAbsent(kInventory); }

void ISpawnedAlly::ClearItem(EAllyItemList, int) { CBaseUnit::NoteAbsent(kInventory); }

int ISpawnedAlly::GetActiveSlotNumber()
{
    CBaseUnit::NoteAbsent(kInventory);
    // Slots count from 1, so 0 would name no slot.
    return 1;
}

void ISpawnedAlly::SelectWeaponSlot(int) { CBaseUnit::NoteAbsent(kInventory); }

bool ISpawnedAlly::GetAutoEquip()
{
    CBaseUnit::NoteAbsent(kInventory);
    return false;
}

void ISpawnedAlly::SetAutoEquip(bool) { CBaseUnit::NoteAbsent(kInventory); }

std::string ISpawnedAlly::GetDialogText() { return "None"; }

void ISpawnedAlly::SetDialogText(const std::string&) {}

}
