// Buying from the trade partner: the unit price of a record (worn weapons,
// batteries by their power, buybacks at the trader's selling price), the
// refusal for want of serum, the purchase that asks for the player's yes and
// its completion (the serum goes to the trader), the quantity popup bounded
// by the serum at a trader and by the stack at a locker, the trade slot's
// popup, and the supply packs that fill the player's stores.

#include "tests/game/world/inventory/TraderFixture.h"

#include "game/flow/states/screens/InventoryScreenGame.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/GUIButtons.h>

#include <cstdio>
#include <memory>
#include <string>

namespace TraderBuyingTests
{

using TraderFixture::CInventoryItem;

/// The quantity popup's slider, keeping what it is given.
class CQuantitySlider : public GameFakes::TSwitchedWindow<TorvaneApi::IGUISlider>
{
public:
    // The slider starts hidden, as a window does that no popup has opened yet.
    CQuantitySlider() { visible = false; }
    float GetCurrentValue() override { return current; }
    float GetMaxValue() override { return maximum; }
    float GetClickStep() override { return step; }
    TorvaneApi::IGUIThumb* GetThumb() override { return nullptr; }
    void InitialiseComponents() override {}
    void SetMaxValue(float value) override { maximum = value; }
    void SetCurrentValue(float value) override { current = value; }
    void SetClickStep(float value) override { step = value; }
    void SetTooltipText(const std::string& value) override { tooltip = value; }

    // Minus one stands for never set: the limits and steps these tests expect are positive, so a
    // popup that skips a setter shows up in the checks.
    float maximum = -1.0f;
    float current = -1.0f;
    float step = -1.0f;
    std::string tooltip;
};

class TraderBuyingTest : public TraderFixture::CTraderTest
{
protected:
    // The base must run first, since it loads the layout; the assignment then puts this slider in
    // place of whatever the layout held under that name. The gui owns the slider, and the raw
    // pointer is only for the tests to read it.
    void SetUp() override
    {
        CTraderTest::SetUp();
        auto made = std::make_unique<CQuantitySlider>();
        slider = made.get();
        gui.windows["MultiItemSliderNPC"] = std::move(made);
    }
    /// A doctrine manual on offer: it needs only a free record in the buyer's list.
    CInventoryItem& OfferManual(int index, float value)
    {
        // Offer takes an items template and a manual rests on a doctrine, so the record is filled
        // by hand here. The doctrine's own Type of 5 is separate from the record's type, which
        // marks it as a manual.
        TorvaneApi::IRpgSettingsDoctrine* doctrine = game.templates.GetGameSettings().GetOrCreateDoctrine("Fortitude");
        doctrine->SetPropertyValue("Name", "Fortitude");
        doctrine->SetPropertyValue("Type", "5");
        doctrine->SetPropertyValue("Trade_value", std::to_string(value));
        CInventoryItem& item = trader->Inventory.tradeItems[static_cast<std::size_t>(index)];
        item.itemTemplate = doctrine;
        item.templateName = "Fortitude";
        item.type = Ashgrave::kItemDoctrineManual;
        return item;
    }
    // The one question waiting for the hero's answer: code 2 while a purchase waits, 0 when
    // nothing does. It is a reference, so it shows the state after each later call too.
    Ashgrave::CPendingAction& Pending() { return hero->Inventory.pending; }
    // The format must take an int and then a floating value, in that order. The sentence for a
    // single item has no count, so the test that needs it formats its own.
    std::string Text(const char* format, int count, float total)
    {
        char text[128];
        std::snprintf(text, sizeof(text), format, count, static_cast<double>(total));
        return text;
    }

    CQuantitySlider* slider = nullptr;
};

TEST_F(TraderBuyingTest, TheUnitPriceFollowsWearBatteryPowerAndBuybacks)
{
    struct SRow
    {
        const char* what;
        int type;
        float tradeValue;
        int durability;
        int maxDurability;
        int power;
        bool buyback;
        float value;   ///< before the trade skills
    };
    // The worn weapon is worth 100 * 50 / 200 = 25 and the battery 40 * 25 / 100 = 10. With a
    // maximum durability of 0 there is no share to take, and the full value stands.
    const SRow rows[] = {
        {"a weapon worn to a quarter", Ashgrave::kItemWeapon, 100.0f, 50, 200, -1, false, 25.0f},
        {"a weapon without durability", Ashgrave::kItemWeapon, 100.0f, 50, 0, -1, false, 100.0f},
        {"a battery at a quarter", Ashgrave::kItemLanternBattery, 40.0f, -1, -1, 25, false, 10.0f},
        {"a plain item", 3, 7.0f, -1, -1, -1, false, 7.0f},
        {"a plain item sold in this trade", 3, 7.0f, -1, -1, -1, true, 7.0f},
    };
    int index = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The counter gives each row a template name of its own, so properties set for one row
        // don't carry over into the next.
        CInventoryItem& item = Offer(0, Template("Priced" + std::to_string(index++), row.type,
                                                 {{"Trade_value", std::to_string(row.tradeValue)}}));
        // Offer leaves the stats alone and each row reuses record 0, so all five are written every
        // time; otherwise a row would be priced with the wear or buyback mark of the one before.
        item.stats.rarity = 0;
        item.stats.durability = row.durability;
        item.stats.maxDurability = row.maxDurability;
        // For a battery this field holds the power left, in percent.
        item.stats.enchantIndex = row.power;
        item.stats.spareValue = row.buyback ? 1 : 0;
        // A buyback is priced by the trader's own record with the selling flag, anything else by
        // the hero's with the buying flag. The last two rows differ in nothing but the mark, so
        // they separate the two paths.
        const float expected = row.buyback ? trader->RpgRecord.GetTradePrice(row.value, true) : Buying(row.value);
        EXPECT_FLOAT_EQ(expected, trader->GetTradeUnitPrice(item));
    }
}

