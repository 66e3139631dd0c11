// The doctrines' texts for the player: the markup line of one effect and
// the tooltip of three doctrines, written out in full.

#include "tests/game/support/RpgDoctrineFixture.h"

#include "game/rules/rpg/Doctrine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

// Compares the texts that describe doctrines to the player with markup written out by hand.
// BuildDoctrineDescription makes one line from the three fields of an effect, and BuildTooltipText
// sets the icon and name above such lines. For a tooltip, Make declares the doctrine first, then
// AddDoctrine finds it by name and returns the object that builds the text. Tags, spaces and line
// breaks are part of the comparison.
class RpgDoctrineDescriptionTest : public GameTests::CRpgDoctrineTest
{
};

/// One line case: the three fields of the entry and the line.
struct SLineCase
{
    // Picks the wording, the sign and the place of the percent mark. An unknown or empty kind
    // gives an empty line.
    const char* kind;
    const char* target;
    // Text, not a number, so it appears as written: -5 keeps its sign after the fixed plus and
    // reads "+ -5%" once the tags are taken out.
    const char* value;
    const char* line;
};

TEST_F(RpgDoctrineDescriptionTest, AnEffectLineTakesItsFormFromTheKind)
{
    // The value stands between a switch to coloured bold and a switch back to black regular. The
    // percent mark falls inside the bold part except for "Increase teammates skill(%)", where it
    // follows the switch back, so one pattern can't serve all kinds.
    const std::vector<SLineCase> cases = {
        {"Increase primary attribute", "Strength", "5",
         "Strength + [colour='FF004080'][font='Logbook-16Bold']5[colour='FF000000'][font='Logbook-16']"},
        {"Increase teammates skill", "Medical", "3",
         "Medical + [colour='FF004080'][font='Logbook-16Bold']3[colour='FF000000'][font='Logbook-16'] (Teammates)"},
        {"Increase skill(%)", "Rifles", "2.5",
         "Rifles + [colour='FF004080'][font='Logbook-16Bold']2.5%[colour='FF000000'][font='Logbook-16']"},
        {"Increase teammates skill(%)", "Medical", "10",
         "Medical + [colour='FF004080'][font='Logbook-16Bold']10[colour='FF000000'][font='Logbook-16']% (Teammates)"},
        {"Increase damage(%)", "", "-5",
         "Damage + [colour='FF004080'][font='Logbook-16Bold']-5%[colour='FF000000'][font='Logbook-16']"},
        {"Increase teammates weapon range(%)", "", "8",
         "Weapon range + [colour='FF004080'][font='Logbook-16Bold']8%[colour='FF000000'][font='Logbook-16'] (Teammates)"},
        {"Additional melee targets", "", "2",
         "Additional melee targets + [colour='FF004080'][font='Logbook-16Bold']2[colour='FF000000'][font='Logbook-16']"},
        {"Full repair(%)", "", "4",
         "Full repair chance: [colour='FF004080'][font='Logbook-16Bold']4%[colour='FF000000'][font='Logbook-16']"},
        {"Trigger increase defense(%)", "", "7",
         "Defense + [colour='FF004080'][font='Logbook-16Bold']7%[colour='FF000000'][font='Logbook-16']"},
        {"Reload time(%)", "", "-10",
         "Reload time - [colour='FF004080'][font='Logbook-16Bold']-10%[colour='FF000000'][font='Logbook-16']"},
        {"Scraps cost", "", "1",
         "Scraps cost - [colour='FF004080'][font='Logbook-16Bold']1[colour='FF000000'][font='Logbook-16']"},
        {"Increase skill", "", "", " + [colour='FF004080'][font='Logbook-16Bold'][colour='FF000000'][font='Logbook-16']"},
        {"Luck", "", "5", ""},
        {"", "Strength", "5", ""},
    };
    for (const SLineCase& test : cases)
        EXPECT_EQ(test.line, BuildDoctrineDescription(test.kind, test.target, test.value)) << test.kind;
}

