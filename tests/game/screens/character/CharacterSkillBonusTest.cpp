// The character window's skill bonuses and promotions against the
// role-playing rules: the five skill-bonus slots of the skills page, the
// marks on the skills with a bonus to learn, the clicks that ask to learn a
// skill bonus, and the promotion panel's offers.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/RpgDoctrineFixture.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include "game/screens/character/CharacterGUI.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the tests are compiled in batches of files.
namespace SkillBonusTests
{

using namespace Ashgrave;

// The expected tooltip endings are matched as exact text, font and colour tags and blank lines
// included. A styled line closes by switching back to Journal-16 and FF000000, so the constants
// can be joined, as in kActiveLine + kInfoLine.
const std::string kActiveLine = "\n \n[font='Journal-16Bold'][colour='FF004080']This doctrine is active"
                                "[font='Journal-16'][colour='FF000000']";
const std::string kInactiveLine = "\n \n[font='Journal-16Bold'][colour='FFFF0000']This doctrine is not active"
                                  "[font='Journal-16'][colour='FF000000']";
// This ending already carries the click hint, so a tooltip is expected to close with
// kUpgradeableLine or with kInfoLine, not with both.
const std::string kUpgradeableLine = "\n \n[font='Journal-16Bold'][colour='FF004080'](This doctrine is upgradeable)"
                                     "[font='Journal-16'][colour='FF000000']\n \n(Click for more info)";
const std::string kInfoLine = "\n \n(Click for more info)";
const std::string kPrerequisiteLine = "\n \n[font='Journal-16Bold'][colour='FFFF0000'](You don't meet the "
                                      "prerequisite)[font='Journal-16'][colour='FF000000']";
const std::string kLearnLine = "\n \n[font='Journal-16Bold'][colour='FF004080'](Click to learn this doctrine)"
                               "[font='Journal-16'][colour='FF000000']";
// A prerequisite that the main character does not meet in these tests. It is what puts a bonus out
// of reach here. Min_player_level does not: a bonus of level 8 without prerequisites counts as
// reachable below.
const char* const kUnmet = "Character level higher (equal),None,50";

/// A party member selected in the party list, a GUI of recording windows
/// holding the skills page and the promotion panel, and no scene.
class CharacterSkillBonusTest : public GameTests::CRpgDoctrineTest, public ICharacterWindow
{
protected:
    // Runs the base set-up first, then makes the windows by the names the character GUI looks for,
    // and last selects the main character. A derived fixture calls this before adding its own
    // settings and windows.
    void SetUp() override
    {
        CRpgDoctrineTest::SetUp();
        apis.gui = &gui;
        gui.font = &font;
        // The popup test computes with these sizes: half of 1280 by 1024, less half of the 350 by
        // 200 popup, puts its corner at 465, 412.
        gui.renderWidth = 1280.0f;
        gui.renderHeight = 1024.0f;
        // Four windows per slot, numbered from 1. The number stands in the middle of the border's
        // name and at the end of the others: slot 1 has ChSkillBonus1, SkillBonus1_Border,
        // SkillBonusImg_1 and SkillBonusRank_1.
        for (int slot = 1; slot <= 5; ++slot)
        {
            const std::string number = std::to_string(slot);
            for (const std::string& name : {"ChSkillBonus" + number, "SkillBonus" + number + "_Border",
                                            "SkillBonusImg_" + number, "SkillBonusRank_" + number})
                gui.Make("DefaultWindow", name);
        }
        // The skill borders that MarkLearnableSkillBonus shows or hides in the tests of the marks.
        for (const char* border : {"MainCharacter_Melee_Border", "MainCharacter_Explosives_Border",
                                   "MainCharacter_Mechanical_Border", "MainCharacter_Leadership_Border",
                                   "MainCharacter_Survival_Border"})
            gui.Make("DefaultWindow", border);
        gui.Make("DefaultWindow", "ConfirmAction")->SetSize(350.0f, 200.0f);
        gui.Make("DefaultWindow", "ActionText")->SetPosition(0.0f, 30.0f);
        Select(main);
    }
    // The party list was filled with the address of a unit owned by this fixture, so it is emptied
    // while that unit still exists, before the base cleans up.
    void TearDown() override
    {
        GetPartyList().Clear();
        CRpgDoctrineTest::TearDown();
    }
    CCharacterGUI& GetCharacterGUI() override { return record; }

    // Makes the given unit the selected member, with no companions. Calling it again switches
    // members; clearing the party list leaves nobody selected.
    void Select(CTeammateUnit& member) { GetPartyList().RebuildFrom(&member, {}); }
    // The main character's record, even while another member is selected. Tests of the teammate
    // must go through mate.GetRpgRecord().
    CUnitRpgManager& Rpg() { return main.GetRpgRecord(); }

