// The actions that wait for the player's yes: each stores what is to be done
// in the inventory's pending action and opens "ConfirmAction"; the state that
// owns that window later confirms or cancels on the selected party member.

#include "game/base/GameFlow.h"
#include "game/base/GoonsStanding.h"
#include "game/base/PendingDoctrine.h"
#include "game/world/inventory/ConfirmAction.h"
#include "game/world/inventory/InventoryTrades.h"
#include "game/world/inventory/InventoryWindow.h"
#include "game/world/inventory/WeaponScrapping.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/base/EngineApis.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdint>
#include <string>

namespace Ashgrave
{

namespace
{

/// The action codes of the pending action.
enum EPendingActionCode : std::int32_t
{
    kPendingNone = 0,
    kPendingSell = 1,
    // BuySelectedItem in TraderBuying.cpp stores this number through its own constant,
    // kPendingPurchase. The two have to stay equal, or a confirmed purchase would run another
    // branch of ConfirmPendingAction.
    kPendingBuy = 2,
    kPendingDestroy = 3,
    kPendingScrap = 4,
    kPendingLearnDoctrine = 5,
    kPendingUpgradeDoctrine = 6,
    kPendingGoonsHostile = 7
};

/// Whether a record of that kind can be destroyed.
bool IsDestroyableKind(std::int32_t type)
{
    // DestroyPendingItem asks this before it touches the record, so a kind outside the list leaves
    // the record as it was.
    switch (type)
    {
    case 1:
    case 4:
    case 5:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        return true;
    default:
        return false;
    }
}

/// The window of that name, or null when the loaded layouts lack it.
TorvaneApi::IGUIWindow* ConfirmWindowNamed(TorvaneApi::IGUIInterface& gui, const std::string& name)
{
    return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
}

}

// Code 0 matches no branch in ConfirmPendingAction or CancelPendingAction, so a second yes or no
// after this does nothing. The item pointer goes too, because it points at an inventory record
// that may hold something else later.
void CUnitInventory::ClearPendingAction()
{
    pending.code = kPendingNone;
    pending.item = nullptr;
    pending.value = 0;
    pending.price = 0.0f;
    pending.text.clear();
    pending.name.clear();
}

// Only shows the question. The caller stores the pending action first, as AskDestroySelectedItem
// and BuySelectedItem do, because the answer acts on what is stored and not on this text.
void ShowConfirmAction(const std::string& line)
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    TorvaneApi::IGUIWindow* window = ConfirmWindowNamed(*gui, "ConfirmAction");
    if (window == nullptr)
        return;
    // Whole pixels of the render area, halved as whole numbers.
    const int width = static_cast<std::int16_t>(static_cast<int>(gui->GetRenderAreaWidth()));
    const int height = static_cast<std::int16_t>(static_cast<int>(gui->GetRenderAreaHeight()));
    // A render area 1365 wide halves to 682, so a window 400 wide starts at 482.
    window->SetPosition(static_cast<float>(width / 2) - window->GetWidth() * 0.5f,
                        static_cast<float>(height / 2) - window->GetHeight() * 0.5f);
    window->Show();
    window->Activate();

    TorvaneApi::IGUIWindow* text = ConfirmWindowNamed(*gui, "ActionText");
    if (text == nullptr)
        return;
    TorvaneApi::IGUIFont* font = text->GetFont(true);
    // Without a font the extent is 0, and the text then starts at the centre with no width. An
    // extent of 120 starts it 60 left of the centre.
    const float extent = font != nullptr ? font->GetTextExtent(line, 1.0f) : 0.0f;
    // Centred in the dialog and as wide as its text, which its own window
    // would clip otherwise.
    text->SetPosition(kConfirmQuestionCentre - extent * 0.5f, text->GetYPosition());
    text->SetWidth(extent);
    text->SetText(line);
}

