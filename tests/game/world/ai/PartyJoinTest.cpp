// The party's parts joined in the game, with none of them handed a fake: a
// teammate and an NPC of the game's factory table think with the party's
// AI, a teammate takes its identity from its ally template, and each tells
// the spawner that made it when it is switched off.

#include "tests/game/support/ActorFactoriesFixture.h"

#include "game/world/ai/BaseCommand.h"
#include "game/world/ai/party/NPCStates.h"
#include "game/world/ai/party/TeammateAIPlanner.h"
#include "game/world/ai/party/TeammateStates.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/spawners/AllySpawners.h"
#include "game/world/units/party/GoonUnit.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/units/party/TeammateUnitFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CNPCUnit;
using Ashgrave::CTeammateUnit;

// Runs party units made by name through the logic's actor factories, so the tests cover the
// factory, the unit and its planner together. The fixture loads the project before each test and
// clears the ally templates after it. Within a test the order matters: properties go in before the
// planner is made, and spawner links are cut before the spawners are removed. Each test removes
// the actors it added.
class PartyJoinTest : public ActorFactoriesFixture::GameModuleTest
{
protected:
    void SetUp() override
    {
        GameModuleTest::SetUp();
        LoadProject();
    }
    void TearDown() override
    {
        // Templates are found by name in the shared RPG game, so "Ally_bob" left here could be
        // picked up by a later test. They go before the base class takes the game down.
        Ashgrave::RpgGame().GetTemplates().ClearAlliesTemplates();
        GameModuleTest::TearDown();
    }
};

TEST_F(PartyJoinTest, ATeammateAndAnNPCOfTheTableThinkWithThePartysAIAndTellTheSpawnerThatMadeThem)
{
    // The cast gives null both when no actor was made and when it is of another class, so the one
    // assert below covers both.
    auto* mate = dynamic_cast<CTeammateUnit*>(logic->ActorAdd("Bob", "TeammateUnit", nullptr));
    auto* npc = dynamic_cast<CNPCUnit*>(logic->ActorAdd("Tom", "NPCUnit", nullptr));
    ASSERT_TRUE(mate != nullptr && npc != nullptr);

    // Set before CreatePlanner, because the planner's first command is checked straight after it
    // is made, with no update between.
    mate->SetPropertyValue("PlayerControlled", "False");
    ASSERT_TRUE(mate->InitilizeStates(nullptr));
    EXPECT_NE(nullptr, dynamic_cast<Ashgrave::CTeammateIdleState*>(mate->IdleState));
    EXPECT_NE(nullptr, dynamic_cast<Ashgrave::CTeammateRunState*>(mate->RunState));
    mate->CreatePlanner();
    auto* planner = dynamic_cast<Ashgrave::CTeammateAIPlanner*>(mate->Planner.get());
    ASSERT_NE(nullptr, planner);
    ASSERT_NE(nullptr, planner->GetCommand());
    EXPECT_EQ(5, planner->GetCommand()->GetCode()) << "a teammate the player does not control holds";
    ASSERT_TRUE(npc->InitilizeStates(nullptr));
    EXPECT_NE(nullptr, dynamic_cast<Ashgrave::CNPCIdleState*>(npc->IdleState));

    // A unit switched off clears its spawner's "Valid" through the spawner's side for it.
    auto* camp = dynamic_cast<Ashgrave::CAllySpawner*>(logic->ActorAdd("Camp", "TeammateSpawner", nullptr));
    auto* town = dynamic_cast<Ashgrave::CAllySpawner*>(logic->ActorAdd("Town", "NPCSpawner", nullptr));
    ASSERT_TRUE(camp != nullptr && town != nullptr);
    // These units were added straight through the logic, so no spawner has linked itself to them
    // and the test does it by hand. Each gets its own spawner, so one unit's report cannot account
    // for both values.
    static_cast<Ashgrave::ISpawnedAlly&>(*mate).SetSpawner(camp);
    static_cast<Ashgrave::ISpawnedAlly&>(*npc).SetSpawner(town);
    mate->SetActive(false);
    npc->SetActive(false);
    EXPECT_EQ("False", camp->GetPropertyValue("Valid"));
    EXPECT_EQ("False", town->GetPropertyValue("Valid"));
    // A spawner unlinks the characters it lists when it goes (its own tests
    // take them down in every order); these two it does not list.
    static_cast<Ashgrave::ISpawnedAlly&>(*mate).SetSpawner(nullptr);
    static_cast<Ashgrave::ISpawnedAlly&>(*npc).SetSpawner(nullptr);
    // The links are already null here, so no unit keeps a pointer to a removed spawner when its
    // own turn comes.
    logic->ActorRemove(camp);
    logic->ActorRemove(town);
    logic->ActorRemove(mate);
    logic->ActorRemove(npc);
}