    /// A skill-bonus setting of `skill`.
    void SkillBonus(const std::string& name, int skill, int minLevel, int rank = 1,
                    std::vector<std::string> prerequisites = {}, const std::string& alias = "")
    {
        // The icon is built from the setting's name, not its alias, so the image a slot shows
        // tells which setting it was filled from: Grip with the alias "Firm grip" still gives
        // "set:Icons image:Grip".
        Make({name,
              {{"Use_as_skill_bonus", "1"},
               {"Related_skill", std::to_string(skill)},
               {"Min_player_level", std::to_string(minLevel)},
               {"Doctrine_level", std::to_string(rank)},
               {"Alias", alias},
               {"Icon", "set:Icons image:" + name}},
              {},
              std::move(prerequisites),
              {}});
    }
    MenuFakes::CWindowRecord& Window(const std::string& name) { return gui.Record(name); }
    std::string Image(const std::string& name) { return Window(name).properties["Image"]; }
    static bool EndsWith(const std::string& text, const std::string& end)
    {
        // The size is compared first because the subtraction is unsigned: a text of 3 characters
        // and an ending of 5 would wrap to a huge position, and compare would throw instead of
        // returning a mismatch.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    // Members are destroyed in reverse order, so the character GUI and the units go while the
    // recording GUI, the font and the handed interfaces still exist. Keep these declared ahead of
    // them.
    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedScene scene;
    // The two units differ at construction in their names and in the third argument,
    // MainCharacterUnit against TeammateUnit. Both start without doctrines, so a test must teach
    // each one separately.
    CTeammateUnit main{"Hero", nullptr, "MainCharacterUnit", nullptr};
    CTeammateUnit mate{"Mate", nullptr, "TeammateUnit", nullptr};
    CCharacterGUI record;
    // Passes the fixture itself as the character window, whose GetCharacterGUI returns the record
    // above. Being declared last, it is built after that record and destroyed before it.
    CHandedFace<ICharacterWindow> handedRecord{*this};
};

// --- the skill-bonus slots ---------------------------------------------------------------

TEST_F(CharacterSkillBonusTest, SlotsShowTheSkillsFirstRanksByLevelAndLeaveTheRestEmpty)
{
    // The settings are made out of level order, so the slot order has to come from
    // Min_player_level: Grip at 2, Aim at 5, Calm at 7. Two settings share level 2, and the one
    // made first keeps the slot.
    SkillBonus("Aim", RPG_SMALL_ARMS, 5);
    // A slot holds the alias when there is one and the setting's name otherwise: "Firm grip" here,
    // but plain "Aim" above.
    SkillBonus("Grip", RPG_SMALL_ARMS, 2, 1, {}, "Firm grip");
    SkillBonus("Twin grip", RPG_SMALL_ARMS, 2);            // the level of an earlier bonus: never shown
    SkillBonus("Calm", RPG_SMALL_ARMS, 7, 1, {kUnmet});
    SkillBonus("Far off", RPG_SMALL_ARMS, 1000);           // beyond every level
    SkillBonus("Below", RPG_SMALL_ARMS, -3);               // below every level
    SkillBonus("Aim (intermediate)", RPG_SMALL_ARMS, 3, 2); // not a first rank
    SkillBonus("Rifle drill", RPG_RIFLES, 1);               // another skill
    // Its level 4 would place it between Grip and Aim, but it lacks Use_as_skill_bonus and so
    // takes no slot.
    Make({"Plain", {{"Related_skill", "103"}, {"Min_player_level", "4"}}, {}, {}, {}});
    record.shownSkill = RPG_SMALL_ARMS;
    // Seven stale entries, two more than there are slots: the refresh must replace the list and
    // bring it to five, not just overwrite its beginning.
    record.skillBonusSlots.assign(7, {"stale", 3});

    record.RefreshSkillBonuses();

    // An unfilled slot is an empty name with rank 1, not rank 0. Comparing the whole list checks
    // order, length and the filler entries at once.
    const std::vector<std::pair<std::string, std::int32_t>> slots = {
        {"Firm grip", 1}, {"Aim", 1}, {"Calm", 1}, {"", 1}, {"", 1}};
    EXPECT_EQ(slots, record.skillBonusSlots);
    for (const char* empty : {"ChSkillBonus4", "ChSkillBonus5"})
    {
        EXPECT_FALSE(Window(empty).visible) << empty;
        EXPECT_EQ("N/A", Window(empty).tooltip) << empty;
    }
    // The rank image belongs to learned bonuses. Nothing is learned here, so it must be hidden on
    // the filled slots as well as on the empty ones.
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_FALSE(Window("SkillBonusRank_" + std::to_string(slot)).visible) << slot;

    // Learnable now: a green border and a pulse on the dimmed icon.
    EXPECT_TRUE(Window("ChSkillBonus1").visible);
    // Just the ending is compared, since the doctrine's own description comes before it in the
    // tooltip.
    EXPECT_TRUE(EndsWith(Window("ChSkillBonus1").tooltip, kLearnLine));
    EXPECT_TRUE(Window("SkillBonus1_Border").visible);
    EXPECT_EQ("set:Dedaro_Windows image:GreenSelection", Image("SkillBonus1_Border"));
    EXPECT_EQ("set:Icons image:Grip", Image("SkillBonusImg_1"));
    // The slots' pulses follow those of the skills in one array: slot 1 uses index 10 and slot 3
    // index 12, that is 9 plus the slot number.
    EXPECT_TRUE(record.skillPulses[10].IsActive());
    EXPECT_FLOAT_EQ(0.3f, Window("SkillBonusImg_1").alpha);

    // Out of reach: no border, no pulse, the icon stays dimmed.
    EXPECT_TRUE(Window("ChSkillBonus3").visible);
    EXPECT_TRUE(EndsWith(Window("ChSkillBonus3").tooltip, kPrerequisiteLine));
    EXPECT_FALSE(Window("SkillBonus3_Border").visible);
    EXPECT_FALSE(record.skillPulses[12].IsActive());
    EXPECT_FLOAT_EQ(0.3f, Window("SkillBonusImg_3").alpha);
}

TEST_F(CharacterSkillBonusTest, ALearnedSkillBonusShowsItsHighestRankAndWhetherItCanBeUpgraded)
{
    SkillBonus("Hard skin (basic)", RPG_MELEE, 1);
    SkillBonus("Hard skin (intermediate)", RPG_MELEE, 4, 2);
    record.shownSkill = RPG_MELEE;
    // The border colour follows whether the doctrine is active, the pulse whether the next rank
    // can be learned. The rows cover all four combinations, so neither may be derived from the
    // other.
    const struct
    {
        const char* name;
        bool advancedReachable;   ///< whether the next rank's prerequisites are met
        bool active;
        bool pulsing;
        const char* border;
        std::string ending;
    } rows[] = {
        {"upgradeable, active", true, true, true, "set:Dedaro_Windows image:BlueSelection", kActiveLine + kUpgradeableLine},
        {"upgradeable, inactive", true, false, true, "set:Dedaro_Windows image:RedSelection",
         kInactiveLine + kUpgradeableLine},
        {"final, active", false, true, false, "set:Dedaro_Windows image:BlueSelection", kActiveLine + kInfoLine},
        {"final, inactive", false, false, false, "set:Dedaro_Windows image:RedSelection", kInactiveLine + kInfoLine},
    };
    ASSERT_NE(nullptr, Rpg().AddDoctrine("Hard skin (basic)"));
    CDoctrine* intermediate = Rpg().AddDoctrine("Hard skin (intermediate)");
    ASSERT_NE(nullptr, intermediate);
    // Learning the intermediate rank marks the basic one as superseded. Both stay in the record,
    // so the slot has to pass over the superseded one to show rank 2.
    ASSERT_TRUE(Rpg().FindDoctrineByName("Hard skin (basic)")->superseded);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The advanced setting is taken out and made again for each row, because its prerequisite
        // is what changes. Its level stays 8 throughout, so the prerequisite alone decides whether
        // the slot is upgradeable.
        Settings().RemoveDoctrine("Hard skin (advanced)");
        SkillBonus("Hard skin (advanced)", RPG_MELEE, 8, 3,
                   row.advancedReachable ? std::vector<std::string>{} : std::vector<std::string>{kUnmet});
        intermediate->active = row.active;

        record.RefreshSkillBonuses();

        // The rank shown is the intermediate one, named as the rules name ranks.
        ASSERT_EQ(5u, record.skillBonusSlots.size());
        // The slot's name is in lower case although the setting was made as "Hard skin
        // (intermediate)", so code that looks a slot's doctrine up must not count on the setting's
        // own spelling.
        EXPECT_EQ((std::pair<std::string, std::int32_t>("hard skin (intermediate)", 2)), record.skillBonusSlots[0]);
        EXPECT_EQ((std::pair<std::string, std::int32_t>("", 1)), record.skillBonusSlots[1]);
        EXPECT_TRUE(EndsWith(Window("ChSkillBonus1").tooltip, row.ending));
        EXPECT_EQ(row.border, Image("SkillBonus1_Border"));
        EXPECT_TRUE(Window("SkillBonus1_Border").visible);
        EXPECT_EQ(row.pulsing, record.skillPulses[10].IsActive());
        // A learned bonus is drawn at full opacity even while inactive; the 0.3 of the previous
        // test belongs to bonuses not learned yet.
        EXPECT_FLOAT_EQ(1.0f, Window("SkillBonusImg_1").alpha);
        EXPECT_EQ("set:Dedaro_Inventory_Icons image:ItemRank2", Image("SkillBonusRank_1"));
        EXPECT_TRUE(Window("SkillBonusRank_1").visible);
        // Stopped by hand so that a pulse from the upgradeable rows cannot be mistaken for one
        // started by the next row's refresh.
        record.skillPulses[10].Stop();
    }

