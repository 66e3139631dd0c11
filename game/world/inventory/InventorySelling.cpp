// Selling the party's items to the trade partner, depositing them in a
// locker (the same steps, free of charge) and turning an item into serum
// without a trader. A sale at a trader waits as pending action 1 until the
// player confirms it (or is confirmed at once when nobody is asked); the
// trader pays from its own serum and takes the pieces into its trade list.

#include "game/world/inventory/ConfirmAction.h"
#include "game/world/inventory/InventoryWindow.h"
#include "game/world/inventory/InventoryTemplates.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/PopupInput.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/base/EngineApis.h"
#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Ashgrave
{

namespace
{

/// The pending action's code of a sale.
constexpr std::int32_t kPendingSale = 1;
/// The game action whose experience a completed sale grants.
constexpr int kSaleExperienceAction = 34;
/// The HUD message kind of a refused trade.
constexpr int kTradeRefusedMessage = 2;

/// The player's unit, whose serum is the party's; null without one.
CBaseUnit* PartyPlayer() { return dynamic_cast<CBaseUnit*>(RpgGame().GetRpgWorld().GetPlayerUnit()); }

/// The serum the trade partner holds: what a trader pays with, what a locker keeps for the party.
float& PartnerSerum(CNPCUnit& partner) { return partner.GetRpgRecord().serum; }

/// The selected record of the item list, or null for a selection outside it.
CInventoryItem* SelectedRecord(CUnitInventory& inventory)
{
    const std::int32_t slot = inventory.selectedSlot;
    if (slot < 0 || slot >= static_cast<std::int32_t>(inventory.items.size()))
        return nullptr;
    return &inventory.items[static_cast<std::size_t>(slot)];
}

/// What the trader pays the seller for one piece of the record. A weapon
/// is worth its share of durability left; a battery sold from the item
/// list its share of power. A record that crossed in this trade goes back
/// at the trader's own price, so an item bought here sells back for what
/// was paid. Never below 0: a template's negative value would make the
/// party pay for its own sale.
float UnitSalePrice(CTeammateUnit& seller, const CInventoryItem& item, bool fromItemList)
{
    float value = TemplateFloat(item.itemTemplate, "Trade_value");
    if (item.type == kItemWeapon)
    {
        value = CItemStats::ComputeTradeValue(item.stats, item.stats.rarity, value);
        // A weapon that knows no maximum durability has nothing left to sell.
        const float wear = item.stats.maxDurability != 0 ? static_cast<float>(item.stats.durability) * 100.0f /
                                                               static_cast<float>(item.stats.maxDurability)
                                                         : 0.0f;
        value = value * wear / 100.0f;
    }
    else if (item.type == kItemLanternBattery && fromItemList)
        value = value * static_cast<float>(item.stats.enchantIndex) * 0.01f;
    const bool buyback = item.stats.spareValue != 0;
    const float price = seller.RpgRecord.GetTradePrice(value, !buyback);
    return std::isfinite(price) && price > 0.0f ? price : 0.0f;
}

/// Whether the record's template stacks its pieces ("Stackable" 1).
bool IsStackableTemplate(const CInventoryItem& item) { return TemplateInt(item.itemTemplate, "Stackable") == 1; }

/// One piece leaves the record: a stack loses a piece and says so in its
/// tooltip; a single item keeps its count (0) and is emptied by the caller.
void TakeOnePiece(CInventoryItem& item)
{
    switch (item.type)
    {
    case kItemMedicalKit:
    case kItemWater:
        --item.quantity;
        item.BuildConsumableDescription(false);
        break;
    case 4:
    case 10:
    case kItemWeaponParts:
        // Weapon parts gather in one stack whatever their template says:
        // a stack always loses the piece, or the piece would be both sold and kept.
        if (IsStackableTemplate(item) || item.quantity > 0)
            --item.quantity;
        item.BuildGenericDescription(false);
        break;
    default:
        break;
    }
}

/// The sale stored as the pending action.
void StoreSale(CUnitInventory& inventory, CInventoryItem& item, int count, float total, const std::string& question)
{
    inventory.pending.code = kPendingSale;
    inventory.pending.item = &item;
    inventory.pending.value = count;
    inventory.pending.price = total;
    inventory.pending.text = question;
    inventory.pending.name = item.name;
}

/// "Sell item for %4.2f serum", or "Sell %d items for %4.2f serum" for more than one piece.
std::string SaleQuestion(int count, float total)
{
    if (count < 2)
        return "Sell item for " + FloatToString(total, true) + " serum";
    return "Sell " + IntToString(count) + " items for " + FloatToString(total, true) + " serum";
}

/// The quantity popup for a stack of `quantity` pieces, worded for a
/// locker or a trader; nothing is sold until its OK.
void ShowSaleQuantityPopup(int quantity, bool locker)
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    TorvaneApi::IGUIWindow* popup = FindPopupWindow(*gui, "PopupMultiItem");
    if (popup == nullptr)
        return;
    CentreInRenderArea(*gui, *popup);
    popup->Show();
    popup->MoveToFront();
    const std::string verb = locker ? "deposit" : "sell";
    if (TorvaneApi::IGUIWindow* edit = FindPopupWindow(*gui, "MultiItemEdit"))
        edit->SetTooltipText("Enter the number of items you want to " + verb);
    TorvaneApi::IGUIWindow* sliderWindow = FindPopupWindow(*gui, "MultiItemSlider");
    if (sliderWindow != nullptr)
        sliderWindow->SetTooltipText("Select the number of items you want to " + verb);
    if (TorvaneApi::IGUIWindow* ok = FindPopupWindow(*gui, "MultiItemOk"))
    {
        ok->SetText("");
        ok->SetTooltipText(locker ? "Deposit items" : "Sell items");
    }
    auto* slider = dynamic_cast<TorvaneApi::IGUISlider*>(sliderWindow);
    if (slider == nullptr)
        return;
    slider->SetMaxValue(static_cast<float>(quantity));
    slider->SetCurrentValue(static_cast<float>(quantity));
    slider->SetClickStep(1.0f);
    slider->Show();
}

/// The unit takes up the weapon of its first slot that holds one, bare
/// hands when none does (after the weapon in hand left the party).
void TakeFirstEquippedWeapon(CTeammateUnit& unit)
{
    for (int slot = 1; slot <= static_cast<int>(CUnitInventory::kWeaponSlots); ++slot)
    {
        CInventoryItem* record = unit.Inventory.GetWeaponSlot(slot);
        if (record != nullptr && !record->IsEmpty())
        {
            unit.ActivateWeaponSlot(slot);
            return;
        }
    }
    unit.ActivateWeaponSlot(unit.ActiveWeaponSlot);
}

}

