// The trade panel beside the inventory window: the trade partner's name,
// its 20 trade slots priced for the party member who buys, the nine supply
// offers and the partner's serum. Each slot is written from a copy of its
// record, so refreshing the panel never changes the stock. A widget the
// loaded layout lacks is skipped.

#include "game/world/inventory/InventoryTemplates.h"
#include "game/world/inventory/TraderSupplies.h"
#include "game/world/inventory/UnitInventory.h"

#include "game/base/EngineApis.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/NPCUnit.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <string>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIWindow;

const char* const kPanelEnhancedMark = "set:Dedaro_PlayerHUD image:EnhanceAmmo";
const char* const kPanelTooDearFrame = "set:Dedaro_Windows image:RedSelection";
const char* const kPanelBuybackFrame = "set:Dedaro_Windows image:BlueSelection";
const char* const kPanelRowNormalColour = "FF59C3AC";
const char* const kPanelRowHoverColour = "FFCE9A63";

// Accepts null because a slot's picture, rank, enhancement and selection windows are passed in
// untested.
void SetPanelImage(IGUIWindow* window, const std::string& image)
{
    if (window != nullptr)
        window->SetPropertyValue("Image", image);
}

void ShowPanelWindow(IGUIWindow& window, bool show)
{
    if (show)
        window.Show();
    else
        window.Hide();
}

/// A slot's count, pushed to the right: nothing for one piece.
std::string PanelCountText(int quantity)
{
    if (quantity <= 1)
        return std::string();
    // The padding keeps the text at eight characters up to 999: 7 gets seven spaces, 42 gets six
    // and 250 gets five. From 1000 on the text grows longer.
    const std::size_t pad = quantity < 10 ? 7 : quantity < 100 ? 6 : 5;
    return std::string(pad, ' ') + IntToString(quantity);
}

// Overwrites each widget of the slot, since the item shown there before would otherwise stay
// visible. The caller has already tested slotWindow, which is used here without a check.
void ShowEmptyTradeSlot(const CInventoryItem& item)
{
    item.slotWindow->SetTooltipText(CInventoryItem::kEmptyDescription);
    item.slotWindow->SetText(std::string());
    SetPanelImage(item.imageWindow, CInventoryItem::kNoPicture);
    SetPanelImage(item.rankWindow, CInventoryItem::kNoImage);
    SetPanelImage(item.enhancementWindow, CInventoryItem::kNoImage);
    SetPanelImage(item.selectionWindow, CInventoryItem::kNoImage);
}

}

// Redraws the title, the slots, the supply offers and the serum in that order. A player's unit is
// required, because its serum decides which prices are marked as too dear and its record prices
// the supplies.
void CNPCUnit::RefreshTradeWindow()
{
    CBaseUnit* player = TradePlayerUnit();
    if (player == nullptr)
        return;
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    // A locker is not sorted, shows stored counts, gets no price frames and has its own serum
    // texts.
    const bool locker = Locker != 0;

    if (IGUIWindow* title = TradeWindow(*gui, "NPCTradeName"))
    {
        const std::string shownName = GetUnitName();
        title->SetText(shownName);
        TorvaneApi::IGUIFont* font = title->GetFont(true);
        const float extent = font != nullptr ? font->GetTextExtent(shownName, 1.0f) : 0.0f;
        title->SetWidth(extent);
        // The name is centred on x = 300: an extent of 120 starts it at 240. Without a font it
        // starts at 300 with width 0.
        title->SetPosition(300.0f - extent / 2.0f, title->GetYPosition());
    }
    // A locker keeps the party's things where they were put.
    if (!locker)
        Inventory.SortTradeItems();

    for (const CInventoryItem& stored : Inventory.tradeItems)
    {
        // The copy holds the same window pointers as the stored record, so what is written through
        // it still reaches the screen.
        CInventoryItem item(stored);
        if (item.slotWindow == nullptr)
            continue;
        if (item.IsEmpty())
        {
            ShowEmptyTradeSlot(item);
            continue;
        }
        // This call comes first because the description, picture and rank picture written to the
        // widgets below are read from the copy afterwards.
        Inventory.DescribeItem(&item, !locker, false);
        item.slotWindow->SetTooltipText(item.description);
        SetPanelImage(item.imageWindow, item.image);
        SetPanelImage(item.rankWindow, item.rankImage);
        SetPanelImage(item.enhancementWindow, item.stats.enchantDamage != 0.0f ? kPanelEnhancedMark : CInventoryItem::kNoImage);
        // A trader always offers ten of a consumable.
        const bool endless = !locker && (item.type == kItemMedicalKit || item.type == kItemWater);
        // A trader's medical kit shows 10 whatever its record counts. ShowBuyQuantityPopup sets
        // the record itself to 10 when the player goes on to buy.
        item.slotWindow->SetText(PanelCountText(endless ? 10 : item.quantity));

        if (TradeReceiver() == nullptr)
            return;
        std::string frame = CInventoryItem::kNoImage;
        if (!locker)
        {
            // Only a price above the serum counts as too dear: 50 serum still pays for a price of
            // 50. BuySelectedItem compares the same way, so for one piece the frame and the
            // refusal agree.
            if (GetTradeUnitPrice(item) > player->RpgRecord.serum)
                frame = kPanelTooDearFrame;
            // Tested second, so a marked record shows the buyback frame even when it is also too
            // dear.
            if (item.stats.spareValue != 0)
                frame = kPanelBuybackFrame;
        }
        SetPanelImage(item.selectionWindow, frame);
    }

    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    for (const STradeSupply& supply : TradeSupplies())
    {
        IGUIWindow* row = TradeWindow(*gui, supply.rowWindow);
        if (row == nullptr)
            continue;
        // One flag of the partner shows or hides all the supply rows and their direct buttons.
        // Hidden rows still get their colours and tooltips.
        const bool offered = HasAmmo != 0;
        ShowPanelWindow(*row, offered);
        row->SetPropertyValue("NormalTextColour", kPanelRowNormalColour);
        row->SetPropertyValue("HoverTextColour", kPanelRowHoverColour);
        row->SetPropertyValue("PushedTextColour", kPanelRowHoverColour);
        CRPGItemsTemplate* pack = templates.FindItemsTemplate(supply.templateName);
        if (pack == nullptr)
            return;
        // Priced by the player's unit and not by the receiving member, because BuySelectedItem
        // charges that unit and fills its stores.
        const float price = player->RpgRecord.GetTradePrice(TemplateFloat(pack, "Trade_value"), false);
        row->SetTooltipText(TradeText(supply.rowTooltip, static_cast<double>(price)));
        if (IGUIWindow* button = TradeWindow(*gui, supply.directButton))
        {
            ShowPanelWindow(*button, offered);
            button->SetTooltipText(TradeText(supply.buttonTooltip, static_cast<double>(price)));
        }
    }

    if (IGUIWindow* serumButton = TradeWindow(*gui, "NpcSerum"))
        serumButton->SetTooltipText(locker ? "Deposited serum amount\n(Click here to withdraw serum)"
                                           : "NPC's serum amount");
    if (IGUIWindow* serumText = TradeWindow(*gui, "NpcSerumText"))
    {
        serumText->SetTooltipText(locker ? "Deposited serum amount" : "NPC's serum amount");
        // This is the partner's own serum, the same field PayTrader adds to, so a sale shows at
        // the next refresh. An amount of 12.5 reads "12.50".
        serumText->SetText(TradeText("%4.2f", static_cast<double>(GetRpgRecord().serum)));
    }
}

}
