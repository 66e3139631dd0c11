// The character window's information pages for a fixture party member: the
// bonuses and penalties page and the attribute and skill pages show the
// values the role-playing rules computed for it, on recording windows with
// a font of 10 pixels a character, and the doctrine list's selection moves
// the highlight.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/RpgDoctrineFixture.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include "game/screens/character/CharacterGUI.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/party/TeammateUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Ashgrave;

// Plain body style of the bonuses and penalties texts. It opens the text and comes back after each
// value, so the next label is not drawn in the value's bold colour. Being in one file, it is
// initialised before kSheetNoneText, which is built from it.
const std::string kSheetBody = "[font='Journal-16'][colour='FF000000']";
const std::string kSheetNoneText = kSheetBody + "None";

/// A bonus line as the page writes it.
std::string SheetBonusLine(const std::string& label, const std::string& number)
{
    // The value switches to bold blue and the body style returns before the line break. Rows can
    // therefore be joined with plain concatenation, with a single kSheetBody in front of the
    // first.
    return label + "[font='Journal-16Bold'][colour='FF004080']" + number + kSheetBody + "\n";
}

/// A penalty line as the page writes it.
std::string SheetPenaltyLine(const std::string& label, const std::string& number)
{
    // Same build as a bonus row, with red in place of blue. The sign belongs to the label, so a
    // penalty of 5 percent is passed as "Damage - " and "5.00%".
    return label + "[font='Journal-16Bold'][colour='FFFF0000']" + number + kSheetBody + "\n";
}

/// A party member who can be handed a weapon.
class CSheetMember : public CTeammateUnit
{
public:
    CSheetMember() : CTeammateUnit("Mira", nullptr, "TeammateUnit", nullptr) { DisplayName = "Mira"; }
    CWeapon& TakeWeapon()
    {
        // Each call puts a fresh weapon in place of the one held. The returned reference is good
        // only while the member holds that weapon, so it must not be used after another TakeWeapon
        // or a DropHeldWeapon.
        CurrentWeapon = std::make_unique<CWeapon>();
        return *CurrentWeapon;
    }
    void DropHeldWeapon() { CurrentWeapon.reset(); }
};

/// The member selected in the party list, the record with its text and list
/// links, every page window the layout holds, and the doctrine settings of the test.
class CharacterSheetPagesTest : public GameTests::CRpgDoctrineTest, public ICharacterWindow
{
protected:
    void SetUp() override
    {
        // The base fixture comes first and is torn down last, so the party list is filled and
        // cleared while the rules setup is in place.
        CRpgDoctrineTest::SetUp();
        apis.gui = &gui;
        gui.font = &font;
        // The list is reached through a global function and is given the address of a fixture
        // member, which is why TearDown has to empty it again.
        GetPartyList().RebuildFrom(&member, {});
        // These two windows are handed to the record itself. The others below are only made in the
        // fake GUI under their names, and tests take them away by erasing the name from
        // gui.windows. A failed handover ends SetUp here.
        ASSERT_TRUE(record.TakeWindow("ChInfo", gui.Make("TaharezLook/StaticText", "ChInfo")));
        ASSERT_TRUE(record.TakeWindow("ChDoctrinesList", gui.Make("TaharezLook/Listbox", "ChDoctrinesList")));
        for (const char* name : {"CharacterWindowInfoBonuses", "CharInfoTitleBonuses", "ChInfoBonuses",
                                 "CharacterWindowInfo", "CharInfoTitle", "CharacterWindowInfoSkills", "ChInfoSkill",
                                 "CharInfoTitleSkill"})
            gui.Make("TaharezLook/StaticText", name);
        // The titles get a known height because the pages move them sideways to centre them. The
        // tests then check that y is still 14 and only x has changed.
        for (const char* title : {"CharInfoTitleBonuses", "CharInfoTitle", "CharInfoTitleSkill"})
            Window(title).y = 14.0f;
    }
    void TearDown() override
    {
        // The member dies with the fixture right after this, so its address must be out of the
        // shared list before the next test runs.
        GetPartyList().Clear();
        CRpgDoctrineTest::TearDown();
    }
    // The fixture itself plays the character window's interface and answers with its own record;
    // handedRecord is built from the fixture for this purpose.
    CCharacterGUI& GetCharacterGUI() override { return record; }

