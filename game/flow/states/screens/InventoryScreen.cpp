/*
 * Turns widget ids, keys and mouse events into operations on the party's inventory. A left click
 * arrives as a GUI event, while a right click is made here from the mouse event: the widget under
 * the cursor is looked up and sent through the same GUI entry with a flag set. Id ranges are first
 * translated to slot numbers, and the remaining buttons go through a table and a switch. The
 * screen keeps little state of its own: the right-click flag, the Shift state at the last
 * left-button event, and time guards shared for the whole run.
 */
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
// The range is inclusive at both ends, and BuyConsumable receives the widget id itself rather than
// an offset.
constexpr int kFirstConsumableButton = 1159;
constexpr int kLastConsumableButton = 1167;
constexpr int kPlayerPortraitButton = 3000;
/// The trade panel's OK: the panel comes from the exchange sheet with that
/// sheet's close button, and on this screen it closes as the screen's own does.
constexpr int kTradeOkButton = 17;

// Both panels are activated on entry and searched by a right click, the item panel first.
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
        // The unsigned difference stays right when the clock wraps: with a stamp of 4294967290 and
        // a time of 400 it is 406, which passes a limit of 300. A difference equal to the limit is
        // still refused.
        if (static_cast<std::uint32_t>(time - stamp) <= limit)
            return false;
        // A refused event leaves the stamp alone, so a rapid series cannot lock itself out. With
        // limit 300 and stamp 1000, an event at 1200 is refused and one at 1301 is accepted.
        stamp = time;
        return true;
    }
};

// These live at file scope, so leaving and reopening the screen does not reset them.
STimeGuard rightClickGuard{300};
STimeGuard dragGuard{100};
// Previous and next have separate guards, so a step back can directly follow a step forward.
STimeGuard previousMemberGuard{1000};
STimeGuard nextMemberGuard{1000};

/// The inventory slot (0 .. 14) of a widget; -1 for another.
int InventorySlot(int widgetId)
{
    if (widgetId >= 500 && widgetId <= 509)
        return widgetId - 500;
    // The last five slots have ids of their own: 1182 is slot 10 and 1186 is slot 14.
    if (widgetId >= 1182 && widgetId <= 1186)
        return 10 + widgetId - 1182;
    return -1;
}

/// The weapon slot (1 .. 3) of a widget; 0 for another.
int WeaponSlot(int widgetId) { return widgetId >= 520 && widgetId <= 522 ? widgetId - 519 : 0; }

/// The trade slot (0 .. 19) of a widget: 580 is slot 0 down to 571 slot 9, then 1000 .. 1009; -1 for another.
int TradeSlot(int widgetId)
{
    // The first ten ids run backwards, so 575 is slot 5.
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
    // The position in the table decides the offer, so reordering the table changes what is bought:
    // 560 gives 20, 551 gives 28. Id 554 lies inside the span but is not in the table and yields
    // -1.
    for (int index = 0; index < 9; ++index)
        if (kShopButtons[index] == widgetId)
            return 20 + index;
    return -1;
}

/// The party as the buttons' steps reach it.
using InventoryParty = IInventoryScreenGame;

/// A button that runs one member operation.
struct SMemberButton
{
    int widgetId;
    // A plain function pointer is enough because the lambdas capture nothing; the party comes in
    // as the argument.
    void (*step)(InventoryParty& party);
};

