#include "game/flow/states/screens/InventoryScreen.h"

#include "game/base/input/KeyCodes.h"
#include "game/flow/GameManager.h"
#include "game/base/input/InputEventCopy.h"
#include "game/flow/states/screens/HudWindowMoves.h"
#include "game/flow/states/screens/InventoryScreenGame.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/flow/states/screens/WindowScreenGame.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Vector2.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace Ashgrave
{

namespace
{

/// GUI event: a slider moved.
constexpr int kInventorySliderMoved = 72;
/// Mouse codes.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMouseMove = 7;

/// The opening and closing effects, at a locker and elsewhere.
constexpr int kLockerOpenEffect = 159;
constexpr int kLockerCloseEffect = 160;
constexpr int kInventoryOpenEffect = 161;
constexpr int kInventoryCloseEffect = 162;

/// Widgets.
constexpr int kAutoEquipBox = 1082;
constexpr int kDepositSerumSlider = 1058;
constexpr int kMultiItemSlider = 1063;
constexpr int kMultiItemSliderNPC = 1066;
constexpr int kDepositButton = 1061;
constexpr int kWithdrawButton = 1062;
constexpr int kArmWeaponButton = 533;
constexpr int kNextMemberButton = 591;
constexpr int kPreviousMemberButton = 1029;
constexpr int kBuyQuantityButton = 568;
constexpr int kConfirmBuyQuantityButton = 1067;
constexpr int kConfirmDepositButton = 1059;
constexpr int kCancelDepositButton = 1060;
constexpr int kFirstConsumableButton = 1159;
constexpr int kLastConsumableButton = 1167;
constexpr int kPlayerPortraitButton = 3000;

const char* const kItemPanel = "InventoryWindow";
const char* const kTradePanel = "NPCTradeWindow";

/// A time guard: a single stamp shared by every instance of its handler.
struct STimeGuard
{
    unsigned int limit;
    std::uint32_t stamp = 0;

    /// True (and the stamp renewed) when more than the limit passed since the last accepted event.
    bool Pass(unsigned int time)
    {
        if (static_cast<std::uint32_t>(time - stamp) <= limit)
            return false;
        stamp = time;
        return true;
    }
};

STimeGuard rightClickGuard{300};
STimeGuard dragGuard{100};
STimeGuard previousMemberGuard{1000};
STimeGuard nextMemberGuard{1000};

/// The inventory slot (0 .. 14) of a widget; -1 for another.
int InventorySlot(int widgetId)
{
    if (widgetId >= 500 && widgetId <= 509)
        return widgetId - 500;
    if (widgetId >= 1182 && widgetId <= 1186)
        return 10 + widgetId - 1182;
    return -1;
}

/// The weapon slot (1 .. 3) of a widget; 0 for another.
int WeaponSlot(int widgetId) { return widgetId >= 520 && widgetId <= 522 ? widgetId - 519 : 0; }

/// The trade slot (0 .. 19) of a widget: 580 is slot 0 down to 571 slot 9, then 1000 .. 1009; -1 for another.
int TradeSlot(int widgetId)
{
    if (widgetId >= 571 && widgetId <= 580)
        return 580 - widgetId;
    if (widgetId >= 1000 && widgetId <= 1009)
        return 10 + widgetId - 1000;
    return -1;
}

/// The trader's shop buttons, offers 20 .. 28 in this order.
const int kShopButtons[] = {560, 559, 558, 557, 556, 555, 553, 552, 551};

/// The shop offer (20 .. 28) of a widget; -1 for another.
int ShopSlot(int widgetId)
{
    for (int index = 0; index < 9; ++index)
        if (kShopButtons[index] == widgetId)
            return 20 + index;
    return -1;
}

/// A button that runs one member operation with a fixed argument.
struct SMemberButton
{
    int widgetId;
    EMemberOp op;
    int argument;
};

const SMemberButton kMemberButtons[] = {
    {510, EMemberOp::ShowEquipWeaponPopup, 0},
    {525, EMemberOp::SelectEquipLearn, 1},
    {540, EMemberOp::SelectEquipLearn, 1},
    {528, EMemberOp::SelectEquipLearn, 2},
    {529, EMemberOp::SelectEquipLearn, 3},
    {526, EMemberOp::DropSelectedItem, 0},
    {541, EMemberOp::DropSelectedItem, 0},
    {593, EMemberOp::DropSelectedItem, 0},
    {530, EMemberOp::UnequipSelectedWeapon, 0},
    {531, EMemberOp::DropActiveWeapon, 0},
    {kArmWeaponButton, EMemberOp::ArmWeaponSlot, 0},
    // the transfer popup's member lines
    {543, EMemberOp::TransferItemToMember, 3},
    {544, EMemberOp::TransferItemToMember, 2},
    {545, EMemberOp::TransferItemToMember, 1},
    {546, EMemberOp::TransferItemToMember, 0},
    {1023, EMemberOp::TransferItemToMember, 4},
    {1151, EMemberOp::TransferItemToMember, 5},
    // the heal popup's member lines
    {1017, EMemberOp::UseHealItemOn, 0},
    {1018, EMemberOp::UseHealItemOn, 1},
    {1019, EMemberOp::UseHealItemOn, 2},
    {1020, EMemberOp::UseHealItemOn, 3},
    {1026, EMemberOp::UseHealItemOn, 4},
    {1027, EMemberOp::UseHealItemOn, 5},
    {547, EMemberOp::ShowTransferPopup, 0},
    {548, EMemberOp::ShowTransferPopup, 0},
    {549, EMemberOp::ShowTransferPopup, 0},
    {1057, EMemberOp::ShowTransferPopup, 1},
    {569, EMemberOp::OpenSellPopup, 1},
    {1025, EMemberOp::OpenSellPopup, 0},
    {594, EMemberOp::ShowStackSplit, 0},
    {598, EMemberOp::ShowStackSplit, 0},
    {599, EMemberOp::ShowStackSplit, 0},
    {595, EMemberOp::ShowHealPopup, 0},
    {596, EMemberOp::EnchantAmmo, 0},
    {597, EMemberOp::EnchantAmmo, 1},
    {1171, EMemberOp::AddWeaponBonus, 0},
    {1172, EMemberOp::AddWeaponBonus, 1},
    {1010, EMemberOp::RepairSelected, 0},
    {1011, EMemberOp::SellItem, 1},
    {1012, EMemberOp::SellItem, 10},
    {1013, EMemberOp::SellItem, 1000},
    {1030, EMemberOp::SelectRepairItem, 0},
    {1031, EMemberOp::SelectRepairItem, 1},
    {1032, EMemberOp::AskDestroyItem, 0},
    {1064, EMemberOp::ConfirmMultiItemEdit, 0},
    {1078, EMemberOp::ReadLetterItem, 0},
    {1079, EMemberOp::StartScrapSelection, 0},
    {1080, EMemberOp::ConfirmPendingAction, 0},
    {1081, EMemberOp::CancelPendingAction, 0},
    {1126, EMemberOp::ShowLetter, 0},
    {1127, EMemberOp::HideLetter, 0},
    // the popups' cancel buttons
    {527, EMemberOp::CloseInventoryPopups, 0},
    {532, EMemberOp::CloseInventoryPopups, 0},
    {539, EMemberOp::CloseInventoryPopups, 0},
    {542, EMemberOp::CloseInventoryPopups, 0},
    {566, EMemberOp::CloseInventoryPopups, 0},
    {567, EMemberOp::CloseInventoryPopups, 0},
    {592, EMemberOp::CloseInventoryPopups, 0},
    {1065, EMemberOp::CloseInventoryPopups, 0},
    {1068, EMemberOp::CloseInventoryPopups, 0},
};

/// The member operation, when a member is selected.
void MemberStep(EMemberOp op, int argument = 0)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    if (party.HasSelectedMember())
        party.MemberDo(op, argument);
}

/// The partner operation, when there is a partner.
void PartnerStep(EPartnerOp op, int argument = 0)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    if (party.HasTradePartner())
        party.PartnerDo(op, argument);
}

