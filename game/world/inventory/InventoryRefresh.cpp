// The inventory window rewritten from a party member's data: its name,
// the 15 slots and three weapon slots with their tooltips and overlays,
// the supplies, the encumbrance bar and the player's serum; and the
// closing of the inventory's popups. Widgets are looked up by name each
// time; a widget the loaded layout lacks is skipped.

#include "game/world/inventory/UnitInventory.h"

#include "game/world/inventory/PartyList.h"

#include "game/base/EngineApis.h"
#include "game/world/views/HUDPlayerPanel.h"
#include "game/world/views/PlayerHUDViewAccess.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cmath>
#include <cstdio>

namespace Ashgrave
{

namespace
{

const char* const kSlotHoverColour = "FFCE9A63";
const char* const kEnhancedMark = "set:Dedaro_PlayerHUD image:EnhanceAmmo";
const char* const kBuybackFrame = "set:Dedaro_Windows image:BlueSelection";

/// The window of that name in the loaded layouts, or null.
TorvaneApi::IGUIWindow* FindWindow(TorvaneApi::IGUIInterface& gui, const std::string& name)
{
    return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
}

/// A slot's count, pushed to the right: nothing for one piece.
std::string SlotCountText(int quantity)
{
    if (quantity <= 1)
        return std::string();
    const std::size_t pad = quantity < 10 ? 7 : quantity < 100 ? 6 : 5;
    return std::string(pad, ' ') + IntToString(quantity);
}

/// `value` with at least `digits` digits, zeros in front ("%03d").
std::string ZeroPadded(int value, int digits)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%0*d", digits, value);
    return text;
}

void SetImage(TorvaneApi::IGUIWindow* window, const std::string& image)
{
    if (window != nullptr)
        window->SetPropertyValue("Image", image);
}

/// Writes a described record's button and overlays.
void ShowFilledSlot(CInventoryItem& item)
{
    if (item.slotWindow != nullptr)
    {
        item.slotWindow->SetPropertyValue("HoverTextColour", kSlotHoverColour);
        item.slotWindow->SetPropertyValue("PushedTextColour", kSlotHoverColour);
        item.slotWindow->SetTooltipText(item.description);
    }
    SetImage(item.imageWindow, item.image);
    SetImage(item.rankWindow, item.rankImage);
    item.enhancementImage = item.stats.enchantDamage != 0.0f ? kEnhancedMark : CInventoryItem::kNoImage;
    SetImage(item.enhancementWindow, item.enhancementImage);
}

/// Writes the buyback frame of a record.
void ShowSelection(CInventoryItem& item)
{
    item.selectionImage = item.stats.spareValue != 0 ? kBuybackFrame : CInventoryItem::kNoImage;
    SetImage(item.selectionWindow, item.selectionImage);
}

/// Writes an empty record's button and overlays.
void ShowEmptySlot(CInventoryItem& item)
{
    item.quantity = 0;
    item.description = CInventoryItem::kEmptyDescription;
    if (item.slotWindow != nullptr)
    {
        item.slotWindow->SetTooltipText(CInventoryItem::kEmptyDescription);
        item.slotWindow->SetText(std::string());
    }
    SetImage(item.imageWindow, CInventoryItem::kNoPicture);
    SetImage(item.rankWindow, CInventoryItem::kNoImage);
    SetImage(item.enhancementWindow, CInventoryItem::kNoImage);
    SetImage(item.selectionWindow, CInventoryItem::kNoImage);
}

/// One row of the supplies: its icon widget, label and count format.
struct SSupplyRow
{
    const char* widget;
    const char* label;
    int digits;        ///< the count's zero-padded width; 0: as it is
};
const SSupplyRow kSupplyRows[CUnitAmmunition::kStores] = {
    {"Ammo1", "Pistol bullets: ", 3},      {"Ammo2", "Rifle bullets: ", 3},     {"Ammo3", "Shotgun shells: ", 3},
    {"Ammo4", "Machine gun bullets: ", 3}, {"Ammo5", "Flamethrower fuel: ", 3}, {"Ammo6", "Rocket: ", 2},
    {"InvGrenades", "Grenades: ", 0},      {"InvMines", "Mines: ", 0},          {"InvFlares", "Flares: ", 2}};
/// The unit's store shown by each row (the window lists shells before machine-gun bullets).
const int kSupplyStores[CUnitAmmunition::kStores] = {0, 1, 3, 2, 4, 5, 6, 7, 8};

}

