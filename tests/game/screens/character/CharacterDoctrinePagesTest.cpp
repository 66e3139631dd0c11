// The doctrine pages of the character window and the doctrines window on
// recording windows, against the role-playing rules: a doctrine's
// description and pane, the doctrines window's rows and their refresh for
// a teammate, and promotions, learning and upgrading with enough and with
// too few research points.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/RpgDoctrineFixture.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include "game/screens/character/CharacterGUI.h"
#include "game/screens/character/CharacterTexts.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/world/units/party/TeammateUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

// The order of the two tags counts, because texts are compared character by character: these
// values put the colour first, while the rank lines and several tooltips below put the font first.
const std::string kMetValue = "[colour='FF004080'][font='Journal-16Bold']";
const std::string kUnmetValue = "[colour='FFFF0000'][font='Journal-16Bold']";
const std::string kBackToNormal = "[colour='FF000000'][font='Journal-16']";

/// A teammate whose record is bound, showing the name "Bob"; its actor's
/// name is a designer's label the player never reads.
class CPagesTeammate : public CTeammateUnit
{
public:
    CPagesTeammate() : CTeammateUnit("BaseUnit7", nullptr, "TeammateUnit", nullptr)
    {
        // The name that the research point text and the HUD messages below are expected to show.
        DisplayName = "Bob";
        BindRpgRecord();
    }
};

/// The windows of the doctrine pane, the confirmation and the research point texts.
const char* const kPageWindows[] = {
    "CharacterWindowInfoDoctrine", "Character_DoctrineIcon", "ChUpgradeDoctrine", "CharInfoTitleDoctrine",
    "ChInfoDoctrine", "DoctrineRank", "ConfirmAction", "ActionText", "Doc_Lvl_BP", "Doc_Misc_BP", "Doc_Skill_BP",
    "Doc_Support_BP"};

/// A record, a teammate "Bob" selected in the party list, a GUI of
/// recording windows with a font of 10 pixels a character, and no scene.
class CharacterDoctrinePagesTest : public GameTests::CRpgDoctrineTest, public ICharacterWindow
{
protected:
    // The base class sets up first, because the teammate made here binds its record to the
    // role-playing rules. The party list comes last: once it is rebuilt, the member is the one
    // selected for every call of the window.
    void SetUp() override
    {
        CRpgDoctrineTest::SetUp();
        // The slot windows belong to the class and not to an object, so they outlive a single
        // test. They are released before and after each one, so that none from another test's GUI
        // is left.
        CUnitInventory::ReleaseSharedSlotWindows();
        member = std::make_unique<CPagesTeammate>();
        apis.gui = &gui;
        gui.font = &font;
        gui.renderWidth = 1280.0f;
        gui.renderHeight = 1024.0f;
        for (const char* name : kPageWindows)
            gui.Make("DefaultWindow", name);
        // Given to the window under test itself; later tests take the recorded hiding of this
        // window as the sign that a refresh ran.
        ASSERT_TRUE(record.TakeWindow("ChName", gui.Make("TaharezLook/StaticText", "ChName")));
        GetPartyList().RebuildFrom(member.get(), {});
    }
    // Takes things down against their dependencies: the party list refers to the member, and the
    // rows point to doctrines the member's record owns, so both are emptied before the member
    // goes. The base class, whose rules the member was bound to, is last.
    void TearDown() override
    {
        GetPartyList().Clear();
        record.levelUpDoctrines.clear();
        record.lootDoctrines.clear();
        record.skillDoctrines.clear();
        member.reset();
        CUnitInventory::ReleaseSharedSlotWindows();
        CRpgDoctrineTest::TearDown();
    }
    // Game code that knows only the interface reaches the window under test through here; a
    // confirmed doctrine takes this path back from the teammate.
    CCharacterGUI& GetCharacterGUI() override { return record; }

    // The record lives in the teammate, not in the party list, so it can still be inspected after
    // a test has emptied the list.
    CUnitRpgManager& Rpg() { return member->RpgRecord; }
    /// The four windows of each row 1 .. `count` of the three lists.
    void MakeRowWindows(int count)
    {
        // The role goes between the list's name and the row number: an empty role gives the slot
        // button DocLvl_1, and Img gives DocLvlImg_1.
        for (const char* list : {"DocLvl", "DocMisc", "DocSkill"})
            for (int row = 1; row <= count; ++row)
                for (const char* role : {"", "Img", "Flk", "Rank"})
                    gui.Make("DefaultWindow", std::string(list) + role + "_" + std::to_string(row));
    }
    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }
    // Returns a marker for a property never written, so a test can tell an untouched window from
    // one given an empty value.
    std::string Property(const std::string& window, const std::string& property)
    {
        const auto& properties = W(window).properties;
        const auto found = properties.find(property);
        return found != properties.end() ? found->second : "(unset)";
    }
    /// The HUD messages shown so far ("kind text"), forgotten.
    std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> messages;
        for (const std::string& call : world.calls)
            if (call.rfind("message ", 0) == 0)
                messages.push_back(call.substr(8));
        // Forgets every recorded call, not only the messages, so the next reading starts from
        // nothing.
        world.calls.clear();
        return messages;
    }
    /// The names of a list's rows, in row order.
    static std::vector<std::string> Names(const std::vector<CDoctrineWindowRow>& rows)
    {
        std::vector<std::string> names;
        for (const CDoctrineWindowRow& row : rows)
            names.push_back(row.entryName);
        return names;
    }

    // Declared before the window under test, and so destroyed after it: the rows and their pulses
    // work on windows this object owns.
    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedScene scene;
    CCharacterGUI record;
    // Hands the fixture over as the character window that other game code finds, which is how the
    // teammate's confirmation ends up in this test's record.
    CHandedFace<ICharacterWindow> handedRecord{*this};
    std::unique_ptr<CPagesTeammate> member;
};

// --- the description and the doctrine pane -------------------------------------------------