/// The head of a tooltip, written out.
std::string Header(const std::string& icon, const std::string& alias)
{
    // The closing tags put alignment and font back, or the effect lines would take on the look of
    // the heading.
    return "[image-size='w:64 h:64'][image='" + icon +
           "'][font='Logbook-20Bold']    [font='Logbook-20Bold'][colour='FF000000'][vert-alignment='centre']" + alias +
           "[vert-alignment='bottom'][font='Logbook-16'][colour='FF000000']";
}

TEST_F(RpgDoctrineDescriptionTest, TheTooltipsOfThreeDoctrinesShowIconNameAndTheirEffectLines)
{
    // An effect is kind, target and value between commas. The empty target in "Increase
    // damage(%),,-5" has to stay, or the value would move into its place.
    Make({"Iron skin (basic)",
          {{"Alias", "Iron skin"}, {"Icon", "set:AshgraveDoctrines image:IronSkin"}},
          {"Increase primary attribute,Strength,5", "Increase teammates skill(%),Medical,10",
           "Increase damage(%),,-5"},
          {},
          {}});
    // The empty alias falls back to the name. Luck is unknown and leaves a line with only the
    // indent, while "Increase skill,Medical" has two fields instead of three, so target and value
    // both come out empty.
    Make({"Brawler",
          {{"Alias", ""}, {"Icon", "set:AshgraveDoctrines image:Brawler"}},
          {"Additional melee targets,,2", "Luck,,3", "Increase skill,Medical"},
          {},
          {}});
    // A blank kind drops the entry altogether, unlike an unknown one, and the tooltip ends after
    // the Effects heading.
    Make({"Blank", {{"Alias", "Blank slate"}, {"Icon", "set:AshgraveDoctrines image:Blank"}}, {" ,Strength,1"}, {}, {}});

    const std::string blue = "[colour='FF004080'][font='Logbook-16Bold']";
    const std::string black = "[colour='FF000000'][font='Logbook-16']";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Iron skin (basic)",
         Header("set:AshgraveDoctrines image:IronSkin", "Iron skin") + "\n \nEffects:\n" +
             "        Strength + " + blue + "5" + black + "\n" +
             "        Medical + " + blue + "10" + black + "% (Teammates)\n" +
             "        Damage + " + blue + "-5%" + black + "\n"},
        {"Brawler",
         Header("set:AshgraveDoctrines image:Brawler", "Brawler") + "\n \nEffects:\n" +
             "        Additional melee targets + " + blue + "2" + black + "\n" +
             "        \n" +
             "         + " + blue + black + "\n"},
        {"Blank", Header("set:AshgraveDoctrines image:Blank", "Blank slate") + "\n \nEffects:\n"},
    };
    for (const auto& test : expected)
    {
        CDoctrine* doctrine = Record().AddDoctrine(test.first);
        // Ends the test on null, because the next line uses the pointer.
        ASSERT_NE(nullptr, doctrine) << test.first;
        EXPECT_EQ(test.second, doctrine->BuildTooltipText()) << test.first;
    }
}

TEST_F(RpgDoctrineDescriptionTest, LongDesignerTextsAreKeptWhole)
{
    const std::string alias(3000, 'a');
    // Forty digits exceed a 64-bit integer, so a conversion to a number would show as well as a
    // cut.
    const std::string value(40, '9');
    Make({"Long", {{"Alias", alias}, {"Icon", "set:AshgraveDoctrines image:Blank"}}, {"Trade discount,," + value}, {}, {}});
    const std::string tooltip = Record().AddDoctrine("Long")->BuildTooltipText();
    // The tags on both sides belong to the search, so the alias has to be complete and not just
    // start correctly.
    EXPECT_NE(std::string::npos, tooltip.find("vert-alignment='centre']" + alias + "[vert-alignment='bottom']"));
    EXPECT_NE(std::string::npos, tooltip.find("Trade discount + [colour='FF004080'][font='Logbook-16Bold']" + value));
    // A doctrine without settings gives an empty text, not a bare heading.
    EXPECT_EQ("", CDoctrine().BuildTooltipText());
}

}