    CUnitRpgManager& Rpg() { return member.RpgRecord; }
    /// The member learns a doctrine of those effects; the rules apply every active doctrine again.
    CDoctrine& Learn(const std::string& name, const std::vector<std::string>& effects)
    {
        // The doctrine must be made before AddDoctrine can find it by name, and its effects reach
        // the member's values only with RefreshModifiers. An effect reads "kind,target,amount";
        // one without a target leaves the middle empty, as in "Increase damage(%),,-5".
        Make({name, {{"Doctrine_level", "1"}}, effects, {}, {}});
        CDoctrine* doctrine = Rpg().AddDoctrine(name);
        EXPECT_NE(nullptr, doctrine);
        Rpg().RefreshModifiers();
        return *doctrine;
    }
    /// Every secondary attribute back at its base and every level at its own,
    /// so that only what a test adds shows.
    void FlattenRecord()
    {
        // This writes over computed values, so it has to follow the last RefreshModifiers: running
        // the rules again would compute them anew. Tests that flatten the record therefore add
        // doctrine sums or weapons directly and do not call Learn afterwards.
        for (int kind : {RPG_HEALTH, RPG_STAMINA, RPG_CRITICAL_HIT, RPG_DEFENSE, RPG_ARMOR})
            Rpg().GetSecondaryAttribute(kind)->maximum = Rpg().GetSecondaryAttribute(kind)->base;
        for (CRPGBaseLevel& level : Rpg().baseLevels)
            level.value = level.level;
        for (CRPGSkill& skill : Rpg().skills)
            skill.value = skill.level;
    }
    MenuFakes::CWindowRecord& Window(const std::string& name) { return gui.Record(name); }
    MenuFakes::CMenuListbox& List()
    {
        // Both steps throw on failure: at() when the window was never made, the cast when it is
        // not a list box. A wrong setup fails the test instead of going on with a bad reference.
        return dynamic_cast<MenuFakes::CMenuListbox&>(*gui.windows.at("ChDoctrinesList"));
    }
    /// The journal lines of one window, its name taken off.
    std::vector<std::string> CallsOn(const std::string& name)
    {
        std::vector<std::string> calls;
        // The space after the name is part of the comparison, because some names begin with
        // others. For "ChInfo" the first seven characters must be "ChInfo ", so "ChInfo Show"
        // gives "Show" while "ChInfoSkill Show" is passed over.
        for (const std::string& line : gui.journal)
            if (line.compare(0, name.size() + 1, name + " ") == 0)
                calls.push_back(line.substr(name.size() + 1));
        return calls;
    }

    // Members are destroyed in reverse order, so the record and the member go before the GUI whose
    // windows the record was given. Keep the GUI declared ahead of them.
    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    GameFaceFakes::CHandedApis apis;
    CSheetMember member;
    CCharacterGUI record;
    CHandedFace<ICharacterWindow> handedRecord{*this};
};

// The styling calls a page's text window gets, in order. "Show" in front and "SetText" behind are
// added by the tests, since the bonuses page sends no "Show" to its text window and an unknown
// attribute gets no "SetText".
const std::vector<std::string> kSheetTextWindowCalls = {
    "SetPropertyValue VertScrollbar", "SetPropertyValue FrameEnabled", "SetPropertyValue BackgroundEnabled",
    "SetPropertyValue HorzFormatting", "SetPropertyValue VertFormatting"};

// --- the bonuses and penalties page ------------------------------------------------------

TEST_F(CharacterSheetPagesTest, AMemberAtItsBaseValuesHasNeitherBonusesNorPenalties)
{
    FlattenRecord();
    EXPECT_EQ(kSheetNoneText, CCharacterGUI::BuildBonusesText(&member));
    EXPECT_EQ(kSheetNoneText, CCharacterGUI::BuildPenaltiesText(&member));
    // A weapon without bonuses or penalties changes nothing.
    member.TakeWeapon();
    EXPECT_EQ(kSheetNoneText, CCharacterGUI::BuildBonusesText(&member));
    EXPECT_EQ(kSheetNoneText, CCharacterGUI::BuildPenaltiesText(&member));
    // No member gives an empty string, without even the body style. The "None" text is kept for a
    // member who exists but has nothing to list.
    EXPECT_EQ("", CCharacterGUI::BuildBonusesText(nullptr));
    EXPECT_EQ("", CCharacterGUI::BuildPenaltiesText(nullptr));
}