/// A triggered, timed doctrine with one shown effect and two conditions,
/// the first met by the member, the second not.
class DoctrineDescriptionTest : public CharacterDoctrinePagesTest
{
protected:
    // The settings reappear in the expected texts: type 2 is shown as Trigger, condition 2 as
    // hitting an enemy, chance 25 as 25%, and trigger type 2 adds the 10 seconds of the duration.
    // Conditions_all 0 makes the heading ask for either one.
    void MakeAmbush(const std::string& name, std::vector<std::pair<std::string, std::string>> values = {})
    {
        values.insert(values.end(), {{"Alias", "Ambush"},
                                     {"Icon", "set:Icons image:Ambush"},
                                     {"Doctrine_type", "2"},
                                     {"Trigger_condition", "2"},
                                     {"Trigger_chance", "25"},
                                     {"Trigger_type", "2"},
                                     {"Trigger_duration", "10"},
                                     {"Conditions_all", "0"},
                                     {"Description", "Strike first."}});
        // The second effect has a blank name and must not appear in the text. The two conditions
        // are fixed by their limits: health is at least 0% and can't be below it, so the first is
        // met and the second is not.
        Make({name,
              values,
              {"Increase skill,Melee,3", " ,Melee,9"},
              {},
              {"Health higher(equal) %,,0", "Health lower %,,0"}});
    }
    /// The effect line and the two condition lines of the ambush, the first met.
    static std::string AmbushEffectLine()
    {
        // The wording comes from the game's own builder, so the tests here pin the indent and the
        // place of the line, not its phrasing.
        return "        " + BuildDoctrineDescription("Increase skill", "Melee", "3") + "\n";
    }
    static std::string AmbushConditionLines()
    {
        return "        Health is higher than " + kMetValue + "0%" + kBackToNormal + "\n        Health is lower than " +
               kUnmetValue + "0%" + kBackToNormal + "\n";
    }
};

TEST_F(DoctrineDescriptionTest, DescribesIconTitleRankTriggerEffectsAndConditions)
{
    // No Doctrine_level is set, so the rank line is expected to say Basic. The title shows the
    // alias, not the setting's name.
    MakeAmbush("ambush (basic)");
    EXPECT_EQ("[image-size='w:64 h:64'][image='set:Icons image:Ambush'][font='Journal-20Bold']  "
              "[font='Journal-20Bold'][colour='FF000000'][vert-alignment='centre']Ambush[vert-alignment='bottom']"
              "[font='Journal-16'][colour='FF000000']"
              "\n \nRank: [font='Journal-16Bold'][colour='FF004080']Basic[font='Journal-16'][colour='FF000000']"
              "\n  Every time [colour='FF004080'][font='Journal-16Bold']you hit an enemy[colour='FF000000']"
              "[font='Journal-16'] you have a [colour='FF004080'][font='Journal-16Bold']25%[colour='FF000000']"
              "[font='Journal-16'] chance\n to get the following effects that will last for [colour='FF004080']"
              "[font='Journal-16Bold']10[colour='FF000000'][font='Journal-16'] seconds:\n" +
                  AmbushEffectLine() + "\nRequirements (either one):\n" + AmbushConditionLines(),
              record.DescribeDoctrine("ambush (basic)"));

    // Without a setting the description is empty, while its tooltip says so.
    EXPECT_EQ("", record.DescribeDoctrine("no such doctrine"));
    EXPECT_EQ("N/A", DoctrineTooltipText("no such doctrine", true));

    // Nobody to ask: every condition is unmet.
    GetPartyList().Clear();
    // The health condition shown as met a moment ago now carries the unmet colour, though the
    // doctrine's setting has not changed.
    const std::string unmet = record.DescribeDoctrine("ambush (basic)");
    EXPECT_NE(std::string::npos, unmet.find("Health is higher than " + kUnmetValue));
}

