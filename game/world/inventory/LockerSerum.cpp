// The party's serum kept at a locker: the player deposits part of the
// player's serum into the locker and withdraws it again on a later visit.
// The popup shows how much the giving side holds; the confirmation moves
// what was typed, never more than that side holds and never less than
// nothing.

#include "game/world/inventory/InventoryWindow.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/PopupInput.h"
#include "game/base/EngineApis.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/units/party/NPCUnit.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <string>

namespace Ashgrave
{

namespace
{

/// The trade partner when it is a locker, else null. A locker keeps the
/// party's deposit as its own serum, the same purse a trader pays from.
CNPCUnit* PartnerLocker()
{
    CNPCUnit* partner = GetPartyList().tradePartner;
    return partner != nullptr && partner->Locker != 0 ? partner : nullptr;
}

/// "%6.2f": two decimals, padded to six characters.
std::string SerumAmountText(float amount)
{
    std::string text = FloatToString(amount, true);
    if (text.size() < 6)
        text.insert(0, 6 - text.size(), ' ');
    return text;
}

}

void CMainCharacterUnit::ShowSerumTransferPopup()
{
    InventoryWindow().HideInventoryPopups(*this);
    CNPCUnit* locker = PartnerLocker();
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (locker == nullptr || gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    TorvaneApi::IGUIWindow* popup = FindPopupWindow(*gui, "PopupDepositSerum");
    if (popup == nullptr)
        return;
    CentreInRenderArea(*gui, *popup);
    popup->Show();
    popup->MoveToFront();
    const float available = SerumWithdrawMode ? locker->GetRpgRecord().serum : RpgRecord.serum;
    const std::string verb = SerumWithdrawMode ? "withdraw" : "deposit";
    if (TorvaneApi::IGUIWindow* edit = FindPopupWindow(*gui, "DepositSerumEdit"))
        edit->SetTooltipText("Enter the amount of serum to " + verb);
    TorvaneApi::IGUIWindow* sliderWindow = FindPopupWindow(*gui, "DepositSerumSlider");
    if (sliderWindow != nullptr)
        sliderWindow->SetTooltipText("Select the amount of serum to " + verb);
    if (TorvaneApi::IGUIWindow* ok = FindPopupWindow(*gui, "DepositSerumOk"))
    {
        ok->SetText("");
        ok->SetTooltipText(SerumWithdrawMode ? "Withdraw serum" : "Deposit serum");
    }
    auto* slider = dynamic_cast<TorvaneApi::IGUISlider*>(sliderWindow);
    if (slider == nullptr)
        return;
    slider->SetMaxValue(std::max(0.0f, available));
    slider->SetCurrentValue(0.0f);
    slider->SetClickStep(0.1f);
    slider->Show();
}

void CMainCharacterUnit::ConfirmSerumTransfer()
{
    InventoryWindow().HideInventoryPopups(*this);
    CNPCUnit* locker = PartnerLocker();
    if (locker == nullptr)
        return;
    {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        TorvaneApi::IGUIWindow* edit = gui != nullptr ? FindPopupWindow(*gui, "DepositSerumEdit") : nullptr;
        if (edit != nullptr)
        {
            // A negative amount would move serum the other way, out of the
            // side that is meant to receive it: it moves nothing.
            const double typed = std::max(0.0, ReadTypedNumber(edit->GetText()));
            float& deposit = locker->GetRpgRecord().serum;
            const float available = std::max(0.0f, SerumWithdrawMode ? deposit : RpgRecord.serum);
            float amount = static_cast<float>(std::min(typed, static_cast<double>(available)));
            if (typed > static_cast<double>(available))
                edit->SetText(SerumAmountText(amount));
            if (SerumWithdrawMode)
            {
                RpgRecord.serum += amount;
                deposit = std::max(0.0f, deposit - amount);
            }
            else
            {
                RpgRecord.SpendSerum(amount);
                deposit += amount;
            }
        }
    }
    InventoryWindow().RefreshInventoryWindow(*this);
}

}
