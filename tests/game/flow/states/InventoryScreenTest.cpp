// The inventory and trade screen: opening and closing it at a trader, at a
// locker or alone (each with its effects, the visit ending as it closes),
// ordinary clicks and Shift-clicks on the slots and buttons, right-clicks
// made up from the right button over the enabled widget under the cursor,
// drags, the arrow keys through the party behind their guards, the
// auto-equip box and the sliders' edit boxes, and the frame that keeps the
// effects playing while the game is paused behind the window.

#include "tests/game/flow/states/WindowScreenFakes.h"

#include "game/base/input/InputEventCopy.h"
#include "game/flow/states/screens/ScreenCodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Entries = std::vector<std::string>;

/// The mouse code of the left button.
const int kInventoryLeftButton = 1;

/// A tick count far past every guard of the screen (their stamps are shared by every test).
unsigned int Later()
{
    // The first call returns 1100000 and each further call 100000 more, so two stamps from here
    // can't fall within the 300 ms or one-second guards tested below. Tests of the guards
    // themselves take one stamp and add small offsets to it.
    static unsigned int clock = 1000000;
    clock += 100000;
    return clock;
}

// The tests drive the screen through mouse, key and GUI events and then compare the journal of
// calls, whole and in order. An extra call therefore fails a test just as a lacking one does.
class InventoryScreenTest : public WindowFakes::CWindowScreenTest
{
protected:
    // Each test starts with the inventory already open and the journal empty: the drag and frame
    // tests compare the journal without clearing it first.
    void SetUp() override
    {
        CWindowScreenTest::SetUp();
        Open("Inventory");
    }

    // Sends one raw mouse event to the current state. As the tests below use it, type 1 is the
    // left button, 2 the right and 7 a move, while state 2 is a press and 0 a release. The time is
    // passed in because the screen's guards compare these stamps.
    void Mouse(int type, int state, unsigned int time, unsigned int modifiers = 0)
    {
        Ashgrave::SMouseEvent event;
        event.type = type;
        event.state = state;
        event.time = time;
        event.modifiers = modifiers;
        States().OnMouseEvent(event);
    }
    /// Puts a widget of that id under the cursor in the panel; returns it.
    WindowFakes::CWidget& PutUnderCursor(const char* panel, unsigned int id)
    {
        // The widget is named after its id, so 505 becomes "Slot505". Putting the same id again
        // replaces and destroys the earlier widget, so a reference returned before must not be
        // used after that.
        auto made = std::make_unique<WindowFakes::CWidget>("Slot" + std::to_string(id), gui.calls, id);
        WindowFakes::CWidget& widget = *made;
        gui.windows[widget.name] = std::move(made);
        dynamic_cast<WindowFakes::CPanel&>(*gui.windows.at(panel)).under = &widget;
        return widget;
    }
    // PutUnderCursor sets one panel only. Both are emptied here, or a widget left in the other
    // panel by an earlier row could still be found under the cursor.
    void ClearCursor()
    {
        for (const char* panel : {"InventoryWindow", "NPCTradeWindow"})
            dynamic_cast<WindowFakes::CPanel&>(*gui.windows.at(panel)).under = nullptr;
    }
};

// A locker has its own pair of effects, 159 and 160, in place of 161 and 162. Without a selected
// member, the refresh on opening and the scrap cancel on closing drop out of the lists.
TEST_F(InventoryScreenTest, OpeningAndClosingPlayTheLockersOrTheInventorysEffectsAndEndTheVisit)
{
    struct SRow
    {
        bool partner;
        bool locker;
        bool member;
        Entries entered;
        Entries left;
    };
    const SRow rows[] = {
        {false, false, true, {"RebuildParty", "Member RefreshInventoryWindow 0", "Effect 161"},
         {"RefreshWeaponPanel", "ClearInventoryMarks", "Effect 162", "ClearTradePartner", "HideHelp",
          "Member CancelScrapSelection 0"}},
        {true, false, true, {"RebuildParty", "Member RefreshInventoryWindow 0", "Effect 161"},
         {"RefreshWeaponPanel", "ClearInventoryMarks", "Effect 162", "ClearTradePartner", "HideHelp",
          "Member CancelScrapSelection 0"}},
        {true, true, false, {"RebuildParty", "Effect 159"},
         {"RefreshWeaponPanel", "ClearInventoryMarks", "Effect 160", "ClearTradePartner", "HideHelp"}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.locker ? "locker" : row.partner ? "trader" : "alone") +
                     (row.member ? "" : ", no member"));
        // The inventory is left before the row's flags are set, because leaving it ends the trade
        // and would wipe the partner just set.
        States().MoveToState("GameRuntime");
        party.partner = row.partner;
        party.locker = row.locker;
        party.member = row.member;
        // With the children emptied, finding ConfirmAction under the window afterwards proves that
        // this opening put it there, not an earlier one.
        Window("Inventory").children.clear();
        journal.clear();
        States().MoveToState("Inventory");
        EXPECT_EQ(row.entered, journal);
        EXPECT_TRUE(Under("ConfirmAction", "Inventory"));
        EXPECT_TRUE(Window("InventoryWindow").active);
        EXPECT_TRUE(Window("NPCTradeWindow").active);

        journal.clear();
        States().MoveToState("Quests");
        // The quest log's own opening follows the inventory's leaving.
        journal.resize(row.left.size());
        // The resize keeps only as many entries as the row expects. Had the leaving made fewer
        // calls, it would have padded the journal with empty strings, so the comparison would
        // still fail.
        EXPECT_EQ(row.left, journal);
        EXPECT_FALSE(party.partner) << "leaving through the tab bar ends the trade too";
    }
}