    // With the last rank learned too, the slot shows it, with nothing left to upgrade.
    ASSERT_NE(nullptr, Rpg().AddDoctrine("Hard skin (advanced)"));
    // The advanced setting still has the unmet prerequisite from the last row, and AddDoctrine
    // learned it all the same. The new doctrine starts inactive, hence the inactive line expected
    // below.
    record.RefreshSkillBonuses();
    EXPECT_EQ((std::pair<std::string, std::int32_t>("hard skin (advanced)", 3)), record.skillBonusSlots[0]);
    EXPECT_EQ("set:Dedaro_Inventory_Icons image:ItemRank3", Image("SkillBonusRank_1"));
    EXPECT_TRUE(EndsWith(Window("ChSkillBonus1").tooltip, kInactiveLine + kInfoLine));
    EXPECT_FALSE(record.skillPulses[10].IsActive());
}

TEST_F(CharacterSkillBonusTest, WithoutSettingsOrMemberTheSlotsStayAsTheyWere)
{
    gui.journal.clear();
    record.shownSkill = RPG_MELEE;
    // Two entries instead of five: a refresh that ran to its end would leave five, so the size
    // shows whether it stopped early. The first call finds no settings, the second finds one but
    // nobody selected.
    record.skillBonusSlots.assign(2, {"kept", 2});
    record.RefreshSkillBonuses();
    EXPECT_EQ(2u, record.skillBonusSlots.size());

    SkillBonus("Grip", RPG_MELEE, 1);
    GetPartyList().Clear();
    record.RefreshSkillBonuses();
    EXPECT_EQ(2u, record.skillBonusSlots.size());
    // The journal was last cleared before the first refresh, so this covers both: returning early
    // must also mean leaving the windows untouched.
    EXPECT_TRUE(gui.journal.empty());
}

// --- the marks on the skills ---------------------------------------------------------------

TEST_F(CharacterSkillBonusTest, SkillsWithABonusToLearnNowPulseTheMainCharactersOnlyForHim)
{
    SkillBonus("Swing", RPG_MELEE, 1);
    SkillBonus("Fuse", RPG_EXPLOSIVES, 1);
    SkillBonus("Grease (basic)", RPG_MECHANICAL, 1);
    SkillBonus("Grease (intermediate)", RPG_MECHANICAL, 4, 2);
    SkillBonus("Command", RPG_LEADERSHIP, 1, 1, {kUnmet});
    SkillBonus("Forage", RPG_SURVIVAL, 1);
    // Both members learn the same two doctrines, so a different result for the teammate cannot
    // come from what he knows.
    for (CTeammateUnit* member : {&main, &mate})
    {
        ASSERT_NE(nullptr, member->GetRpgRecord().AddDoctrine("Grease (basic)"));
        ASSERT_NE(nullptr, member->GetRpgRecord().AddDoctrine("Forage"));
    }
    // The pulse index is fixed per skill and not consecutive: 0 for melee, 5 for explosives, then
    // 7, 8 and 9. The explosives pair is the telling one: same settings, same knowledge, but a
    // mark for the main character alone.
    const struct
    {
        CTeammateUnit* member;
        int skill;
        const char* border;
        std::size_t pulse;
        bool marked;
    } rows[] = {
        {&main, RPG_MELEE, "MainCharacter_Melee_Border", 0, true},
        {&mate, RPG_MELEE, "MainCharacter_Melee_Border", 0, true},
        {&main, RPG_EXPLOSIVES, "MainCharacter_Explosives_Border", 5, true},
        {&mate, RPG_EXPLOSIVES, "MainCharacter_Explosives_Border", 5, false},   // taken off the teammate
        {&main, RPG_MECHANICAL, "MainCharacter_Mechanical_Border", 7, true},    // the next rank is open
        {&main, RPG_LEADERSHIP, "MainCharacter_Leadership_Border", 8, false},   // out of reach
        {&main, RPG_SURVIVAL, "MainCharacter_Survival_Border", 9, false},       // learned already
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.member->GetUnitName() + " " + std::to_string(row.skill));
        Select(*row.member);
        // Clears what the previous row marked, so that a mark found afterwards was put there by
        // this row's call.
        record.ClearSkillHighlights();
        record.MarkLearnableSkillBonus(row.skill);
        EXPECT_EQ(row.marked, Window(row.border).visible);
        EXPECT_EQ(row.marked, record.skillPulses[row.pulse].IsActive());
    }