TEST_F(TraderBuyingTest, APurchaseAsksForTheTotalAndItsConfirmationPaysTheTrader)
{
    CInventoryItem& manual = OfferManual(2, 40.0f);
    CInventoryItem& stack = Offer(3, Template("Pelt", 10, {{"Stackable", "1"}, {"Trade_value", "4"}}), 5);
    HeroSerum() = 1000.0f;
    trader->GetRpgRecord().serum = 50.0f;

    // The buy call gets a count but no record: it works on the selected slot, which therefore has
    // to be set first.
    trader->Inventory.selectedSlot = 3;
    trader->BuySelectedItem(3, true);
    EXPECT_EQ(2, Pending().code);
    // The question keeps a pointer to the trade record itself, not a copy, so the record must stay
    // in place until the answer.
    EXPECT_EQ(&stack, Pending().item);
    EXPECT_EQ(3, Pending().value);
    // The total is the unit price times the count: the trade skills are applied to the value of
    // one piece, then multiplied by 3.
    EXPECT_FLOAT_EQ(3.0f * Buying(4.0f), Pending().price);
    EXPECT_TRUE(W("ConfirmAction").visible);
    EXPECT_EQ(Text("Buy %d items for %4.2f serum", 3, Pending().price), W("ActionText").text);
    // Cancelling clears the way for the second purchase, so what is confirmed below is the manual
    // and not the pelts.
    hero->CancelPendingAction();

    trader->Inventory.selectedSlot = 2;
    trader->BuySelectedItem(1, true);
    const float price = Buying(40.0f);
    char singular[64];
    std::snprintf(singular, sizeof(singular), "Buy item for %4.2f serum", static_cast<double>(price));
    EXPECT_EQ(singular, W("ActionText").text);
    EXPECT_FLOAT_EQ(1000.0f, HeroSerum()) << "nothing is paid before the yes";

    // Only the yes moves serum, and what the hero loses the trader gains: together they hold 1050
    // before and after. Starting the trader at 50 tells adding the price from overwriting the
    // balance.
    hero->ConfirmPendingAction();
    EXPECT_FLOAT_EQ(1000.0f - price, HeroSerum());
    EXPECT_FLOAT_EQ(50.0f + price, trader->GetRpgRecord().serum);
    EXPECT_TRUE(manual.IsEmpty()) << "the manual went to the hero";
    EXPECT_EQ(0, Pending().code);
}

TEST_F(TraderBuyingTest, WithoutEnoughSerumAPurchaseIsRefusedAndNothingWaits)
{
    OfferManual(0, 40.0f);
    // Half a serum short of the price, so the refusal is tested close to the limit and the balance
    // can be compared afterwards.
    HeroSerum() = Buying(40.0f) - 0.5f;
    trader->Inventory.selectedSlot = 0;
    trader->BuySelectedItem(1, false);
    EXPECT_EQ("You have insufficient serum to trade for this item.", TakeRefusals());
    EXPECT_EQ(0, Pending().code);
    EXPECT_FLOAT_EQ(Buying(40.0f) - 0.5f, HeroSerum());
    EXPECT_FALSE(trader->Inventory.tradeItems[0].IsEmpty());
}