TEST_F(DoctrineDescriptionTest, TriggerSentenceAndRequirementHeadingFollowTheSetting)
{
    // The qualifier in the heading appears only with two or more conditions, so one condition
    // reads the same for all and either. Conditions count for the heading even when they say
    // nothing: the last pairs print a single blank line between them. A passive doctrine ignores
    // its trigger type, and a trigger without settings still gets its sentence, with an empty
    // cause and 0%.
    const struct
    {
        const char* name;
        const char* type;
        const char* triggerType;
        std::vector<std::string> conditions;
        const char* all;
        std::string tail;   ///< what follows the rank line
    } rows[] = {
        {"passive, no conditions", "1", "2", {}, "1", "\nEffects:\n\nRequirements:\n        None\n"},
        {"one condition, all", "1", "0", {"Health lower %,,0"}, "1",
         "\nEffects:\n\nRequirements:\n        Health is lower than " + kUnmetValue + "0%" + kBackToNormal + "\n"},
        {"one condition, either", "1", "0", {"Health lower %,,0"}, "0",
         "\nEffects:\n\nRequirements:\n        Health is lower than " + kUnmetValue + "0%" + kBackToNormal + "\n"},
        {"two conditions, all", "1", "0", {" ,,", "Nothing known,,"}, "1",
         "\nEffects:\n\nRequirements (all requested):\n        \n"},
        {"two conditions, either", "1", "0", {" ,,", "Nothing known,,"}, "0",
         "\nEffects:\n\nRequirements (either one):\n        \n"},
        {"instant trigger", "2", "1", {}, "1",
         "\n  Every time [colour='FF004080'][font='Journal-16Bold'][colour='FF000000'][font='Journal-16'] you have a "
         "[colour='FF004080'][font='Journal-16Bold']0%[colour='FF000000'][font='Journal-16'] chance\n to get the "
         "following effects:\n\nRequirements:\n        None\n"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Make({row.name,
              {{"Doctrine_type", row.type}, {"Trigger_type", row.triggerType}, {"Conditions_all", row.all}},
              {},
              {},
              row.conditions});
        const std::string text = record.DescribeDoctrine(row.name);
        const std::string rankLine = "Rank: [font='Journal-16Bold'][colour='FF004080']Basic[font='Journal-16']"
                                     "[colour='FF000000']";
        // Everything behind the rank line is compared to the end of the text, so an extra line at
        // the end fails as well as a missing one.
        const std::size_t rank = text.find(rankLine);
        ASSERT_NE(std::string::npos, rank);
        EXPECT_EQ(row.tail, text.substr(rank + rankLine.size()));
    }
}

TEST_F(DoctrineDescriptionTest, ThePaneShowsTheMembersDoctrineAndOffersItsNextRank)
{
    MakeAmbush("ambush (basic)");
    // The pair is joined by its names, basic and then intermediate; the basic setting does not
    // mention its successor. The next rank costs two points, which the rows below have or lack.
    Make({"ambush (intermediate)", {{"Alias", "Ambush II"}, {"Doctrine_level", "2"}}, {}, {"Bonus points,,2"}, {}});
    CDoctrine* ambush = Rpg().AddDoctrine("ambush (basic)");
    ASSERT_NE(nullptr, ambush);
    // A value to be left alone: centring the title may move it sideways only.
    W("CharInfoTitleDoctrine").y = 40.0f;

    const struct
    {
        int points;
        bool upgradeable;
        std::string offerEnd;
    } rows[] = {
        {2, true, "(Click to upgrade current doctrine)[font='Journal-16'][colour='FF000000']"},
        {1, false, "(You don't meet the prerequisite)[font='Journal-16'][colour='FF000000']"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.points);
        Rpg().researchPoints = row.points;
        // Cleared on each pass so the name found afterwards was written by this call. It is
        // expected with one point too: the next rank is remembered even when the button is
        // disabled.
        record.upgradeDoctrineName.clear();
        gui.journal.clear();
        record.ShowDoctrineDetails(ambush);

        EXPECT_EQ("ambush (intermediate)", record.upgradeDoctrineName);
        const std::string offer = W("ChUpgradeDoctrine").tooltip;
        EXPECT_EQ(0u, offer.find("[font='Journal-16Bold'][colour='FF004080']Next rank: [font='Journal-16']"
                                 "[colour='FFFFFFFF']\n" +
                                 DoctrineTooltipText("ambush (intermediate)", true) + "\n \n"));
        // The offer must end with this text: the last occurrence has to start exactly its own
        // length before the end.
        EXPECT_EQ(offer.size() - row.offerEnd.size(), offer.rfind(row.offerEnd));
        EXPECT_EQ(!row.upgradeable, W("ChUpgradeDoctrine").disabled);
        EXPECT_TRUE(W("ChUpgradeDoctrine").visible);
        EXPECT_NE(-1, gui.JournalIndex("CharacterWindowInfoDoctrine Activate"));
    }

    EXPECT_EQ("set:Icons image:Ambush", Property("Character_DoctrineIcon", "Image"));
    // The title is centred on x = 315 by its width of 10 pixels a character.
    EXPECT_EQ("Ambush", W("CharInfoTitleDoctrine").text);
    // Six characters of 10 pixels make 60, so the title starts half of that, 30, left of 315, at
    // 285.
    EXPECT_FLOAT_EQ(315.0f - 30.0f, W("CharInfoTitleDoctrine").x);
    EXPECT_FLOAT_EQ(40.0f, W("CharInfoTitleDoctrine").y);
    EXPECT_EQ("WordWrapLeftAligned", Property("ChInfoDoctrine", "HorzFormatting"));
    EXPECT_EQ("True", Property("ChInfoDoctrine", "VertScrollbar"));
    // The pane builds its own text rather than reusing the description: it adds the type, the
    // quoted flavour text and the active state, and its trigger sentence runs on where the
    // description breaks the line.
    EXPECT_EQ("[colour='FF000000']Type : [font='Journal-16Bold'][colour='FF004080']Trigger[colour='FF000000']"
              "[font='Journal-16']\nRank : [colour='FF004080'][font='Journal-16Bold']Basic[colour='FF000000']"
              "[font='Journal-16']"
              "\n \n  Every time [colour='FF004080'][font='Journal-16Bold']you hit an enemy[colour='FF000000']"
              "[font='Journal-16'] you have a [colour='FF004080'][font='Journal-16Bold']25%[colour='FF000000']"
              "[font='Journal-16'] chance to get the following effects that will last for [colour='FF004080']"
              "[font='Journal-16Bold']10[colour='FF000000'][font='Journal-16'] seconds:\n" +
                  AmbushEffectLine() + " \nRequirements (either one):\n" + AmbushConditionLines() +
                  " \n\"[colour='FF800040']Strike first.[colour='FF000000']\"\n"
                  "[colour='FFFF0000'][font='Journal-16Bold'] \nThis doctrine is not active "
                  "[colour='FF000000'][font='Journal-16']",
              W("ChInfoDoctrine").text);
    // A first rank has no rank image.
    EXPECT_FALSE(W("DoctrineRank").visible);

    // The flag is read when the pane is drawn, so the change shows only after the second call.
    ambush->active = true;
    record.ShowDoctrineDetails(ambush);
    const std::string active = "[colour='FF004080'][font='Journal-16Bold'] \nThis doctrine is active "
                               "[colour='FF000000'][font='Journal-16']";
    EXPECT_EQ(W("ChInfoDoctrine").text.size() - active.size(), W("ChInfoDoctrine").text.rfind(active));
}

TEST_F(DoctrineDescriptionTest, ALastRankOffersNoUpgradeAndTheRankImageFollowsTheLevel)
{
    // Each name ends in advanced while the image changes from row to row, so the image is taken
    // from Doctrine_level and not from the name.
    const struct
    {
        const char* level;
        bool visible;
        const char* image;
    } rows[] = {
        {"2", true, "set:Dedaro_Inventory_Icons image:ItemRank2"},
        {"3", true, "set:Dedaro_Inventory_Icons image:ItemRank3"},
        {"4", true, "set:Dedaro_Inventory_Icons image:ItemRank4"},
        {"5", false, "(unset)"},   // an unknown level leaves the window as it was
        {"1", false, "(unset)"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.level);
        const std::string name = std::string("drill level ") + row.level + " (advanced)";
        Make({name, {{"Doctrine_level", row.level}}, {}, {}, {}});
        CDoctrine* drill = Rpg().AddDoctrine(name);
        ASSERT_NE(nullptr, drill);
        // Hidden and without properties before each row, so an image found afterwards was set by
        // this call, and the marker for an unset one means it set none.
        W("DoctrineRank").visible = false;
        W("DoctrineRank").properties.clear();
        // Without a next rank the remembered upgrade is not cleared: the old name stays, and only
        // the disabled button and its tooltip tell the player.
        record.upgradeDoctrineName = "kept";
        record.ShowDoctrineDetails(drill);
        EXPECT_EQ(row.visible, W("DoctrineRank").visible);
        EXPECT_EQ(row.image, Property("DoctrineRank", "Image"));
        EXPECT_EQ("kept", record.upgradeDoctrineName);
        EXPECT_EQ("Upgrade not available for this doctrine", W("ChUpgradeDoctrine").tooltip);
        EXPECT_TRUE(W("ChUpgradeDoctrine").disabled);
    }
}

TEST_F(DoctrineDescriptionTest, ThePaneWritesWhatItCanAndNothingWithoutAMemberOrSetting)
{
    MakeAmbush("ambush (basic)");
    // A next rank exists, so the missing offer at the end of this test is owed to the missing pane
    // window alone.
    Make({"ambush (intermediate)", {{"Doctrine_level", "2"}}, {}, {}, {}});
    CDoctrine* ambush = Rpg().AddDoctrine("ambush (basic)");
    ASSERT_NE(nullptr, ambush);

    // No member, no doctrine, or a doctrine without its setting: nothing changes.
    gui.journal.clear();
    // Not bound to any setting, unlike the one the member learned.
    CDoctrine unbound;
    record.ShowDoctrineDetails(nullptr);
    record.ShowDoctrineDetails(&unbound);
    GetPartyList().Clear();
    record.ShowDoctrineDetails(ambush);
    // One check covers the three calls above: none of them may touch a single window.
    EXPECT_TRUE(gui.journal.empty());
    // The member is selected again, or the next call would stop for the same reason as the one
    // before.
    GetPartyList().RebuildFrom(member.get(), {});

    // Without the pane window the offer is not made, yet the texts are written.
    gui.windows.erase("CharacterWindowInfoDoctrine");
    record.ShowDoctrineDetails(ambush);
    EXPECT_EQ("", record.upgradeDoctrineName);
    EXPECT_EQ("", W("ChUpgradeDoctrine").tooltip);
    EXPECT_EQ(0u, W("ChInfoDoctrine").text.find("[colour='FF000000']Type : "));
    EXPECT_FALSE(W("DoctrineRank").visible);
}

// --- the doctrines window's rows --------------------------------------------------------

using DoctrineRowsTest = CharacterDoctrinePagesTest;

TEST_F(DoctrineRowsTest, RowsAreMadeFromTheSettingsWithTheirWindows)
{
    // Windows for one row only, so the second level-up row added at the end has none to write to.
    MakeRowWindows(1);
    Make({"hard skin (basic)", {{"Use_at_levelup", "1"}, {"Icon", "set:Icons image:Skin"}}, {}, {}, {}});
    Make({"scrounger", {{"Use_as_loot", "1"}, {"DocId", "201"}}, {}, {}, {}});
    Make({"marksman", {{"Use_as_skill_bonus", "1"}, {"DocId", "301"}}, {}, {}, {}});
    // The button and the image start in the opposite of the expected state, so the build has to
    // set both.
    W("DocLvl_1").disabled = true;
    W("DocLvlImg_1").visible = false;

    record.BuildDoctrinesWindow();
    ASSERT_EQ(1u, record.levelUpDoctrines.size());
    const CDoctrineWindowRow& row = record.levelUpDoctrines[0];
    EXPECT_EQ("hard skin (basic)", row.entryName);
    EXPECT_EQ("DocLvl_1", row.entryWindow);
    EXPECT_EQ("DocLvlImg_1", row.imageWindow);
    EXPECT_EQ("DocLvlFlk_1", row.highlightWindow);
    EXPECT_EQ("DocLvlRank_1", row.rankWindow);
    // Level-up rows are numbered from 101 by their place in the list, while loot and skill-bonus
    // rows carry their DocId.
    EXPECT_EQ(101, row.entryCode);
    // Building looks at the settings alone; what the member has learned is filled in by the
    // refresh, which has not run yet.
    EXPECT_EQ(nullptr, row.learnedDoctrine);
    EXPECT_FALSE(row.pulse.IsActive());
    EXPECT_EQ(DoctrineTooltipText("hard skin (basic)", true), row.entryTooltip);
    EXPECT_EQ(row.entryTooltip, W("DocLvl_1").tooltip);
    EXPECT_FALSE(W("DocLvl_1").disabled);
    EXPECT_EQ("set:Icons image:Skin", Property("DocLvlImg_1", "Image"));
    EXPECT_TRUE(W("DocLvlImg_1").visible);
    EXPECT_EQ("set:Dedaro_Windows image:GreenSelection", Property("DocLvlFlk_1", "Image"));
    EXPECT_FALSE(W("DocLvlRank_1").visible);

    ASSERT_EQ(1u, record.lootDoctrines.size());
    EXPECT_EQ("DocMiscFlk_1", record.lootDoctrines[0].highlightWindow);
    EXPECT_EQ(201, record.lootDoctrines[0].entryCode);
    ASSERT_EQ(1u, record.skillDoctrines.size());
    EXPECT_EQ("DocSkillRank_1", record.skillDoctrines[0].rankWindow);
    EXPECT_EQ(301, record.skillDoctrines[0].entryCode);

    // A rebuild replaces the rows; rows whose windows the layout lacks are still recorded.
    Make({"extra", {{"Use_at_levelup", "1"}}, {}, {}, {}});
    record.BuildDoctrinesWindow();
    // Two names and not three: the rows of the first build were dropped before the settings were
    // read again.
    EXPECT_EQ((std::vector<std::string>{"hard skin (basic)", "extra"}), Names(record.levelUpDoctrines));
    EXPECT_EQ(1u, record.lootDoctrines.size());
}

TEST_F(DoctrineRowsTest, OnlyTheSlotButtonsWithARowShowAndARebuildHidesTheSlotsItFrees)
{
    MakeRowWindows(3);
    Make({"first", {{"Use_at_levelup", "1"}}, {}, {}, {}});
    // One setting may serve two lists. This one takes the second level-up slot and the first loot
    // slot, so removing it later has to free both.
    Make({"second", {{"Use_at_levelup", "1"}, {"Use_as_loot", "1"}, {"DocId", "201"}}, {}, {}, {}});
    W("DocLvl_1").visible = false;   // a slot the layout or an earlier build left hidden
    record.BuildDoctrinesWindow();
    // With three slots in each list, two level-up rows and one loot row leave the rest hidden, and
    // the skill list, which has no setting, shows none.
    const struct
    {
        const char* window;
        bool shown;
    } afterBuild[] = {{"DocLvl_1", true},  {"DocLvl_2", true},   {"DocLvl_3", false}, {"DocMisc_1", true},
                      {"DocMisc_2", false}, {"DocSkill_1", false}, {"DocSkill_3", false}};
    for (const auto& slot : afterBuild)
        EXPECT_EQ(slot.shown, W(slot.window).visible) << slot.window;

    Settings().RemoveDoctrine("second");
    record.BuildDoctrinesWindow();
    EXPECT_TRUE(W("DocLvl_1").visible);
    EXPECT_FALSE(W("DocLvl_2").visible) << "its doctrine is gone: the slot would stand blank";
    EXPECT_FALSE(W("DocMisc_1").visible);
}

TEST_F(DoctrineRowsTest, WithoutSettingsTheListsStayEmpty)
{
    // A leftover row, so the empty list below proves that the build clears before it fills.
    record.levelUpDoctrines.emplace_back();
    record.BuildDoctrinesWindow();
    EXPECT_TRUE(record.levelUpDoctrines.empty());
    EXPECT_TRUE(record.lootDoctrines.empty());
    EXPECT_TRUE(record.skillDoctrines.empty());
}

TEST_F(DoctrineRowsTest, LevelUpRowsKeepTheSettingsOrderUpTo25)
{
    // Five more than the list holds: drills 26 to 30 get no row.
    for (int index = 1; index <= 30; ++index)
        Make({"drill " + std::to_string(index), {{"Use_at_levelup", "1"}}, {}, {}, {}});
    // Left out of every list, whatever it is used for.
    Make({"hidden", {{"Use_at_levelup", "1"}, {"Use_as_loot", "1"}, {"DocId", "201"}, {"Scene", "NONE"}}, {}, {}, {}});
    Make({"not 1", {{"Use_at_levelup", "2"}}, {}, {}, {}});
    record.BuildDoctrinesWindow();
    ASSERT_EQ(25u, record.levelUpDoctrines.size());
    for (int row = 1; row <= 25; ++row)
    {
        // The row number counts from 1 and the vector from 0; row 25 is element 24 with code 125.
        const CDoctrineWindowRow& entry = record.levelUpDoctrines[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ("drill " + std::to_string(row), entry.entryName);
        EXPECT_EQ(100 + row, entry.entryCode);
        EXPECT_EQ("DocLvl_" + std::to_string(row), entry.entryWindow);
    }
    // The only setting with a loot id here is the hidden one, so an empty list shows that the
    // scene NONE keeps it out.
    EXPECT_TRUE(record.lootDoctrines.empty());
}

TEST_F(DoctrineRowsTest, LootAndSkillRowsRunByIdUpToTheFirstMissingOne)
{
    // Rows start at id 201 and go up by one until an id is missing, whatever the order of the
    // settings: with 201, 202 and 204 the search stops at 203 and the last one is never reached.
    // When an id occurs twice, the earlier setting wins and the other gets no row.
    const struct
    {
        const char* name;
        std::vector<std::pair<std::string, int>> settings;   ///< name and "DocId", in settings order
        std::vector<std::string> rows;
    } cases[] = {
        {"any order", {{"c", 203}, {"a", 201}, {"b", 202}}, {"a", "b", "c"}},
        {"a gap", {{"a", 201}, {"b", 202}, {"d", 204}}, {"a", "b"}},
        {"the same id twice", {{"first", 201}, {"second", 201}, {"next", 202}}, {"first", "next"}},
        {"no first id", {{"b", 202}}, {}},
    };
    for (const auto& row : cases)
    {
        // Names the case in each failure message, since the same checks run for all four.
        SCOPED_TRACE(row.name);
        for (const auto& setting : row.settings)
            Make({std::string(row.name) + " " + setting.first,
                  {{"Use_as_loot", "1"}, {"DocId", std::to_string(setting.second)}},
                  {},
                  {},
                  {}});
        record.BuildDoctrinesWindow();
        std::vector<std::string> expected;
        for (const std::string& name : row.rows)
            expected.push_back(std::string(row.name) + " " + name);
        EXPECT_EQ(expected, Names(record.lootDoctrines));
        for (std::size_t index = 0; index < record.lootDoctrines.size(); ++index)
        {
            EXPECT_EQ(201 + static_cast<int>(index), record.lootDoctrines[index].entryCode);
            EXPECT_EQ("DocMisc_" + std::to_string(index + 1), record.lootDoctrines[index].entryWindow);
        }
        // The settings outlive the pass, and their ids would be found again by the next case.
        for (const auto& setting : row.settings)
            Settings().RemoveDoctrine(std::string(row.name) + " " + setting.first);
    }

    // Skill-bonus rows: only first ranks, at most 50 of them.
    Make({"marksman (intermediate)", {{"Use_as_skill_bonus", "1"}, {"DocId", "301"}, {"Doctrine_level", "2"}}, {},
          {}, {}});
    // Shares id 301 with the intermediate rank made before it. That one is skipped for its level,
    // so it does not take the place by coming first.
    Make({"marksman (basic)", {{"Use_as_skill_bonus", "1"}, {"DocId", "301"}}, {}, {}, {}});
    // Gives 59 ids, 60 with the 301 above, so the cap of 50 ends the list at 350.
    for (int id = 302; id <= 360; ++id)
        Make({"skill " + std::to_string(id), {{"Use_as_skill_bonus", "1"}, {"DocId", std::to_string(id)}}, {}, {}, {}});
    record.BuildDoctrinesWindow();
    ASSERT_EQ(50u, record.skillDoctrines.size());
    EXPECT_EQ("marksman (basic)", record.skillDoctrines[0].entryName);
    EXPECT_EQ(350, record.skillDoctrines[49].entryCode);
    EXPECT_EQ("DocSkill_50", record.skillDoctrines[49].entryWindow);
}

TEST_F(DoctrineRowsTest, SkillRowsOnlyCountTheFirst50PairsInSettingsOrder)
{
    // The first pair in settings order carries the id after the 50th.
    Make({"late", {{"Use_as_skill_bonus", "1"}, {"DocId", "351"}}, {}, {}, {}});
    for (int id = 301; id <= 350; ++id)
        Make({"skill " + std::to_string(id), {{"Use_as_skill_bonus", "1"}, {"DocId", std::to_string(id)}}, {}, {}, {}});
    // A skill-bonus setting without an id makes no row.
    Make({"no id", {{"Use_as_skill_bonus", "1"}}, {}, {}, {}});
    record.BuildDoctrinesWindow();
    // The first 50 pairs are 351 and then 301 to 349; 350 is the 51st and is not looked at. The
    // rows run from 301 to 349, the gap at 350 ends them, and 351 is never reached.
    ASSERT_EQ(49u, record.skillDoctrines.size());
    EXPECT_EQ("skill 349", record.skillDoctrines.back().entryName);
}

// --- the rows' refresh for the selected member -------------------------------------------

/// A level-up doctrine of three ranks (the last two cost points), a loot
/// doctrine, and two skill-bonus doctrines costing 1 and 5 points, with
/// every row's windows.
class DoctrineEntriesTest : public CharacterDoctrinePagesTest
{
protected:
    // The rows are built but not refreshed, so each test begins with rows nobody has learned. The
    // asserted sizes guard the direct indexing in the tests.
    void SetUp() override
    {
        CharacterDoctrinePagesTest::SetUp();
        MakeRowWindows(2);
        Make({"hard skin (basic)", {{"Alias", "Hard Skin"}, {"Use_at_levelup", "1"}}, {}, {}, {}});
        // Needs the basic rank to be learned and costs nothing, while the advanced rank below asks
        // for two points; so the points alone decide whether a member with the intermediate rank
        // can go on.
        Make({"hard skin (intermediate)", {{"Doctrine_level", "2"}}, {}, {"Doctrine,hard skin (basic),"}, {}});
        Make({"hard skin (advanced)", {{"Doctrine_level", "3"}}, {}, {"Bonus points,,2"}, {}});
        Make({"scrounger", {{"Use_as_loot", "1"}, {"DocId", "201"}}, {}, {}, {}});
        Make({"marksman", {{"Use_as_skill_bonus", "1"}, {"DocId", "301"}}, {}, {"Bonus points,,1"}, {}});
        Make({"sniper", {{"Use_as_skill_bonus", "1"}, {"DocId", "302"}}, {}, {"Bonus points,,5"}, {}});
        record.BuildDoctrinesWindow();
        ASSERT_EQ(1u, record.levelUpDoctrines.size());
        ASSERT_EQ(1u, record.lootDoctrines.size());
        ASSERT_EQ(2u, record.skillDoctrines.size());
    }
    // Fetched anew at each use, because building the window again replaces the rows and would
    // leave a kept reference dangling.
    CDoctrineWindowRow& HardSkinRow() { return record.levelUpDoctrines[0]; }
    static std::string Ending(const std::string& text, std::size_t length)
    {
        return text.size() < length ? text : text.substr(text.size() - length);
    }
};

TEST_F(DoctrineEntriesTest, WithoutAMemberOnlyTheFramesHideAndThePulsesStop)
{
    // A text that a refresh for a member would overwrite; it must survive when nobody is selected.
    W("Doc_Lvl_BP").text = "old points";
    W("DocLvlFlk_1").visible = true;
    // Started by hand, since nothing has refreshed the rows yet and there would be no pulse to
    // stop.
    ASSERT_TRUE(HardSkinRow().pulse.Start(gui.windows.at("DocLvlImg_1").get(), 0.5f, 0.8f, -1, 0.05f));
    GetPartyList().Clear();
    record.RefreshDoctrineEntries();
    EXPECT_FALSE(HardSkinRow().pulse.IsActive());
    EXPECT_FALSE(W("DocLvlFlk_1").visible);
    EXPECT_EQ("old points", W("Doc_Lvl_BP").text);
    // A refresh for a member hides this pane, as the next test checks; without one it stops before
    // that step.
    EXPECT_TRUE(W("CharacterWindowInfoDoctrine").visible);
}

TEST_F(DoctrineEntriesTest, ALearnedRowShowsTheHighestRankAndOffersTheNext)
{
    // Three points cover the advanced rank (2) and marksman (1) but not sniper (5), so one refresh
    // shows both an affordable and an unaffordable row.
    Rpg().researchPoints = 3;
    // Both ranks are in the record, and the row has to pass over this one and show the higher.
    ASSERT_NE(nullptr, Rpg().AddDoctrine("hard skin (basic)"));
    CDoctrine* intermediate = Rpg().AddDoctrine("hard skin (intermediate)");
    ASSERT_NE(nullptr, intermediate);
    intermediate->active = true;
    record.RefreshDoctrineEntries();

    const std::string points = "[font='Journal-16Bold'][colour='FF004080']Bob[font='Journal-16'][colour='FF000000'] "
                               "has [font='Journal-16Bold'][colour='FF004080']3[font='Journal-16'][colour='FF000000'] "
                               "research points";
    for (const char* text : {"Doc_Lvl_BP", "Doc_Misc_BP", "Doc_Skill_BP", "Doc_Support_BP"})
        EXPECT_EQ(points, W(text).text) << text;

    // The row moved up to the intermediate rank, which can be upgraded.
    EXPECT_EQ("hard skin (intermediate)", HardSkinRow().entryName);
    EXPECT_EQ(intermediate, HardSkinRow().learnedDoctrine);
    EXPECT_EQ(DoctrineTooltipText("hard skin (intermediate)", false), HardSkinRow().entryTooltip);
    // The row keeps the plain tooltip, and the hints are added only to the window's copy, so
    // repeated refreshes do not pile them up.
    EXPECT_EQ(HardSkinRow().entryTooltip + "\n \n[font='Journal-16Bold'][colour='FF004080'](This doctrine is "
                                           "upgradeable)[font='Journal-16'][colour='FF000000']\n \n(Click for more info)",
              W("DocLvl_1").tooltip);
    // The refresh itself remembers the upgrade; no pane has been opened in this test.
    EXPECT_EQ("hard skin (advanced)", record.upgradeDoctrineName);
    EXPECT_TRUE(HardSkinRow().pulse.IsActive());
    EXPECT_TRUE(W("DocLvlFlk_1").visible);
    EXPECT_EQ("set:Dedaro_Windows image:BlueSelection", Property("DocLvlFlk_1", "Image"));
    EXPECT_EQ("set:Dedaro_Inventory_Icons image:ItemRank2", Property("DocLvlRank_1", "Image"));
    EXPECT_TRUE(W("DocLvlRank_1").visible);
    EXPECT_FALSE(W("CharacterWindowInfoDoctrine").visible);

    // Not learned: the loot row is dimmed only; the skill-bonus row the
    // member can afford pulses, the one it cannot stays still.
    EXPECT_FLOAT_EQ(0.3f, W("DocMiscImg_1").alpha);
    EXPECT_FALSE(record.lootDoctrines[0].pulse.IsActive());
    EXPECT_FALSE(W("DocMiscFlk_1").visible);
    EXPECT_EQ(DoctrineTooltipText("scrounger", true), W("DocMisc_1").tooltip);
    const CDoctrineWindowRow& marksman = record.skillDoctrines[0];
    // The price of 1 is within the 3 points, so the row pulses, shows its frame and invites the
    // click in its tooltip; the row after it, at 5, has none of these.
    EXPECT_TRUE(marksman.pulse.IsActive());
    EXPECT_TRUE(W("DocSkillFlk_1").visible);
    EXPECT_EQ(marksman.entryTooltip + "\n \n(Click to learn skill bonus doctrine)", W("DocSkill_1").tooltip);
    EXPECT_FALSE(record.skillDoctrines[1].pulse.IsActive());
    EXPECT_FALSE(W("DocSkillFlk_2").visible);
    EXPECT_EQ(record.skillDoctrines[1].entryTooltip, W("DocSkill_2").tooltip);
    EXPECT_FLOAT_EQ(0.3f, W("DocSkillImg_2").alpha);
}

TEST_F(DoctrineEntriesTest, ARowThatCannotBeUpgradedSaysWhetherItIsActive)
{
    const std::string activeLine =
        "\n \n[font='Journal-16Bold'][colour='FF004080']This doctrine is active[font='Journal-16'][colour='FF000000']"
        "\n \n(Click for more info)";
    const std::string inactiveLine = "\n \n[font='Journal-16Bold'][colour='FFFF0000']This doctrine is not active"
                                     "[font='Journal-16'][colour='FF000000']\n \n(Click for more info)";
    // Too few points for the advanced rank: the offer is remembered all the same.
    ASSERT_NE(nullptr, Rpg().AddDoctrine("hard skin (basic)"));
    Rpg().AddDoctrine("hard skin (intermediate)")->active = true;
    record.RefreshDoctrineEntries();
    EXPECT_FALSE(HardSkinRow().pulse.IsActive());
    EXPECT_EQ("hard skin (advanced)", record.upgradeDoctrineName);
    EXPECT_EQ(HardSkinRow().entryTooltip + activeLine, W("DocLvl_1").tooltip);
    // The frame's colour follows the active flag and not the chance to upgrade: blue here without
    // a pulse, red below once the row shows an inactive rank.
    EXPECT_EQ("set:Dedaro_Windows image:BlueSelection", Property("DocLvlFlk_1", "Image"));
    EXPECT_TRUE(W("DocLvlFlk_1").visible);

    // The last rank learned and not active: never upgradeable, red frame, its rank image.
    CDoctrine* advanced = Rpg().AddDoctrine("hard skin (advanced)");
    ASSERT_NE(nullptr, advanced);
    // More than enough points, so the missing upgrade can only come from there being no further
    // rank.
    Rpg().researchPoints = 10;
    record.upgradeDoctrineName = "kept";
    record.RefreshDoctrineEntries();
    EXPECT_EQ("hard skin (advanced)", HardSkinRow().entryName);
    EXPECT_EQ(advanced, HardSkinRow().learnedDoctrine);
    EXPECT_FALSE(HardSkinRow().pulse.IsActive());
    EXPECT_EQ("kept", record.upgradeDoctrineName);
    EXPECT_EQ(HardSkinRow().entryTooltip + inactiveLine, W("DocLvl_1").tooltip);
    EXPECT_EQ("set:Dedaro_Windows image:RedSelection", Property("DocLvlFlk_1", "Image"));
    EXPECT_EQ("set:Dedaro_Inventory_Icons image:ItemRank3", Property("DocLvlRank_1", "Image"));
    EXPECT_FLOAT_EQ(1.0f, W("DocLvlImg_1").alpha);
}

TEST_F(DoctrineEntriesTest, ASupersededRankWithoutItsSuccessorLeavesTheRowUnlearned)
{
    // Kept from the build to show that the refresh adds no hint about learning or state to this
    // row.
    const std::string builtTooltip = W("DocLvl_1").tooltip;
    // Marks the rank as replaced while the rank that would replace it is absent. The row must not
    // fall back to it and stays at its first rank, as if nothing were learned.
    Rpg().AddDoctrine("hard skin (basic)")->superseded = true;
    record.RefreshDoctrineEntries();
    EXPECT_EQ(nullptr, HardSkinRow().learnedDoctrine);
    EXPECT_EQ("hard skin (basic)", HardSkinRow().entryName);
    EXPECT_FALSE(W("DocLvlFlk_1").visible);
    EXPECT_EQ(builtTooltip, W("DocLvl_1").tooltip);
    EXPECT_FALSE(HardSkinRow().pulse.IsActive());
}

// --- promotions, learning and upgrading ------------------------------------------------------

using DoctrineLearningTest = DoctrineEntriesTest;

TEST_F(DoctrineLearningTest, APromotionLearnsTheChosenOptionAndRaisesTheRank)
{
    // The promotion grants the doctrine whatever its prerequisites.
    record.docOptionNames = {"sniper", "", "marksman"};
    // Options count from 1 into the three names above: 4 and 0 lie outside, 2 is an empty name,
    // and 1 picks sniper. The three that grant nothing come first, so the counts must still be 0
    // when they are checked.
    const struct
    {
        int option;
        const char* learned;   ///< null: nothing learned
    } rows[] = {{4, nullptr}, {2, nullptr}, {0, nullptr}, {1, "sniper"}};
    int promotions = 0;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.option);
        gui.journal.clear();
        const int doctrines = Rpg().GetDoctrineCount();
        record.ChooseDoctrine(row.option);
        // The window is refreshed in every case.
        EXPECT_NE(-1, gui.JournalIndex("ChName Hide"));
        if (row.learned != nullptr)
        {
            ++promotions;
            EXPECT_NE(nullptr, Rpg().FindDoctrineByName(row.learned));
            EXPECT_EQ(std::vector<std::string>{"14 Bob learned sniper doctrine"}, TakeMessages());
        }
        else
        {
            EXPECT_EQ(doctrines, Rpg().GetDoctrineCount());
            EXPECT_TRUE(TakeMessages().empty());
        }
        // The rank and the promotions taken rise together, and only when a doctrine was really
        // granted.
        EXPECT_EQ(promotions, Rpg().rank.index);
        EXPECT_EQ(promotions, Rpg().rank.promotionsTaken);
    }
    // Sniper asks for 5 points and there were none: a promotion neither needs nor spends them.
    EXPECT_EQ(0, Rpg().researchPoints);

    // Without a member nothing happens, not even the refresh.
    GetPartyList().Clear();
    gui.journal.clear();
    // Option 3 names marksman and would be granted to a selected member, so the absence of one is
    // what stops it.
    record.ChooseDoctrine(3);
    EXPECT_TRUE(gui.journal.empty());
    EXPECT_EQ(nullptr, Rpg().FindDoctrineByName("marksman"));
}