TEST_F(CharacterSheetPagesTest, TheBonusesListWhatTheRulesRaisedAboveTheBase)
{
    // The amounts are picked for their formatting: 2.7 melee targets show as the whole number 2,
    // 1.5 scraps as 1.50 and the negative damage sum as -5.00%. The lowered Agility must give no
    // row, as a level below its base is left off this page.
    Learn("drill", {"Increase primary attribute,Strength,3", "Increase primary attribute,Agility,-2",
                    "Increase skill,Melee,2", "Increase damage(%),,-5", "Additional melee targets,,2.7",
                    "Scraps cost,,1.5", "Trade discount,,4"});
    CUnitRpgManager& rpg = Rpg();
    // Without this check the missing Agility row would prove nothing, because an unchanged Agility
    // would have no row either.
    ASSERT_LT(rpg.GetPrimaryAttribute(RPG_AGILITY)->value, rpg.GetPrimaryAttribute(RPG_AGILITY)->level);

    /// What the rules made of the record: the lines the page must show, in its order.
    auto increase = [&](const char* label, int kind) {
        // The expected amount is read from the record instead of being written down, so the test
        // holds whatever the rules make of the raised attributes. An attribute not above its base
        // adds an empty string and so no row.
        const CRPGAttribute* attribute = rpg.GetSecondaryAttribute(kind);
        return attribute->maximum > attribute->base
                   ? SheetBonusLine(label, FloatToString(attribute->maximum - attribute->base, true))
                   : std::string();
    };
    auto levels = [&](const char* label, int level, int base) {
        // Levels are whole numbers and are written without decimals: Strength raised by 3 gives
        // "Strength + " and "3".
        return level > base ? SheetBonusLine(label, std::to_string(level - base)) : std::string();
    };
    const CRPGBaseLevel& strength = *rpg.GetPrimaryAttribute(RPG_STRENGTH);
    const std::string levelLines = levels("Strength + ", strength.value, strength.level) +
                                   levels("Melee + ", rpg.GetSkill(RPG_MELEE)->value, rpg.GetSkill(RPG_MELEE)->level);
    const std::string secondaryLines = increase("Health + ", RPG_HEALTH) + increase("Stamina + ", RPG_STAMINA) +
                                       increase("Defense + ", RPG_DEFENSE) + increase("Armor + ", RPG_ARMOR);
    const CRPGAttribute* critical = rpg.GetSecondaryAttribute(RPG_CRITICAL_HIT);
    // Kept as a number and not as a finished row, because the weapon's 2.5 is added to it in the
    // second half of the test.
    const float criticalIncrease = critical->maximum - critical->base;

    // Without a weapon: the doctrine sums alone, a negative one with its minus sign.
    EXPECT_EQ(kSheetBody + levelLines + secondaryLines +
                  (criticalIncrease > 0.0f
                       ? SheetBonusLine("Critical hit + ", FloatToString(criticalIncrease, true) + "%")
                       : "") +
                  SheetBonusLine("Damage + ", "-5.00%") + SheetBonusLine("Additional melee targets + ", "2") +
                  SheetBonusLine("Scraps cost - ", "1.50") + SheetBonusLine("Trade discount + ", "4.00%"),
              CCharacterGUI::BuildBonusesText(&member));

    // A weapon's bonuses get rows of their own and add to the doctrine sums.
    CWeapon& weapon = member.TakeWeapon();
    // Where a weapon value meets a doctrine sum the two share a row: damagep 12 and the doctrine's
    // -5 give 7.00%. The flat damage of 3 has its own row, sap 1.9 is cut to 1, and the price of
    // 30 gives no row and leaves the trade discount at 4.00%.
    const struct
    {
        const char* key;
        float value;
    } bonuses[] = {{"damage", 3.0f}, {"damagep", 12.0f}, {"crit", 2.5f}, {"sap", 1.9f}, {"ir", 7.0f},
                   {"hwexp", 4.0f}, {"price", 30.0f}};
    for (const auto& bonus : bonuses)
        *weapon.itemStats.FindValue(bonus.key) = bonus.value;
    *weapon.itemStats.FindValue("damagepen") = 9.0f;   // a penalty is no bonus
    // The critical row is no longer conditional, since the weapon adds 2.5 to the rise. The rows
    // from the attributes are the same as without a weapon.
    EXPECT_EQ(kSheetBody + levelLines + secondaryLines +
                  SheetBonusLine("Critical hit + ", FloatToString(criticalIncrease + 2.5f, true) + "%") +
                  SheetBonusLine("Damage + ", "3.00") + SheetBonusLine("Damage + ", "7.00%") +
                  SheetBonusLine("Additional melee targets + ", "2") +
                  SheetBonusLine("Additional shotgun projectile + ", "1") +
                  SheetBonusLine("Experience gain in heavy weapons + ", "4.00%") +
                  SheetBonusLine("Ignore monsters resistances + ", "7.00%") + SheetBonusLine("Scraps cost - ", "1.50") +
                  SheetBonusLine("Trade discount + ", "4.00%"),
              CCharacterGUI::BuildBonusesText(&member));
}

TEST_F(CharacterSheetPagesTest, EveryDoctrineSumHasItsLine)
{
    // With the attributes level with their bases, the text holds nothing but the one doctrine row
    // under test.
    FlattenRecord();
    // One doctrine sum at a time: the line it gives, with or without a percent sign.
    const struct
    {
        // The name under which the sum is looked up, which can differ from the label shown:
        // "Minigun spread" appears as "Submachine gun spread". Texts are compared exactly, so the
        // two spaces before the plus sign in two of the labels count. Damage, melee targets,
        // scraps cost and trade discount are covered by the test before.
        const char* effect;
        std::string line;
    } rows[] = {
        {"Increase attack speed(%)", SheetBonusLine("Attack speed + ", "1.00%")},
        {"Increase attack rating(%)", SheetBonusLine("Attack rating + ", "1.00%")},
        {"Critical damage(%)", SheetBonusLine("Critical damage + ", "1.00%")},
        {"Minigun spread", SheetBonusLine("Submachine gun spread + ", "1.00%")},
        {"Snipe rifle pierce", SheetBonusLine("Sniper rifle pierce targets + ", "1")},
        {"Reload time(%)", SheetBonusLine("Reload time - ", "1.00%")},
        {"Flamethrower fire duration(%)", SheetBonusLine("Flamethrower fire overtime duration  + ", "1.00%")},
        {"Explosion fire over time chance(%)", SheetBonusLine("Explosives fire over time chance  + ", "1.00%")},
        {"Increase scavenge loot", SheetBonusLine("Scavenging loot + ", "1.00")},
        {"Durability consumption(%)", SheetBonusLine("Weapon durability toughness + ", "1.00%")},
        {"Increase monster loot chance(%)", SheetBonusLine("Monsters loot chance + ", "1.00%")},
        {"Battery consumption", SheetBonusLine("Lantern battery consumption - ", "1.00%")},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.effect);
        // The sum is written straight into the member's totals without any doctrine. Clearing
        // first keeps the previous row's effect out of this text.
        Rpg().doctrineBonuses.Clear();
        Rpg().doctrineBonuses.Add(CDoctrineBonuses::IndexOf(row.effect), 1.0f);
        EXPECT_EQ(kSheetBody + row.line, CCharacterGUI::BuildBonusesText(&member));
    }
}

