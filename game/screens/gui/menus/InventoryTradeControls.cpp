// The controls of the inventory screen and its trade window: the item
// buttons of both lists, the ammunition, throwable and serum buttons with
// their counts, the equipment slots, the three amount dialogs and the
// popups' buttons. Every window comes from the layouts and keeps its ID;
// each gets its look, colours and font, shows, and reports its clicks (the
// sliders their value changes) to the game's GUI callback. The inventory
// logic fills and shows them from then on.

#include "game/screens/gui/menus/InventoryTradeControls.h"
#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace Ashgrave
{

namespace InventorySlotButtons
{

std::string ItemButton(int row) { return "InvBtn" + std::to_string(row + 1); }

std::string TradeButton(int row) { return "NpcTradeBtn" + std::to_string(row + 1); }

std::string EquipButton(int slot) { return "EqpBtn" + std::to_string(slot); }

}

namespace
{
namespace InventoryTradeParts
{

using TorvaneApi::IGUIWindow;

/// What a control gets after it is fetched.
enum class Style
{
    Menu,          ///< click, menu look, light colours, menu font, shown
    Plain,         ///< click, clear look, shown
    Count,         ///< click, clear look, count font, shown
    AmountOk,      ///< click, amount dialog's OK look, light colours, menu font, shown
    AmountCancel,  ///< click, amount dialog's cancel look, light colours, menu font, shown
    Slider         ///< value changes, shown
};

const char* const kMenuFont = "InventoryMenu";
const char* const kCountFont = "InventoryAmmo";
const char* const kMenuLook = "Dedaro/MenuButton";

/// The party member's ammunition kinds and throwables, in their order.
const char* const kConsumables[] = {"Ammo1", "Ammo2", "Ammo3", "Ammo4", "Ammo5",
                                    "Ammo6", "InvGrenades", "InvMines", "InvFlares"};

/// The item popups' buttons, popup by popup; the sell, repair and bonus
/// buttons of the weapon, doctrine and health pack popups close the list.
const char* const kItemPopupButtons[] = {
    "PWEqp", "PWEqp1", "PWEqp2", "PWEqp3", "PWEnchantAmmo", "PWTransfer", "PWDrop", "PWDestroy", "PWCancel",
    "PQSell", "PQTransfer", "PQDrop", "PQDestroy", "PQCancel",
    "PLRead", "PLSell", "PLTransfer", "PLDrop", "PLDestroy", "PLCancel",
    "EWCancel",
    "PDLearn", "PDTransfer", "PDDrop", "PDDestroy", "PDCancel",
    "PHUse", "PHTransfer", "PHDrop", "PHDestroy", "PHCancel",
    "EPWActive", "EPWEnchantAmmo", "EPWUnEqp", "EPWTransfer", "EPWSell", "EPWRepair", "EPWAddBonus", "EPWDrop",
    "EPWCancel",
    "PWSell", "PWRepair", "PWAddBonus", "PDSell", "PHSell"};

/// The trader's shop offers and the locker's serum.
const char* const kTraderConsumables[] = {"NpcTradeAmmo1", "NpcTradeAmmo2", "NpcTradeAmmo3", "NpcTradeAmmo4",
                                          "NpcTradeAmmo5", "NpcTradeAmmo6", "NpcTradeGrenades", "NpcTradeMines",
                                          "NpcTradeFlares", "NpcSerum"};

/// The buttons of the trade, repair and sell popups.
const char* const kTradePopupButtons[] = {"PTCSell", "PTNBuy",  "PTCCancel", "PTNCancel", "PRWOItem",  "PRWItem",
                                          "PRCancel", "Sell1",  "Sell2",     "Sell3",     "SellCancel"};

void LightMenuText(IGUIWindow* control)
{
    CMenuSteps::SetColours(control, CMenuSteps::Colours::Light);
    control->SetFont(kMenuFont);
}

/// Subscribes, looks, colours, fonts and shows the control as its style says.
void Dress(CMenuSteps& steps, IGUIWindow* control, Style style)
{
    if (style == Style::Slider)
        steps.Slide(control);
    else
        steps.Click(control);
    switch (style)
    {
    case Style::Menu:
        CMenuSteps::Look(control, kMenuLook);
        LightMenuText(control);
        break;
    case Style::Plain:
        CMenuSteps::Look(control, "Dedaro/Button");
        break;
    case Style::Count:
        CMenuSteps::Look(control, "Dedaro/Button");
        control->SetFont(kCountFont);
        break;
    case Style::AmountOk:
        CMenuSteps::Look(control, "Dedaro/ConfirmAmount/ButtonOk");
        LightMenuText(control);
        break;
    case Style::AmountCancel:
        CMenuSteps::Look(control, "Dedaro/ConfirmAmount/ButtonCancel");
        LightMenuText(control);
        break;
    case Style::Slider:
        break;
    }
    control->Show();
}

void DressNamed(CMenuSteps& steps, const std::string& name, Style style) { Dress(steps, steps.Window(name), style); }

template <class Names>
void DressAll(CMenuSteps& steps, const Names& names, Style style)
{
    for (const char* name : names)
        DressNamed(steps, name, style);
}

/// A dialog's OK and cancel buttons, then its slider when it has one.
void AmountDialog(CMenuSteps& steps, const char* ok, const char* cancel, const char* slider)
{
    DressNamed(steps, ok, Style::AmountOk);
    DressNamed(steps, cancel, Style::AmountCancel);
    if (slider != nullptr)
        DressNamed(steps, slider, Style::Slider);
}

/// Moves the window a tenth of a unit to the right.
void NudgeRight(IGUIWindow* window)
{
    window->SetXPosition(static_cast<float>(static_cast<double>(window->GetXPosition()) + 0.1));
}

/// The party member's list, consumables, equipment and amount dialogs.
void MemberControls(CMenuSteps& steps)
{
    for (int row = 0; row < InventorySlotButtons::kItemRows; ++row)
        DressNamed(steps, InventorySlotButtons::ItemButton(row), Style::Menu);
    // The drag button only carries the dragged item's pictures: it is never clicked.
    IGUIWindow* drag = steps.Window(InventorySlotButtons::kDragButton);
    CMenuSteps::Look(drag, kMenuLook);
    LightMenuText(drag);
    drag->Show();

    DressAll(steps, kConsumables, Style::Plain);
    for (const char* suffix : {"Text", "Text_2"})
        for (const char* name : kConsumables)
            DressNamed(steps, std::string(name) + suffix, Style::Count);
    for (int slot = 1; slot <= InventorySlotButtons::kEquipSlots; ++slot)
        DressNamed(steps, InventorySlotButtons::EquipButton(slot), Style::Plain);

    AmountDialog(steps, "ActionOk", "ActionCancel", nullptr);
    AmountDialog(steps, "DepositSerumOk", "DepositSerumCancel", "DepositSerumSlider");
    AmountDialog(steps, "MultiItemOk", "MultiItemCancel", "MultiItemSlider");
    AmountDialog(steps, "MultiItemOkNPC", "MultiItemCancelNPC", "MultiItemSliderNPC");
}

/// The trader's list and offers, the trade popups and the serum counts.
void TraderControls(CMenuSteps& steps)
{
    for (int row = 0; row < InventorySlotButtons::kTradeRows; ++row)
        DressNamed(steps, InventorySlotButtons::TradeButton(row), Style::Menu);
    DressAll(steps, kTraderConsumables, Style::Plain);
    DressAll(steps, kTradePopupButtons, Style::Menu);

    // The party's serum keeps its layout look; the trader's serum gains the menu font.
    IGUIWindow* serum = steps.Window("InvPlayerSerum");
    serum->SetFont(kMenuFont);
    steps.Click(serum);
    serum->Show();
    DressNamed(steps, "InvPlayerSerumText", Style::Count);
    steps.Window("NpcSerum")->SetFont(kMenuFont);
    // The trader's serum count keeps the layout's dress; it must only be there.
    steps.Window("NpcSerumText");
}

}
}

void WireInventoryTradeControls(CMenuBuild& build)
{
    using namespace InventoryTradeParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        NudgeRight(steps.Window("NPCTradeWindow"));
        NudgeRight(steps.Window("Equip"));
        // Only its presence matters here: the inventory logic fills and dresses the bar.
        steps.Window("Encumbrance_ProgressBar");
        MemberControls(steps);
        DressAll(steps, kItemPopupButtons, Style::Menu);
        TraderControls(steps);
        // The transfer and heal popups: a line for each party member, then cancel.
        for (const auto& [members, cancel] : {std::pair{"PTFM", "PTFCancel"}, std::pair{"PHFM", "PHFCancel"}})
        {
            for (int member = 1; member <= 6; ++member)
                DressNamed(steps, members + std::to_string(member), Style::Menu);
            DressNamed(steps, cancel, Style::Menu);
        }
    });
}

}
