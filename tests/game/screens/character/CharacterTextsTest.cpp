// The character window's shared texts: the names, the condition and
// requirement lines, and a doctrine's tooltip with its prerequisites
// coloured for the selected party member.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/RpgDoctrineFixture.h"

#include "game/screens/character/CharacterGUI.h"
#include "game/screens/character/CharacterTexts.h"
#include "game/world/inventory/PartyList.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Ashgrave;

// Expected lines are compared as exact strings, markup included. The met and unmet markers differ
// in colour alone, and kNormal returns to the plain black font so that words after a value do not
// keep the value's style.
const std::string kMet = "[colour='FF004080'][font='Journal-16Bold']";
const std::string kUnmet = "[colour='FFFF0000'][font='Journal-16Bold']";
const std::string kNormal = "[colour='FF000000'][font='Journal-16']";

// One number goes to all three lookups, whose ranges differ: ranks are named for 1 to 5, kinds for
// 1 to 3 and triggers for 1 to 4. Outside its range a lookup falls back to "Civil", "No type" or
// an empty text, and -1 is treated the same way.
TEST(CharacterTextsTest, NamesOfRanksDoctrineKindsAndTriggers)
{
    const struct
    {
        int number;
        const char* rank;
        const char* kind;
        const char* trigger;
    } rows[] = {
        {0, "Civil", "No type", ""},
        {1, "Private", "Passive", "you attack an enemy"},
        {2, "Private First Class", "Trigger", "you hit an enemy"},
        {3, "Lance Corporal", "Active", "you get hit"},
        {4, "Corporal", "No type", "you kill an elite monster"},
        {5, "Sergeant", "No type", ""},
        {6, "Civil", "No type", ""},
        {-1, "Civil", "No type", ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.number);
        // The expected values are plain char pointers. EXPECT_EQ compares their text as long as
        // the other side is a string object; with two char pointers it would compare addresses.
        EXPECT_EQ(row.rank, MilitaryRankName(row.number));
        EXPECT_EQ(row.kind, DoctrineKindName(row.number));
        EXPECT_EQ(row.trigger, TriggerConditionText(row.number));
    }
}