TEST_F(CharacterSheetPagesTest, PenaltiesComeFromInfectionTirednessAndTheWeaponsWear)
{
    /// The weapon's wear penalties of a case; none: no weapon.
    using SPenalties = std::vector<std::pair<const char*, float>>;
    const struct
    {
        const char* name;
        // Infection counts only for an infected member and only above 50. It then counts in full:
        // 60 takes 60 percent, not 10, from damage, defense, regeneration and medical
        // effectiveness.
        bool infected;
        float infection;
        // Tiredness counts only while it is tracked. Regeneration and stamina consumption get the
        // part above 25, so 30 gives 5 and 60 gives 35. Attack rating is hit later: no row at 30,
        // and 10 percent at 60.
        bool tracked;
        float tiredness;
        // Percent penalties of the weapon join those of the same row: damage 60 + 5 = 65 and
        // attack rating 10 + 3 = 13, just as regeneration sums infection and tiredness to 60 + 35
        // = 95. Flat penalties are never mixed with percent ones and keep a row of their own.
        SPenalties weapon;
        std::string lines;   ///< "" : the "None" text
    } rows[] = {
        {"infection at half", true, 50.0f, false, 0.0f, {}, ""},
        {"high infection, not infected", false, 60.0f, false, 0.0f, {}, ""},
        {"high infection", true, 60.0f, false, 0.0f, {},
         SheetPenaltyLine("Damage - ", "60.00%") + SheetPenaltyLine("Defense - ", "60.00%") +
             SheetPenaltyLine("Health and stamina regeneration - ", "60.00%") +
             SheetPenaltyLine("Medical effectiveness - ", "60.00%")},
        {"tiredness 25", false, 0.0f, true, 25.0f, {}, ""},
        {"tiredness 30", false, 0.0f, true, 30.0f, {},
         SheetPenaltyLine("Health and stamina regeneration - ", "5.00%") +
             SheetPenaltyLine("Stamina consumption + ", "5.00%")},
        {"tiredness 60", false, 0.0f, true, 60.0f, {},
         SheetPenaltyLine("Health and stamina regeneration - ", "35.00%") +
             SheetPenaltyLine("Attack rating - ", "10.00%") + SheetPenaltyLine("Stamina consumption + ", "35.00%")},
        {"tiredness 60, not counted", false, 0.0f, false, 60.0f, {}, ""},
        {"both and the weapon's percent penalties", true, 60.0f, true, 60.0f,
         {{"damageppen", 5.0f}, {"cthppen", 3.0f}},
         SheetPenaltyLine("Damage - ", "65.00%") + SheetPenaltyLine("Defense - ", "60.00%") +
             SheetPenaltyLine("Health and stamina regeneration - ", "95.00%") +
             SheetPenaltyLine("Attack rating - ", "13.00%") + SheetPenaltyLine("Medical effectiveness - ", "60.00%") +
             SheetPenaltyLine("Stamina consumption + ", "35.00%")},
        {"a flat damage penalty has no percent row", false, 0.0f, false, 0.0f, {{"damagepen", 2.0f}},
         SheetPenaltyLine("Damage - ", "2.00")},
        {"every wear penalty", false, 0.0f, false, 0.0f,
         {{"damagepen", 1.0f}, {"damageppen", 2.0f}, {"asppen", 3.0f}, {"cthpen", 4.0f}, {"cthppen", 5.0f},
          {"adpen", 6.0f}, {"adppen", 7.0f}, {"critpen", 8.0f}, {"rangeppen", 9.0f}},
         SheetPenaltyLine("Damage - ", "1.00") + SheetPenaltyLine("Damage - ", "2.00%") +
             SheetPenaltyLine("Attack speed - ", "3.00%") + SheetPenaltyLine("Attack rating - ", "4.00") +
             SheetPenaltyLine("Attack rating - ", "5.00%") + SheetPenaltyLine("Ammo damage - ", "6.00") +
             SheetPenaltyLine("Ammo damage - ", "7.00%") + SheetPenaltyLine("Critical hit - ", "8.00%") +
             SheetPenaltyLine("Range - ", "9.00%")},
    };
    // The record is not flattened here, because the expected rows depend on infection, tiredness
    // and the weapon alone and not on the attributes.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // One member serves all the cases, so every field is set each time, including those the
        // case leaves at zero.
        member.Infected = row.infected;
        member.Infection = row.infection;
        member.TirednessTracked = row.tracked;
        member.Tiredness = row.tiredness;
        // Cases without weapon penalties must run with empty hands; otherwise the weapon of the
        // case before would still add its rows.
        member.DropHeldWeapon();
        if (!row.weapon.empty())
        {
            CWeapon& weapon = member.TakeWeapon();
            // The weapon's bonuses are no penalties.
            *weapon.itemStats.FindValue("damage") = 10.0f;
            *weapon.itemStats.FindValue("damagep") = 10.0f;
            for (const auto& penalty : row.weapon)
                *weapon.itemStats.FindValue(penalty.first) = penalty.second;
        }
        EXPECT_EQ(row.lines.empty() ? kSheetNoneText : kSheetBody + row.lines,
                  CCharacterGUI::BuildPenaltiesText(&member));
    }
}