/// The selected member's window drawn anew, when a member results from a selection step.
void RefreshWhenSelected(bool selected)
{
    if (selected)
        InventoryScreenGame().MemberDo(EMemberOp::RefreshInventoryWindow, 0);
}

/// The number as "%6.2f" would write it in the C locale.
std::string FixedText(float value)
{
    char digits[64];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof(digits), static_cast<double>(value), std::chars_format::fixed, 2);
    std::string text(digits, written.ec == std::errc() ? written.ptr : digits);
    if (text.size() < 6)
        text.insert(0, 6 - text.size(), ' ');
    return text;
}

/// The slider's value as a piece count: truncated toward zero, at least 1.
std::string PieceCountText(float value)
{
    // A value beyond what a count can hold is a full count.
    const double truncated = std::isfinite(value) ? std::trunc(static_cast<double>(value)) : 1.0;
    const long long count = truncated < 1.0 ? 1 : truncated > 1e9 ? 1000000000LL : static_cast<long long>(truncated);
    return std::to_string(count);
}

}

void CInventoryScreen::Enter(Core::CLogicState*)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    windows.ShowMouseCursor(true);
    GetRPGGameManager().PauseGame(!WindowScreenGame().IsRealTime());
    windows.ShowSheet(row.sheet);
    party.RebuildParty();
    if (party.HasSelectedMember())
        party.MemberDo(EMemberOp::RefreshInventoryWindow, 0);
    TorvaneApi::IGUIWindow* sheet = windows.Find(row.sheet);
    windows.Guarded("entering", [this, sheet] {
        AttachHUDOverlayWindows(sheet);
        AttachTopCenterWindow(sheet);
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
        if (TorvaneApi::IGUIWindow* confirm = windows.Find(ScreenCodes::kConfirmWindow))
            if (sheet != nullptr)
                sheet->AddChildWindow(confirm);
        // The trade panel comes with a layout of its own: it shows on this
        // sheet (hidden without a trade partner).
        if (TorvaneApi::IGUIWindow* trade = windows.Find(kTradePanel))
            if (sheet != nullptr)
                sheet->AddChildWindow(trade);
        ActivateWindow(kItemPanel, false);
        ActivateWindow(kTradePanel, false);
    });
    WindowScreenGame().SpawnEffect(party.IsLocker() ? kLockerOpenEffect : kInventoryOpenEffect);
}

