// Selling to a trader, depositing in a locker and turning items into serum:
// who pays whom, what the trader's list takes, the confirmation, the
// quantity popup and the refusals.

#include "tests/game/world/inventory/TradeFixture.h"

#include "game/base/text/TextFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using TradeFixture::CTradeTest;

// Sales run on the fixture's unit along two paths: at once, through QuickSell or SellSelectedItem
// with false, or by way of a pending action that ConfirmPendingAction carries out and
// CancelPendingAction drops. The partner set with TradeWith decides whether a piece is sold or
// deposited, so the sale tests set it before they sell. They then fill a record with Hold or a
// weapon slot with Arm, and compare both sides' serum, the partner's stock and the pending action.
// Turning an item into serum needs no partner.
class InventorySellingTest : public CTradeTest
{
};

TEST_F(InventorySellingTest, AQuickSaleSellsOnePieceOfAStackAtOnce)
{
    TradeWith(trader);
    trader.GetRpgRecord().serum = 100.0f;
    PlayerSerum() = 7.0f;
    Ashgrave::CInventoryItem& stack = Hold(2, 10, 5, 8.0f);
    // The list is empty beforehand, so the one piece counted after the sale can only have come
    // from it.
    ASSERT_EQ(0, Stock(trader));

    unit->QuickSell(2);

    const float price = SellPrice(8.0f);
    // With a price of zero the serum checks below would hold even if nobody paid.
    ASSERT_GT(price, 0.0f);
    EXPECT_EQ(4, stack.quantity);
    EXPECT_EQ(1, Stock(trader));
    EXPECT_FLOAT_EQ(7.0f + price, PlayerSerum()) << "the party's serum is the player's";
    EXPECT_FLOAT_EQ(0.0f, unit->RpgRecord.serum) << "not the seller's";
    EXPECT_FLOAT_EQ(100.0f - price, trader.GetRpgRecord().serum);
    EXPECT_FALSE(W("ConfirmAction").visible);
    EXPECT_EQ(0, unit->Inventory.pending.code);
}

TEST_F(InventorySellingTest, ASaleAtATraderWaitsForTheYesAndANoLeavesEverything)
{
    TradeWith(trader);
    trader.GetRpgRecord().serum = 100.0f;
    Ashgrave::CInventoryItem& stack = Hold(0, 10, 5, 8.0f);
    // The pending price covers the whole sale, here three pieces at the price of one piece worth
    // 8.
    const float total = 3.0f * SellPrice(8.0f);

    W("ConfirmAction").visible = false;
    // With true at a trader the call only records the sale as pending, with code 1, and opens the
    // confirmation. The window is hidden by hand just before, so that finding it visible proves
    // this call showed it.
    unit->SellSelectedItem(3, true);
    EXPECT_EQ(1, unit->Inventory.pending.code);
    EXPECT_EQ(3, unit->Inventory.pending.value);
    EXPECT_FLOAT_EQ(total, unit->Inventory.pending.price);
    EXPECT_TRUE(W("ConfirmAction").visible);
    EXPECT_EQ("Sell 3 items for " + Ashgrave::FloatToString(total, true) + " serum", W("ActionText").text);
    EXPECT_EQ(5, stack.quantity) << "nothing moves before the yes";

    unit->CancelPendingAction();
    EXPECT_EQ(0, unit->Inventory.pending.code);
    EXPECT_EQ(5, stack.quantity);
    EXPECT_EQ(0, Stock(trader));
    EXPECT_FLOAT_EQ(0.0f, PlayerSerum());
    EXPECT_FLOAT_EQ(100.0f, trader.GetRpgRecord().serum);

    // The same sale is asked for again after the cancel, which shows that a refused confirmation
    // leaves nothing behind that blocks or doubles the next one.
    unit->SellSelectedItem(3, true);
    unit->ConfirmPendingAction();
    EXPECT_EQ(2, stack.quantity);
    EXPECT_EQ(3, Stock(trader));
    EXPECT_FLOAT_EQ(total, PlayerSerum());
    EXPECT_FLOAT_EQ(100.0f - total, trader.GetRpgRecord().serum);
}