void CTeammateUnit::StartSale(bool fromWeaponSlot, bool ask)
{
    InventoryWindow().HideInventoryPopups(*this);
    if (!fromWeaponSlot)
    {
        CInventoryItem* item = SelectedRecord(Inventory);
        if (item == nullptr)
            return;
        if (item->quantity <= 1)
            SellSelectedItem(1, ask);
        else if (!ask)
            SellSelectedItem(1, false);
        else
        {
            const CNPCUnit* partner = GetPartyList().tradePartner;
            ShowSaleQuantityPopup(item->quantity, partner != nullptr && partner->Locker != 0);
        }
        return;
    }

    CInventoryItem* slot = Inventory.GetWeaponSlot(Inventory.lastSelectedEquipSlot);
    if (slot == nullptr)
        return;
    if (slot->IsEmpty())
    {
        InventoryWindow().RefreshInventoryWindow(*this);
        return;
    }
    CNPCUnit* partner = GetPartyList().tradePartner;
    if (partner == nullptr || PartyPlayer() == nullptr)
        return;
    if (partner->Locker != 0)
    {
        GiveItemToTrader(slot, 1);
        InventoryWindow().RefreshInventoryWindow(*this);
        return;
    }
    const float total = UnitSalePrice(*this, *slot, false);
    if (total > PartnerSerum(*partner))
    {
        RpgGame().GetRpgWorld().ShowEventMessage(kTradeRefusedMessage, "The trader cannot afford your item.");
        return;
    }
    const std::string question = SaleQuestion(1, total);
    StoreSale(Inventory, *slot, 1, total, question);
    if (ask)
        ShowConfirmAction(question);
    else
        ConfirmPendingAction();
}

void CTeammateUnit::SellSelectedItem(int count, bool ask)
{
    InventoryWindow().HideInventoryPopups(*this);
    if (count < 1)
        return;
    CNPCUnit* partner = GetPartyList().tradePartner;
    if (partner == nullptr || PartyPlayer() == nullptr)
        return;
    CInventoryItem* item = SelectedRecord(Inventory);
    if (item == nullptr || item->IsEmpty())
        return;
    // The sell buttons ask for 10 or 1000 pieces of any stack: no more is
    // sold than the record holds, or the trader would pay for pieces it never gets.
    count = std::min(count, std::max(item->quantity, 1));
    if (partner->Locker != 0)
    {
        GiveItemToTrader(item, count);
        return;
    }
    const float total = static_cast<float>(count) * UnitSalePrice(*this, *item, true);
    if (total > PartnerSerum(*partner))
    {
        RpgGame().GetRpgWorld().ShowEventMessage(kTradeRefusedMessage, "The trader cannot afford your item");
        InventoryWindow().HideInventoryPopups(*this);
        return;
    }
    const std::string question = SaleQuestion(count, total);
    StoreSale(Inventory, *item, count, total, question);
    if (ask)
        ShowConfirmAction(question);
    else
        ConfirmPendingAction();
}