void CInventoryScreen::Leave(Core::CLogicState*)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    IWindowScreenGame& game = WindowScreenGame();
    rightClick = false;
    game.RefreshWeaponPanel();
    windows.HideSheet(row.sheet);
    party.ClearInventoryMarks();
    game.SpawnEffect(party.IsLocker() ? kLockerCloseEffect : kInventoryCloseEffect);
    party.ClearTradePartner();
    game.HideHelp();
    MemberStep(EMemberOp::CancelScrapSelection);
}

void CInventoryScreen::Update(int elapsedMilliseconds)
{
    UpdateSceneAndMaps(elapsedMilliseconds);
    WindowScreenGame().UpdateEffects(elapsedMilliseconds);
}

void CInventoryScreen::OnKeyEvent(const SKeyEvent& event)
{
    if (event.state == ScreenCodes::kReleased)
        return;
    IInventoryScreenGame& party = InventoryScreenGame();
    if (event.code == KeyCodes::Space)
        ToggleRealTime();
    else if (event.code == KeyCodes::Left && previousMemberGuard.Pass(event.time))
        RefreshWhenSelected(party.SelectPreviousMember());
    else if (event.code == KeyCodes::Right && nextMemberGuard.Pass(event.time))
        RefreshWhenSelected(party.SelectNextMember());
}

