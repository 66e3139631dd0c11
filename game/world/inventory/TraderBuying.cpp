// Buying from the trade partner: the popup of a trade slot or supply offer,
// the quantity popup, the purchase that waits for the player's yes and its
// completion, and the direct purchase of a supply pack. The party pays from
// the player's unit's serum, which goes to the trader; at a locker the same
// steps take the party's stored things back without payment.

#include "game/world/inventory/ConfirmAction.h"
#include "game/world/inventory/InventoryTemplates.h"
#include "game/world/inventory/PopupInput.h"
#include "game/world/inventory/TraderSupplies.h"
#include "game/world/inventory/UnitInventory.h"

#include "game/base/EngineApis.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Vector2.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;

/// The pending action's code of a purchase.
constexpr std::int32_t kPendingPurchase = 2;
/// The game action whose experience a purchase earns.
constexpr int kPurchaseAction = 34;
/// The trade list's slots.
constexpr int kPurchaseListSlots = static_cast<int>(CUnitInventory::kTradeSlots);

const char* const kPurchaseNoSerum = "You have insufficient serum to trade for this item.";

// The same two kinds the trade panel shows as endless at a trader.
bool IsOfferedConsumable(std::int32_t type) { return type == kItemMedicalKit || type == kItemWater; }

/// Serum handed from the player's unit to the trader: a price that is no
/// finite number or below 0 moves nothing.
void PayTrader(CBaseUnit& player, float& traderSerum, float price)
{
    // The finite test has to come first, since std::max with a NaN as its first argument returns
    // the NaN. A price of -5 becomes 0.
    const float amount = std::isfinite(price) ? std::max(price, 0.0f) : 0.0f;
    // The same amount leaves one side and reaches the other. Whether the player can afford it is
    // not tested here: BuySelectedItem compares price and serum beforehand.
    player.RpgRecord.SpendSerum(amount);
    traderSerum += amount;
}

/// The window centred in the render area (whole pixels, halved as whole numbers).
void CentrePurchaseWindow(IGUIInterface& gui, IGUIWindow& window)
{
    const int width = static_cast<std::int16_t>(static_cast<int>(gui.GetRenderAreaWidth()));
    const int height = static_cast<std::int16_t>(static_cast<int>(gui.GetRenderAreaHeight()));
    // A render area 601 high halves to 300, so a window 100 high starts at 250.
    window.SetPosition(static_cast<float>(width / 2) - window.GetWidth() / 2.0f,
                       static_cast<float>(height / 2) - window.GetHeight() / 2.0f);
}

/// A typed count: the decimal number truncated, and held within the int range.
int TypedPurchaseCount(const std::string& text)
{
    // Text without a number reads as 0, which BuySelectedItem turns away. "2.9" becomes 2.
    const double typed = std::strtod(text.c_str(), nullptr);
    // Written as a negated comparison so that a NaN lands here too. Casting a double outside the
    // int range is undefined, so "1e12" becomes INT_MAX and is cut to the quantity limit later.
    if (!(typed > static_cast<double>(INT_MIN)))
        return INT_MIN;
    if (!(typed < static_cast<double>(INT_MAX)))
        return INT_MAX;
    return static_cast<int>(typed);
}

/// The confirmation's question, kept within 128 characters.
std::string PurchaseQuestion(int count, float total)
{
    char text[128];
    // A count of 3 at 37.5 asks "Buy 3 items for 37.50 serum", while a single piece is asked about
    // without a number.
    if (count >= 2)
        std::snprintf(text, sizeof(text), "Buy %d items for %4.2f serum", count, static_cast<double>(total));
    else
        std::snprintf(text, sizeof(text), "Buy item for %4.2f serum", static_cast<double>(total));
    return text;
}

}

// Starts from the template's value, adjusts it for a weapon's stats and wear or a battery's
// charge, and then applies a unit's trade price. A battery worth 50 with an enchantIndex of 40
// counts as 20. Both the panel's too-dear frame and the purchase total use this result.
float CNPCUnit::GetTradeUnitPrice(const CInventoryItem& item)
{
    float value = TemplateFloat(item.itemTemplate, "Trade_value");
    if (item.type == kItemWeapon)
    {
        value = CItemStats::ComputeTradeValue(item.stats, item.stats.rarity, value);
        // A weapon without a maximum durability keeps its full value, which also avoids a division
        // by zero.
        if (item.stats.maxDurability != 0)
        {
            // A durability of 30 out of 120 gives 25 percent, so a value of 200 falls to 50.
            const float worn = static_cast<float>(static_cast<double>(item.stats.durability) * 100.0 /
                                                  static_cast<double>(item.stats.maxDurability));
            value = worn * value / 100.0f;
        }
    }
    else if (item.type == kItemLanternBattery)
        value = value * static_cast<float>(item.stats.enchantIndex) * 0.01f;
    // What the party sold in this trade comes back at the price the trader paid for it.
    if (item.stats.spareValue != 0)
        return RpgRecord.GetTradePrice(value, true);
    // The receiving unit's record sets the price of ordinary stock, while the buyback above uses
    // the trader's own. With no receiver the plain value is returned.
    CBaseUnit* receiver = TradeReceiver();
    return receiver != nullptr ? receiver->RpgRecord.GetTradePrice(value, false) : value;
}