    // A teammate's mark is taken off even when something else put it there;
    // a skill without a bonus to learn is left as it is.
    Select(mate);
    // The second value is whether border and pulse survive. Fuse can be learned, so the teammate's
    // explosives mark is actively removed; Command is out of reach, so the call ends without
    // touching the leadership mark.
    for (const auto& left : {std::make_pair(RPG_EXPLOSIVES, false), std::make_pair(RPG_LEADERSHIP, true)})
    {
        const std::string border =
            left.first == RPG_EXPLOSIVES ? "MainCharacter_Explosives_Border" : "MainCharacter_Leadership_Border";
        const std::size_t pulse = left.first == RPG_EXPLOSIVES ? 5 : 8;
        gui.windows.at(border)->Show();
        // The start is asserted because the expectations below need a running pulse: if it had not
        // started, the removal case would pass without anything having been removed.
        ASSERT_TRUE(record.skillPulses[pulse].Start(gui.windows.at(border).get(), 1.0f, 1.0f, -1, 0.0f));
        record.MarkLearnableSkillBonus(left.first);
        EXPECT_EQ(left.second, Window(border).visible) << border;
        EXPECT_EQ(left.second, record.skillPulses[pulse].IsActive()) << border;
    }
    gui.journal.clear();
    // For this skill number no window may be touched at all, which the empty journal shows;
    // checking a border's visibility alone would miss a needless hide.
    record.MarkLearnableSkillBonus(111);
    EXPECT_TRUE(gui.journal.empty());
}

// --- learning a skill bonus ---------------------------------------------------------------