TEST_F(TraderBuyingTest, TheQuantityPopupOffersWhatTheSerumPaysAtATraderAndTheWholeStackAtALocker)
{
    // With prices equal to values the limits can be worked out by hand: 10 serum pays for three
    // pieces at 3 each, as a fourth would bring the total to 12.
    TradeAtValue();
    Ashgrave::CRPGItemsTemplate* pelt = Template("Pelt", 10, {{"Stackable", "1"}, {"Trade_value", "3"}});
    Ashgrave::CRPGItemsTemplate* kit = Template("Medkit", Ashgrave::kItemMedicalKit, {{"Trade_value", "30"}});
    struct SRow
    {
        const char* what;
        Ashgrave::CRPGItemsTemplate* offered;
        int quantity;
        bool locker;
        float serum;
        int shownQuantity;   ///< the record's count after the popup opened
        float limit;
        const char* okTooltip;
    };
    // Opening the popup raises a trader's 3 kits to 10, and that count is the limit although 1000
    // serum would pay for 33. The locker row has no serum at all and still offers the whole stack
    // of 8.
    const SRow rows[] = {
        {"10 serum for pieces of 3", pelt, 8, false, 10.0f, 8, 3.0f, "Buy items"},
        {"a trader's medical kits", kit, 3, false, 1000.0f, 10, 10.0f, "Buy items"},
        {"a locker's stack", pelt, 8, true, 0.0f, 8, 8.0f, "Take items"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        trader->Locker = row.locker ? 1 : 0;
        HeroSerum() = row.serum;
        // The quantity is written again for each row because opening the popup can change it, as
        // the kits show.
        CInventoryItem& item = Offer(0, row.offered, row.quantity);
        // Clears the limit left by the row before, so the check sees only what this popup sets.
        slider->maximum = -1.0f;
        trader->Inventory.selectedSlot = 0;
        trader->ShowBuyQuantityPopup(true);
        EXPECT_TRUE(W("PopupMultiItemNPC").visible);
        EXPECT_EQ(row.shownQuantity, item.quantity);
        EXPECT_FLOAT_EQ(row.limit, slider->maximum);
        // The slider opens at its upper end, proposing as many pieces as can be had.
        EXPECT_FLOAT_EQ(row.limit, slider->current);
        EXPECT_FLOAT_EQ(1.0f, slider->step);
        EXPECT_EQ(row.okTooltip, W("MultiItemOkNPC").tooltip);
        EXPECT_EQ(0, Pending().code) << "opening the popup buys nothing";
    }
}

TEST_F(TraderBuyingTest, ATypedCountAboveWhatTheSerumPaysIsCorrectedBeforeTheQuestion)
{
    TradeAtValue();
    Offer(0, Template("Pelt", 10, {{"Stackable", "1"}, {"Trade_value", "3"}}), 8);
    HeroSerum() = 10.0f;
    trader->Inventory.selectedSlot = 0;
    // Seven pieces would cost 21 with 10 serum in hand. The stack of 8 could supply them, so serum
    // alone brings the count down to 3 for 9 serum.
    W("MultiItemEditNPC").text = "7";
    trader->ConfirmBuyQuantity();
    // The corrected count is written back to the edit field, so it agrees with the number in the
    // question.
    EXPECT_EQ("3", W("MultiItemEditNPC").text);
    EXPECT_EQ(3, Pending().value);
    EXPECT_FLOAT_EQ(9.0f, Pending().price);
    EXPECT_EQ(Text("Buy %d items for %4.2f serum", 3, 9.0f), W("ActionText").text);
}

TEST_F(TraderBuyingTest, TheTradeSlotPopupNamesTheOfferAndAStrayPickLeavesEveryPurchaseIdle)
{
    // Slot 20 gets no trade record in this test: its offer is priced from this template, found by
    // name. The 12 is the value of the whole pack of 30, not of one bullet.
    Template("Pistol ammo", 6, {{"Trade_value", "12"}});
    OfferManual(0, 40.0f);
    HeroSerum() = 1000.0f;
    gui.cursor = TorvaneMath::CVector2(0.0f, 0.0f);

    trader->ShowTradeItemPopup(20);
    char tooltip[96];
    std::snprintf(tooltip, sizeof(tooltip), "Buy 30 pistol bullets with %4.2f serum",
                  static_cast<double>(Buying(12.0f)));
    EXPECT_EQ(tooltip, W("PTNBuy").tooltip);
    EXPECT_EQ("Buy", W("PTNBuy").text);
    EXPECT_TRUE(W("PopupTradeNPC").visible);

    trader->Locker = 1;
    trader->ShowTradeItemPopup(0);
    EXPECT_EQ("Take", W("PTNBuy").text);
    EXPECT_EQ("Put this item in your inventory", W("PTNBuy").tooltip);

    trader->Locker = 0;
    // The two calls above left the popup showing, so it is hidden by hand; otherwise the check
    // below could not tell whether the stray pick opened it.
    W("PopupTradeNPC").visible = false;
    // The stray slot is still stored as the selection, so the purchase calls that follow must cope
    // with it themselves. The serum is ample, which rules out want of it as the reason nothing
    // happens.
    trader->ShowTradeItemPopup(31);
    EXPECT_EQ(31, trader->Inventory.selectedSlot);
    EXPECT_FALSE(W("PopupTradeNPC").visible);
    trader->BuySelectedItem(1, false);
    trader->ShowBuyQuantityPopup(true);
    EXPECT_EQ(0, Pending().code);
    EXPECT_FLOAT_EQ(1000.0f, HeroSerum());
    EXPECT_FALSE(trader->Inventory.tradeItems[0].IsEmpty());
}

TEST_F(TraderBuyingTest, ADirectBuyFillsThePlayersStoreUpToItsCapacityForTheFullPackPrice)
{
    Template("Pistol ammo", 6, {{"Trade_value", "12"}});
    struct SRow
    {
        const char* what;
        int carried;
        bool mateSelected;
        float serum;
        int after;
        bool paid;
        const char* refusal;
    };
    // In the first row a pack of 30 would make 125, so the store stops at 100 and the full price
    // is paid for 5 bullets. A full store and a selected teammate end the purchase silently; only
    // missing serum brings a message.
    const SRow rows[] = {
        {"95 of 100", 95, false, 500.0f, 100, true, ""},
        {"a full store", 100, false, 500.0f, 100, false, ""},
        {"a teammate selected", 50, true, 500.0f, 50, false, ""},
        {"too little serum", 50, false, 1.0f, 50, false, "You have insufficient serum to trade for this item."},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        Ashgrave::CUnitAmmunition::SStore& pistol = *hero->Ammunition.GetStore(0);
        pistol.maximum = 100;
        // Without a bonus the capacity is the plain maximum of 100.
        pistol.bonus = 0;
        pistol.count = row.carried;
        // Both balances are set anew for each row, since a paid row changes them.
        HeroSerum() = row.serum;
        trader->GetRpgRecord().serum = 20.0f;
        // Index 1 is Bob. The hero's store and serum are still the ones checked, to show that
        // nothing is bought on his behalf.
        Ashgrave::GetPartyList().selectedIndex = row.mateSelected ? 1 : 0;
        // The inventory screen's direct-buy button reaches the partner.
        Ashgrave::InventoryScreenGame().BuyConsumable(1159);
        const float price = row.paid ? Buying(12.0f) : 0.0f;
        EXPECT_EQ(row.after, pistol.count);
        EXPECT_FLOAT_EQ(row.serum - price, HeroSerum());
        EXPECT_FLOAT_EQ(20.0f + price, trader->GetRpgRecord().serum);
        EXPECT_EQ(row.refusal, TakeRefusals());
    }
}

// These hand the pieces over through the member's own room test and pick-up.

TEST_F(TraderBuyingTest, AConfirmedStackPurchaseHandsOverItsPiecesAndALockerGivesAtOnce)
{
    CInventoryItem& stack = Offer(0, Template("Pelt", 10, {{"Stackable", "1"}, {"Trade_value", "4"}}), 5);
    HeroSerum() = 1000.0f;
    trader->Inventory.selectedSlot = 0;
    // Three of five pieces are bought, which leaves 2; the locker part below then takes exactly
    // those and empties the record.
    trader->BuySelectedItem(3, true);
    hero->ConfirmPendingAction();
    EXPECT_EQ(2, stack.quantity);
    EXPECT_FLOAT_EQ(1000.0f - 3.0f * Buying(4.0f), HeroSerum());
    EXPECT_EQ(0, stack.stats.spareValue) << "a stack carries no buyback mark";

    trader->Locker = 1;
    // The first purchase showed this window, so it is hidden to prove that the locker raises no
    // question of its own.
    W("ConfirmAction").visible = false;
    trader->BuySelectedItem(2, true);
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(0, Pending().code);
    EXPECT_FALSE(W("ConfirmAction").visible) << "nothing to confirm at a locker";
    EXPECT_FLOAT_EQ(1000.0f - 3.0f * Buying(4.0f), HeroSerum()) << "a locker takes no serum";
}

TEST_F(TraderBuyingTest, AConfirmedPurchaseIntoAFullInventoryTakesNoSerum)
{
    // Putting a template and a type into each record is enough to make it count as taken; no
    // pick-up is needed.
    Ashgrave::CRPGItemsTemplate* stone = Template("Stone", 3);
    for (CInventoryItem& item : hero->Inventory.items)
    {
        item.itemTemplate = stone;
        item.type = 3;
    }
    Offer(0, Template("Rope", 3, {{"Trade_value", "2"}}));
    HeroSerum() = 100.0f;
    trader->Inventory.selectedSlot = 0;
    // The refusal comes from this call itself, with no answer from the player, and before any
    // serum is taken or the rope leaves its record.
    trader->BuySelectedItem(1, false);
    EXPECT_EQ("Your inventory is full.", TakeRefusals());
    EXPECT_FLOAT_EQ(100.0f, HeroSerum());
    EXPECT_FALSE(trader->Inventory.tradeItems[0].IsEmpty());
}

}