// Runs the stored action for a yes. BuySelectedItem also calls it directly when no question is
// wanted, so both ways of buying share one path.
void CTeammateUnit::ConfirmPendingAction()
{
    switch (Inventory.pending.code)
    {
    case kPendingSell:
        InventoryTrades().CompleteSale(*this);
        break;
    case kPendingBuy:
        // Without a trade partner the purchase is dropped, and the pending action is still cleared
        // below.
        if (CNPCUnit* partner = GetPartyList().tradePartner)
            InventoryTrades().CompletePurchase(*partner, *this);
        break;
    case kPendingDestroy:
        DestroyPendingItem();
        break;
    case kPendingScrap:
        WeaponScrapping().ConfirmScrap(*this);
        break;
    case kPendingLearnDoctrine:
        PendingDoctrine().LearnPendingDoctrine();
        break;
    case kPendingUpgradeDoctrine:
        PendingDoctrine().UpgradePendingDoctrine();
        break;
    case kPendingGoonsHostile:
        // The yes sets the standing to true and CancelPendingAction sets it to false. Both answers
        // then move on to "GameRuntime".
        GoonsStanding().SetGoonsAreEnemies(true);
        GameFlow().MoveToState("GameRuntime");
        break;
    default:
        break;
    }
    // Clearing comes last because the branches read the pending item, count and price. It also
    // follows an action that was refused, so a purchase stopped by a full inventory has to be
    // started again.
    Inventory.ClearPendingAction();
}

// Scrapping and the goons' standing need a step of their own on a no. A purchase or a destruction
// has moved no serum and no item before the yes, so clearing the record is enough for them.
void CTeammateUnit::CancelPendingAction()
{
    InventoryWindow().HideInventoryPopups(*this);
    switch (Inventory.pending.code)
    {
    case kPendingScrap:
        WeaponScrapping().EndScrapMode(*this);
        break;
    case kPendingGoonsHostile:
        GoonsStanding().SetGoonsAreEnemies(false);
        GameFlow().MoveToState("GameRuntime");
        break;
    default:
        break;
    }
    Inventory.ClearPendingAction();
}

void CTeammateUnit::AskDestroySelectedItem()
{
    InventoryWindow().HideInventoryPopups(*this);
    const std::int32_t slot = Inventory.selectedSlot;
    // The range test precedes the cast to an unsigned index, which would turn -1 into a huge
    // number.
    if (slot < 0 || slot >= static_cast<std::int32_t>(Inventory.items.size()))
        return;
    CInventoryItem& item = Inventory.items[static_cast<std::size_t>(slot)];
    if (item.IsEmpty())
        return;
    Inventory.pending.code = kPendingDestroy;
    // This is the address of the record and not a copy, so the record must stay in its place until
    // the player answers.
    Inventory.pending.item = &item;
    ShowConfirmAction("Destroy item");
}

void CTeammateUnit::DestroyPendingItem()
{
    InventoryWindow().HideInventoryPopups(*this);
    // The record is tested again because time has passed since the question. On an early return
    // ConfirmPendingAction still clears the pending action.
    CInventoryItem* item = Inventory.pending.item;
    if (item == nullptr || item->IsEmpty() || !IsDestroyableKind(item->type))
        return;
    switch (item->type)
    {
    case kItemWeapon:
        WeaponScrapping().ScrapForParts(*this, *item);
        break;
    case kItemMedicalKit:
    case kItemWater:
        // One yes takes one piece, not the whole stack, and the description is rebuilt after the
        // count has changed.
        --item->quantity;
        InventoryWindow().RebuildDescription(*this, *item);
        break;
    case 4:
    case 10:
    case kItemWeaponParts:
        // The property is looked up first, so a template without "Stackable" is not asked for its
        // value. A record that does not stack keeps its count here and goes on to ClearItem.
        if (item->itemTemplate->GetProperty("Stackable") != nullptr &&
            item->itemTemplate->GetPropertyValueAsInt("Stackable") == 1)
            --item->quantity;
        InventoryWindow().RebuildDescription(*this, *item);
        break;
    default:
        break;
    }
    Inventory.ClearItem(item);
    InventoryWindow().RefreshInventoryWindow(*this);
}

}