TEST(CharacterTextsTest, ActivationConditionLines)
{
    const struct
    {
        const char* kind;
        // Used by the conditions that name a type. The percentage conditions ignore it, which the
        // "x" rows show.
        const char* first;
        // The number of a percentage condition. The "%" is added inside the coloured part, so an
        // empty number still gives a coloured "%". The "9" beside "Ranged" must not appear in the
        // line.
        const char* second;
        bool met;
        std::string line;
    } rows[] = {
        {"Weapon attack type", "Ranged", "9", true, "Weapon attack type is " + kMet + "Ranged" + kNormal},
        {"Health lower %", "x", "30", false, "Health is lower than " + kUnmet + "30%" + kNormal},
        {"Health lower %", "x", "", true, "Health is lower than " + kMet + "%" + kNormal},
        {"Health higher(equal) %", "", "75", true, "Health is higher than " + kMet + "75%" + kNormal},
        {"Stamina lower %", "", "10", true, "Stamina is lower than " + kMet + "10%" + kNormal},
        {"Weapon type", "Shotgun", "", false, "Weapon type is " + kUnmet + "Shotgun" + kNormal},
        {"Teammates command Hold", "", "", true, "Teammates mode is " + kMet + "Hold" + kNormal},
        {"Fight alone", "", "", false, kUnmet + "Fight alone" + kNormal},
        // The requirement spelling, with a blank before the parenthesis, is no condition.
        {"Health higher (equal) %", "", "75", true, ""},
        {"", "", "", true, ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(row.line, ActivationConditionText(row.kind, row.first, row.second, row.met));
    }
}

// The kind picks the sentence, and a kind without one, such as "Skill lower", gives an empty line
// with no markup. "(base level)" belongs to primary attributes and skills but not to secondary
// attributes, and bonus points have words after the value.
TEST(CharacterTextsTest, RequirementLines)
{
    const struct
    {
        const char* kind;
        const char* subject;
        // For "Skill rank" the leading digits count: "3 or more" reads as 3 and gives "Advanced",
        // while "rank" has no digits and gives "No rank". 4294967297 is 2^32 + 1, so cutting it to
        // 32 bits would leave 1.
        const char* value;
        bool met;
        std::string line;
    } rows[] = {
        {"Primary attribute higher (equal)", "Strength", "12", true,
         "Strength (base level) is at least " + kMet + "12" + kNormal},
        {"Secondary attribute higher (equal)", "Health", "80", false, "Health is at least " + kUnmet + "80" + kNormal},
        {"Skill higher (equal)", "Melee", "5", true, "Melee (base level) is at least " + kMet + "5" + kNormal},
        {"Character level higher (equal)", "", "7", true, "Player level is at least " + kMet + "7" + kNormal},
        {"Bonus points", "", "3", false, "Have at least " + kUnmet + "3" + kNormal + " research points"},
        {"Doctrine", "Hard Skin", "", true, "Doctrine: " + kMet + "Hard Skin" + kNormal},
        {"Skill rank", "Rifles", "2", true, "Rifles rank is " + kMet + "Intermediate" + kNormal},
        {"Skill rank", "Rifles", "3 or more", true, "Rifles rank is " + kMet + "Advanced" + kNormal},
        {"Skill rank", "Rifles", "rank", true, "Rifles rank is " + kMet + "No rank" + kNormal},
        // A long number names no rank rather than wrapping round to one.
        {"Skill rank", "Rifles", "4294967297", true, "Rifles rank is " + kMet + "No rank" + kNormal},
        {"Skill lower", "Melee", "5", true, ""},
        {"Primary attribute lower", "Strength", "5", true, ""},
        {"Character level lower", "", "5", true, ""},
        {"Unknown", "", "", true, ""},
    };
    for (const auto& row : rows)
    {
        // The value is part of the trace because "Skill rank" fills several rows that the kind
        // alone could not tell apart.
        SCOPED_TRACE(std::string(row.kind) + " " + row.value);
        EXPECT_EQ(row.line, RequirementText(row.kind, row.subject, row.value, row.met));
    }
}

/// The tooltips read the selected member of the party list and a scene of
/// the test's (none), and describe doctrines through a record of the test's.
class DoctrineTooltipTest : public GameTests::CRpgDoctrineTest, public ICharacterWindow
{
protected:
    void SetUp() override
    {
        CRpgDoctrineTest::SetUp();
        // The party list is reached through a global accessor, so a member left there by another
        // test would decide the colours here.
        GetPartyList().Clear();
    }
    void TearDown() override
    {
        // Emptied before the base fixture is torn down, the reverse of SetUp, because SelectHero
        // passed the hero's address to the list.
        GetPartyList().Clear();
        CRpgDoctrineTest::TearDown();
    }
    // Hands out the same record from which the tests build their expected descriptions.
    CCharacterGUI& GetCharacterGUI() override { return record; }
    void SelectHero() { GetPartyList().RebuildFrom(&hero, {}); }

    CCharacterGUI record;
    // Declared after record, so record already exists when the window is handed over and is
    // destroyed later than this member.
    CHandedFace<ICharacterWindow> handedRecord{*this};
    GameFaceFakes::CHandedScene scene;
};

TEST_F(DoctrineTooltipTest, PrerequisitesAreListedUnderTheDescription)
{
    Make({"Lone Wolf", {}, {}, {}, {}});
    // The description leads; the prerequisites follow it.
    const std::string description = record.DescribeDoctrine("Lone Wolf");
    ASSERT_FALSE(description.empty());
    // "None" stands without a closing newline, whereas a listed prerequisite ends with one.
    EXPECT_EQ(description + "\nPrerequisites:\n        None", DoctrineTooltipText("Lone Wolf", true));
    EXPECT_EQ(description, DoctrineTooltipText("Lone Wolf", false));
    EXPECT_EQ("N/A", DoctrineTooltipText("No Such Doctrine", true));

    // A kind the lines do not show still takes its indented line; blank kinds take none.
    Make({"Odd", {}, {}, {" ,Melee,5", "Skill lower,Melee,5"}, {}});
    // The first requirement's kind is a single blank and adds nothing. "Skill lower" is a kind
    // with an empty text, so its line shrinks to the eight blanks and the newline.
    EXPECT_EQ(record.DescribeDoctrine("Odd") + "\nPrerequisites:\n        \n", DoctrineTooltipText("Odd", true));

    Make({"Orphan", {}, {}, {"Character level higher (equal),,1", "Doctrine,Never Written,"}, {}});
    // One requirement that names a doctrine never made turns the whole tooltip into "N/A",
    // although the level requirement before it could be shown.
    EXPECT_EQ("N/A", DoctrineTooltipText("Orphan", true));
}

TEST_F(DoctrineTooltipTest, RequirementsAreColouredForTheSelectedMember)
{
    Make({"hard skin (basic)", {{"Alias", "Hard Skin"}}, {}, {}, {}});
    Make({"hard skin (intermediate)",
          {},
          {},
          {"Doctrine,hard skin (basic),", "Character level higher (equal),,1", "Bonus points,,2"},
          {}});
    // Added before the first tooltip is built, so the unmet colour of the doctrine line below
    // comes from the missing selection and not from a doctrine the hero lacks.
    ASSERT_NE(nullptr, Record().AddDoctrine("hard skin (basic)"));

    // Nobody to ask: every requirement is unmet.
    const std::string unmet = DoctrineTooltipText("hard skin (intermediate)", true);
    EXPECT_EQ(record.DescribeDoctrine("hard skin (intermediate)") + "\nPrerequisites:\n        Doctrine: " + kUnmet +
                  "Hard Skin" + kNormal + "\n        Player level is at least " + kUnmet + "1" + kNormal +
                  "\n        Have at least " + kUnmet + "2" + kNormal + " research points\n",
              unmet);

    // The selected hero has the doctrine (shown by its alias, found by its
    // name) and the level, but not the points.
    SelectHero();
    // Nothing but the selection has changed since the first tooltip, so the two lines that turn to
    // met show that the colours are worked out again for each call.
    EXPECT_EQ(record.DescribeDoctrine("hard skin (intermediate)") + "\nPrerequisites:\n        Doctrine: " + kMet +
                  "Hard Skin" + kNormal + "\n        Player level is at least " + kMet + "1" + kNormal +
                  "\n        Have at least " + kUnmet + "2" + kNormal + " research points\n",
              DoctrineTooltipText("hard skin (intermediate)", true));
}

}