TEST_F(DoctrineLearningTest, AnUpgradeIsAskedOnlyWithThePrerequisitesAndResearchPoints)
{
    ASSERT_NE(nullptr, Rpg().AddDoctrine("hard skin (basic)"));
    ASSERT_NE(nullptr, Rpg().AddDoctrine("hard skin (intermediate)"));
    W("ConfirmAction").visible = false;
    // Set directly, as a refresh or the pane would leave it, so the question is tested without
    // either.
    record.upgradeDoctrineName = "hard skin (advanced)";
    // Both amounts are below the price of 2, and the refusal is silent: no pending action, no
    // popup and no message.
    for (int points : {0, 1})
    {
        SCOPED_TRACE(points);
        Rpg().researchPoints = points;
        record.ConfirmDoctrineUpgrade();
        EXPECT_EQ(0, member->Inventory.pending.code);
        EXPECT_FALSE(W("ConfirmAction").visible);
        EXPECT_TRUE(TakeMessages().empty());
    }

    Rpg().researchPoints = 2;
    record.ConfirmDoctrineUpgrade();
    // Code 6 stands for a pending upgrade and 0 for none; the last test uses 5 for learning a new
    // doctrine.
    EXPECT_EQ(6, member->Inventory.pending.code);
    EXPECT_EQ("hard skin (advanced)", member->Inventory.pending.name);
    // No alias: the doctrine is named by its name.
    EXPECT_EQ("hard skin (advanced)", member->Inventory.pending.text);
    EXPECT_TRUE(W("ConfirmAction").visible);
    EXPECT_EQ("Upgrade doctrine?", W("ActionText").text);
    // The question has 17 characters of 10 pixels, 170 in all, so it starts 85 left of the middle
    // at 240.
    EXPECT_FLOAT_EQ(240.0f - 85.0f, W("ActionText").x);

    // An upgrade already learned is refused aloud and not asked.
    member->Inventory.ClearPendingAction();
    W("ConfirmAction").visible = false;
    record.upgradeDoctrineName = "hard skin (intermediate)";
    record.ConfirmDoctrineUpgrade();
    EXPECT_EQ(0, member->Inventory.pending.code);
    EXPECT_FALSE(W("ConfirmAction").visible);
    EXPECT_EQ(std::vector<std::string>{"14 You have already learned the information contained within this doctrine."},
              TakeMessages());
}

