// The small popups of actions a click on an inventory record opens next to
// the mouse cursor. Which popup opens, and which of its buttons are enabled
// with which tooltip, follows the item's kind, whether the party is at a
// trader or a locker, and what that NPC offers.

#include "game/world/inventory/InventoryWindow.h"
#include "game/world/inventory/WeaponOffers.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/PopupInput.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Vector2.h>

#include <cstdio>
#include <string>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;

/// The window of that name, or null when the loaded layouts lack it.
IGUIWindow* PopupWindowNamed(IGUIInterface& gui, const std::string& name)
{
    return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
}


/// The button enabled or disabled with its tooltip.
void SetPopupButton(IGUIWindow* button, bool enabled, const std::string& tooltip)
{
    // A null button is passed over, so callers can hand in the result of PopupWindowNamed
    // unchecked, and a layout that lacks the button still gets the rest of its popup.
    if (button == nullptr)
        return;
    // The same windows serve the next record clicked, so the state is set outright both ways and
    // the tooltip is replaced in either case; otherwise a refusal meant for one weapon would still
    // show on another.
    if (enabled)
        button->Enable();
    else
        button->Disable();
    button->SetTooltipText(tooltip);
}

/// A sell button by the trade partner: disabled without one, "Deposit" at
/// a locker, "Sell" at a trader.
void SetPopupSellButton(IGUIWindow* button, const CNPCUnit* partner, const char* unavailable)
{
    // SetPopupButton has its own null check, but the caption further down is set on the button
    // directly and needs this one.
    if (button == nullptr)
        return;
    if (partner == nullptr)
    {
        // Without a partner the state and tooltip change while the caption stays as the last
        // trader or locker visit left it.
        SetPopupButton(button, false, unavailable);
        return;
    }
    const bool locker = partner->Locker != 0;
    SetPopupButton(button, true, locker ? "Deposit this item" : "Sell this item to a NPC trader");
    button->SetText(locker ? "Deposit" : "Sell");
}

/// The template's row as a whole number; 0 without the row.
int PopupTemplateInt(TorvaneApi::IRPGItemsTemplate* itemTemplate, const char* row)
{
    // The row is looked up before it is converted, so a weapon whose template has no "Attack_type"
    // row reads as 0 and falls on the melee side of the weapon popup.
    if (itemTemplate == nullptr || itemTemplate->GetProperty(row) == nullptr)
        return 0;
    return itemTemplate->GetPropertyValueAsInt(row);
}

/// The serum of the player's unit, the party's money; 0 without one.
float PopupPartySerum()
{
    // The money comes from the player's unit, not from the unit whose popup is open. With no scene
    // or player the result is 0, which makes a positive repair price unaffordable.
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CBaseUnit* player = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    return player != nullptr ? player->GetRpgRecord().serum : 0.0f;
}

// Takes one number, the price, so 12.5 shows as 12.50. The verdict on that price is appended after
// the closing line breaks by the branch that also sets the button's state.
const char* const kPopupRepairPrice =
    "    Repair\nRepair price: [font='Journal-16Bold'][colour='FF004080']%4.2f[font='Journal-16'][colour='FF000000']"
    "\n \n ";