// Each row sets who is present and whether Shift or a scrap choice is pending, clicks one widget
// and expects the exact calls. The same widget appears in several rows where those conditions
// change the outcome, as 503 does: it sells only with both Shift and a partner.
TEST_F(InventoryScreenTest, ClicksRunTheMembersThePartnersAndThePlayersOperations)
{
    struct SRow
    {
        int widget;
        bool member;
        bool partner;
        bool shift;
        bool pending;
        Entries calls;
        const char* after;
    };
    // Slot numbers come from ids that don't run on: 503 is slot 3 but 1183 is slot 11, and on the
    // partner's side 579 is slot 1 but 1004 is slot 14. Equipment counts from 519, so 522 opens
    // popup 3, while 521 reaches QuickSell as -2, the minus telling it from inventory slot 2. With
    // a scrap choice pending, a Shift-click on 505 opens the popup and then sells, but on 500 it
    // opens the popup only.
    const SRow rows[] = {
        {503, true, true, true, false, {"Member QuickSell 3"}, "Inventory"},
        {1183, true, true, true, false, {"Member QuickSell 11"}, "Inventory"},
        {503, true, false, true, false, {}, "Inventory"},
        {503, true, true, false, false, {}, "Inventory"},
        {500, true, true, true, true, {"Member OpenInventoryItemPopup 0"}, "Inventory"},
        {500, true, true, true, false, {"Member QuickSell 0"}, "Inventory"},
        {505, true, true, true, true, {"Member OpenInventoryItemPopup 5", "Member QuickSell 5"}, "Inventory"},
        {521, true, true, true, false, {"Member QuickSell -2"}, "Inventory"},
        {522, true, false, false, true, {"Member OpenEquipmentPopup 3"}, "Inventory"},
        {579, true, true, true, false, {"Partner QuickBuy 1"}, "Inventory"},
        {1004, true, true, true, false, {"Partner QuickBuy 14"}, "Inventory"},
        {543, true, false, false, false, {"Member TransferItemToMember 3"}, "Inventory"},
        {1151, true, false, false, false, {"Member TransferItemToMember 5"}, "Inventory"},
        {1027, true, false, false, false, {"Member UseHealItemOn 5"}, "Inventory"},
        {1013, true, false, false, false, {"Member SellItem 1000"}, "Inventory"},
        {569, true, false, false, false, {"Member OpenSellPopup 1"}, "Inventory"},
        // The two buttons of each choice: which one means the inventory item and which the weapon slot.
        {1025, true, false, false, false, {"Member OpenSellPopup 0"}, "Inventory"},
        {547, true, false, false, false, {"Member ShowTransferPopup 0"}, "Inventory"},
        {1057, true, false, false, false, {"Member ShowTransferPopup 1"}, "Inventory"},
        {596, true, false, false, false, {"Member EnchantAmmo 0"}, "Inventory"},
        {597, true, false, false, false, {"Member EnchantAmmo 1"}, "Inventory"},
        {1171, true, false, false, false, {"Member AddWeaponBonus 0"}, "Inventory"},
        {1172, true, false, false, false, {"Member AddWeaponBonus 1"}, "Inventory"},
        {1030, true, false, false, false, {"Member SelectRepairItem 0"}, "Inventory"},
        {1031, true, false, false, false, {"Member SelectRepairItem 1"}, "Inventory"},
        {543, false, false, false, false, {}, "Inventory"},
        {591, true, false, false, false, {"SelectNext", "Member RefreshInventoryWindow 0"}, "Inventory"},
        {1029, false, false, false, false, {"SelectPrevious"}, "Inventory"},
        {568, true, true, false, false, {"Partner ShowBuyQuantityPopup 1"}, "Inventory"},
        {1163, true, true, false, false, {"Partner BuyConsumable 1163"}, "Inventory"},
        {1163, true, false, false, false, {}, "Inventory"},
        {1059, true, true, false, false, {"Player ConfirmDepositSerum 0"}, "Inventory"},
        {3000, true, false, false, false, {"SelectPlayer", "Player RefreshInventoryWindow 0"}, "Inventory"},
        // The serum buttons and the shop act on a right-click: clicked, they
        // close the popups and are offered to the party portraits.
        {1061, true, true, false, false, {"Member CloseInventoryPopups 0", "SelectTeammate 1061"}, "Inventory"},
        {560, false, true, false, false, {"SelectTeammate 560"}, "Inventory"},
        {3002, true, false, false, false, {"Member CloseInventoryPopups 0", "SelectTeammate 3002"}, "Inventory"},
        {1134, true, false, false, false, {"ShowHelp Inventory"}, "Inventory"},
        {1014, true, false, false, false, {"Member CloseInventoryPopups 0", "SelectTeammate 1014"}, "Inventory"},
        {11, true, false, false, false,
         {"HideHelp", "RefreshWeaponPanel", "ClearInventoryMarks", "Effect 162", "ClearTradePartner", "HideHelp",
          "Member CancelScrapSelection 0"},
         "GameRuntime"},
        // The trade panel's OK closes the screen and the trade as the screen's own OK does.
        {17, true, true, false, false,
         {"HideHelp", "RefreshWeaponPanel", "ClearInventoryMarks", "Effect 162", "ClearTradePartner", "HideHelp",
          "Member CancelScrapSelection 0"},
         "GameRuntime"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.widget) + (row.member ? " member" : "") + (row.partner ? " partner" : "") +
                     (row.shift ? " shift" : "") + (row.pending ? " pending" : ""));
        // Buttons 11 and 17 leave for GameRuntime, so the screen has to be entered again before
        // the next row. The partner is set after this, since closing the screen has cleared it.
        States().MoveToState("Inventory");
        party.member = row.member;
        party.partner = row.partner;
        party.pendingScrap = row.pending;
        game.shift = row.shift;
        // Drops the calls made by entering the screen, so that only the click's own remain.
        journal.clear();
        Click(row.widget);
        EXPECT_EQ(row.calls, journal);
        EXPECT_EQ(row.after, Current());
    }
}