/// The skills page of small arms filled: Grip (alias "Firm grip", open),
/// Aim (no alias), Calm (alias "Calm mind", out of reach), Hard skin
/// (alias "Hard skin", learned) and an empty fifth slot.
class SkillBonusLearningTest : public CharacterSkillBonusTest
{
protected:
    void SetUp() override
    {
        CharacterSkillBonusTest::SetUp();
        // Levels 1 to 4 fix the slot order, so the four bonuses sit in slots 1 to 4 and answer to
        // click ids 1070 to 1073.
        SkillBonus("Grip", RPG_SMALL_ARMS, 1, 1, {}, "Firm grip");
        SkillBonus("Aim", RPG_SMALL_ARMS, 2);
        SkillBonus("Calm", RPG_SMALL_ARMS, 3, 1, {kUnmet}, "Calm mind");
        // The alias equals the name, so this setting can be found by its alias. What keeps the
        // click from asking is that it is learned, unlike Aim, which is not found at all.
        SkillBonus("Hard skin", RPG_SMALL_ARMS, 4, 1, {}, "Hard skin");
        learned = Rpg().AddDoctrine("Hard skin");
        ASSERT_NE(nullptr, learned);
    }

    /// Clears the pending action and the popup, then clicks.
    template <class Click>
    void Clicked(Click click)
    {
        // Both are reset before the click, so an earlier question cannot pass for a new one. The
        // test of overwriting a request calls the handler directly for this reason.
        main.Inventory.ClearPendingAction();
        gui.journal.clear();
        click();
    }
    /// The pending action as "code text / name", "" when none; and whether the popup was asked.
    std::string Pending() const
    {
        // Code 0 stands for no pending action. Otherwise the text is the name shown to the player
        // and the name is the setting's, so Grip gives "5 Firm grip / Grip".
        const CPendingAction& pending = main.Inventory.pending;
        return pending.code == 0 ? "" : std::to_string(pending.code) + " " + pending.text + " / " + pending.name;
    }
    // Looks for the Show call in the journal instead of the popup's visibility, which Clicked does
    // not reset and which could be left over from an earlier click. A negative index means no such
    // entry.
    bool Asked() const { return gui.JournalIndex("ConfirmAction Show") >= 0; }

    CDoctrine* learned = nullptr;
};

TEST_F(SkillBonusLearningTest, ASlotAsksToLearnOnlyWhatCanBeLearnedWithResearchPoints)
{
    // Before the first refresh the slots hold nothing to click on.
    Clicked([&] { record.OnSkillBonusClicked(1070); });
    EXPECT_EQ("", Pending());

    record.shownSkill = RPG_SMALL_ARMS;
    record.RefreshSkillBonuses();
    // Click ids map to slots as 1069 plus the slot number, so 1070 to 1074 are the five slots. The
    // ids 1069 and 1075 lie just outside and must not reach past either end of the slot list.
    const struct
    {
        int id;
        int researchPoints;
        std::string pending;
    } rows[] = {
        {1070, 1, "5 Firm grip / Grip"},
        {1070, 0, ""},    // no research points
        {1071, 1, ""},    // no alias: no setting is found by it
        {1072, 1, ""},    // out of reach
        {1073, 1, ""},    // learned: its pane, whatever the points
        {1073, 0, ""},
        {1074, 1, ""},    // the empty slot
        {1069, 1, ""},
        {1075, 1, ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.id) + " with " + std::to_string(row.researchPoints));
        // Set for each row, since the points are what separates the first two rows: the same open
        // bonus asks with 1 point and does nothing with 0.
        Rpg().researchPoints = row.researchPoints;
        Clicked([&] { record.OnSkillBonusClicked(row.id); });
        EXPECT_EQ(row.pending, Pending());
        EXPECT_EQ(!row.pending.empty(), Asked());
    }

    // The question is centred on the render area, its text in the popup.
    Rpg().researchPoints = 1;
    Clicked([&] { record.OnSkillBonusClicked(1070); });
    EXPECT_FLOAT_EQ(640.0f - 175.0f, Window("ConfirmAction").x);
    EXPECT_FLOAT_EQ(512.0f - 100.0f, Window("ConfirmAction").y);
    // The text has 18 characters of 10 pixels, 180 in all. Centring it on 240 puts its left edge
    // at 150, while its height of 30 stays as the fixture set it.
    EXPECT_EQ("Learn skill bonus?", Window("ActionText").text);
    EXPECT_FLOAT_EQ(240.0f - 90.0f, Window("ActionText").x);
    EXPECT_FLOAT_EQ(180.0f, Window("ActionText").width) << "as wide as its text, which it would clip otherwise";
    EXPECT_FLOAT_EQ(30.0f, Window("ActionText").y);
    // Learning it is the rules' work once confirmed: nothing is learned yet.
    EXPECT_EQ(nullptr, Rpg().FindDoctrineByName("Grip"));
}