TEST_F(InventorySellingTest, NoMoreIsSoldThanHeldNorThanTheTraderCanPay)
{
    TradeWith(trader);
    Ashgrave::CInventoryItem& stack = Hold(1, 10, 5, 8.0f);

    // The sell buttons ask for up to 1000 pieces of any stack.
    trader.GetRpgRecord().serum = 1000.0f;
    // The count is cut to the stack before the price is worked out: 1000 asked of a stack of 5
    // gives a pending value of 5 and the price of five pieces.
    unit->SellSelectedItem(1000, true);
    EXPECT_EQ(5, unit->Inventory.pending.value);
    EXPECT_FLOAT_EQ(5.0f * SellPrice(8.0f), unit->Inventory.pending.price);
    unit->CancelPendingAction();

    // The trader can pay for exactly two pieces. Three are asked for, and the sale is refused as a
    // whole instead of being cut down to two.
    trader.GetRpgRecord().serum = 2.0f * SellPrice(8.0f);
    world.calls.clear();
    unit->SellSelectedItem(3, true);
    EXPECT_EQ(0, unit->Inventory.pending.code);
    EXPECT_EQ(std::vector<std::string>{"message 2 The trader cannot afford your item"}, world.calls);
    EXPECT_EQ(5, stack.quantity);

    // A trader whose serum ran low meanwhile pays what it has, never going below 0.
    unit->SellSelectedItem(2, false);
    // Two pieces cost exactly what the trader holds, so an equal amount counts as affordable. The
    // trader ends at 0 and the stack at 3.
    EXPECT_FLOAT_EQ(0.0f, trader.GetRpgRecord().serum);
    trader.GetRpgRecord().serum = 1.0f;
    // The pending sale is written by hand at 5 serum while the trader holds 1, a state that asking
    // in the normal way would have refused. On the yes the piece still moves, taking the stack
    // from 3 to 2, and the trader's serum stops at 0 instead of reaching -4.
    unit->Inventory.pending = {1, &stack, 1, 5.0f, "", ""};
    unit->ConfirmPendingAction();
    EXPECT_FLOAT_EQ(0.0f, trader.GetRpgRecord().serum);
    EXPECT_EQ(2, stack.quantity);
}

TEST_F(InventorySellingTest, ALockerTakesEveryKindForFreeWhereATraderStocksNoMedicalKits)
{
    struct SCase
    {
        bool atLocker;
        int type;
        int quantity;
        int stockAfter;     ///< pieces in the partner's list
        bool paid;
    };
    // At the locker, type 7 with 3 pieces puts one in the list, leaves 2 and costs nobody
    // anything. The same stack at the trader is paid for, yet the trader's list stays at 0.
    const SCase cases[] = {
        {true, 1, 0, 1, false},  {true, 7, 3, 1, false}, {true, 4, 2, 1, false},
        {true, 11, 2, 1, false}, {false, 7, 3, 0, true}, {false, 4, 2, 0, true},
    };
    for (const SCase& one : cases)
    {
        Ashgrave::CNPCUnit& partner = one.atLocker ? locker : trader;
        // Both partners serve several rows, so stock and serum are reset; otherwise the second
        // locker row would still count the first row's piece.
        partner.Inventory.ClearTradeStock(true);
        partner.GetRpgRecord().serum = 50.0f;
        PlayerSerum() = 10.0f;
        TradeWith(partner);
        W("ConfirmAction").visible = false;
        Ashgrave::CInventoryItem& item = Hold(4, one.type, one.quantity, 8.0f);
        const std::string what = std::to_string(one.type) + (one.atLocker ? " at the locker" : " at the trader");

        unit->SellSelectedItem(1, false);

        EXPECT_EQ(one.stockAfter, Stock(partner)) << what;
        // A quantity of 0 still stands for one item: the type 1 row starts at 0 and ends with an
        // empty record, while a stack of 3 ends at 2.
        EXPECT_EQ(one.quantity > 1 ? one.quantity - 1 : 0, item.IsEmpty() ? 0 : item.quantity) << what;
        EXPECT_EQ(one.quantity <= 1, item.IsEmpty()) << what;
        EXPECT_EQ(one.paid, PlayerSerum() > 10.0f) << what;
        EXPECT_EQ(one.paid, partner.GetRpgRecord().serum < 50.0f) << what;
        EXPECT_FALSE(W("ConfirmAction").visible) << what;
    }

    // A deposit asked with the confirmation still needs none.
    TradeWith(locker);
    Hold(4, 10, 0, 8.0f, false);
    unit->SellSelectedItem(1, true);
    EXPECT_EQ(0, unit->Inventory.pending.code);
    EXPECT_FALSE(W("ConfirmAction").visible);
    EXPECT_TRUE(unit->Inventory.items[4].IsEmpty());
}