// On a busy machine the click's GUI event reaches the screen after the
// player has let Shift go: the Shift of the click is the one held at its
// button, whatever the keyboard holds when the click is handled.
TEST_F(InventoryScreenTest, AShiftClickTradesByTheShiftHeldAtItsButtonNotByTheKeyboardWhenHandled)
{
    // The two middle states differ on purpose: the first two rows hold Shift at just one of the
    // two moments, and only the one at the button sells.
    struct SRow
    {
        bool shiftAtButton;
        bool shiftNow;
        Entries calls;
    };
    const SRow rows[] = {
        {true, false, {"Member QuickSell 3"}},
        {false, true, {}},
        {true, true, {"Member QuickSell 3"}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string("Shift at the button ") + (row.shiftAtButton ? "held" : "up") + ", now " +
                     (row.shiftNow ? "held" : "up"));
        States().MoveToState("Inventory");
        party.member = party.partner = true;
        // The flag goes into both the press and the release. The press also carries bit 1, so the
        // Shift flag has to be picked out of the modifiers rather than compared with the whole
        // value.
        const unsigned int modifiers = row.shiftAtButton ? Ashgrave::kMouseShiftHeld : 0;
        Mouse(kInventoryLeftButton, Ashgrave::ScreenCodes::kPressed, Later(), modifiers | 1);
        Mouse(kInventoryLeftButton, Ashgrave::ScreenCodes::kReleased, Later(), modifiers);
        // The keyboard changes only after the button events, which imitates a click that is
        // handled late.
        game.shift = row.shiftNow;
        // The press and release may record drag calls of their own, as the drag test shows; they
        // are dropped so that the journal holds just what the click did.
        journal.clear();
        Click(503);
        EXPECT_EQ(row.calls, journal);
        States().MoveToState("GameRuntime");
    }
}