TEST_F(CharacterSheetPagesTest, ThePageShowsEitherTextUnderItsCentredTitle)
{
    // Flattening leaves the bonuses text at "None" while the infection of 70 fills the penalties
    // text. The two must differ, or the page could show the wrong one without the test noticing.
    FlattenRecord();
    member.Infected = true;
    member.Infection = 70.0f;
    const struct
    {
        bool bonuses;
        const char* title;
        // "Bonuses" has 7 characters and so 70 pixels: 267 - 35 = 232. "Penalties" has 9: 267 - 45
        // = 222.
        float x;   ///< 267 less half the title's width of 10 pixels a character
    } rows[] = {{true, "Bonuses", 232.0f}, {false, "Penalties", 222.0f}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.title);
        gui.journal.clear();
        // Hidden again before each case, so that the visible window checked below is the work of
        // this call.
        Window("CharacterWindowInfoBonuses").visible = false;
        EXPECT_EQ(&member, record.ShowBonusesPage(row.bonuses));
        EXPECT_EQ((std::vector<std::string>{"Show", "Activate"}), CallsOn("CharacterWindowInfoBonuses"));
        EXPECT_TRUE(Window("CharacterWindowInfoBonuses").visible);
        EXPECT_EQ(row.title, Window("CharInfoTitleBonuses").text);
        EXPECT_FLOAT_EQ(row.x, Window("CharInfoTitleBonuses").x);
        EXPECT_FLOAT_EQ(14.0f, Window("CharInfoTitleBonuses").y);
        std::vector<std::string> textCalls = kSheetTextWindowCalls;
        textCalls.push_back("SetText");
        EXPECT_EQ(textCalls, CallsOn("ChInfoBonuses"));
        // The expected text comes from the same builders the tests above check row by row; here it
        // only matters which of the two the flag picks.
        EXPECT_EQ(row.bonuses ? CCharacterGUI::BuildBonusesText(&member) : CCharacterGUI::BuildPenaltiesText(&member),
                  Window("ChInfoBonuses").text);
        EXPECT_EQ("WordWrapLeftAligned", Window("ChInfoBonuses").properties.at("HorzFormatting"));
    }
    // The two forms are different texts for this member.
    EXPECT_NE(CCharacterGUI::BuildBonusesText(&member), CCharacterGUI::BuildPenaltiesText(&member));
}

TEST_F(CharacterSheetPagesTest, ThePageNeedsAMemberAndItsWindowAndSkipsAMissingTitleOrText)
{
    // With nobody in the party list each page call returns null before it touches a window, and
    // the list selection does nothing either.
    GetPartyList().Clear();
    gui.journal.clear();
    EXPECT_EQ(nullptr, record.ShowBonusesPage(true));
    EXPECT_EQ(nullptr, record.ShowAttributeInfo(RPG_STRENGTH));
    EXPECT_EQ(nullptr, record.ShowSkillInfo(RPG_MELEE));
    record.OnDoctrineListSelection();
    EXPECT_TRUE(gui.journal.empty());
    // The record's starting value. The refused ShowSkillInfo call must not have stored Melee as
    // the shown skill.
    EXPECT_EQ(100, record.shownSkill);

    GetPartyList().RebuildFrom(&member, {});
    gui.windows.erase("CharacterWindowInfoBonuses");
    // The returned member says only that there was somebody to show, not that a page appeared:
    // without the page window the journal stays empty, though title and text windows still exist.
    EXPECT_EQ(&member, record.ShowBonusesPage(true));
    EXPECT_TRUE(gui.journal.empty());

    gui.Make("TaharezLook/StaticText", "CharacterWindowInfoBonuses");
    // Title and text are independent on this page. First the title is missing and the text is
    // still written, then the text window is missing and the title is still written.
    gui.windows.erase("CharInfoTitleBonuses");
    EXPECT_EQ(&member, record.ShowBonusesPage(false));
    EXPECT_EQ(CCharacterGUI::BuildPenaltiesText(&member), Window("ChInfoBonuses").text);
    gui.windows.erase("ChInfoBonuses");
    gui.Make("TaharezLook/StaticText", "CharInfoTitleBonuses");
    EXPECT_EQ(&member, record.ShowBonusesPage(true));
    EXPECT_EQ("Bonuses", Window("CharInfoTitleBonuses").text);
}

// --- the attribute and skill pages -----------------------------------------------------

const std::string kSheetValueOn = "[colour='FF004080'][font='Journal-16Bold']";
const std::string kSheetValueOff = "[colour='FF000000'][font='Journal-16']";

