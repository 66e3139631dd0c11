// The pending action: what the yes and the no of each code carry out, the
// destroy question and its window, and the destruction of a record by kind.

#include "tests/game/support/InventoryActionsFixture.h"

#include "game/flow/states/screens/GameRuntimeScreen.h"
#include "game/flow/states/screens/ScreenCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using InventoryActionsFixture::CInventoryActionsTest;

// Drives the one pending action of a unit's inventory through ConfirmPendingAction,
// CancelPendingAction, AskDestroySelectedItem and the running game's screen. Asking stores a code
// and a record; the yes or no then carries out what the code selects and resets every field. The
// recording neighbours turn the resulting calls into text, and Take returns what has gathered
// since it was last called, so each check sees only its own answer.
class PendingActionTest : public CInventoryActionsTest
{
};

TEST_F(PendingActionTest, YesAndNoCarryOutTheirCodeAndLeaveTheRecordIdle)
{
    struct SCase
    {
        int code;
        bool yes;
        const char* expected;
    };
    // A no can do more than close the popups: code 4 also ends the scrapping, and code 7 makes the
    // goons friendly and returns to the running game. Code 3, the destruction, has its own test
    // below because its outcome depends on the record.
    const SCase cases[] = {
        {0, true, ""},
        {0, false, "hide popups"},
        {1, true, "sale"},
        {1, false, "hide popups"},
        {2, true, ""},   // no trade partner: nothing to buy from
        {4, true, "confirm scrap"},
        {4, false, "hide popups, end scrap"},
        {5, true, "learn"},
        {6, true, "upgrade"},
        {6, false, "hide popups"},
        {7, true, "goons hostile, state GameRuntime"},
        {7, false, "hide popups, goons friendly, state GameRuntime"},
        {9, true, ""},
    };
    for (const SCase& one : cases)
    {
        Ashgrave::CPendingAction& pending = unit->Inventory.pending;
        pending.code = one.code;
        // Every field gets a value other than its default, so the checks after the answer prove a
        // full reset, even for code 0, whose yes does nothing else.
        pending.item = &unit->Inventory.items[0];
        pending.value = 3;
        pending.price = 12.5f;
        pending.text = "Doctrine";
        pending.name = "Fortitude";
        if (one.yes)
            unit->ConfirmPendingAction();
        else
            unit->CancelPendingAction();
        EXPECT_EQ(one.expected, neighbours.Take()) << one.code << (one.yes ? " yes" : " no");
        EXPECT_EQ(0, pending.code);
        EXPECT_EQ(nullptr, pending.item);
        EXPECT_EQ(0, pending.value);
        EXPECT_EQ(0.0f, pending.price);
        EXPECT_EQ("", pending.text);
        EXPECT_EQ("", pending.name);
    }
}

TEST_F(PendingActionTest, DestroyAsksOnlyForAFilledSelectedRecord)
{
    // Hidden beforehand, so that a visible window can only come from the question itself.
    W("ConfirmAction").visible = false;
    // -1 is no index at all, and slot 2 is still empty here; the same slot raises the question
    // once it is filled below.
    for (int slot : {-1, 15, 2})
    {
        unit->Inventory.selectedSlot = slot;
        unit->AskDestroySelectedItem();
        EXPECT_EQ(0, unit->Inventory.pending.code) << slot;
        EXPECT_FALSE(W("ConfirmAction").visible) << slot;
    }
    Ashgrave::CInventoryItem& item = Fill(2, 4);
    unit->AskDestroySelectedItem();
    EXPECT_EQ(3, unit->Inventory.pending.code);
    EXPECT_EQ(&item, unit->Inventory.pending.item);
    const MenuFakes::CWindowRecord& window = W("ConfirmAction");
    EXPECT_TRUE(window.visible);
    // The window is centred on the point (640, 512): one 400 wide would start at x = 440.
    EXPECT_EQ(640.0f - window.width * 0.5f, window.x);
    EXPECT_EQ(512.0f - window.height * 0.5f, window.y);
    EXPECT_EQ("Destroy item", W("ActionText").text);

    // A later store replaces the waiting action: only it is carried out.
    unit->Inventory.pending.code = 5;
    neighbours.Take();
    unit->ConfirmPendingAction();
    EXPECT_EQ("learn", neighbours.Take());
    // The pending action still pointed at this record when its code was changed, so the code alone
    // decides what happens to it.
    EXPECT_FALSE(item.IsEmpty());
}

TEST_F(PendingActionTest, DestroyingTakesOnePieceOffAStackAndEmptiesAnyOtherDestroyableRecord)
{
    struct SCase
    {
        int type;
        int quantity;
        bool stackable;
        int quantityAfter;  ///< when the record stays filled
        bool emptied;
        const char* calls;
    };
    // The kind picks the path. Kinds 2 and 8 are left alone and only the popups close; kind 1 goes
    // through the scrap call; kind 12 is emptied without being described. Where pieces are
    // counted, one goes at a time: kind 7 falls from 3 to 2, while kind 11 with a single piece is
    // emptied.
    const SCase cases[] = {
        {7, 3, false, 2, false, "hide popups, describe, refresh"},
        {11, 1, false, 0, true, "hide popups, describe, refresh"},
        {4, 1, true, 0, true, "hide popups, describe, refresh"},
        {10, 4, true, 3, false, "hide popups, describe, refresh"},
        {4, 0, false, 0, true, "hide popups, describe, refresh"},
        {13, 2, false, 2, false, "hide popups, describe, refresh"},
        {1, 0, false, 0, true, "hide popups, scrap, refresh"},
        {12, 0, false, 0, true, "hide popups, refresh"},
        {2, 0, false, 0, false, "hide popups"},
        {8, 0, false, 0, false, "hide popups"},
    };
    for (const SCase& one : cases)
    {
        // Whether a record stacks is a property of the template they all share, so it has to be
        // set again for each row before the answer.
        itemTemplate.SetPropertyValue("Stackable", one.stackable ? "1" : "0");
        Ashgrave::CInventoryItem& item = Fill(0, one.type, one.quantity);
        unit->Inventory.pending.code = 3;
        unit->Inventory.pending.item = &item;
        unit->ConfirmPendingAction();
        EXPECT_EQ(one.calls, neighbours.Take()) << one.type;
        EXPECT_EQ(one.emptied, item.IsEmpty()) << one.type;
        // An emptied record has no quantity worth checking; the 0 in those rows is only a filler.
        if (!one.emptied)
        {
            EXPECT_EQ(one.quantityAfter, item.quantity) << one.type;
        }
        EXPECT_EQ(0, unit->Inventory.pending.code);
    }
}

}

namespace
{

TEST_F(PendingActionTest, TheRunningGamesConfirmationAnswersTheSelectedMember)
{
    // The screen passes the answer to the member selected in the global party list, and this
    // rebuild makes Bob that member. His yes to code 5 and no to code 7 then leave the same calls
    // as the direct answers in the table above.
    Ashgrave::GetPartyList().RebuildFrom(unit.get(), {});
    Ashgrave::CGameRuntimeScreen screen;
    unit->Inventory.pending.code = 5;
    screen.OnGUIEvent(Ashgrave::ScreenCodes::kClick, Ashgrave::ScreenCodes::kYes);
    EXPECT_EQ("learn", neighbours.Take());
    unit->Inventory.pending.code = 7;
    screen.OnGUIEvent(Ashgrave::ScreenCodes::kClick, Ashgrave::ScreenCodes::kNo);
    EXPECT_EQ("hide popups, goons friendly, state GameRuntime", neighbours.Take());
    EXPECT_EQ(0, unit->Inventory.pending.code);
}

}
