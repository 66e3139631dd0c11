// The game's side of the global keys on a real party: Heal and Drink spend
// the player's kits and water on himself or, with Shift, on the member the
// party list finds most wounded or most exhausted; the squad orders follow
// the flag the quests set on the player's unit and pay their experience
// once; a promotion sends the pause key to the character window only while
// that window offers a doctrine to take it with.

#include "tests/game/world/inventory/PartyCareFixture.h"

#include "game/flow/GameManager.h"
#include "game/flow/states/GameGlobalKeys.h"
#include "game/flow/states/screens/GameScreens.h"
#include "game/rules/rpg/RPGBaseLevel.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsGameActions.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using Ashgrave::CTeammateUnit;
using PartyCareFixture::CPartyCareTest;

class GlobalKeysWorldTest : public CPartyCareTest
{
protected:
    void SetUp() override
    {
        CPartyCareTest::SetUp();
        kit = Consumable("Medkit", Ashgrave::kItemMedicalKit, 25, 25);
        water = Consumable("Water", Ashgrave::kItemWater, 40, 40);
        Give(hero, 0, kit, Ashgrave::kItemMedicalKit, 2);
        Give(hero, 1, water, Ashgrave::kItemWater, 2);
    }
    int Kits() { return hero.Inventory.items[0].quantity; }
    int Waters() { return hero.Inventory.items[1].quantity; }

    std::unique_ptr<Ashgrave::IGlobalKeysGame> keys = Ashgrave::MakeGlobalKeysWorld();
    Ashgrave::CRPGItemsTemplate* kit = nullptr;
    Ashgrave::CRPGItemsTemplate* water = nullptr;
};

TEST_F(GlobalKeysWorldTest, HealAndDrinkTreatThePlayerOrTheMemberInMostNeedWithThePlayersSupplies)
{
    struct SCase
    {
        const char* what;
        bool drink;
        bool squadMember;
        float hero, bob, ann;      ///< the members' health (or stamina) of 100 before
        const char* treated;       ///< the member whose ramp starts; "" none
    };
    const SCase cases[] = {
        {"heal himself", false, false, 60.0f, 10.0f, 100.0f, "Hero"},
        {"heal the most wounded", false, true, 60.0f, 90.0f, 20.0f, "Ann"},
        {"the player is the most wounded", false, true, 30.0f, 90.0f, 80.0f, "Hero"},
        {"nobody wounded", false, true, 100.0f, 100.0f, 100.0f, ""},
        {"healing himself at full health", false, false, 100.0f, 10.0f, 10.0f, ""},
        {"drink himself", true, false, 50.0f, 10.0f, 100.0f, "Hero"},
        {"water for the most exhausted", true, true, 70.0f, 15.0f, 40.0f, "Bob"},
        {"nobody tired", true, true, 100.0f, 100.0f, 100.0f, ""},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(one.what);
        const int kind = one.drink ? Ashgrave::RPG_STAMINA : Ashgrave::RPG_HEALTH;
        for (CTeammateUnit* member : {&hero, &Bob(), &ann})
        {
            member->HealthRegenerating = false;
            member->StaminaRegenerating = false;
        }
        SetAttribute(hero, kind, one.hero, 100.0f);
        SetAttribute(Bob(), kind, one.bob, 100.0f);
        SetAttribute(ann, kind, one.ann, 100.0f);
        hero.Inventory.items[0].quantity = 2;
        hero.Inventory.items[1].quantity = 2;

        if (one.drink)
            keys->Drink(one.squadMember);
        else
            keys->Heal(one.squadMember);

        std::string treated;
        for (CTeammateUnit* member : {&hero, &Bob(), &ann})
            if (one.drink ? member->StaminaRegenerating : member->HealthRegenerating)
                treated += member->GetName();
        EXPECT_EQ(one.treated, treated);
        const bool spent = *one.treated != '\0';
        EXPECT_EQ(spent ? 1 : 2, one.drink ? Waters() : Kits()) << "one piece of the player's own stack";
        EXPECT_EQ(2, one.drink ? Kits() : Waters()) << "the other supply is left alone";
    }
}

TEST_F(GlobalKeysWorldTest, TheSquadOrdersFollowTheQuestsFlagAndPayTheirExperienceOnce)
{
    EXPECT_TRUE(keys->CanOrderSquad());
    hero.TeammatesControl = false;
    EXPECT_FALSE(keys->CanOrderSquad()) << "a quest took the command of the teammates";
    hero.TeammatesControl = true;
    EXPECT_TRUE(keys->CanOrderSquad());

    // The order's game action feeds Strength; its gain reaches the character through the attribute.
    hero.BindRpgRecord();
    constexpr int kOrderAction = 47;
    TorvaneApi::IRpgSettingsGameActions* action = game.templates.GetGameSettings().FindGameAction(kOrderAction);
    ASSERT_NE(nullptr, action);
    action->ClearModifiers();
    action->AddModifier(Ashgrave::RPG_STRENGTH, "", 10.0f);
    const Ashgrave::CRPGBaseLevel& strength = *hero.RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_STRENGTH);
    const float attributeBefore = strength.experience;
    const float characterBefore = hero.RpgRecord.characterExperience;

    keys->GainExperience(kOrderAction);
    action->ClearModifiers();

    const float gained = strength.experience - attributeBefore;
    EXPECT_GT(gained, 0.0f);
    EXPECT_NEAR(gained, hero.RpgRecord.characterExperience - characterBefore, 0.01f) << "paid once, not twice";
}

TEST_F(GlobalKeysWorldTest, APromotionHoldsThePauseKeyOnlyWhileTheCharacterWindowOffersADoctrineForIt)
{
    // The game's screens, the character window's among them.
    Ashgrave::CGameStates& states = Ashgrave::GetRPGGameManager().GetGameStates();
    states.InitilizeStates(nullptr);
    Ashgrave::PlugGameScreens(states);
    Ashgrave::CRpgGameSettings& settings = game.templates.GetGameSettings();
    settings.GetOrCreateSceneSettings("plain.scs")->SetPropertyValue("Max_rank", "5");
    current.name = "plain.scs";
    TorvaneApi::IRpgSettingsDoctrine* rally = settings.GetOrCreateDoctrine("Rally");
    rally->SetPropertyValue("Use_at_levelup", "1");
    rally->SetPropertyValue("Min_player_level", "1");
    hero.BindRpgRecord();
    Ashgrave::CRPGRank& rank = hero.RpgRecord.rank;

    EXPECT_FALSE(keys->HasPromotionWaiting()) << "none earned";
    rank.promotionsEarned = 1;
    EXPECT_TRUE(keys->HasPromotionWaiting()) << "the first promotion, taken with Rally";
    // The next one has no doctrine of its level: no click could take it.
    rank.promotionsEarned = 2;
    rank.promotionsTaken = 1;
    rank.index = 1;
    EXPECT_FALSE(keys->HasPromotionWaiting());

    GameShellFakes::ResetGameManager();
}

}