namespace
{

/// How many pieces of the record the quantity popup offers: the stack, and
/// at a trader no more than the player's serum pays for.
int PurchaseQuantityLimit(CNPCUnit& partner, const CInventoryItem& item, CBaseUnit& player)
{
    CBaseUnit* receiver = TradeReceiver();
    const float value = TemplateFloat(item.itemTemplate, "Trade_value");
    float unit = receiver != nullptr ? receiver->RpgRecord.GetTradePrice(value, false) : value;
    if (item.stats.spareValue != 0)
        unit = partner.RpgRecord.GetTradePrice(unit, true);
    // At a locker nothing is paid, so the whole stack is the limit.
    int limit = item.quantity;
    if (partner.Locker == 0)
    {
        // 100 serum at 30 a piece gives 3.33, which is cut to 3, so a stack of 10 offers 3. A unit
        // price of 0 or less gives 0 pieces and no division.
        const float affordable = unit > 0.0f ? player.RpgRecord.serum / unit : 0.0f;
        // Casting a float beyond the int range is undefined, so a huge or infinite result becomes
        // INT_MAX and the stack then decides. A NaN gives 0.
        const int pieces = std::isfinite(affordable) && affordable < static_cast<float>(INT_MAX)
                               ? static_cast<int>(affordable)
                               : (affordable > 0.0f ? INT_MAX : 0);
        limit = std::min(limit, pieces);
    }
    return limit;
}

}

void CNPCUnit::ShowTradeItemPopup(int slot)
{
    if (TradePlayerUnit() == nullptr)
        return;
    // The slot is stored before it is checked, because the buying steps that follow read it from
    // here. Each of them tests the range again, so a slot outside it buys nothing.
    Inventory.selectedSlot = slot;
    if (slot < 0 || slot > kLastSupplySlot)
        return;
    // The list slots come first and only they index tradeItems. The bound is tested before the
    // access, so a supply slot never reaches it.
    if (slot < kPurchaseListSlots && Inventory.tradeItems[static_cast<std::size_t>(slot)].IsEmpty())
        return;
    IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<IGUIInterface> held(gui);
    IGUIWindow* buy = TradeWindow(*gui, "PTNBuy");
    if (buy == nullptr)
        return;
    // The same button serves traders and lockers, so its text and tooltip are written anew each
    // time.
    if (Locker != 0)
    {
        buy->SetText("Take");
        buy->SetTooltipText("Put this item in your inventory");
    }
    else
    {
        buy->SetText("Buy");
        buy->SetTooltipText("Buy this item from trader");
    }
    // A supply offer replaces the tooltip with one that names the price. If the offer, its
    // template or the receiver is not found, the general tooltip above stays.
    if (const STradeSupply* supply = TradeSupplyOfSlot(slot))
        if (CRPGItemsTemplate* pack = RpgGame().GetTemplates().FindItemsTemplate(supply->templateName))
            if (CBaseUnit* receiver = TradeReceiver())
                buy->SetTooltipText(TradeText(
                    supply->buyTooltip,
                    static_cast<double>(receiver->RpgRecord.GetTradePrice(TemplateFloat(pack, "Trade_value"), false))));
    IGUIWindow* popup = TradeWindow(*gui, "PopupTradeNPC");
    if (popup == nullptr)
        return;
    ShowPopupAtCursor(*gui, *popup);
}

// Buys one piece with no quantity popup and no question. At a trader the purchase still passes
// through the pending action, which is completed at once.
void CNPCUnit::QuickBuy(int slot)
{
    Inventory.selectedSlot = slot;
    ShowBuyQuantityPopup(false);
}