TEST_F(SkillBonusLearningTest, ADoctrinesWindowRowAsksToLearnItsSkillBonusWithoutResearchPoints)
{
    // Learned by the teammate and not by the selected main character. A row that points to this
    // doctrine must still ask, so a non-null pointer is not enough to call it learned.
    CUnitRpgManager& other = mate.GetRpgRecord();
    CDoctrine* foreign = other.AddDoctrine("Aim");
    ASSERT_NE(nullptr, foreign);
    auto row = [](int code, const std::string& name, CDoctrine* doctrine) {
        CDoctrineWindowRow entry;
        entry.entryCode = code;
        entry.entryName = name;
        entry.learnedDoctrine = doctrine;
        return entry;
    };
    // The level-up and loot lists hold the same open bonus as the skill list, yet their rows ask
    // nothing: the question belongs to entries of skillDoctrines.
    record.levelUpDoctrines.push_back(row(101, "Grip", nullptr));
    record.lootDoctrines.push_back(row(201, "Grip", nullptr));
    record.skillDoctrines.push_back(row(301, "Grip", nullptr));
    // The lookup by code stops at the first match, so 301 asks for Grip. Codes must be unique
    // within the list for a later entry to be reachable.
    record.skillDoctrines.push_back(row(301, "Aim", nullptr));    // the same code: never looked at
    record.skillDoctrines.push_back(row(302, "Calm", nullptr));
    record.skillDoctrines.push_back(row(303, "Hard skin", learned));
    record.skillDoctrines.push_back(row(304, "Aim", foreign));   // refreshed for another member
    // Zero points on purpose: the slots refuse without them, while this window still asks, as rows
    // 301 and 304 show.
    Rpg().researchPoints = 0;
    // Ids 305 and 401 match no entry. For 304 the question reads "Aim / Aim", because a setting
    // without an alias is asked for under its own name.
    const struct
    {
        int id;
        std::string pending;
    } rows[] = {
        {101, ""}, {201, ""}, {301, "5 Firm grip / Grip"}, {302, ""}, {303, ""}, {304, "5 Aim / Aim"},
        {305, ""}, {401, ""},
    };
    for (const auto& click : rows)
    {
        SCOPED_TRACE(click.id);
        Clicked([&] { record.OnDoctrineEntryClicked(click.id); });
        EXPECT_EQ(click.pending, Pending());
        EXPECT_EQ(!click.pending.empty(), Asked());
    }

    // A new request overwrites an unanswered one.
    record.OnDoctrineEntryClicked(301);
    record.OnDoctrineEntryClicked(304);
    EXPECT_EQ("5 Aim / Aim", Pending());

    // Without a selected member nothing is asked.
    GetPartyList().Clear();
    Clicked([&] { record.OnDoctrineEntryClicked(301); });
    EXPECT_EQ("", Pending());
}

// --- the promotion options ---------------------------------------------------------------

/// The main character with the promotion panel linked and a scene that allows rank 3.
class PromotionOptionsTest : public CharacterSkillBonusTest
{
protected:
    void SetUp() override
    {
        CharacterSkillBonusTest::SetUp();
        // The panel and its three options are handed to the character GUI, while the option images
        // and the title are just made in the GUI. Each handover is asserted, since the tests below
        // depend on it.
        ASSERT_TRUE(record.TakeWindow("DoctrineOptions", gui.Make("DefaultWindow", "DoctrineOptions")));
        for (int option = 1; option <= 3; ++option)
        {
            const std::string number = std::to_string(option);
            ASSERT_TRUE(record.TakeWindow("DocOption" + number, gui.Make("DefaultWindow", "DocOption" + number)));
            gui.Make("DefaultWindow", "DocOptImg_" + number);
        }
        gui.Make("DefaultWindow", "DocOpTitle")->SetPosition(0.0f, 8.0f);
        scene.name = "plain.scs";
        // Both scenes allow the same rank, so a difference between them in the tests comes from
        // the doctrines' Scene property and not from the limit.
        Settings().GetOrCreateSceneSettings("plain.scs")->SetPropertyValue("Max_rank", "3");
        Settings().GetOrCreateSceneSettings("fort.scs")->SetPropertyValue("Max_rank", "3");
        // Two earned, so that the offers test can run with none or one taken and still have a
        // promotion open.
        Rpg().rank.promotionsEarned = 2;
    }
    void Promotion(const std::string& name, int level, const std::string& sceneName = "", int levelUp = 1)
    {
        // An empty scene makes the doctrine available in every scene, and a levelUp of 0 keeps it
        // from being a promotion doctrine at all.
        Make({name,
              {{"Use_at_levelup", std::to_string(levelUp)},
               {"Min_player_level", std::to_string(level)},
               {"Scene", sceneName},
               {"Icon", "set:Icons image:" + name}},
              {},
              {},
              {}});
    }
    /// The offered names, as a set, and how many options are shown.
    std::set<std::string> Offered() const
    {
        // Gathered in a set because the order of the offers is not fixed. A set also hides a name
        // offered twice, so the tests check OptionsShown beside it.
        std::set<std::string> names;
        for (const std::string& name : record.docOptionNames)
            if (!name.empty())
                names.insert(name);
        return names;
    }
    std::vector<bool> OptionsShown()
    {
        return {Window("DocOption1").visible, Window("DocOption2").visible, Window("DocOption3").visible};
    }
};

