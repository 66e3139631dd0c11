// The party list: who joins it and in which order, stepping through the
// standing members (a round at most when all are down), the selection by
// name, and the most wounded member.

#include "tests/game/support/RpgUnitFixture.h"

#include "game/world/inventory/PartyMemberLookups.h"
#include "game/world/inventory/PartyList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CBaseUnit;
using Ashgrave::CPartyList;
using GameTests::CBoundUnit;

/// The player's unit, two teammates and a goon of the scene.
class PartyListTest : public ::testing::Test
{
protected:
    // The goon stands between the two teammates, so the list has to leave it out and still keep
    // the order of the others. The list hands out pointers to these units; it is declared after
    // them and so is destroyed first.
    void SetUp() override { list.RebuildFrom(&player, {&first, &goon, &second}); }

    CBoundUnit player{"MainCharacterUnit", "Player"};
    CBoundUnit first{"TeammateUnit", "First"};
    CBoundUnit goon{"GoonUnit", "Goon"};
    CBoundUnit second{"TeammateUnit", "Second"};
    CPartyList list;
};

TEST_F(PartyListTest, ThePlayerComesFirstThenTheTeammatesAndNobodyElse)
{
    ASSERT_EQ(3u, list.GetMemberCount());
    // A rebuild selects index 0, the player, without any further call.
    EXPECT_EQ(&player, list.GetSelected());
    EXPECT_EQ(&first, list.GetMember(1));
    EXPECT_EQ(&second, list.GetMember(2));
    // An index past the end gives null, so callers can probe without checking the count first.
    EXPECT_EQ(nullptr, list.GetMember(3));
    EXPECT_EQ(2, list.IndexOfMember("Second"));
    EXPECT_EQ(-1, list.IndexOfMember("Goon"));

    // An unknown name leaves the selection where it was instead of clearing it.
    list.SelectByName("Nobody");
    EXPECT_EQ(&player, list.GetSelected());
    list.SelectByName("Second");
    EXPECT_EQ(&second, list.GetSelected());
}

TEST_F(PartyListTest, SteppingSkipsDownedMembersAndStopsAfterOneRound)
{
    struct SCase
    {
        const char* what;
        bool firstDown, secondDown, playerDown;
        int from;
        int step;      ///< +1 next, -1 previous
        int expected;  ///< the index selected after; -1 when the step gives null
        int stays;     ///< the index left selected
    };
    // A step moves on until it meets a standing member or has gone once round. With both teammates
    // down, next from 0 passes 1 and 2 and comes back to 0. With all three down, next from 1
    // passes 2 and 0, ends at 1 and gives null, but index 1 stays selected. From -1 there is no
    // place to start, so nothing moves.
    const SCase cases[] = {
        {"next from the player", false, false, false, 0, +1, 1, 1},
        {"next wraps to the player", false, false, false, 2, +1, 0, 0},
        {"previous wraps to the last", false, false, false, 0, -1, 2, 2},
        {"next skips a downed teammate", true, false, false, 0, +1, 2, 2},
        {"previous skips a downed teammate", false, true, false, 0, -1, 1, 1},
        {"the only standing member stays", true, true, false, 0, +1, 0, 0},
        {"all down: next stops", true, true, true, 1, +1, -1, 1},
        {"all down: previous stops", true, true, true, 1, -1, -1, 1},
        {"nothing selected", false, false, false, -1, +1, -1, -1},
    };
    for (const SCase& one : cases)
    {
        // All three flags and the index are written for each row, so no row depends on where the
        // one before it stopped.
        first.Down = one.firstDown;
        second.Down = one.secondDown;
        player.Down = one.playerDown;
        list.selectedIndex = one.from;
        CBaseUnit* got = one.step > 0 ? list.SelectNext() : list.SelectPrevious();
        // The sign is tested before the cast, because -1 as an unsigned index would become a huge
        // number.
        EXPECT_EQ(one.expected < 0 ? nullptr : list.GetMember(static_cast<unsigned int>(one.expected)), got)
            << one.what;
        EXPECT_EQ(one.stays, list.selectedIndex) << one.what;
    }
}

TEST_F(PartyListTest, AnEmptyPartySelectsNobody)
{
    // This replaces the party built in SetUp. With no player and only a goon nobody qualifies, and
    // the selection becomes -1 rather than 0.
    list.RebuildFrom(nullptr, {&goon});
    EXPECT_EQ(-1, list.selectedIndex);
    EXPECT_EQ(nullptr, list.GetSelected());
    EXPECT_EQ(nullptr, list.SelectNext());
    EXPECT_EQ(-1, list.selectedIndex);
}

TEST_F(PartyListTest, TheMostWoundedHasTheLargestShareOfHealthMissing)
{
    auto health = [](CBoundUnit& unit, float current) {
        Ashgrave::CRPGAttribute& attribute = *unit.GetRpgRecord().GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
        attribute.maximum = 100.0f;
        attribute.current = current;
    };
    // With everybody at full health nobody counts as wounded, and the answer is null rather than
    // the first member.
    health(player, 100.0f);
    health(first, 100.0f);
    health(second, 100.0f);
    EXPECT_EQ(nullptr, list.GetMostWoundedMember());
    // First lacks 50 of 100 and Second 20 of 100, so First is chosen. Once Second drops to 0 it
    // lacks the whole 100 and takes over; zero health does not exclude a member.
    health(first, 50.0f);
    health(second, 80.0f);
    EXPECT_EQ(&first, list.GetMostWoundedMember());
    health(second, 0.0f);
    EXPECT_EQ(&second, list.GetMostWoundedMember());
}

// The five party bonuses are the member's doctrine bonus sums of those
// effect kinds; any other code is no party bonus.
TEST_F(PartyListTest, APartyBonusIsTheMembersDoctrineBonusOfThatEffectKind)
{
    Ashgrave::CDoctrineBonuses& bonuses = first.GetRpgRecord().doctrineBonuses;
    const struct
    {
        int code;
        const char* effect;
    } rows[] = {{50, "Decrease scavenge time(%)"},
                {51, "Increase scavenge loot chance(%)"},
                {52, "Increase blood serum amount(%)"},
                {70, "Increase scavenge loot"},
                {71, "Increase monster loot chance(%)"}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.code);
        // Only the row's own effect is left non-zero, so a code tied to another effect kind would
        // read 0 and fail.
        bonuses.Clear();
        bonuses.Add(Ashgrave::CDoctrineBonuses::IndexOf(row.effect), 12.5f);
        EXPECT_EQ(12.5f, Ashgrave::PartyMemberLookups().GetPartyBonus(first, row.code));
        EXPECT_EQ(0.0f, Ashgrave::PartyMemberLookups().GetPartyBonus(second, row.code));
    }
    // First now holds 12.5 from the last row and a trade discount of 5, so an unknown code that
    // picked up either one would not give 0.
    bonuses.Add(Ashgrave::CDoctrineBonuses::IndexOf("Trade discount"), 5.0f);
    EXPECT_EQ(0.0f, Ashgrave::PartyMemberLookups().GetPartyBonus(first, 0));
    EXPECT_EQ(0.0f, Ashgrave::PartyMemberLookups().GetPartyBonus(first, 999));
}

}