// OnClick runs the first entry whose id matches, so a second entry with the same id would never
// run. The steps assume a selected member, which OnClick checks before calling them. Ids that
// count as inventory, weapon or trade slots are answered earlier and must not be added here.
const SMemberButton kMemberButtons[] = {
    {510, [](InventoryParty& party) { party.ShowEquipWeaponPopup(); }},
    {525, [](InventoryParty& party) { party.SelectEquipLearn(1); }},
    {540, [](InventoryParty& party) { party.SelectEquipLearn(1); }},
    {528, [](InventoryParty& party) { party.SelectEquipLearn(2); }},
    {529, [](InventoryParty& party) { party.SelectEquipLearn(3); }},
    {526, [](InventoryParty& party) { party.DropSelectedItem(); }},
    {541, [](InventoryParty& party) { party.DropSelectedItem(); }},
    {593, [](InventoryParty& party) { party.DropSelectedItem(); }},
    {530, [](InventoryParty& party) { party.UnequipSelectedWeapon(); }},
    {531, [](InventoryParty& party) { party.DropSelectedWeapon(); }},
    {kArmWeaponButton, [](InventoryParty& party) { party.ArmSelectedWeapon(); }},
    // the transfer popup's member lines
    {543, [](InventoryParty& party) { party.TransferItemToMember(3); }},
    {544, [](InventoryParty& party) { party.TransferItemToMember(2); }},
    {545, [](InventoryParty& party) { party.TransferItemToMember(1); }},
    {546, [](InventoryParty& party) { party.TransferItemToMember(0); }},
    {1023, [](InventoryParty& party) { party.TransferItemToMember(4); }},
    {1151, [](InventoryParty& party) { party.TransferItemToMember(5); }},
    // the heal popup's member lines
    {1017, [](InventoryParty& party) { party.UseHealItemOn(0); }},
    {1018, [](InventoryParty& party) { party.UseHealItemOn(1); }},
    {1019, [](InventoryParty& party) { party.UseHealItemOn(2); }},
    {1020, [](InventoryParty& party) { party.UseHealItemOn(3); }},
    {1026, [](InventoryParty& party) { party.UseHealItemOn(4); }},
    {1027, [](InventoryParty& party) { party.UseHealItemOn(5); }},
    {547, [](InventoryParty& party) { party.ShowTransferPopup(false); }},
    {548, [](InventoryParty& party) { party.ShowTransferPopup(false); }},
    {549, [](InventoryParty& party) { party.ShowTransferPopup(false); }},
    {1057, [](InventoryParty& party) { party.ShowTransferPopup(true); }},
    {569, [](InventoryParty& party) { party.OpenSellPopup(true); }},
    {1025, [](InventoryParty& party) { party.OpenSellPopup(false); }},
    {594, [](InventoryParty& party) { party.ConvertSelectedItemToSerum(); }},
    {598, [](InventoryParty& party) { party.ConvertSelectedItemToSerum(); }},
    {599, [](InventoryParty& party) { party.ConvertSelectedItemToSerum(); }},
    {595, [](InventoryParty& party) { party.UseSelectedConsumable(); }},
    {596, [](InventoryParty& party) { party.EnchantAmmo(false); }},
    {597, [](InventoryParty& party) { party.EnchantAmmo(true); }},
    {1171, [](InventoryParty& party) { party.AddWeaponBonus(false); }},
    {1172, [](InventoryParty& party) { party.AddWeaponBonus(true); }},
    {1010, [](InventoryParty& party) { party.FieldRepairScrapTarget(); }},
    {1011, [](InventoryParty& party) { party.SellItem(1); }},
    {1012, [](InventoryParty& party) { party.SellItem(10); }},
    {1013, [](InventoryParty& party) { party.SellItem(1000); }},
    {1030, [](InventoryParty& party) { party.SelectRepairItem(false); }},
    {1031, [](InventoryParty& party) { party.SelectRepairItem(true); }},
    {1032, [](InventoryParty& party) { party.AskDestroyItem(); }},
    {1064, [](InventoryParty& party) { party.SellTypedQuantity(); }},
    {1078, [](InventoryParty& party) { party.ReadLetterItem(); }},
    {1079, [](InventoryParty& party) { party.StartScrapSelection(); }},
    {1080, [](InventoryParty& party) { party.ConfirmPendingAction(); }},
    {1081, [](InventoryParty& party) { party.CancelPendingAction(); }},
    {1126, [](InventoryParty& party) { party.ShowLetter(); }},
    {1127, [](InventoryParty& party) { party.HideLetter(); }},
    // the popups' cancel buttons
    {527, [](InventoryParty& party) { party.CloseInventoryPopups(); }},
    {532, [](InventoryParty& party) { party.CloseInventoryPopups(); }},
    {539, [](InventoryParty& party) { party.CloseInventoryPopups(); }},
    {542, [](InventoryParty& party) { party.CloseInventoryPopups(); }},
    {566, [](InventoryParty& party) { party.CloseInventoryPopups(); }},
    {567, [](InventoryParty& party) { party.CloseInventoryPopups(); }},
    {592, [](InventoryParty& party) { party.CloseInventoryPopups(); }},
    {1065, [](InventoryParty& party) { party.CloseInventoryPopups(); }},
    {1068, [](InventoryParty& party) { party.CloseInventoryPopups(); }},
};