TEST_F(PromotionOptionsTest, ThePanelIsShownWhileAPromotionIsEarnedThatTheSceneAllows)
{
    // The third row has 5 earned and 3 taken, so promotions are left, but rank 3 already equals
    // the scene's Max_rank and the panel is hidden.
    const struct
    {
        const char* name;
        int earned;
        int taken;
        int rank;
        const char* sceneName;
        bool shown;
    } rows[] = {
        {"earned and allowed", 2, 0, 0, "plain.scs", true},
        {"all taken", 2, 2, 2, "plain.scs", false},
        {"at the scene's highest rank", 5, 3, 3, "plain.scs", false},
        {"a scene without a setting", 2, 0, 0, "unknown.scs", false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Rpg().rank.promotionsEarned = row.earned;
        Rpg().rank.promotionsTaken = row.taken;
        Rpg().rank.index = row.rank;
        scene.name = row.sceneName;
        // The panel starts the other way round, so that the refresh must act.
        if (row.shown)
            gui.windows.at("DoctrineOptions")->Hide();
        else
            gui.windows.at("DoctrineOptions")->Show();
        record.RefreshPromotionOptions();
        EXPECT_EQ(row.shown, Window("DoctrineOptions").visible);
    }
    // A fresh rank drops what the last row left behind; then index 1 picks the title's name, where
    // index 0 would read "Rank: Private".
    Rpg().rank = CRPGRank();
    Rpg().rank.promotionsEarned = 1;
    Rpg().rank.index = 1;
    scene.name = "plain.scs";
    record.RefreshPromotionOptions();
    EXPECT_EQ("Rank: Private First Class", Window("DocOpTitle").text);
    // 25 characters of 10 pixels, centred on 182.
    EXPECT_FLOAT_EQ(182.0f - 125.0f, Window("DocOpTitle").x);
    EXPECT_FLOAT_EQ(250.0f, Window("DocOpTitle").width) << "as wide as its text, within the panel";
    EXPECT_FLOAT_EQ(8.0f, Window("DocOpTitle").y);

    // A teammate's panel is neither filled nor hidden.
    Select(mate);
    // With nothing earned the main character's panel would be hidden. The empty journal shows that
    // for a teammate the refresh makes no window call at all.
    mate.GetRpgRecord().rank.promotionsEarned = 0;
    gui.journal.clear();
    record.RefreshPromotionOptions();
    EXPECT_TRUE(gui.journal.empty());
}

TEST_F(PromotionOptionsTest, OffersAreThePromotionsLevelsDoctrinesNotLearnedSceneOnesFirst)
{
    // The exclusions have one setting each: Charge belongs to another scene, Stand is learned, Dig
    // in is of a later level and Loot is no level-up doctrine.
    Promotion("Charge", 1, "fort.scs");
    Promotion("Rally", 1);
    Promotion("Hold", 1);
    Promotion("Stand", 1);
    Promotion("Dig in", 2);
    Promotion("Loot", 1, "", 0);
    ASSERT_NE(nullptr, Rpg().AddDoctrine("Stand"));
    // With one level per promotion, none taken calls for level 1 and one taken for level 2, which
    // is Dig in. With zero levels per promotion the level is not compared, so Dig in joins Rally
    // and Hold. In fort.scs, Charge keeps those two out although they fit.
    const struct
    {
        const char* name;
        const char* sceneName;
        int taken;
        int levelsPerPromotion;
        std::set<std::string> offered;
    } rows[] = {
        {"the scene's own", "fort.scs", 0, 1, {"Charge"}},
        {"every scene's, when the scene has none", "plain.scs", 0, 1, {"Rally", "Hold"}},
        {"the next promotion's", "plain.scs", 1, 1, {"Dig in"}},
        {"every level's with no levels per promotion", "plain.scs", 0, 0, {"Rally", "Hold", "Dig in"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        scene.name = row.sceneName;
        Rpg().rank.promotionsTaken = row.taken;
        Rpg().rank.index = row.taken;
        Rpg().rank.levelsPerPromotion = row.levelsPerPromotion;
        // All images start visible, so the ones beyond the offers must be hidden by the refresh
        // itself.
        for (int image = 1; image <= 3; ++image)
            gui.windows.at("DocOptImg_" + std::to_string(image))->Show();

        record.RefreshPromotionOptions();

        EXPECT_EQ(row.offered, Offered());
        const std::size_t count = row.offered.size();
        EXPECT_EQ((std::vector<bool>{true, count > 1, count > 2}), OptionsShown());
        for (std::size_t option = 0; option < 3; ++option)
        {
            const std::string number = std::to_string(option + 1);
            EXPECT_EQ(option < count, Window("DocOptImg_" + number).visible) << number;
            if (option >= count)
                continue;
            // Which doctrine lands on which option may vary, so the name is read back and the
            // tooltip and icon are compared with that same name.
            const std::string& name = record.docOptionNames[option];
            // The tooltip is the doctrine's description, then the invitation.
            ASSERT_NE("", record.DescribeDoctrine(name));
            EXPECT_EQ(record.DescribeDoctrine(name) +
                          " \n[font='Journal-16Bold'][colour='FF004080'](Click to learn this promotion "
                          "doctrine)[font='Journal-16'][colour='FF000000']",
                      Window("DocOption" + number).tooltip);
            EXPECT_EQ("set:Icons image:" + name, Image("DocOptImg_" + number));
        }
    }
}

TEST_F(PromotionOptionsTest, APromotionIsOfferedOnlyWhenThePanelHasADoctrineToClick)
{
    // The pause key opens the character window for a promotion exactly when
    // the panel shows an option that takes it: otherwise nothing there waits
    // for a click.
    Promotion("Rally", 1);
    Promotion("Charge", 2, "fort.scs");
    Promotion("Dig in", 4);
    // In the third-promotion row the level called for is 3, which none of the settings has. In the
    // highest-rank row Dig in would fit level 4, so the Max_rank of 3 is the one thing that stops
    // the offer.
    const struct
    {
        const char* name;
        int earned;
        int taken;
        const char* sceneName;
        const char* learned;   ///< a doctrine the character holds already, or null
        bool offered;
    } rows[] = {
        {"none earned", 0, 0, "plain.scs", nullptr, false},
        {"the first, with its doctrine", 1, 0, "plain.scs", nullptr, true},
        {"the first, its only doctrine learned", 1, 0, "plain.scs", "Rally", false},
        {"the second, no doctrine of its level for every scene", 2, 1, "plain.scs", nullptr, false},
        {"the second, in the scene that has one", 2, 1, "fort.scs", nullptr, true},
        {"the third, no doctrine of its level anywhere", 3, 2, "fort.scs", nullptr, false},
        {"at the scene's highest rank", 4, 3, "plain.scs", nullptr, false},
        {"a scene without a setting", 1, 0, "unknown.scs", nullptr, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Rpg().rank.promotionsEarned = row.earned;
        Rpg().rank.promotionsTaken = row.taken;
        Rpg().rank.index = row.taken;
        scene.name = row.sceneName;
        if (row.learned != nullptr)
        {
            ASSERT_NE(nullptr, Rpg().AddDoctrine(row.learned));
        }
        // Asked before the refresh, so the answer cannot lean on what the panel shows now; the
        // refreshed panel must then agree with it.
        EXPECT_EQ(row.offered, CCharacterGUI::OffersPromotion(main));
        record.RefreshPromotionOptions();
        const std::vector<bool> shown = OptionsShown();
        // Both conditions are needed: a hidden panel may keep its options as an earlier row left
        // them, and a visible panel may have none to click.
        EXPECT_EQ(row.offered, Window("DoctrineOptions").visible && shown[0]);
        if (row.learned != nullptr)
            Rpg().ForgetDoctrine(row.learned);
    }

    // A teammate takes no promotion.
    mate.GetRpgRecord().rank.promotionsEarned = 1;
    scene.name = "plain.scs";
    // The main character in this same state gets an offer in the second row, so the refusal is due
    // to the member alone.
    EXPECT_FALSE(CCharacterGUI::OffersPromotion(mate));
}

TEST_F(PromotionOptionsTest, ALongDescriptionIsNotCutFromTheTooltip)
{
    // The description contains the doctrine's name, so a long name makes a long tooltip. Finding
    // the whole name and the closing invitation after it shows that neither was cut.
    const std::string name(3000, 'x');
    Promotion(name, 1);
    record.RefreshPromotionOptions();
    const std::string& tooltip = Window("DocOption1").tooltip;
    EXPECT_NE(std::string::npos, tooltip.find(name));
    EXPECT_TRUE(EndsWith(tooltip, "(Click to learn this promotion doctrine)[font='Journal-16'][colour='FF000000']"));
}

TEST_F(PromotionOptionsTest, WithoutDifferentCandidatesTheOptionsLeftOverAreHidden)
{
    // All learned: the panel keeps its title, no option offers anything.
    Promotion("Rally", 1);
    ASSERT_NE(nullptr, Rpg().AddDoctrine("Rally"));
    // Names left from an earlier refresh. They must be emptied as well as their options hidden,
    // since a click is resolved through this list.
    record.docOptionNames = {"old", "old", "old"};
    record.RefreshPromotionOptions();
    // The panel follows the promotion still open and not the offers, so it can be visible with all
    // three options hidden.
    EXPECT_TRUE(Window("DoctrineOptions").visible);
    EXPECT_EQ("Rank: Private", Window("DocOpTitle").text);
    EXPECT_EQ(std::set<std::string>{}, Offered());
    EXPECT_EQ((std::vector<bool>{false, false, false}), OptionsShown());

    // Three settings of one name make one offer: the drawing must not wait
    // for a second name that does not exist.
    for (const char* copy : {"Hold 1", "Hold 2", "Hold 3"})
        Make({copy, {{"Use_at_levelup", "1"}, {"Name", "Hold"}}, {}, {}, {}});
    // The three settings differ in their own names but share the Name "Hold", and an offer is told
    // apart by that property. Even without a Min_player_level they are offered for the first
    // promotion.
    record.RefreshPromotionOptions();
    EXPECT_EQ(std::set<std::string>{"Hold"}, Offered());
    // This is the check that proves a single offer, since the set above would look the same if
    // "Hold" filled all three options.
    EXPECT_EQ((std::vector<bool>{true, false, false}), OptionsShown());
}

}