// No GUI event announces a right-click here: the screen gets only the mouse release and has to
// find the widget under the cursor in one of the two panels.
TEST_F(InventoryScreenTest, ARightClickOnAnEnabledSlotOpensItsMenuWithinItsGuard)
{
    struct SRow
    {
        const char* panel;
        unsigned int widget;
        bool partner;
        bool locker;
        Entries calls;
    };
    // The partner's slots again come from separate id ranges: 571 is slot 9, 1000 slot 10, 560
    // slot 20 and 551 slot 28. Slot 571 does nothing without a partner, and 1061 does nothing at a
    // partner that is no locker. Button 11, which closes the screen when clicked, only closes the
    // popups here.
    const SRow rows[] = {
        {"InventoryWindow", 505, false, false, {"Member OpenInventoryItemPopup 5"}},
        {"InventoryWindow", 1184, false, false, {"Member OpenInventoryItemPopup 12"}},
        {"InventoryWindow", 520, false, false, {"Member OpenEquipmentPopup 1"}},
        {"NPCTradeWindow", 571, true, false, {"Partner OpenTradeSlotPopup 9"}},
        {"NPCTradeWindow", 1000, true, false, {"Partner OpenTradeSlotPopup 10"}},
        {"NPCTradeWindow", 560, true, false, {"Partner OpenTradeSlotPopup 20"}},
        {"NPCTradeWindow", 551, true, false, {"Partner OpenTradeSlotPopup 28"}},
        {"NPCTradeWindow", 571, false, false, {}},
        {"NPCTradeWindow", 1062, true, true, {"Player OpenDepositSerumPopup 1"}},
        {"NPCTradeWindow", 1061, true, true, {"Player OpenDepositSerumPopup 0"}},
        {"NPCTradeWindow", 1061, true, false, {}},
        {"InventoryWindow", 11, false, false, {"Member CloseInventoryPopups 0"}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.panel) + " " + std::to_string(row.widget));
        ClearCursor();
        PutUnderCursor(row.panel, row.widget);
        party.partner = row.partner;
        party.locker = row.locker;
        journal.clear();
        // A release alone is enough, and the fresh stamp keeps one row's guard from swallowing the
        // next row's right-click.
        Mouse(2, 0, Later());
        EXPECT_EQ(row.calls, journal);
        EXPECT_EQ("Inventory", Current());
    }

    ClearCursor();
    journal.clear();
    // Any widget put under the cursor afterwards is a new one, so the disabled state doesn't carry
    // over to the checks that follow.
    PutUnderCursor("InventoryWindow", 505).enabled = false;
    Mouse(2, 0, Later());
    EXPECT_TRUE(journal.empty()) << "a disabled slot takes no right-click";

    // One stamp serves as the base for the guard: the release at +0 opens the menu and the one at
    // +300 is still refused, so the limit itself counts as too early.
    const unsigned int time = Later();
    PutUnderCursor("InventoryWindow", 505);
    Mouse(2, 2, time);
    EXPECT_TRUE(journal.empty()) << "the right button acts on its release";
    Mouse(2, 0, time);
    Mouse(2, 0, time + 300);
    EXPECT_EQ((Entries{"Member OpenInventoryItemPopup 5"}), journal) << "one right-click per 300 ms";

    journal.clear();
    ClearCursor();
    // At +301 the guard has run out, so this right-click on nothing is taken and starts it anew.
    // The next one, at +500, comes only 199 ms later and is refused, though it is 500 ms after the
    // menu last opened.
    Mouse(2, 0, time + 301);
    PutUnderCursor("InventoryWindow", 505);
    Mouse(2, 0, time + 500);
    EXPECT_TRUE(journal.empty()) << "a right-click on empty space renews the guard";

    // With no Shift, partner or pending scrap, a plain click on a slot makes no call. A menu
    // opening here would mean that the right-click was still remembered.
    Click(505);
    EXPECT_TRUE(journal.empty()) << "a click after a right-click is an ordinary one";
}

// A left press picks, moves follow and the release drops. Moves arrive far more often than the
// window needs to follow them, hence their guard.
TEST_F(InventoryScreenTest, DragsFollowTheCursorWithinTheirGuardAndDropsRedrawTheWindow)
{
    const unsigned int time = Later();
    Mouse(1, 2, time);
    EXPECT_EQ((Entries{"Member PickForDrag 0"}), journal);

    journal.clear();
    Mouse(7, 0, time);
    EXPECT_TRUE(journal.empty()) << "nothing is dragged";
    party.dragging = true;
    // Three moves, at +10, +60 and +200, give only two follow calls: one of them falls within the
    // guard of the move before it.
    Mouse(7, 0, time + 10);
    Mouse(7, 0, time + 60);
    Mouse(7, 0, time + 200);
    EXPECT_EQ((Entries{"Member FollowDrag 0", "Member FollowDrag 0"}), journal);

    // The drop is tried either way, but the window is redrawn only if the party reports that
    // something was dropped.
    for (bool drops : {false, true})
    {
        journal.clear();
        party.drops = drops;
        Mouse(1, 0, Later());
        const Entries expected =
            drops ? Entries{"DropDragged", "Member RefreshInventoryWindow 0"} : Entries{"DropDragged"};
        EXPECT_EQ(expected, journal);
    }

    journal.clear();
    // Press, move and release each depend on the selected member, so all three are sent and none
    // may reach the party.
    party.member = false;
    Mouse(1, 2, Later());
    Mouse(7, 0, Later());
    Mouse(1, 0, Later());
    EXPECT_TRUE(journal.empty()) << "without a selected member nothing is dragged";
}