void CUnitInventory::UpdateEncumbrance()
{
    if (ownerUnit == nullptr)
        return;
    float total = 0.0f;
    for (const CInventoryItem& item : items)
        if (!item.IsEmpty())
            total += item.quantity == 0 ? item.weight : item.weight * static_cast<float>(item.quantity);
    for (const CInventoryItem& item : weaponSlots)
        if (!item.IsEmpty())
            total += item.weight;
    CRPGAttribute* encumbrance = ownerUnit->RpgRecord.GetSecondaryAttribute(RPG_ENCUMBRANCE);
    if (encumbrance == nullptr)
        return;
    encumbrance->SetCurrent(total);
    const float limit = encumbrance->maximum;
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    auto* bar = dynamic_cast<TorvaneApi::IGUIProgressBar*>(FindWindow(*gui, "Encumbrance_ProgressBar"));
    if (bar == nullptr)
        return;
    if (total > limit)
    {
        bar->SetProgress(1.0f);
        bar->SetLookAndFeel("Dedaro/PlayerHUD/HealthProgressBar");
    }
    else
    {
        // Nothing carried against no limit shows an empty bar.
        const float progress = limit > 0.0f ? total / limit : 0.0f;
        bar->SetProgress(std::isfinite(progress) ? progress : 0.0f);
        bar->SetLookAndFeel("Dedaro/PlayerHUD/StaminaProgressBar");
    }
    bar->SetTooltipText("Encumbrance: [font='Journal-16Bold'][colour='FF004080']" + FloatToString(total, true) + " / " +
                        FloatToString(limit, true) +
                        "[font='Journal-16'][colour='FF000000']\n \nEncumbrance indicates how much weight you can "
                        "carry. \nIf you exceed your encumbrance threshold, \nyou will find it harder to run or even "
                        "move.");
}

void CTeammateUnit::HideInventoryPopups()
{
    static const char* const kPopups[] = {"PopupWeapon",   "ConfirmAction",     "PopupDepositSerum", "PopupRepair",
                                          "PopupMultiItem", "PopupMultiItemNPC", "PopupQuest",        "PopupLetter",
                                          "PopupTransfer", "PopupHeal",         "EquipWeapon",       "PopupDoctrine",
                                          "PopupHealthPack", "EqPopupWeapon",    "PopupTradeChar",    "PopupTradeNPC",
                                          "SellItem"};
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    for (const char* name : kPopups)
        if (TorvaneApi::IGUIWindow* popup = FindWindow(*gui, name))
            popup->Hide();
}

