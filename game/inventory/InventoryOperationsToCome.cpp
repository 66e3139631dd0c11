// Inventory and trade operations whose rules are still being written. Each
// says once in the game's log that it does nothing yet, so the callers that
// already reach them (drag and drop, the trade panel, the popups) run.

#include "game/GameLog.h"
#include "game/units/party/NPCUnit.h"
#include "game/units/party/TeammateUnit.h"

#include <string>

namespace Ashgrave
{

namespace
{

void NoteOperationToCome(const std::string& operation)
{
    WriteGameLogOnce("Not in the game yet, so the inventory skips it: " + operation, Core::LMT_INFO);
}

}

bool CTeammateUnit::ActivateWeaponSlot(int)
{
    NoteOperationToCome("making a weapon slot active");
    return false;
}

void CTeammateUnit::TransferSelectedItem(int) { NoteOperationToCome("giving an item to another party member"); }

bool CTeammateUnit::PickUpItemActor(TorvaneApi::IActor*, bool)
{
    NoteOperationToCome("picking up an item");
    return false;
}

bool CTeammateUnit::HasRoomForItem(CRPGItemsTemplate*)
{
    NoteOperationToCome("asking for room in the inventory");
    return false;
}

void CTeammateUnit::StartSale(bool, bool) { NoteOperationToCome("selling an item"); }

}