/// The levels paragraph of a page.
std::string SheetLevels(const std::string& base, const std::string& level, const std::string& experience)
{
    // The caller passes finished strings, so the level can carry its difference, as in "12 (+2)",
    // and the experience reads "149 / 300". The line holding a single space at the end is part of
    // the text.
    return "[colour='FF000000']Base level:  " + kSheetValueOn + base + kSheetValueOff + "\nLevel (with modifiers):  " +
           kSheetValueOn + level + kSheetValueOff + "\nExperience:  " + kSheetValueOn + experience + kSheetValueOff +
           "\n \n";
}

TEST_F(CharacterSheetPagesTest, TheAttributePageExplainsTheAttributeWithTheDoctrinesApplied)
{
    Learn("iron grip", {"Increase primary attribute,Strength,2"});
    Learn("bulk", {"Increase primary attribute(%),Strength,50"});
    Learn("drill", {"Increase primary attribute,Strength,1"});
    // A doctrine the member forgot still has its entry until the rules run again.
    ASSERT_TRUE(Rpg().ForgetDoctrine("drill"));
    CRPGBaseLevel& strength = *Rpg().GetPrimaryAttribute(RPG_STRENGTH);
    // The two flat entries are those of "iron grip" and the forgotten "drill"; "bulk" works by
    // percent and is not among them. The rules must not run between ForgetDoctrine and the page
    // call, or there would be no leftover entry for the page to skip.
    ASSERT_EQ(2, strength.FlatModifiers().Count());
    // Experience is cut and not rounded, so 149.9 must appear as 149.
    strength.experience = 149.9f;
    strength.nextThreshold = 300.0f;
    record.AddDoctrineItem("iron grip", 1, 1, true);
    // A doctrine is marked as selected beforehand because opening an attribute page has to drop
    // that selection. The pointer only refers to the item, which the list owns.
    record.selectedDoctrineItem = List().items.front().get();
    const std::string base = std::to_string(strength.level);
    const std::string level = std::to_string(strength.value);
    // The expected text writes the difference with a fixed plus sign, which is right only if the
    // doctrines really raised the value.
    ASSERT_GT(strength.value, strength.level);

    gui.journal.clear();
    EXPECT_EQ(&member, record.ShowAttributeInfo(RPG_STRENGTH));
    EXPECT_EQ(nullptr, record.selectedDoctrineItem);
    EXPECT_EQ((std::vector<std::string>{"Show", "Activate"}), CallsOn("CharacterWindowInfo"));
    std::vector<std::string> textCalls = {"Show"};
    textCalls.insert(textCalls.end(), kSheetTextWindowCalls.begin(), kSheetTextWindowCalls.end());
    textCalls.push_back("SetText");
    EXPECT_EQ(textCalls, CallsOn("ChInfo"));
    EXPECT_EQ("[colour='FF000000']    Your strength rating indicates your physical prowess. It influences the amount "
              "of damage you are capable of inflicting in close combat, allows you to handle heavy weapons more "
              "efficiently and determines the weight you can carry.[colour='FF000000']\n \n" +
                  SheetLevels(base, level + " (+" + std::to_string(strength.value - strength.level) + ")",
                              "149 / 300") +
                  "Affected skills:" + kSheetValueOn +
                  "\n        Unarmed\n        Melee\n        Heavy weapons\n        Explosives" + kSheetValueOff +
                  "\n \nDoctrines applied to this attribute:" + kSheetValueOn +
                  "\n        iron grip\n        bulk" + kSheetValueOff + "\n \n",
              Window("ChInfo").text);
    EXPECT_EQ("Strength", Window("CharInfoTitle").text);
    // "Strength" has 8 characters, 80 pixels wide, so half of it is 40.
    EXPECT_FLOAT_EQ(267.0f - 40.0f, Window("CharInfoTitle").x);
    EXPECT_FLOAT_EQ(14.0f, Window("CharInfoTitle").y);
}

TEST_F(CharacterSheetPagesTest, TheLevelsShowTheDifferenceAndTheBonusLevelNote)
{
    const std::string note = "[colour='FFFF0000'](This is a bonus level. It will take more experience to achieve "
                             "this level but you will be awarded with bonus points)[colour='FF000000']";
    Learn("raise", {"Increase primary attribute,Endurance,2"});
    Learn("lower", {"Increase primary attribute,Charisma,-2"});
    const struct
    {
        int kind;
        int base;
        const char* difference;
        // The note follows the base level and not the modified one: it appears at 9, 19 and 29 but
        // not at 10 or 0. Endurance at base 29 has it although the doctrine lifts the level to 31.
        bool note;
    } rows[] = {
        {RPG_ENDURANCE, 10, " (+2)", false}, {RPG_CHARISMA, 10, " (-2)", false}, {RPG_ACCURACY, 10, "", false},
        {RPG_ACCURACY, 9, "", true},         {RPG_ACCURACY, 19, "", true},       {RPG_ENDURANCE, 29, " (+2)", true},
        {RPG_ACCURACY, 0, "", false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.kind) + " at " + std::to_string(row.base));
        Rpg().SetBaseLevel(row.kind, row.base);
        // The doctrines are applied again after the base has changed, since the expected
        // differences of +2 and -2 are measured from the new base.
        Rpg().RefreshModifiers();
        const CRPGBaseLevel& attribute = *Rpg().GetPrimaryAttribute(row.kind);
        record.ShowAttributeInfo(row.kind);
        const std::string& text = Window("ChInfo").text;
        EXPECT_NE(std::string::npos, text.find("Level (with modifiers):  " + kSheetValueOn +
                                               std::to_string(attribute.value) + row.difference + kSheetValueOff))
            << text;
        // The note has to be the very end of the text. The length is tested first because the
        // subtraction is unsigned and would wrap around for a text shorter than the note.
        const bool endsWithNote =
            text.size() >= note.size() && text.compare(text.size() - note.size(), note.size(), note) == 0;
        EXPECT_EQ(row.note, endsWithNote);
        // Neither doctrine touches Accuracy, so it must list "None", and the other two must list
        // only their own doctrine even though the member knows both.
        const char* applied = row.kind == RPG_ACCURACY    ? "None"
                              : row.kind == RPG_ENDURANCE ? "raise"
                                                          : "lower";
        EXPECT_NE(std::string::npos, text.find("Doctrines applied to this attribute:" + kSheetValueOn +
                                               "\n        " + applied + kSheetValueOff));
    }
}