// The guard is kept per arrow. The right arrow steps at +0, is refused at +500 and steps again at
// +1001, while the left one steps at +500 in between. The release at +5000 does nothing, although
// the second has long passed.
TEST_F(InventoryScreenTest, TheArrowsStepThroughThePartyOncePerSecondAndSpaceTogglesThePause)
{
    const unsigned int time = Later();
    Key(0xCD, 2, time);
    Key(0xCD, 1, time + 500);
    Key(0xCB, 2, time + 500);
    Key(0xCD, 1, time + 1001);
    Key(0xCD, 0, time + 5000);
    EXPECT_EQ((Entries{"SelectNext", "Member RefreshInventoryWindow 0", "SelectPrevious",
                       "Member RefreshInventoryWindow 0", "SelectNext", "Member RefreshInventoryWindow 0"}),
              journal);

    journal.clear();
    Key(17, 2, Later());
    EXPECT_TRUE(journal.empty()) << "no other key reaches the player";

    // One press of Space must both tell the pause button and pause the manager itself, so both are
    // checked.
    game.realTime = true;
    Key(57, 2, Later());
    EXPECT_EQ((Entries{"PauseButton paused"}), journal);
    EXPECT_TRUE(manager.IsPaused());
}

// Event 46 arrives whether the player or the window changed the box. The guard marks the window's
// own change: the first event uses it up and leaves the flag true, and the second one, with no
// guard, turns the flag off.
TEST_F(InventoryScreenTest, TheAutoEquipBoxAndTheSlidersWriteWhatTheyShow)
{
    party.autoEquipGuard = true;
    States().OnGUIEvent(46, 1082);
    EXPECT_TRUE(party.autoEquip) << "the window set the box itself: the guard goes, the flag stays";
    EXPECT_FALSE(party.autoEquipGuard);
    States().OnGUIEvent(46, 1082);
    EXPECT_FALSE(party.autoEquip);
    // The flag is already false, so a toggle without a member would show up as true.
    party.member = false;
    States().OnGUIEvent(46, 1082);
    EXPECT_FALSE(party.autoEquip);

    struct SRow
    {
        int widget;
        const char* slider;
        float value;
        const char* edit;
        const char* text;
    };
    // Serum is written with two decimals, padded to six characters: 12.5 gives a leading space,
    // while 1234.567 runs to seven and is not cut. Item counts are whole, cut down and not
    // rounded, so 3.9 gives 3, and never below one, so 0 gives 1.
    const SRow rows[] = {
        {1058, "DepositSerumSlider", 12.5f, "DepositSerumEdit", " 12.50"},
        {1058, "DepositSerumSlider", 1234.567f, "DepositSerumEdit", "1234.57"},
        {1063, "MultiItemSlider", 0.0f, "MultiItemEdit", "1"},
        {1063, "MultiItemSlider", 3.9f, "MultiItemEdit", "3"},
        {1066, "MultiItemSliderNPC", 17.2f, "MultiItemEditNPC", "17"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.slider) + " " + std::to_string(row.value));
        // The value is set straight on the slider and the event carries only the widget's id, so
        // the handler has to read the slider itself. Each id must also reach its own edit box:
        // 1063 the member's, 1066 the partner's.
        dynamic_cast<WindowFakes::CSlider&>(*gui.windows.at(row.slider)).value = row.value;
        States().OnGUIEvent(72, row.widget);
        EXPECT_EQ(row.text, Window(row.edit).text);
    }
}

// The 40 given to the frame has to reach both the scene and the effects unchanged, the scene
// first.
TEST_F(InventoryScreenTest, EachFrameRunsTheSceneTheMapsAndThePooledEffects)
{
    States().UpdateStates(40);
    EXPECT_EQ((Entries{"Scene 40", "Effects 40"}), journal);
}

}