TEST_F(DoctrineLearningTest, TheConfirmedUpgradeSpendsThePointsAndShowsTheNewRank)
{
    // Made again under the same name to give it an alias, which the question, the message and the
    // pane title are expected to show in place of the name.
    Make({"hard skin (advanced)", {{"Alias", "Hard Skin III"}, {"Doctrine_level", "3"}}, {}, {"Bonus points,,2"}, {}});
    ASSERT_NE(nullptr, Rpg().AddDoctrine("hard skin (basic)"));
    ASSERT_NE(nullptr, Rpg().AddDoctrine("hard skin (intermediate)"));
    Rpg().researchPoints = 3;
    // Needed before the question: it finds the next rank and leaves its name where
    // ConfirmDoctrineUpgrade looks for it.
    record.RefreshDoctrineEntries();
    ASSERT_EQ("hard skin (advanced)", record.upgradeDoctrineName);
    record.ConfirmDoctrineUpgrade();
    ASSERT_EQ(6, member->Inventory.pending.code);
    EXPECT_EQ("Hard Skin III", member->Inventory.pending.text);
    // Drops whatever was recorded so far, so the list compared below holds only what the
    // confirmation says.
    TakeMessages();

    // The player's yes reaches the window through the teammate's confirmation.
    member->ConfirmPendingAction();
    EXPECT_EQ(0, member->Inventory.pending.code);
    EXPECT_NE(nullptr, Rpg().FindDoctrineByName("hard skin (advanced)"));
    // The price of 2 is paid once out of 3, and at the yes rather than when the question was put.
    EXPECT_EQ(1, Rpg().researchPoints);
    EXPECT_EQ(std::vector<std::string>{"14 Bob upgrade Hard Skin III doctrine"}, TakeMessages());
    EXPECT_FALSE(W("ConfirmAction").visible);
    EXPECT_EQ("Hard Skin III", W("CharInfoTitleDoctrine").text);
    EXPECT_EQ("set:Dedaro_Inventory_Icons image:ItemRank3", Property("DoctrineRank", "Image"));
    // The row has moved on to the new rank without a separate call: the confirmation refreshes the
    // doctrines window as well as the pane.
    EXPECT_EQ("hard skin (advanced)", HardSkinRow().entryName);
    EXPECT_EQ("set:Dedaro_Inventory_Icons image:ItemRank3", Property("DocLvlRank_1", "Image"));
}