void CTeammateUnit::RefreshInventoryWindow()
{
    if (ScrapMode)
        return;
    Inventory.UpdateEncumbrance();
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    const std::string shownName = GetUnitName();
    if (TorvaneApi::IGUIWindow* title = FindWindow(*gui, "InvName"))
    {
        // The label is centred on x 300 and centres its text: moving the
        // label by the text's width would push it past the window's edge.
        title->SetText(shownName);
        title->SetPropertyValue("HorzFormatting", "HorzCentred");
        title->SetPosition(300.0f - 0.5f * title->GetWidth(), title->GetYPosition());
    }
    if (TorvaneApi::IGUIWindow* equip = FindWindow(*gui, "Equip"))
        equip->SetText("Equip - " + shownName);
    HideInventoryPopups();
    if (auto* autoEquipBox = dynamic_cast<TorvaneApi::IGUICheckbox*>(FindWindow(*gui, "AutoEquipBtn")))
    {
        // The box reports its change like a click, and the report reaches the
        // screen later, through the game's queue: the flag stays up until the
        // screen takes that report for ours. A box that already shows the flag
        // reports nothing, so the flag is raised only for a real change.
        if ((autoEquipBox->GetSelected() != 0) != Inventory.autoEquip)
        {
            Inventory.autoEquipSyncing = true;
            autoEquipBox->SetSelected(Inventory.autoEquip);
        }
    }

    for (const CInventoryItem& stored : Inventory.items)
    {
        // The record keeps its own text: the tooltip is described on a copy.
        CInventoryItem item(stored);
        if (item.IsEmpty())
        {
            ShowEmptySlot(item);
            continue;
        }
        Inventory.DescribeItem(&item, false, false);
        ShowFilledSlot(item);
        if (item.slotWindow != nullptr)
            item.slotWindow->SetText(SlotCountText(item.quantity));
        ShowSelection(item);
    }
    for (CInventoryItem& slot : Inventory.weaponSlots)
    {
        if (slot.slotWindow == nullptr)
            continue;
        // An empty slot describes (and shows) the attack with the bare hands.
        Inventory.DescribeItem(&slot, false, true);
        ShowFilledSlot(slot);
        ShowSelection(slot);
    }
    RefreshWeaponSlotIcons();

    for (int row = 0; row < CUnitAmmunition::kStores; ++row)
    {
        const SSupplyRow& supply = kSupplyRows[row];
        const CUnitAmmunition::SStore* carried = Ammunition.GetStore(kSupplyStores[row]);
        const int count = carried != nullptr ? carried->count : 0;
        const int capacity = carried != nullptr ? carried->maximum + carried->bonus : 0;
        const std::string tooltip = std::string(supply.label) + "[font='Journal-16Bold'][colour='FF004080']" +
                                    IntToString(count) + " / " + IntToString(capacity) +
                                    "[font='Journal-16'][colour='FF000000']";
        const std::string countText =
            (supply.digits > 0 ? ZeroPadded(count, supply.digits) : IntToString(count)) + "/";
        if (TorvaneApi::IGUIWindow* icon = FindWindow(*gui, supply.widget))
        {
            icon->SetPropertyValue("HoverTextColour", kSlotHoverColour);
            icon->SetPropertyValue("PushedTextColour", kSlotHoverColour);
            icon->SetTooltipText(tooltip);
            if (std::string(supply.widget) == "InvFlares")
                icon->SetText(std::string());
        }
        const std::pair<std::string, std::string> counters[] = {{std::string(supply.widget) + "Text", countText},
                                                                {std::string(supply.widget) + "Text_2",
                                                                 IntToString(capacity)}};
        for (const auto& counter : counters)
            if (TorvaneApi::IGUIWindow* window = FindWindow(*gui, counter.first))
            {
                window->SetPropertyValue("NormalTextColour", "FFFFFFFF");
                window->SetPropertyValue("HoverTextColour", kSlotHoverColour);
                window->SetPropertyValue("PushedTextColour", kSlotHoverColour);
                window->SetText(counter.second);
                window->SetTooltipText(tooltip);
            }
    }

    auto* player = dynamic_cast<CBaseUnit*>(RpgGame().GetRpgWorld().GetPlayerUnit());
    const std::string serum = FloatToString(player != nullptr ? player->RpgRecord.serum : 0.0f, true);
    // The game has no trade partner yet, so no locker offers a deposit here.
    if (TorvaneApi::IGUIWindow* serumIcon = FindWindow(*gui, "InvPlayerSerum"))
        serumIcon->SetTooltipText("Serum: [font='Journal-16Bold'][colour='FF004080']" + serum +
                                  "[font='Journal-16'][colour='FF000000']\n");
    if (TorvaneApi::IGUIWindow* serumText = FindWindow(*gui, "InvPlayerSerumText"))
    {
        serumText->SetText(serum);
        serumText->Show();
    }
    WithPlayerHUDView([](IPlayerHUDView& hud) {
        if (IHUDStatusIndicators* status = hud.GetStatus())
            status->UpdateSerum();
        // What was bought, dropped, used or handed over shows on the HUD's
        // counters now, under the inventory that pauses the game.
        if (IHUDPlayerPanel* panel = hud.GetPlayerPanel())
            panel->RefreshSupplies();
    });
    TorvaneApi::IGUIWindow* tradePanel = FindWindow(*gui, "NPCTradeWindow");
    CNPCUnit* partner = GetPartyList().tradePartner;
    if (partner == nullptr)
    {
        if (tradePanel != nullptr)
            tradePanel->Hide();
        return;
    }
    if (tradePanel != nullptr)
        tradePanel->Show();
    // The partner's goods are priced and described for the member whose window this is.
    partner->Inventory.SetOwner(this);
    partner->RefreshTradeWindow();
}

}
