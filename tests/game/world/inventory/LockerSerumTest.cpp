// The serum kept at a locker: the popup's figures for each direction and
// what the confirmation moves for the amounts a player can type.

#include "tests/game/world/inventory/TradeFixture.h"
#include "tests/game/support/GameFaceFakes.h"

#include "game/flow/states/screens/InventoryScreenGame.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/player/ActorPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using TradeFixture::CTradeTest;

// Drives the serum popup of a hero who is trading with a locker, from opening it to confirming an
// amount, and reads the results from the fake widgets and the two serum balances.
// SerumWithdrawMode picks the giving side, so it is set before the popup is shown or confirmed,
// either directly or through the inventory screen. Both directions share one set of widgets, and a
// trader as partner blocks both opening and confirming.
class LockerSerumTest : public CTradeTest
{
};

TEST_F(LockerSerumTest, ThePopupOffersWhatTheGivingSideHolds)
{
    TradeWith(locker);
    PlayerSerum() = 40.0f;
    locker.GetRpgRecord().serum = 0.0f;

    hero->SerumWithdrawMode = false;
    // Hidden beforehand, so that finding it visible proves the call opened it.
    W("PopupDepositSerum").visible = false;
    hero->ShowSerumTransferPopup();
    EXPECT_TRUE(W("PopupDepositSerum").visible);
    // The popup is centred on the height 512, whatever its own height.
    EXPECT_FLOAT_EQ(512.0f - W("PopupDepositSerum").height / 2.0f, W("PopupDepositSerum").y);
    EXPECT_EQ("Deposit serum", W("DepositSerumOk").tooltip);
    EXPECT_EQ("Enter the amount of serum to deposit", W("DepositSerumEdit").tooltip);
    // The slider ends at what the giver holds: the player's 40 here, the locker's 0 after the
    // switch to withdrawing.
    EXPECT_FLOAT_EQ(40.0f, serumSlider->maximum);
    EXPECT_FLOAT_EQ(0.0f, serumSlider->current);
    EXPECT_FLOAT_EQ(0.1f, serumSlider->step);

    hero->SerumWithdrawMode = true;
    hero->ShowSerumTransferPopup();
    EXPECT_EQ("Withdraw serum", W("DepositSerumOk").tooltip);
    EXPECT_EQ("Select the amount of serum to withdraw", serumSlider->record.tooltip);
    EXPECT_FLOAT_EQ(0.0f, serumSlider->maximum) << "an empty locker";

    // Anywhere but at a locker the popup stays shut.
    TradeWith(trader);
    // The popup is still open from the withdrawal above and has to be hidden again for this check
    // to mean anything.
    W("PopupDepositSerum").visible = false;
    hero->ShowSerumTransferPopup();
    EXPECT_FALSE(W("PopupDepositSerum").visible);
}

TEST_F(LockerSerumTest, TheInventoryScreensSerumButtonsReachTheScenesMainCharacterAndNoneWithoutOne)
{
    TradeWith(locker);
    PlayerSerum() = 40.0f;
    Ashgrave::IInventoryScreenGame& screen = Ashgrave::InventoryScreenGame();
    GameFaceFakes::CHandedScene current;
    W("PopupDepositSerum").visible = false;
    screen.OpenDepositSerumPopup(false);
    EXPECT_FALSE(W("PopupDepositSerum").visible) << "no scene";

    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    Ashgrave::CActorPlayer player("Player", nullptr, "Player", nullptr);
    ASSERT_EQ(0, scene.ComponentAdd(&player));
    // The button reaches the hero through the current scene, its player and the unit that player
    // controls, so this link is needed as well as the scene.
    player.SetControlledUnit(hero.get());
    current.scene = &scene;
    screen.OpenDepositSerumPopup(true);
    EXPECT_TRUE(W("PopupDepositSerum").visible);
    EXPECT_EQ("Withdraw serum", W("DepositSerumOk").tooltip);
    screen.OpenDepositSerumPopup(false);
    EXPECT_EQ("Deposit serum", W("DepositSerumOk").tooltip);
    // The scene and player are destroyed before the holder declared above them, so it must let go
    // of the scene first. The player is then taken out of the scene because it is destroyed before
    // it.
    current.scene = nullptr;
    scene.ComponentRemove(&player);
}

TEST_F(LockerSerumTest, TheConfirmationMovesTheTypedAmountAtMostWhatTheGivingSideHolds)
{
    // The two balances add up to 70.25 in every row. Depositing 12.5 leaves 27.5 and 42.75. Asking
    // for 100 moves the 40 or 30.25 available, and the box is rewritten with that amount, padded
    // with a leading space. Negative, unreadable, NaN and infinite input moves nothing and leaves
    // the box as typed; "inf" is not cut down to the balance.
    struct SCase
    {
        bool withdraw;
        const char* typed;
        float player;       ///< the player's serum afterwards
        float deposit;      ///< the locker's
        const char* shown;  ///< the edit box afterwards
    };
    // The player starts with 40, the locker with 30.25.
    const SCase cases[] = {
        {false, "12.5", 27.5f, 42.75f, "12.5"},
        {true, "10", 50.0f, 20.25f, "10"},
        {false, "100", 0.0f, 70.25f, " 40.00"},
        {true, "100", 70.25f, 0.0f, " 30.25"},
        {false, "-5", 40.0f, 30.25f, "-5"},
        {true, "-5", 40.0f, 30.25f, "-5"},
        {false, "lots", 40.0f, 30.25f, "lots"},
        {true, "nan", 40.0f, 30.25f, "nan"},
        {false, "inf", 40.0f, 30.25f, "inf"},
        {true, "-inf", 40.0f, 30.25f, "-inf"},
    };
    TradeWith(locker);
    for (const SCase& one : cases)
    {
        // Confirming changes both balances, so they are restored for each row.
        PlayerSerum() = 40.0f;
        locker.GetRpgRecord().serum = 30.25f;
        hero->SerumWithdrawMode = one.withdraw;
        W("DepositSerumEdit").text = one.typed;
        const std::string what = std::string(one.withdraw ? "withdraw " : "deposit ") + one.typed;

        hero->ConfirmSerumTransfer();

        EXPECT_FLOAT_EQ(one.player, PlayerSerum()) << what;
        EXPECT_FLOAT_EQ(one.deposit, locker.GetRpgRecord().serum) << what;
        EXPECT_EQ(one.shown, W("DepositSerumEdit").text) << what;
    }

    // At a trader nothing moves.
    TradeWith(trader);
    // The amount typed below would be valid at a locker, so the partner alone is what stops the
    // transfer.
    trader.GetRpgRecord().serum = 30.25f;
    PlayerSerum() = 40.0f;
    hero->SerumWithdrawMode = false;
    W("DepositSerumEdit").text = "10";
    hero->ConfirmSerumTransfer();
    EXPECT_FLOAT_EQ(40.0f, PlayerSerum());
    EXPECT_FLOAT_EQ(30.25f, trader.GetRpgRecord().serum);
}

}