TEST_F(DoctrineLearningTest, TooFewPointsAtTheYesRefuseTheDoctrine)
{
    const struct
    {
        const char* name;
        bool upgrade;
        const char* learned;   ///< the success message
        const char* refusal;
    } rows[] = {
        {"marksman", false, "14 Bob learned Marksman doctrine",
         "2 You aren't ready to learn this doctrine at this time"},
        {"sniper", true, "14 Bob upgrade Sniper doctrine", "2 You aren't ready to learn this doctrine at this time."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Matches the prices set up by the fixture, so one point less is the nearest refusal and
        // the exact amount the smallest success.
        const int cost = std::string(row.name) == "marksman" ? 1 : 5;
        // Fills in the pending action by hand instead of asking for it. ConfirmDoctrineUpgrade
        // would not ask with too few points, so this is the way to reach the check made at the
        // yes.
        auto confirm = [&] {
            member->Inventory.pending.code = row.upgrade ? 6 : 5;
            member->Inventory.pending.name = row.name;
            // Capitalises the first letter by its ASCII distance of 32: marksman becomes Marksman.
            // The setting has no such alias, so a message with the capital shows that it uses the
            // pending text.
            member->Inventory.pending.text = std::string(1, static_cast<char>(row.name[0] - 32)) + (row.name + 1);
            W("ConfirmAction").visible = true;
            member->ConfirmPendingAction();
        };

        // The refused pass comes first, while the doctrine is not yet in the record, and must
        // leave the points as they were.
        Rpg().researchPoints = cost - 1;
        confirm();
        EXPECT_EQ(std::vector<std::string>{row.refusal}, TakeMessages());
        EXPECT_EQ(nullptr, Rpg().FindDoctrineByName(row.name));
        EXPECT_EQ(cost - 1, Rpg().researchPoints);
        // The popup closes on a refusal too, so the player is not left with a question that has
        // been answered.
        EXPECT_FALSE(W("ConfirmAction").visible);

        Rpg().researchPoints = cost;
        confirm();
        EXPECT_EQ(std::vector<std::string>{row.learned}, TakeMessages());
        CDoctrine* learned = Rpg().FindDoctrineByName(row.name);
        ASSERT_NE(nullptr, learned);
        EXPECT_EQ(0, Rpg().researchPoints);
        // After learning, the pane shows the new doctrine under its own name, not under the
        // capitalised pending text.
        EXPECT_EQ(learned->GetName(), W("CharInfoTitleDoctrine").text);
    }
    // The learned skill-bonus rows no longer invite the click.
    EXPECT_EQ(Rpg().FindDoctrineByName("marksman"), record.skillDoctrines[0].learnedDoctrine);
    EXPECT_FALSE(record.skillDoctrines[0].pulse.IsActive());

    // Without a member the confirmation only closes the popup.
    GetPartyList().Clear();
    W("ConfirmAction").visible = true;
    // Called directly, because the party list is empty and the path through the teammate is not
    // what is tested here.
    record.LearnPendingDoctrine();
    EXPECT_FALSE(W("ConfirmAction").visible);
    EXPECT_TRUE(TakeMessages().empty());
}

}