TEST_F(PartyJoinTest, ATeammateTakesItsNameAndRankFromItsAllyTemplateAndAnUnknownOneLeavesIt)
{
    Ashgrave::CRPGAlliesTemplate* ally = Ashgrave::RpgGame().GetTemplates().GetOrCreateAlliesTemplate("Ally_bob");
    ally->SetPropertyValue("Name", "Ally_bob");
    // "Robert" differs from both the actor's name and the template's, so a matching DisplayName
    // can only come from the alias.
    ally->SetPropertyValue("Allias", "Robert");
    ally->SetPropertyValue("Mesh", "human_m1.mesh");
    auto* mate = dynamic_cast<CTeammateUnit*>(logic->ActorAdd("Bob", "TeammateUnit", nullptr));
    ASSERT_NE(nullptr, mate);
    // Setting the property looks the template up at once: the pointer, name and rank are all
    // checked with no further call.
    mate->SetPropertyValue("Template", "Ally_bob");
    EXPECT_EQ(ally, mate->GetUnitTemplate());
    EXPECT_EQ("Robert", mate->DisplayName);
    EXPECT_EQ("Civil", mate->RpgRecord.rank.name) << "an empty rank is a civilian's";
    // A failed lookup resets the template pointer but not what was copied from the earlier one, so
    // a unit can show "Robert" while GetUnitTemplate is null.
    mate->SetPropertyValue("Template", "Ally_nobody");
    EXPECT_EQ(nullptr, mate->GetUnitTemplate());
    EXPECT_EQ("Robert", mate->DisplayName) << "an unknown template leaves the look";
    logic->ActorRemove(mate);
}

TEST_F(PartyJoinTest, AGoonOfRowSixIsAHeldGoonWithTheMainCharactersVoiceAndItsOwnHandTable)
{
    ASSERT_NE(nullptr, dynamic_cast<Ashgrave::CGoonUnitFactory*>(logic->ActorFactoryGet("GoonUnit")));
    auto* goon = dynamic_cast<Ashgrave::CGoonUnit*>(logic->ActorAdd("Hired", "GoonUnit", nullptr));
    ASSERT_NE(nullptr, goon);
    EXPECT_EQ("Goon", goon->DisplayName) << "until its ally template gives it an alias";
    EXPECT_EQ(CTeammateUnit::kMainCharacterVoice, goon->VoiceKind);
    // A goon is held by this flag and not by an order: its planner's command is null, where the
    // teammate above got one with code 5. Code that reads a goon's command must allow for null.
    EXPECT_TRUE(goon->IsPlannerHeld());
    goon->CreatePlanner();
    ASSERT_NE(nullptr, dynamic_cast<Ashgrave::CGoonAIPlanner*>(goon->Planner.get()));
    EXPECT_EQ(nullptr, goon->Planner->GetCommand()) << "a goon's planner starts with no order";
    logic->ActorRemove(goon);

    // Weapon kind: where a teammate and a goon hold it on the right hand (x of the place).
    struct SRow
    {
        int kind;
        // One flag serves both tables: a kind is held in both or in neither.
        bool teammateHolds;
        float teammateX;
        float goonX;
    };
    // The two x values differ in every held row, so reading the wrong table fails. Kinds 4 and 5
    // share 0.261 for a goon but are 0.33 and 0.166 for a teammate.
    for (const SRow& row : std::vector<SRow>{{4, true, 0.33f, 0.261f}, {5, true, 0.166f, 0.261f},
                                             {12, true, 0.061f, 0.089f}, {2, true, 0.175f, 0.171f},
                                             {1, false, 0.0f, 0.0f}})
    {
        SCOPED_TRACE("weapon kind " + std::to_string(row.kind));
        Ashgrave::STeammateHandHold teammate{};
        Ashgrave::STeammateHandHold goonHold{};
        EXPECT_EQ(row.teammateHolds, Ashgrave::TeammateHandHold(row.kind, teammate));
        EXPECT_EQ(row.teammateHolds, Ashgrave::TeammateHandHold(row.kind, goonHold, Ashgrave::EHandTable::Goon));
        // For kind 1 both calls return false, and the places are not compared.
        if (row.teammateHolds)
        {
            EXPECT_FLOAT_EQ(row.teammateX, teammate.position[0]);
            EXPECT_FLOAT_EQ(row.goonX, goonHold.position[0]);
        }
    }
}

}