/// The selected member's window drawn anew, when a member results from a selection step.
void RefreshWhenSelected(bool selected)
{
    if (selected)
        InventoryScreenGame().RefreshInventoryWindow();
}

/// The number as "%6.2f" would write it in the C locale.
std::string FixedText(float value)
{
    char digits[64];
    // to_chars ignores the locale, so the decimal mark is a point on every system. The largest
    // float needs 39 digits before the point, which the 64 characters hold with room for the sign
    // and decimals.
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof(digits), static_cast<double>(value), std::chars_format::fixed, 2);
    std::string text(digits, written.ec == std::errc() ? written.ptr : digits);
    // Pads on the left to six characters: 5.5 becomes "5.50" and gets two blanks in front. Longer
    // numbers are kept whole.
    if (text.size() < 6)
        text.insert(0, 6 - text.size(), ' ');
    return text;
}

/// The slider's value as a piece count: truncated toward zero, at least 1.
std::string PieceCountText(float value)
{
    // A value beyond what a count can hold is a full count.
    const double truncated = std::isfinite(value) ? std::trunc(static_cast<double>(value)) : 1.0;
    // The limits are applied before the cast, because converting a double outside the range of
    // long long is undefined. 2.9 gives 2, 0.4 gives 1 and 3e9 gives 1000000000.
    const long long count = truncated < 1.0 ? 1 : truncated > 1e9 ? 1000000000LL : static_cast<long long>(truncated);
    return std::to_string(count);
}

}

// Puts the sheet up first and fills it afterwards: the party is rebuilt, the selected member's
// window is drawn, and then the shared windows are hung under the sheet.
void CInventoryScreen::Enter(Core::CLogicState*)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    windows.ShowMouseCursor(true);
    // In real-time mode the game runs on behind the inventory; otherwise it is paused.
    GetRPGGameManager().PauseGame(!WindowScreenGame().IsRealTime());
    windows.ShowSheet(row.sheet);
    // The rebuild comes before the question about a selected member, so the window is drawn from
    // the rebuilt party.
    party.RebuildParty();
    if (party.HasSelectedMember())
        party.RefreshInventoryWindow();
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
    // The locker and the ordinary inventory have separate opening effects, matched by the pair
    // used in Leave.
    WindowScreenGame().SpawnEffect(party.IsLocker() ? kLockerOpenEffect : kInventoryOpenEffect);
}