void CNPCUnit::ShowBuyQuantityPopup(bool ask)
{
    CTeammateUnit* member = TradeSelectedMember();
    if (member != nullptr)
        member->HideInventoryPopups();
    CBaseUnit* player = TradePlayerUnit();
    if (member == nullptr || player == nullptr)
        return;
    const int slot = Inventory.selectedSlot;
    if (slot < 0 || slot > kLastSupplySlot)
        return;
    // Supplies are sold one pack per call, so there is no quantity to ask for.
    if (slot >= kFirstSupplySlot)
    {
        BuySelectedItem(1, ask);
        return;
    }
    CInventoryItem& item = Inventory.tradeItems[static_cast<std::size_t>(slot)];
    if (item.IsEmpty())
        return;
    // Written to the stock record itself, through the reference. It has to precede the test below,
    // or a kit with a count of 1 would skip the quantity popup.
    if (Locker == 0 && IsOfferedConsumable(item.type))
        item.quantity = 10;
    if (item.quantity <= 1 || !ask)
    {
        BuySelectedItem(1, ask);
        return;
    }

    IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<IGUIInterface> held(gui);
    IGUIWindow* popup = TradeWindow(*gui, "PopupMultiItemNPC");
    if (popup == nullptr)
        return;
    CentrePurchaseWindow(*gui, *popup);
    popup->Show();
    popup->MoveToFront();
    const int limit = PurchaseQuantityLimit(*this, item, *player);
    const bool trader = Locker == 0;
    if (IGUIWindow* edit = TradeWindow(*gui, "MultiItemEditNPC"))
        edit->SetTooltipText(trader ? "Enter the number of items you want to buy"
                                    : "Enter the number of items you want to take");
    // The cast gives null both for a window the layout lacks and for one that is not a slider.
    auto* slider = dynamic_cast<TorvaneApi::IGUISlider*>(TradeWindow(*gui, "MultiItemSliderNPC"));
    if (slider != nullptr)
        slider->SetTooltipText(trader ? "Select the number of items you want to buy"
                                      : "Select the number of items you want to take");
    if (IGUIWindow* ok = TradeWindow(*gui, "MultiItemOkNPC"))
    {
        ok->SetText(std::string());
        ok->SetTooltipText(trader ? "Buy items" : "Take items");
    }
    if (slider == nullptr)
        return;
    // The slider opens at its upper end: with a stack of 10 and serum for 3 it runs to 3 and
    // starts at 3. ConfirmBuyQuantity takes its count from the edit window and not from here.
    slider->SetMaxValue(static_cast<float>(limit));
    slider->SetCurrentValue(static_cast<float>(limit));
    slider->SetClickStep(1.0f);
    slider->Show();
}

void CNPCUnit::ConfirmBuyQuantity()
{
    CTeammateUnit* member = TradeSelectedMember();
    if (member != nullptr)
        member->HideInventoryPopups();
    CBaseUnit* player = TradePlayerUnit();
    if (member == nullptr || player == nullptr)
        return;
    const int slot = Inventory.selectedSlot;
    // Stricter than the other range tests, because the slot indexes tradeItems below and supply
    // slots never open the quantity popup.
    if (slot < 0 || slot >= kPurchaseListSlots)
        return;
    IGUIInterface* gui = EngineApis().GetGUI();
    IGUIWindow* edit = nullptr;
    int wanted = 0;
    {
        // The inner scope ends this hold before BuySelectedItem runs, which may open
        // "ConfirmAction" under a hold of its own. Afterwards the edit pointer is only compared
        // with null.
        const TorvaneApi::CHeldContext<IGUIInterface> held(gui);
        edit = gui != nullptr ? TradeWindow(*gui, "MultiItemEditNPC") : nullptr;
        if (edit != nullptr)
        {
            wanted = TypedPurchaseCount(edit->GetText());
            const int limit = PurchaseQuantityLimit(*this, Inventory.tradeItems[static_cast<std::size_t>(slot)], *player);
            // With a limit of 3 a typed 8 is written back as 3 and buys 3. Zero and negative
            // counts pass through and are turned away by BuySelectedItem.
            if (wanted > limit)
            {
                edit->SetText(TradeText("%d", limit));
                wanted = limit;
            }
        }
    }
    if (edit == nullptr)
    {
        member->RefreshInventoryWindow();
        return;
    }
    BuySelectedItem(wanted, true);
}