/// The weapon popup of `item`: "PopupWeapon" with the "PW" buttons, or
/// "EqPopupWeapon" with the "EPW" ones. False when it ended early.
bool ShowWeaponActionsPopup(CTeammateUnit& unit, IGUIInterface& gui, CInventoryItem& item, bool weaponSlot)
{
    // Both layouts use the same button suffixes, so the prefix alone picks the set: "Sell" becomes
    // "PWSell" for an inventory record and "EPWSell" for a weapon slot.
    const std::string prefix = weaponSlot ? "EPW" : "PW";
    IGUIWindow* popup = PopupWindowNamed(gui, weaponSlot ? "EqPopupWeapon" : "PopupWeapon");
    if (popup == nullptr)
        return true;
    ShowPopupAtCursor(gui, *popup);

    IGUIWindow* enchant = PopupWindowNamed(gui, prefix + "EnchantAmmo");
    // The popup is already on screen at this point. False tells ShowWeaponSlotPopup that the
    // remaining buttons were not set up, so it leaves them alone.
    if (enchant == nullptr)
        return false;
    if (PopupTemplateInt(item.itemTemplate, "Attack_type") == 2)
    {
        // Enabled before the offer is asked for, because EnchantAmmoText disables the button
        // itself when the player cannot pay; enabling it afterwards would undo that refusal.
        enchant->Enable();
        std::string tooltip;
        WeaponOffers().EnchantAmmoText(unit, item, tooltip, *enchant);
        enchant->SetTooltipText(tooltip);
    }
    else
        SetPopupButton(enchant, false, "Not available for melee weapons");

    // These three may be null without ending the popup, unlike the ammunition button: the helpers
    // skip a null button, and `named` guards the direct caption calls on the repair button.
    IGUIWindow* bonus = PopupWindowNamed(gui, prefix + "AddBonus");
    IGUIWindow* sell = PopupWindowNamed(gui, prefix + "Sell");
    IGUIWindow* repair = PopupWindowNamed(gui, prefix + "Repair");
    const CNPCUnit* partner = GetPartyList().tradePartner;
    // Away from a trader or locker there is nobody to sell to or buy a bonus from, so what remains
    // is the repair with the party's own parts.
    if (partner == nullptr)
    {
        SetPopupButton(sell, false, "N/A");
        std::string tooltip;
        const bool canRepair = WeaponOffers().RepairText(unit, item, tooltip);
        SetPopupButton(repair, canRepair, tooltip);
        SetPopupButton(bonus, false, "N/A");
        return true;
    }

    if (partner->AddBonus != 0)
    {
        // Starts as "N/A" so that the button still has a tooltip if the offer leaves the text
        // untouched.
        std::string tooltip = "N/A";
        const bool canAdd = WeaponOffers().WeaponBonusText(unit, item, tooltip);
        SetPopupButton(bonus, canAdd, tooltip);
    }
    else
        SetPopupButton(bonus, false, "N/A");

    SetPopupSellButton(sell, partner, "N/A");

    // The repair caption is rewritten in "PopupWeapon" but not in the weapon slot's popup. The
    // null test belongs here because SetText is called on the button directly below.
    const bool named = !weaponSlot && repair != nullptr;
    if (partner->Locker != 0)
    {
        // At a locker the party repairs with its own weapon parts.
        std::string tooltip;
        const bool canRepair = WeaponOffers().RepairText(unit, item, tooltip);
        SetPopupButton(repair, canRepair, tooltip);
        if (named)
            repair->SetText("Repair");
    }
    else if (partner->CanRepair != 0)
    {
        const float price = unit.GetItemTradeValue(item);
        const std::string head = FormatText(kPopupRepairPrice, static_cast<double>(price));
        // The zero price is tested before the money, so a party without serum is still told that
        // the weapon is in good shape. A price equal to the serum is affordable: 50 with 50 in
        // hand enables the button.
        if (price <= 0.0f)
            SetPopupButton(repair, false, head + "(Your weapon is already in good shape)");
        else if (price > PopupPartySerum())
            SetPopupButton(repair, false, head + "(You can't afford to repair this weapon)");
        else
            SetPopupButton(repair, true, head + "(The trader will repair this weapon for you)");
    }
    else
    {
        SetPopupButton(repair, false, "N/A");
        if (named)
            repair->SetText("Repair");
    }
    return true;
}

}

// Dispatches on the record's kind to one popup window. Open popups are hidden first, so an index
// out of range, an empty record or a kind with no case simply leaves them closed.
void CTeammateUnit::ShowItemPopup(int index)
{
    InventoryWindow().HideInventoryPopups(*this);
    // Stored before the range check, so the selected slot can be an index that no record has; code
    // that reads it later must check the range itself, as ReadLetter does.
    Inventory.selectedSlot = index;
    if (index < 0 || index >= static_cast<int>(Inventory.items.size()))
        return;
    CInventoryItem& item = Inventory.items[static_cast<std::size_t>(index)];
    // The scrap offer is asked before the emptiness test and so sees empty records too. When it
    // returns true, it has taken the click and no popup follows. Its second argument is 0 for the
    // item list and 1 for a weapon slot.
    if (OfferScrapRecord(item, 0) || item.IsEmpty())
        return;
    IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<IGUIInterface> held(gui);
    const CNPCUnit* partner = GetPartyList().tradePartner;

    switch (item.type)
    {
    case kItemWeapon:
        // The result can be dropped here because nothing was borrowed for the record, in contrast
        // to ShowWeaponSlotPopup.
        ShowWeaponActionsPopup(*this, *gui, item, false);
        break;
    case kItemDoctrineManual:
        if (IGUIWindow* popup = PopupWindowNamed(*gui, "PopupDoctrine"))
        {
            ShowPopupAtCursor(*gui, *popup);
            if (IGUIWindow* learn = PopupWindowNamed(*gui, "PDLearn"))
            {
                // The prerequisite check needs somewhere to write the cost; the value is not used
                // for this popup.
                int cost = 0;
                // The manual's template name doubles as the doctrine's name. Learning is offered
                // when the prerequisites are met and the unit's record does not hold that doctrine
                // yet.
                const bool canLearn = GetRpgRecord().MeetsDoctrinePrerequisites(item.templateName, cost) &&
                                      GetRpgRecord().FindDoctrineByName(item.templateName) == nullptr;
                if (canLearn)
                    learn->Enable();
                else
                    learn->Disable();
            }
            SetPopupSellButton(PopupWindowNamed(*gui, "PDSell"), partner, "Not available");
        }
        break;
    case kItemMedicalKit:
    case kItemLanternBattery:
    case kItemWater:
        if (IGUIWindow* popup = PopupWindowNamed(*gui, "PopupHealthPack"))
        {
            ShowPopupAtCursor(*gui, *popup);
            SetPopupSellButton(PopupWindowNamed(*gui, "PHSell"), partner, "Not available");
        }
        break;
    case kItemLetter:
        if (IGUIWindow* popup = PopupWindowNamed(*gui, "PopupLetter"))
        {
            ShowPopupAtCursor(*gui, *popup);
            SetPopupSellButton(PopupWindowNamed(*gui, "PLSell"), partner, "Not available");
        }
        break;
    case 4:
    case 10:
    case kItemWeaponParts:
        if (IGUIWindow* popup = PopupWindowNamed(*gui, "PopupQuest"))
        {
            // A quest item of kind 4 keeps its destroy button as it was.
            if (item.type != 4)
                if (IGUIWindow* destroy = PopupWindowNamed(*gui, "PQDestroy"))
                    destroy->Disable();
            ShowPopupAtCursor(*gui, *popup);
            SetPopupSellButton(PopupWindowNamed(*gui, "PQSell"), partner, "Not available");
        }
        break;
    default:
        break;
    }
}