// Undoes what Enter and the visit set up: the input flags, the marks, the trade partner, the help
// and a scrap selection still under way.
void CInventoryScreen::Leave(Core::CLogicState*)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    IWindowScreenGame& game = WindowScreenGame();
    rightClick = false;
    // Forgetting the last button event means that, on the next visit, ShiftTrade asks for the
    // current Shift state until a left-button event has been seen.
    buttonSeen = shiftAtButton = false;
    game.RefreshWeaponPanel();
    windows.HideSheet(row.sheet);
    party.ClearInventoryMarks();
    // The closing effect is chosen while the trade partner is still set; the partner is cleared on
    // the line after.
    game.SpawnEffect(party.IsLocker() ? kLockerCloseEffect : kInventoryCloseEffect);
    party.ClearTradePartner();
    game.HideHelp();
    if (party.HasSelectedMember())
        party.CancelScrapSelection();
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
    // In the arrow branches the key is compared before Pass is called, so a key never renews the
    // other arrow's stamp.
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
        // The guard is asked last, so its stamp is renewed just by moves made during a drag. The
        // dragged item then follows at intervals of more than 100 on the event clock.
        if (party.HasSelectedMember() && party.IsDragging() && dragGuard.Pass(event.time))
            party.FollowDrag();
        break;
    case kLeftButton:
        rightClick = false;
        // A GUI event carries two ids and no key state, so Shift is noted here for ShiftTrade to
        // read when the click arrives.
        shiftAtButton = IsShiftHeld(event);
        buttonSeen = true;
        if (event.state == ScreenCodes::kReleased)
        {
            if (party.HasSelectedMember() && party.DropDragged())
                party.RefreshInventoryWindow();
        }
        else if (event.state == ScreenCodes::kPressed && party.HasSelectedMember())
        {
            party.PickForDrag();
        }
        break;
    case kRightButton:
        // The state is tested first, so the press does not renew the stamp and cannot cause its
        // own release to be refused.
        if (event.state == ScreenCodes::kReleased && rightClickGuard.Pass(event.time))
            MakeRightClick();
        break;
    default:
        break;
    }
}

// Finds the widget under the cursor and replays it as a click with the right-click flag set, so
// right clicks pass through the same GUI entry as left ones.
void CInventoryScreen::MakeRightClick()
{
    TorvaneApi::IGUIInterface* gui = CScreenWindows::GUI();
    if (gui == nullptr)
        return;
    // Stays -1 when neither panel has a widget at that point or the widget is disabled; the click
    // is then dropped.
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
        // Tested here because this click is made by the screen itself rather than delivered by the
        // GUI for the button.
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

// Answers true for everything except a left click that OnClick does not recognise. Toggles and
// slider moves are dealt with before the right-click flag is looked at.
bool CInventoryScreen::OnOwnGUIEvent(int id, int widgetId)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    if (id == ScreenCodes::kToggle)
    {
        // The guard is consumed just for the auto-equip box with a member selected, since the
        // earlier conditions stop the evaluation otherwise.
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

// Copies the slider's value into the edit box paired with it; ids of other sliders are ignored.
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
        // Both halves of the pair must exist, otherwise the text is left unchanged.
        if (found == nullptr || box == nullptr)
            return;
        const float value = found->GetCurrentValue();
        // Serum is a quantity with two decimals, items are whole pieces: 12.5 reads " 12.50" for
        // serum and "12" for items.
        box->SetText(widgetId == kDepositSerumSlider ? FixedText(value) : PieceCountText(value));
    });
}

// The id ranges do not overlap, so each widget fits one branch. A recognised slot without the
// member or trade partner it needs does nothing; closing the popups is left to widgets that match
// no branch.
void CInventoryScreen::OnRightClick(int widgetId)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    if (const int slot = InventorySlot(widgetId); slot >= 0)
    {
        if (party.HasSelectedMember())
            party.OpenInventoryItemPopup(slot);
    }
    else if (const int weapon = WeaponSlot(widgetId); weapon != 0)
    {
        if (party.HasSelectedMember())
            party.OpenEquipmentPopup(weapon);
    }
    else if (const int trade = TradeSlot(widgetId); trade >= 0)
    {
        if (party.HasTradePartner())
            party.OpenTradeSlotPopup(trade);
    }
    else if (const int offer = ShopSlot(widgetId); offer >= 0)
    {
        // Trade slots use 0 to 19 and shop offers 20 to 28, so one popup call can tell them apart
        // by number.
        if (party.HasTradePartner())
            party.OpenTradeSlotPopup(offer);
    }
    else if (widgetId == kDepositButton || widgetId == kWithdrawButton)
    {
        // Withdrawing and depositing share a popup; the argument is true for withdrawing.
        if (party.HasTradePartner() && party.IsLocker())
            party.OpenDepositSerumPopup(widgetId == kWithdrawButton);
    }
    else if (party.HasSelectedMember())
        party.CloseInventoryPopups();
}