TEST_F(InventorySellingTest, AFullLockerLeavesThePiecesItCannotTakeWithTheParty)
{
    TradeWith(locker);
    // Each record of the locker's list gets a template and a name, so none is free for a new
    // piece.
    for (Ashgrave::CInventoryItem& record : locker.Inventory.tradeItems)
    {
        record.itemTemplate = &itemTemplate;
        record.name = "Other";
    }
    Ashgrave::CInventoryItem& stack = Hold(0, 10, 4, 8.0f);
    // A piece may leave the party's stack only once the partner has taken it, or a full list would
    // destroy it.
    unit->SellSelectedItem(4, false);
    EXPECT_EQ(4, stack.quantity);
}

TEST_F(InventorySellingTest, AWeaponSoldFromItsSlotIsPricedByItsWearAndMarkedForTheBuyback)
{
    TradeWith(trader);
    trader.GetRpgRecord().serum = 10000.0f;
    Arm(1, 100.0f, 100);
    // Same value as slot 1 at half the durability, so that only the wear can account for the
    // difference in price.
    Arm(2, 100.0f, 50);
    Ashgrave::CInventoryItem& boughtHere = Arm(3, 100.0f, 100);
    // A non-zero spareValue marks a record that came from the trader during this trade, which
    // changes the price it goes back for.
    boughtHere.stats.spareValue = 1;
    unit->ActiveWeaponSlot = 1;

    float paid[3] = {};
    for (int slot = 1; slot <= 3; ++slot)
    {
        const float before = PlayerSerum();
        // Negative numbers name weapon slots counted from 1, so -1 is slot 1, while numbers from 0
        // up index the item list.
        unit->QuickSell(-slot);
        paid[slot - 1] = PlayerSerum() - before;
        EXPECT_TRUE(unit->Inventory.GetWeaponSlot(slot)->IsEmpty()) << slot;
        EXPECT_EQ(slot, Stock(trader)) << slot;
        EXPECT_EQ(slot, unit->Inventory.lastSelectedEquipSlot);
    }
    ASSERT_GT(paid[0], 0.0f);
    EXPECT_NEAR(paid[0] / 2.0f, paid[1], 0.01f) << "half the durability, half the price";
    EXPECT_GT(paid[2], paid[0]) << "an item bought in this trade goes back at the trader's price";

    // The trader's records carry the mark of what crossed: set on the two
    // that were the party's, cleared on the one it had sold.
    int marked = 0;
    // The && is evaluated before the ?:, so a record adds 1 only when it is both filled and
    // marked.
    for (const Ashgrave::CInventoryItem& record : trader.Inventory.tradeItems)
        marked += !record.IsEmpty() && record.stats.spareValue != 0 ? 1 : 0;
    EXPECT_EQ(2, marked);

    // A number that names no weapon slot sells nothing.
    Arm(1, 100.0f, 100);
    unit->QuickSell(-4);
    // This is the smallest int, which has no positive counterpart: negating it to get a slot
    // number would overflow, so it tests the range check at its far end.
    unit->QuickSell(-2147483647 - 1);
    EXPECT_FALSE(unit->Inventory.GetWeaponSlot(1)->IsEmpty());
}