TEST_F(CharacterSheetPagesTest, AnUnknownAttributeEmptiesOnlyTheTitle)
{
    // A known attribute is shown first, so that there is a text which the unknown codes must leave
    // standing.
    record.ShowAttributeInfo(RPG_AGILITY);
    ASSERT_EQ("Agility", Window("CharInfoTitle").text);
    const std::string shown = Window("ChInfo").text;
    // Codes that are no primary attribute, among them a valid secondary attribute and a valid
    // skill, which this page must not accept.
    for (int code : {0, 7, static_cast<int>(RPG_HEALTH), static_cast<int>(RPG_MELEE)})
    {
        SCOPED_TRACE(code);
        gui.journal.clear();
        EXPECT_EQ(&member, record.ShowAttributeInfo(code));
        EXPECT_EQ(shown, Window("ChInfo").text);
        EXPECT_EQ("", Window("CharInfoTitle").text);
        // An empty title has no width, so it sits exactly on the centre line.
        EXPECT_FLOAT_EQ(267.0f, Window("CharInfoTitle").x);
        // The text window is still shown and styled, but gets no text.
        const std::vector<std::string> calls = CallsOn("ChInfo");
        // The comparison below starts one past the first call, which needs at least one call to be
        // there.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ("Show", calls.front());
        EXPECT_EQ(kSheetTextWindowCalls, std::vector<std::string>(calls.begin() + 1, calls.end()));
    }
}

TEST_F(CharacterSheetPagesTest, TheSkillPageNamesRankLevelsAttributesAndDoctrines)
{
    Learn("close quarters", {"Increase skill,Explosives,3"});
    Learn("sapper", {"Increase skill(%),Explosives,20"});
    CRPGSkill& explosives = *Rpg().GetSkill(RPG_EXPLOSIVES);
    // The level is set after both doctrines are learned, so the rules must run once more for the
    // value to rest on 9. The flat and the percent doctrine must both be named on the page.
    Rpg().SetSkillLevel(RPG_EXPLOSIVES, 9);
    Rpg().RefreshModifiers();
    explosives.rank = 3;
    // Cut to 20 on the page, as with the attributes.
    explosives.experience = 20.5f;
    explosives.nextThreshold = 40.0f;
    record.AddDoctrineItem("sapper", 2, 1, true);
    record.selectedDoctrineItem = List().items.front().get();

    gui.journal.clear();
    EXPECT_EQ(&member, record.ShowSkillInfo(RPG_EXPLOSIVES));
    EXPECT_EQ(RPG_EXPLOSIVES, record.shownSkill);
    EXPECT_EQ(nullptr, record.selectedDoctrineItem);
    EXPECT_EQ((std::vector<std::string>{"Show", "Activate"}), CallsOn("CharacterWindowInfoSkills"));
    std::vector<std::string> textCalls = {"Show"};
    textCalls.insert(textCalls.end(), kSheetTextWindowCalls.begin(), kSheetTextWindowCalls.end());
    textCalls.push_back("SetText");
    EXPECT_EQ(textCalls, CallsOn("ChInfoSkill"));
    // Base level 9 is no bonus level for a skill.
    EXPECT_EQ("[colour='FF000000']    Explosives indicates how well you can manage the things that go "
              "'boom.[colour='FF000000']'\n \n[colour='FF000000']Rank: " +
                  kSheetValueOn + "Advanced" + kSheetValueOff + "\n" +
                  SheetLevels("9", std::to_string(explosives.value) + " (+" + std::to_string(explosives.value - 9) +
                                       ")",
                              "20 / 40") +
                  "Attributes that affect this skill:" + kSheetValueOn + "\n        Strength\n        Agility\n        "
                  "Accuracy" + kSheetValueOff + "\n \nDoctrines applied to this skill:" + kSheetValueOn +
                  "\n        close quarters\n        sapper" + kSheetValueOff + "\n \n",
              Window("ChInfoSkill").text);
    EXPECT_EQ("Explosives", Window("CharInfoTitleSkill").text);
    // "Explosives" has 10 characters, 100 pixels wide: 267 - 50 = 217.
    EXPECT_FLOAT_EQ(217.0f, Window("CharInfoTitleSkill").x);

    // Rank 3 was checked above. Ranks outside 1 to 4 are tried on both sides, and 0 and 5 both
    // read "No rank".
    const struct
    {
        int rank;
        const char* name;
    } ranks[] = {{0, "No rank"}, {1, "Basic"}, {2, "Intermediate"}, {4, "Legacy"}, {5, "No rank"}};
    for (const auto& row : ranks)
    {
        SCOPED_TRACE(row.rank);
        Rpg().GetSkill(RPG_SURVIVAL)->rank = row.rank;
        record.ShowSkillInfo(RPG_SURVIVAL);
        EXPECT_NE(std::string::npos, Window("ChInfoSkill").text.find(std::string("Rank: ") + kSheetValueOn + row.name +
                                                                     kSheetValueOff + "\n"));
        // No doctrine here affects Survival, so its list falls back to "None".
        EXPECT_NE(std::string::npos, Window("ChInfoSkill").text.find("\n        None" + kSheetValueOff));
    }
}