// Tells whether a click should trade at once, which takes a selected member, a trade partner and
// Shift.
bool CInventoryScreen::ShiftTrade()
{
    IInventoryScreenGame& party = InventoryScreenGame();
    if (!party.HasSelectedMember() || !party.HasTradePartner())
        return false;
    // The state noted at the button event is preferred, as the key may have been let go by the
    // time the click is handled. With no such event seen, the present key state decides.
    return buttonSeen ? shiftAtButton : WindowScreenGame().IsShiftDown();
}

// Tries the slots first, then the member table, then the single buttons and the consumable range.
// Returning true ends the matter even if nothing could be done, for example when no member is
// selected.
bool CInventoryScreen::OnClick(int widgetId)
{
    if (widgetId == kTradeOkButton)
        return OnSharedClick(row.closeButton);
    IInventoryScreenGame& party = InventoryScreenGame();
    if (const int slot = InventorySlot(widgetId); slot >= 0)
    {
        if (party.HasSelectedMember() && party.HasPendingScrapChoice())
        {
            party.OpenInventoryItemPopup(slot);
            if (slot == 0)
                return true;
        }
        // An ordinary left click on a slot sells nothing; just the Shift click does.
        if (ShiftTrade())
            party.QuickSell(slot);
        return true;
    }
    if (const int weapon = WeaponSlot(widgetId); weapon != 0)
    {
        if (party.HasSelectedMember() && party.HasPendingScrapChoice())
            party.OpenEquipmentPopup(weapon);
        // Weapon slots are passed as -1 to -3 so that QuickSell can tell them from inventory slots
        // 0 to 14. This works because weapon numbers start at 1: a slot 0 would have no distinct
        // negative.
        if (ShiftTrade())
            party.QuickSell(-weapon);
        return true;
    }
    if (const int trade = TradeSlot(widgetId); trade >= 0)
    {
        if (ShiftTrade())
            party.QuickBuy(trade);
        return true;
    }
    for (const SMemberButton& button : kMemberButtons)
    {
        if (button.widgetId != widgetId)
            continue;
        // A known button without a selected member is still counted as handled, so the click goes
        // no further.
        if (party.HasSelectedMember())
            button.step(party);
        // Done outside the member check, so the popup closes even when no weapon could be armed.
        if (widgetId == kArmWeaponButton)
            windows.Hide("EqPopupWeapon");
        return true;
    }
    switch (widgetId)
    {
    case kNextMemberButton:
        // The buttons step on every click, without the time guard that the arrow keys pass
        // through.
        RefreshWhenSelected(party.SelectNextMember());
        return true;
    case kPreviousMemberButton:
        RefreshWhenSelected(party.SelectPreviousMember());
        return true;
    case kBuyQuantityButton:
        if (party.HasTradePartner())
            party.ShowBuyQuantityPopup(true);
        return true;
    case kConfirmBuyQuantityButton:
        if (party.HasTradePartner())
            party.ConfirmBuyQuantity();
        return true;
    case kConfirmDepositButton:
        party.ConfirmDepositSerum();
        return true;
    case kCancelDepositButton:
        party.ClosePlayerInventoryPopups();
        return true;
    case kPlayerPortraitButton:
        party.SelectPlayerMember();
        // Choosing the player by portrait redraws through the player's own refresh, not the one
        // for the selected member.
        party.RefreshPlayerInventoryWindow();
        return true;
    default:
        break;
    }
    if (widgetId >= kFirstConsumableButton && widgetId <= kLastConsumableButton)
    {
        if (party.HasTradePartner())
            party.BuyConsumable(widgetId);
        return true;
    }
    return false;
}

// Closes the selected member's popups before the id is tried as a teammate button, so they are
// closed for the member they belong to and not after the selection may have moved.
void CInventoryScreen::OnOtherClick(int widgetId)
{
    IInventoryScreenGame& party = InventoryScreenGame();
    if (party.HasSelectedMember())
        party.CloseInventoryPopups();
    WindowScreenGame().SelectTeammateByButton(widgetId);
}

}