void CTeammateUnit::ShowWeaponSlotPopup(int slot)
{
    InventoryWindow().HideInventoryPopups(*this);
    IUnitScene* scene = CurrentScene().GetUnitScene();
    if (scene == nullptr || scene->GetPlayerUnit() == nullptr)
        return;
    // Numbers other than 2 and 3 become 1, so a slot of 0 or 7 opens the first weapon. The record
    // is dereferenced unchecked on the next line, which relies on this range of 1 to 3.
    const int number = slot == 2 || slot == 3 ? slot : 1;
    CInventoryItem& item = *Inventory.GetWeaponSlot(number);
    Inventory.lastSelectedEquipSlot = number;
    if (OfferScrapRecord(item, 1))
        return;
    IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<IGUIInterface> held(gui);

    // An empty slot borrows the fists while its popup is built.
    const bool empty = item.IsEmpty();
    // The popup reads its rows from a template, which an empty slot does not have. `empty` is
    // taken beforehand because IsEmpty() answers false once the fists are in place.
    if (empty)
        item.itemTemplate = RpgGame().GetTemplates().FindItemsTemplate("Fists");
    const bool completed = ShowWeaponActionsPopup(*this, *gui, item, true);
    if (empty)
    {
        // Runs after the shared setup, which may have enabled some of these for the borrowed
        // fists. "EPWAddBonus" is not in the list and keeps the state it was given there.
        if (completed)
            for (const char* name : {"EPWSell", "EPWRepair", "EPWTransfer", "EPWDrop", "EPWUnEqp", "EPWEnchantAmmo"})
                SetPopupButton(PopupWindowNamed(*gui, name), false, "N/A");
        // Must be reached whether or not the setup completed: with the template left in place, the
        // slot would no longer count as empty and would hold the fists as an item.
        item.itemTemplate = nullptr;
    }
}

void CTeammateUnit::ShowTransferPopup(bool forWeaponSlot)
{
    InventoryWindow().HideInventoryPopups(*this);
    // Remembers whether the transfer starts from a weapon slot or the item list, and is set even
    // if the popup's window turns out to be missing.
    TransferFromEquipment = forWeaponSlot;
    IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<IGUIInterface> held(gui);
    IGUIWindow* popup = PopupWindowNamed(*gui, "PopupTransfer");
    if (popup == nullptr)
        return;
    ShowPopupAtCursor(*gui, *popup);

    const CPartyList& party = GetPartyList();
    const unsigned int size = static_cast<unsigned int>(party.GetMemberCount());
    for (unsigned int k = 1; k <= 6; ++k)
    {
        // Button names count from 1 and party members from 0, so "PTFM1" stands for member 0. With
        // two members, "PTFM3" to "PTFM6" become "N/A".
        IGUIWindow* entry = PopupWindowNamed(*gui, "PTFM" + std::to_string(k));
        if (entry == nullptr)
            continue;
        if (k > size)
        {
            entry->SetText("N/A");
            SetPopupButton(entry, false, "N/A");
            continue;
        }
        CBaseUnit* member = party.GetMember(k - 1);
        if (member == nullptr)
        {
            entry->Disable();
            continue;
        }
        CUnitRpgManager& record = member->GetRpgRecord();
        const CRPGAttribute* health = record.GetSecondaryAttribute(RPG_HEALTH);
        entry->SetText(member->GetName());
        // The unit's own entry is disabled, since an item cannot go to its present holder, but it
        // still shows name, level and health. A member without a health attribute reads 0.00/0.00.
        SetPopupButton(entry, member != this,
                  FormatText("Transfer item to  %s (Lvl: %d, HP: %4.2f/%4.2f)", member->GetName().c_str(),
                         record.characterLevel, static_cast<double>(health != nullptr ? health->current : 0.0f),
                         static_cast<double>(health != nullptr ? health->maximum : 0.0f)));
    }
}

void CTeammateUnit::ShowEquipWeaponPopup()
{
    // Unlike the other popups, this one sets no button states or tooltips; its buttons appear as
    // they were last left.
    InventoryWindow().HideInventoryPopups(*this);
    IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<IGUIInterface> held(gui);
    if (IGUIWindow* popup = PopupWindowNamed(*gui, "EquipWeapon"))
        ShowPopupAtCursor(*gui, *popup);
}

}