TEST_F(InventorySellingTest, AStackAsksForTheCountAndTheTypedCountIsCappedAtTheStack)
{
    TradeWith(trader);
    trader.GetRpgRecord().serum = 1000.0f;
    Hold(6, 10, 4, 8.0f);
    W("PopupMultiItem").visible = false;
    unit->StartSale(false, true);
    EXPECT_TRUE(W("PopupMultiItem").visible);
    // The popup is centred on x = 640: its left edge lies half its own width to the left of that.
    EXPECT_FLOAT_EQ(640.0f - W("PopupMultiItem").width / 2.0f, W("PopupMultiItem").x);
    EXPECT_EQ("Sell items", W("MultiItemOk").tooltip);
    EXPECT_EQ("Enter the number of items you want to sell", W("MultiItemEdit").tooltip);
    // The slider runs up to the stack's 4 pieces, starts at the whole stack and moves by whole
    // pieces.
    EXPECT_FLOAT_EQ(4.0f, multiSlider->maximum);
    EXPECT_FLOAT_EQ(4.0f, multiSlider->current);
    EXPECT_FLOAT_EQ(1.0f, multiSlider->step);
    EXPECT_EQ(0, unit->Inventory.pending.code) << "nothing is sold before the OK";

    TradeWith(locker);
    // The texts follow the partner at the time StartSale runs, so the popup is opened again after
    // the partner changes.
    unit->StartSale(false, true);
    EXPECT_EQ("Deposit items", W("MultiItemOk").tooltip);
    EXPECT_EQ("Select the number of items you want to deposit", multiSlider->record.tooltip);

    TradeWith(trader);
    struct SCase
    {
        const char* typed;
        int sold;           ///< the pending sale's count; 0: none
        const char* shown;  ///< the edit box afterwards
    };
    // "9" is cut to the stack of 4 and the box is rewritten to match. "2.7" sells 2 pieces but
    // keeps its text. Zero, negative numbers, words, nan, infinity and the overflowing 1e999 sell
    // nothing; infinity in particular is not cut to the stack.
    const SCase cases[] = {
        {"9", 4, "4"},   {"2.7", 2, "2.7"}, {"0", 0, "0"},     {"-3", 0, "-3"},
        {"abc", 0, "abc"}, {"nan", 0, "nan"}, {"inf", 0, "inf"}, {"1e999", 0, "1e999"},
    };
    for (const SCase& one : cases)
    {
        W("MultiItemEdit").text = one.typed;
        unit->SellTypedQuantity();
        EXPECT_EQ(one.sold, unit->Inventory.pending.value) << one.typed;
        EXPECT_EQ(one.sold != 0 ? 1 : 0, unit->Inventory.pending.code) << one.typed;
        EXPECT_EQ(one.shown, W("MultiItemEdit").text) << one.typed;
        // Without the cancel, the 2 pieces pending from "2.7" would still be there when the "0"
        // row expects none.
        unit->CancelPendingAction();
    }
}

TEST_F(InventorySellingTest, AnItemTurnsIntoAQuarterOfItsValueTimesItsKindsFactor)
{
    struct SCase
    {
        int type;
        int quantity;
        // Written to both rarity and enchantIndex below, so one column serves the kinds whose
        // factor depends on either.
        int rarityOrPower;
        float value;
        float gain;
        int left;          ///< the quantity left; -1: the record is emptied
    };
    // A quarter of 100 is 25: rarity 3 multiplies it by 5 to give 125, rarity 0 by 1, and rarity 7
    // gives nothing. For type 9, a quarter of 40 is 10, and a power of 50 halves it to 5. A
    // negative value gains 0 instead of costing serum, but the item is still used up.
    const SCase cases[] = {
        {1, 0, 3, 100.0f, 125.0f, -1}, {1, 0, 0, 100.0f, 25.0f, -1}, {1, 0, 7, 100.0f, 0.0f, -1},
        {7, 3, 0, 8.0f, 2.0f, 2},      {13, 4, 0, 8.0f, 2.0f, 3},    {9, 0, 50, 40.0f, 5.0f, -1},
        {5, 0, 0, 40.0f, 10.0f, -1},   {1, 0, 0, -100.0f, 0.0f, -1},
    };
    for (const SCase& one : cases)
    {
        PlayerSerum() = 10.0f;
        Ashgrave::CInventoryItem& item = Hold(3, one.type, one.quantity, one.value, one.type != 13);
        item.stats.rarity = one.rarityOrPower;
        item.stats.enchantIndex = one.rarityOrPower;
        const std::string what = std::to_string(one.type) + " worth " + std::to_string(one.value);

        unit->ConvertSelectedItemToSerum();

        EXPECT_FLOAT_EQ(10.0f + one.gain, PlayerSerum()) << what;
        EXPECT_EQ(one.left < 0, item.IsEmpty()) << what;
        if (one.left >= 0)
        {
            EXPECT_EQ(one.left, item.quantity) << what;
        }
    }
}

}