TEST_F(CharacterSheetPagesTest, AnUnknownSkillIsStillShownAndWithoutItsTextWindowThePageStops)
{
    record.ShowSkillInfo(RPG_MEDICAL);
    ASSERT_EQ("Medical", Window("CharInfoTitleSkill").text);
    const std::string shown = Window("ChInfoSkill").text;
    // An unknown code is still stored as the shown skill, replacing Medical. The old text stays
    // while the title is emptied, as on the attribute page.
    EXPECT_EQ(&member, record.ShowSkillInfo(100));
    EXPECT_EQ(100, record.shownSkill);
    EXPECT_EQ(shown, Window("ChInfoSkill").text);
    EXPECT_EQ("", Window("CharInfoTitleSkill").text);

    gui.windows.erase("ChInfoSkill");
    // A marker text that shows whether the title is written. Unlike the bonuses page, the skill
    // page stops at a missing text window, after showing its page window and storing the skill but
    // before it reaches the title.
    Window("CharInfoTitleSkill").text = "kept";
    gui.journal.clear();
    EXPECT_EQ(&member, record.ShowSkillInfo(RPG_RIFLES));
    EXPECT_EQ(RPG_RIFLES, record.shownSkill);
    EXPECT_EQ("kept", Window("CharInfoTitleSkill").text);
    // The whole journal is compared, not one window's calls, so that a call to any other window
    // would fail the test.
    EXPECT_EQ((std::vector<std::string>{"CharacterWindowInfoSkills Show", "CharacterWindowInfoSkills Activate"}),
              gui.journal);
}

TEST_F(CharacterSheetPagesTest, SelectingADoctrineMovesTheHighlight)
{
    CDoctrine& drill = Learn("drill", {});
    CDoctrine& sapper = Learn("sapper", {});
    sapper.active = true;
    // Items are tied to doctrines by id. The third one carries an id that belongs to neither
    // learned doctrine, which gives the last case below an item without a doctrine.
    record.AddDoctrineItem("drill", drill.id, 1, false);
    record.AddDoctrineItem("sapper", sapper.id, 2, true);
    record.AddDoctrineItem("gone", 999, 1, true);
    auto& items = List().items;

    // Nothing selected: nothing changes.
    record.OnDoctrineListSelection();
    EXPECT_EQ(nullptr, record.selectedDoctrineItem);

    // The cases build on each other and must stay in this order: each starts from the highlight
    // the one before left. Selecting item 1 after item 0 takes drill from 1 to 0 and sapper from 0
    // to 1.
    const struct
    {
        std::size_t select;
        std::size_t highlighted;   ///< the item the record holds afterwards
        float drillSelection;      ///< red of each item's selection colour: 1 selected look, 0 unselected
        float sapperSelection;
    } rows[] = {
        {0, 0, 1.0f, 0.0f},
        {0, 0, 1.0f, 0.0f},   // the same item again keeps the selected look
        {1, 1, 0.0f, 1.0f},
        {2, 1, 0.0f, 0.0f},   // no doctrine of that id: the old item loses its look, the record keeps it
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.select);
        // The test sets the list's selection by hand, so the earlier flag is cleared to leave
        // exactly one item selected. The handler takes no argument and has to find that item in
        // the list itself.
        for (auto& item : items)
            item->selected = false;
        items[row.select]->selected = true;
        record.OnDoctrineListSelection();
        EXPECT_EQ(items[row.highlighted].get(), record.selectedDoctrineItem);
        EXPECT_FLOAT_EQ(row.drillSelection, items[0]->selectionColour.r);
        EXPECT_FLOAT_EQ(row.sapperSelection, items[1]->selectionColour.r);
    }
    // The look keeps the doctrine's state: an active doctrine's text stays blue-white.
    EXPECT_FLOAT_EQ(0.66f, items[1]->textColour.r);
    // The item of drill was added as not active, and after losing the highlight its text still has
    // no green in it.
    EXPECT_FLOAT_EQ(0.0f, items[0]->textColour.g);
}

}