void CTeammateUnit::SellTypedQuantity()
{
    InventoryWindow().HideInventoryPopups(*this);
    CInventoryItem* item = SelectedRecord(Inventory);
    if (item == nullptr)
        return;
    int count = 0;
    {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        TorvaneApi::IGUIWindow* edit = gui != nullptr ? FindPopupWindow(*gui, "MultiItemEdit") : nullptr;
        if (edit == nullptr)
        {
            InventoryWindow().RefreshInventoryWindow(*this);
            return;
        }
        const double typed = std::trunc(ReadTypedNumber(edit->GetText()));
        const int heldPieces = std::max(item->quantity, 1);
        if (typed > static_cast<double>(heldPieces))
        {
            edit->SetText(IntToString(heldPieces));
            count = heldPieces;
        }
        else
            count = typed < 1.0 ? 0 : static_cast<int>(typed);
    }
    SellSelectedItem(count, true);
}

void CTeammateUnit::QuickSell(int slot)
{
    InventoryWindow().HideInventoryPopups(*this);
    if (slot < 0)
    {
        // Only -1 .. -3 name weapon slots; anything further is no slot at all.
        Inventory.lastSelectedEquipSlot = slot >= -static_cast<int>(CUnitInventory::kWeaponSlots) ? -slot : -1;
        StartSale(true, false);
    }
    else
    {
        Inventory.selectedSlot = slot;
        StartSale(false, false);
    }
}

void CTeammateUnit::CompleteSale()
{
    CPendingAction& sale = Inventory.pending;
    CBaseUnit* player = PartyPlayer();
    CNPCUnit* partner = GetPartyList().tradePartner;
    if (sale.code != kPendingSale || sale.item == nullptr || player == nullptr || partner == nullptr)
        return;
    const float price = std::isfinite(sale.price) && sale.price > 0.0f ? sale.price : 0.0f;
    player->RpgRecord.serum += price;
    PartnerSerum(*partner) = std::max(0.0f, PartnerSerum(*partner) - price);
    RpgRecord.experienceManager.GetExperienceFromAction(kSaleExperienceAction);
    CInventoryItem& item = *sale.item;
    // A single item that crossed to the trader is marked, so that buying it
    // back costs what the trader paid; stacked pieces lose their mark anyway.
    if (!item.IsEmpty() && (item.type == kItemDoctrineManual || TemplateInt(item.itemTemplate, "Stackable") == 0))
        item.stats.spareValue = item.stats.spareValue != 0 ? 0 : 1;
    GiveItemToTrader(&item, sale.value);
}

void CTeammateUnit::GiveItemToTrader(CInventoryItem* item, int count)
{
    CNPCUnit* partner = GetPartyList().tradePartner;
    if (item == nullptr || item->IsEmpty() || PartyPlayer() == nullptr || partner == nullptr)
        return;
    const bool locker = partner->Locker != 0;
    for (int piece = 0; piece < count && !item->IsEmpty(); ++piece)
    {
        // A trader pays for quest items, medical kits and water, but keeps
        // no stock of them; a locker keeps everything.
        const bool stocked = locker || (item->type != 4 && item->type != kItemMedicalKit && item->type != kItemWater);
        if (stocked && !partner->Inventory.AddTradeItem(item->itemTemplate, item->stats) && locker)
            break;   // a full locker: the pieces it cannot take stay with the party
        TakeOnePiece(*item);
        Inventory.ClearItem(item);
    }
    const CInventoryItem* active = Inventory.GetWeaponSlot(ActiveWeaponSlot);
    if (active == item && item->IsEmpty())
        TakeFirstEquippedWeapon(*this);
    InventoryWindow().RefreshInventoryWindow(*this);
}

void CTeammateUnit::ConvertSelectedItemToSerum()
{
    InventoryWindow().HideInventoryPopups(*this);
    CBaseUnit* player = PartyPlayer();
    CInventoryItem* item = SelectedRecord(Inventory);
    if (player == nullptr || item == nullptr || item->IsEmpty())
        return;
    float factor = 0.0f;
    switch (item->type)
    {
    case kItemWeapon:
    {
        static const float kByRarity[] = {1.0f, 2.0f, 3.0f, 5.0f};
        if (item->stats.rarity >= 0 && item->stats.rarity <= 3)
            factor = kByRarity[item->stats.rarity];
        break;
    }
    case kItemDoctrineManual:
        factor = 1.0f;
        break;
    case kItemMedicalKit:
    case kItemWater:
    case 4:
    case 10:
    case kItemWeaponParts:
        factor = 1.0f;
        TakeOnePiece(*item);
        break;
    case kItemLanternBattery:
        factor = static_cast<float>(item->stats.enchantIndex) / 100.0f;
        break;
    default:
        break;
    }
    const float gain = TemplateFloat(item->itemTemplate, "Trade_value") / 4.0f * factor;
    // A negative value in a template must not take serum away.
    if (std::isfinite(gain) && gain > 0.0f)
        player->RpgRecord.serum += gain;
    Inventory.ClearItem(item);
    InventoryWindow().RefreshInventoryWindow(*this);
}

}