void CInventoryScreen::OnMouseEvent(const SMouseEvent& event)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    switch (event.type)
    {
    case kMouseMove:
        if (party.HasSelectedMember() && party.IsDragging() && dragGuard.Pass(event.time))
            party.MemberDo(EMemberOp::FollowDrag, 0);
        break;
    case kLeftButton:
        rightClick = false;
        if (event.state == ScreenCodes::kReleased)
        {
            if (party.HasSelectedMember() && party.DropDragged())
                party.MemberDo(EMemberOp::RefreshInventoryWindow, 0);
        }
        else if (event.state == ScreenCodes::kPressed)
        {
            MemberStep(EMemberOp::PickForDrag);
        }
        break;
    case kRightButton:
        if (event.state == ScreenCodes::kReleased && rightClickGuard.Pass(event.time))
            MakeRightClick();
        break;
    default:
        break;
    }
}

void CInventoryScreen::MakeRightClick()
{
    TorvaneApi::IGUIInterface* gui = CScreenWindows::GUI();
    if (gui == nullptr)
        return;
    int widgetId = -1;
    windows.Guarded("right-clicking", [&] {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        const TorvaneMath::CVector2 at = CursorAtHandledEvent(*gui);
        TorvaneApi::IGUIWindow* found = nullptr;
        for (const char* panel : {kItemPanel, kTradePanel})
        {
            TorvaneApi::IGUIWindow* window = windows.Find(*gui, panel);
            // The widget that takes input there: the slots' pictures let
            // the mouse through to their buttons.
            found = window != nullptr ? window->GetTargetChildAtPosition(at.x, at.y) : nullptr;
            if (found != nullptr)
                break;
        }
        if (found != nullptr && !found->IsDisabled(true))
            widgetId = static_cast<int>(found->GetID());
    });
    if (widgetId < 0)
        return;
    // The flag marks this click alone: a GUI click that comes without a
    // mouse event of the screen must not be taken for a right-click.
    rightClick = true;
    OnGUIEvent(ScreenCodes::kClick, widgetId);
    rightClick = false;
}

bool CInventoryScreen::OnOwnGUIEvent(int id, int widgetId)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    if (id == ScreenCodes::kToggle)
    {
        if (widgetId == kAutoEquipBox && party.HasSelectedMember() && !party.ConsumeAutoEquipGuard())
            party.InvertAutoEquip();
        return true;
    }
    if (id == kInventorySliderMoved)
    {
        OnSlider(widgetId);
        return true;
    }
    if (id != ScreenCodes::kClick)
        return true;
    if (rightClick)
    {
        OnRightClick(widgetId);
        return true;
    }
    return OnClick(widgetId);
}

void CInventoryScreen::OnSlider(int widgetId)
{
    const char* slider = nullptr;
    const char* edit = nullptr;
    switch (widgetId)
    {
    case kDepositSerumSlider:
        slider = "DepositSerumSlider";
        edit = "DepositSerumEdit";
        break;
    case kMultiItemSlider:
        slider = "MultiItemSlider";
        edit = "MultiItemEdit";
        break;
    case kMultiItemSliderNPC:
        slider = "MultiItemSliderNPC";
        edit = "MultiItemEditNPC";
        break;
    default:
        return;
    }
    TorvaneApi::IGUIInterface* gui = CScreenWindows::GUI();
    if (gui == nullptr)
        return;
    windows.Guarded("moving a slider", [&] {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        auto* found = windows.FindAs<TorvaneApi::IGUISlider>(*gui, slider);
        TorvaneApi::IGUIWindow* box = windows.Find(*gui, edit);
        if (found == nullptr || box == nullptr)
            return;
        const float value = found->GetCurrentValue();
        box->SetText(widgetId == kDepositSerumSlider ? FixedText(value) : PieceCountText(value));
    });
}