// Each way of buying ends here. A locker hands the pieces over at once, a trader's list slot
// becomes a pending purchase, and a supply pack is sold on the spot. Only the pending purchase
// heeds ask.
void CNPCUnit::BuySelectedItem(int count, bool ask)
{
    CTeammateUnit* member = TradeSelectedMember();
    CBaseUnit* player = TradePlayerUnit();
    if (member == nullptr || player == nullptr)
        return;
    member->HideInventoryPopups();
    const int slot = Inventory.selectedSlot;
    if (count <= 0 || slot < 0 || slot > kLastSupplySlot)
        return;

    if (slot < kPurchaseListSlots)
    {
        CInventoryItem& item = Inventory.tradeItems[static_cast<std::size_t>(slot)];
        if (item.IsEmpty())
            return;
        if (Locker != 0)
        {
            GiveItemsToSelected(&item, count);
            return;
        }
        // Three pieces at 12.5 make 37.5, and exactly 37.5 serum is enough because only a larger
        // total is refused.
        const float total = static_cast<float>(count) * GetTradeUnitPrice(item);
        if (total > player->RpgRecord.serum)
        {
            ShowTradeRefusal(kPurchaseNoSerum);
            return;
        }
        // The action is stored with the member but points into the partner's trade list, so that
        // list must not be sorted or refilled before the answer. All its fields have to be set
        // before either branch below, since ConfirmPendingAction can run at once.
        CPendingAction& pending = member->Inventory.pending;
        pending.code = kPendingPurchase;
        pending.item = &item;
        pending.value = count;
        // The price is fixed here, and CompletePurchase charges it without working it out again.
        pending.price = total;
        if (ask)
            ShowConfirmAction(PurchaseQuestion(count, total));
        else
            member->ConfirmPendingAction();
        return;
    }

    // Supplies fill the player's own stores: a pack per call, whatever the count.
    const STradeSupply* supply = TradeSupplyOfSlot(slot);
    CUnitAmmunition::SStore* carried = supply != nullptr ? player->Ammunition.GetStore(supply->store) : nullptr;
    CRPGItemsTemplate* pack = supply != nullptr ? RpgGame().GetTemplates().FindItemsTemplate(supply->templateName)
                                                : nullptr;
    // An unknown supply has no store and counts as full, so nothing is sold. The null test comes
    // first because the counts are read through the pointer.
    const bool full = carried == nullptr || carried->count >= carried->maximum + carried->bonus;
    // The pack goes into the player's own stores, so the sale is made only while the player's unit
    // is also the receiver.
    if (TradeReceiver() == player && !full && pack != nullptr)
    {
        const float price = player->RpgRecord.GetTradePrice(TemplateFloat(pack, "Trade_value"), false);
        if (price > player->RpgRecord.serum)
            ShowTradeRefusal(kPurchaseNoSerum);
        else
        {
            // With 95 carried, a pack of 20 and room for 100, the store ends at 100. The price
            // stays that of a whole pack.
            carried->count = std::min(carried->count + supply->pack, carried->maximum + carried->bonus);
            PayTrader(*player, GetRpgRecord().serum, price);
            player->RpgRecord.experienceManager.GetExperienceFromAction(kPurchaseAction);
        }
    }
    member->RefreshInventoryWindow();
}

void CNPCUnit::BuySupplyDirect(int windowId)
{
    CBaseUnit* player = TradePlayerUnit();
    if (TradeSelectedMember() == nullptr || player == nullptr)
        return;
    const STradeSupply* supply = TradeSupplyOfWindow(windowId);
    if (supply == nullptr)
        return;
    // Tested before selectedSlot changes, so a click on a full supply leaves the player's
    // selection alone.
    const CUnitAmmunition::SStore* carried = player->Ammunition.GetStore(supply->store);
    if (carried == nullptr || carried->count >= carried->maximum + carried->bonus)
        return;
    Inventory.selectedSlot = supply->slot;
    BuySelectedItem(1, false);
}

// Carries out the terms BuySelectedItem stored with the selected member. It leaves the pending
// action in place, because ConfirmPendingAction clears it afterwards.
void CNPCUnit::CompletePurchase()
{
    CTeammateUnit* member = TradeSelectedMember();
    CBaseUnit* player = TradePlayerUnit();
    if (member == nullptr || player == nullptr)
        return;
    CInventoryItem* item = member->Inventory.pending.item;
    const int count = member->Inventory.pending.value;
    const float price = member->Inventory.pending.price;
    if (item == nullptr)
        return;
    // This must come before the payment. GiveItemsToSelected makes the same test, but by then the
    // serum would already be spent.
    if (!CanTakeTradeItem(*member, item->itemTemplate))
    {
        ShowTradeRefusal("Your inventory is full.");
        return;
    }
    PayTrader(*player, GetRpgRecord().serum, price);
    // The member who takes the item earns the experience, although the player's unit pays.
    member->RpgRecord.experienceManager.GetExperienceFromAction(kPurchaseAction);
    // An item that cannot stack keeps the mark of this trade, so selling it back pays what was paid.
    if (item->itemTemplate != nullptr &&
        (item->type == kItemDoctrineManual || TemplateInt(item->itemTemplate, "Stackable") == 0))
        item->stats.spareValue = item->stats.spareValue != 0 ? 0 : 1;
    // Comes after the mark is set, because the stats are copied to each pickup actor here and
    // carry the mark along. A record that was already marked has just lost it, so a bought-back
    // item returns unmarked.
    GiveItemsToSelected(item, count);
}

}