void CInventoryScreen::OnRightClick(int widgetId)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    if (const int slot = InventorySlot(widgetId); slot >= 0)
        MemberStep(EMemberOp::OpenItemPopup, slot);
    else if (const int weapon = WeaponSlot(widgetId); weapon != 0)
        MemberStep(EMemberOp::OpenEquipmentPopup, weapon);
    else if (const int trade = TradeSlot(widgetId); trade >= 0)
        PartnerStep(EPartnerOp::OpenTradeSlotPopup, trade);
    else if (const int offer = ShopSlot(widgetId); offer >= 0)
        PartnerStep(EPartnerOp::OpenTradeSlotPopup, offer);
    else if (widgetId == kDepositButton || widgetId == kWithdrawButton)
    {
        if (party.HasTradePartner() && party.IsLocker())
            party.PlayerDo(EPlayerOp::OpenDepositSerumPopup, widgetId == kDepositButton ? 0 : 1);
    }
    else
        MemberStep(EMemberOp::CloseInventoryPopups);
}

bool CInventoryScreen::ShiftTrade()
{
    IInventoryScreenGame& party = InventoryScreenGame();
    return party.HasSelectedMember() && party.HasTradePartner() && WindowScreenGame().IsShiftDown();
}

bool CInventoryScreen::OnClick(int widgetId)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    if (const int slot = InventorySlot(widgetId); slot >= 0)
    {
        if (party.HasSelectedMember() && party.HasPendingScrapChoice())
        {
            party.MemberDo(EMemberOp::OpenItemPopup, slot);
            if (slot == 0)
                return true;
        }
        if (ShiftTrade())
            party.MemberDo(EMemberOp::QuickSell, slot);
        return true;
    }
    if (const int weapon = WeaponSlot(widgetId); weapon != 0)
    {
        if (party.HasSelectedMember() && party.HasPendingScrapChoice())
            party.MemberDo(EMemberOp::OpenEquipmentPopup, weapon);
        if (ShiftTrade())
            party.MemberDo(EMemberOp::QuickSell, -weapon);
        return true;
    }
    if (const int trade = TradeSlot(widgetId); trade >= 0)
    {
        if (ShiftTrade())
            party.PartnerDo(EPartnerOp::QuickBuy, trade);
        return true;
    }
    for (const SMemberButton& button : kMemberButtons)
    {
        if (button.widgetId != widgetId)
            continue;
        MemberStep(button.op, button.argument);
        if (widgetId == kArmWeaponButton)
            windows.Hide("EqPopupWeapon");
        return true;
    }
    switch (widgetId)
    {
    case kNextMemberButton:
        RefreshWhenSelected(party.SelectNextMember());
        return true;
    case kPreviousMemberButton:
        RefreshWhenSelected(party.SelectPreviousMember());
        return true;
    case kBuyQuantityButton:
        PartnerStep(EPartnerOp::ShowBuyQuantityPopup, 1);
        return true;
    case kConfirmBuyQuantityButton:
        PartnerStep(EPartnerOp::ConfirmBuyQuantity);
        return true;
    case kConfirmDepositButton:
        party.PlayerDo(EPlayerOp::ConfirmDepositSerum, 0);
        return true;
    case kCancelDepositButton:
        party.PlayerDo(EPlayerOp::CloseInventoryPopups, 0);
        return true;
    case kPlayerPortraitButton:
        party.SelectPlayerMember();
        party.PlayerDo(EPlayerOp::RefreshInventoryWindow, 0);
        return true;
    default:
        break;
    }
    if (widgetId >= kFirstConsumableButton && widgetId <= kLastConsumableButton)
    {
        PartnerStep(EPartnerOp::BuyConsumable, widgetId);
        return true;
    }
    return false;
}

void CInventoryScreen::OnOtherClick(int widgetId)
{
    MemberStep(EMemberOp::CloseInventoryPopups);
    WindowScreenGame().SelectTeammateByButton(widgetId);
}

}
