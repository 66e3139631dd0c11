// The menu builder's sections of the character sheet and the doctrines
// window, on windows made from the sample's layouts: the sheet's windows go
// to the character record in its order with their looks and fonts, the
// doctrine pages' controls are wired and dressed, the image grid over the
// pages and the sheet's borders, skill-bonus slots and doctrine icon are
// made where the record expects them, and a parent the layouts lack costs
// only its own windows.

#include "tests/game/support/MenuSectionFakes.h"
#include "tests/support/BuildTree.h"

#include "game/screens/gui/menus/MenuSections.h"

#include <Core/Eventable.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using MenuFakes::CWindowRecord;
using Names = std::vector<std::string>;

// Order matters here: the first test expects the record to receive the rows in this sequence,
// three times over. Each entry is prefixed with "Ch", so "Melee" stands for the windows ChMelee,
// ChMeleePrg and ChMeleeLvl.
const char* const kRows[] = {"Strength", "Agility", "Accuracy", "Endurance", "Intelligence", "Charisma",
                             "HandToHand", "Melee", "SmallArms", "Rifles", "HeavyWeapons", "Explosives",
                             "Medical", "Mechanical", "Leadership", "Survival"};

// GoogleTest builds a new fixture for each test, so the journal, the log and the kept list start
// empty and the order checks see only what the test itself caused.
class CharacterSheetSectionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
        // A fatal failure in SetUp skips the test body, so no test runs on half-loaded layouts.
        ASSERT_TRUE(gui.layoutErrors.empty());
        build.gui = &gui;
        build.callback = &callback;
        build.rw = 1280;
        build.rh = 1024;
        // The centred positions expected below follow from these halves, so a change of screen
        // size changes those numbers too.
        build.halfWidth = 640;
        build.halfHeight = 512;
        build.log = [this](const std::string& line) { logLines.push_back(line); };
        // Stores the hand-overs in call order as "record name", and checks on each one that the
        // pointer is the window the GUI returns under that name.
        build.keep = [this](const std::string& record, const std::string& name, TorvaneApi::IGUIWindow* window) {
            kept.push_back(record + " " + name);
            EXPECT_EQ(gui.WindowGet(name), window) << name;
        };
    }

    // The reference is writable: a test can set a window's size through it before the builder
    // runs, and read back afterwards what the builder did.
    CWindowRecord& W(const std::string& name) { return gui.Record(name); }
    // Looks for the exact journal line, such as "DoctrineRank WindowAdd", so it tells a window
    // added by a builder from one that merely came with the layouts.
    bool Made(const std::string& name) const { return gui.JournalIndex(name + " WindowAdd") >= 0; }
    int MadeCount() const
    {
        int count = 0;
        // The suffix is ten characters long. The size test comes first because size() - 10 is
        // unsigned and would wrap round on a shorter line, making compare throw.
        for (const std::string& line : gui.journal)
            count += line.size() > 10 && line.compare(line.size() - 10, 10, " WindowAdd") == 0 ? 1 : 0;
        return count;
    }
    void BuildGrid()
    {
        // The grid comes before the placing step because that step moves the DocOptImg icons,
        // which are made by then. The sheet's images are built in between, so a test using this
        // sees all three calls act on one GUI.
        Ashgrave::BuildDoctrineImageGrid(build);
        Ashgrave::BuildCharacterSheetImages(build);
        Ashgrave::PlaceDoctrineOptionIcons(build);
    }

    MenuFakes::CMenuGUI gui;
    Core::CEventable callback;
    Ashgrave::CMenuBuild build;
    Names logLines;
    Names kept;
};

TEST_F(CharacterSheetSectionsTest, TheSheetsWindowsGoToTheRecordInItsOrderWithTheirLooksAndFonts)
{
    // The size has to be set before the build, since the window is centred by the size it has at
    // that moment.
    W("DoctrineOptions").width = 300.0f;
    W("DoctrineOptions").height = 200.0f;
    Ashgrave::BuildCharacterSheetWindows(build);
    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    Names expected = {"ChName", "ChLevel", "ChExperiencePrg", "ChDoctrinesList", "ChSecondaryAttributes",
                      "ChSecondaryAttributesAlt", "ChInfo", "ChAttributes", "ChSkills", "ChDoctrines"};
    // The suffix is the outer loop: all sixteen names go first, then all the Prg windows, then all
    // the Lvl windows. With ten windows before them and four after, the list has 10 + 48 + 4 = 62
    // entries.
    for (const char* suffix : {"", "Prg", "Lvl"})
        for (const char* row : kRows)
            expected.push_back(std::string("Ch") + row + suffix);
    for (const char* name : {"DoctrineOptions", "DocOption1", "DocOption2", "DocOption3"})
        expected.push_back(name);
    for (std::string& name : expected)
        name = "character " + name;
    // Comparing the whole lists catches a missing, extra, repeated or misplaced window alike.
    EXPECT_EQ(expected, kept);

    for (const char* row : kRows)
        EXPECT_EQ("Dedaro/CharacterSheet/SkillsProgressBar", W(std::string("Ch") + row + "Prg").look) << row;
    EXPECT_EQ("Dedaro/CharacterSheet/LevelUpProgressBar", W("ChExperiencePrg").look);
    EXPECT_EQ("Dedaro/Listbox", W("ChDoctrinesList").look);
    EXPECT_EQ("Logbook-16", W("ChInfo").font);

    const std::pair<const char*, const char*> fonts[] = {
        {"ChAttributes", "LvlHealth"},  {"ChStats", "LvlHealth"},          {"InvEquip", "LvlHealth"},
        {"NPCTradeName", "LvlHealth"},  {"NPCDialogTitle", "LvlHealth"},   {"CharInfoTitle", "Logbook-20Bold"},
        {"CharInfoTitleBonuses", "Logbook-20Bold"}, {"HelpTitle", "Logbook-20"}, {"QuestRewTitle", "Logbook-20"},
        {"DocOpTitle", "Marquee"},      {"HelpText", "Logbook-16"},
    };
    for (const auto& font : fonts)
        EXPECT_EQ(font.second, W(font.first).font) << font.first;
    EXPECT_EQ("Dedaro/ClearMultiLineEditbox", W("HelpText").look);
    // The look check above is needed as well: a missing journal entry gives a negative index,
    // which would satisfy this comparison on its own.
    EXPECT_LT(gui.JournalIndex("HelpText SetLookAndFeel"), gui.JournalIndex("HelpText SetFont"))
        << "the look first: it would replace the font";

    const CWindowRecord& action = W("ActionText");
    EXPECT_EQ("Marquee", action.font);
    // at() throws when the key was never set, so these lines demand that the builder writes the
    // property, not just that a default happens to match.
    EXPECT_EQ("FF494137", action.properties.at("TextColours"));
    EXPECT_EQ("False", action.properties.at("FrameEnabled"));
    EXPECT_EQ("False", action.properties.at("BackgroundEnabled"));
    EXPECT_EQ("TopAligned", action.properties.at("VertFormatting"));

    const CWindowRecord& options = W("DoctrineOptions");
    // Centred by the size set at the top: 640 - 300 / 2 = 490 across and 512 - 200 / 2 = 412 down.
    EXPECT_FLOAT_EQ(490.0f, options.x);
    EXPECT_FLOAT_EQ(412.0f, options.y);
    EXPECT_EQ("Dedaro/ChooseDoctrineSheet/FrameWindow", options.look);
    for (const char* off : {"Frame", "Roll_up", "Close_button"})
        EXPECT_EQ("False", options.properties.at(off)) << off;
    // The skill-bonus dialog is centred too, by its own size.
    EXPECT_FLOAT_EQ(640.0f - W("ChSkillBonusWnd").width / 2.0f, W("ChSkillBonusWnd").x);
    EXPECT_FLOAT_EQ(512.0f - W("ChSkillBonusWnd").height / 2.0f, W("ChSkillBonusWnd").y);
}

TEST_F(CharacterSheetSectionsTest, WithoutTheSkillBonusDialogTheSheetIsStillHandedOver)
{
    // Names in this set count as lacking from the layouts, so it must be filled before the builder
    // runs.
    gui.absent.insert("ChSkillBonusWnd");
    Ashgrave::BuildCharacterSheetWindows(build);
    EXPECT_TRUE(logLines.empty());
    // DocOption3 is the last entry of the order, so finding it at the back shows that the
    // hand-over ran to its end. The empty log shows that the lack of the dialog is not reported.
    EXPECT_EQ("character DocOption3", kept.back());
}

TEST_F(CharacterSheetSectionsTest, TheDoctrinePagesControlsAreWiredInPageOrderAndDressedByKind)
{
    Ashgrave::WireDoctrinePages(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    // What differs from page to page: the prefix and number of its doctrine buttons, the digit
    // ending its tabs' names, and its four single controls.
    struct SPage
    {
        const char* prefix;
        int buttons;
        int digit;
        const char* close;
        const char* help;
        const char* next;
        const char* previous;
    };
    // The third page wires all fifty DocSkill_ buttons, including 26 to 50, which hang under
    // DoctrinesSupport. The fourth page therefore has a count of 0 and adds only its tabs and
    // single controls.
    const SPage pages[] = {
        {"DocLvl_", 25, 1, "DoctrinesLvlOk", "DoctrinesLvlHelp", "DoctrineLvlUpNext", "DoctrineLvlUpPrev"},
        {"DocMisc_", 25, 2, "DoctrinesMiscOk", "DoctrinesMiscHelp", "DoctrineMiscNext", "DoctrineMiscPrev"},
        {"DocSkill_", 50, 3, "DoctrinesSkillOk", "DoctrinesSkillHelp", "DoctrineSkillNext", "DoctrineSkillPrev"},
        {"DocSkill_", 0, 4, "DoctrinesSupportOk", "DoctrinesSupportHelp", "DoctrineSupportNext",
         "DoctrineSupportPrev"},
    };
    // Filled in the order the builder must subscribe: a page's buttons, then its tabs, then its
    // single controls. That makes 100 buttons, 16 tabs and 16 controls, 132 clicks in all.
    std::vector<MenuFakes::CSubscription> expected;
    for (const SPage& page : pages)
    {
        for (int number = 1; number <= page.buttons; ++number)
        {
            const std::string name = page.prefix + std::to_string(number);
            expected.emplace_back(name, "click");
            EXPECT_EQ("Dedaro/Button", W(name).look) << name;
            EXPECT_TRUE(W(name).visible) << name;
        }
        // Each page carries a tab to all four pages, so page 2 has Show_DocLvl_2, Show_Skill_2,
        // Show_Support_2 and Show_Misc_2. The tabs' order is not the order of the pages.
        for (const char* tab : {"Show_DocLvl_", "Show_Skill_", "Show_Support_", "Show_Misc_"})
        {
            const std::string name = tab + std::to_string(page.digit);
            expected.emplace_back(name, "click");
            const CWindowRecord& record = W(name);
            EXPECT_EQ("Dedaro/MenuButton", record.look) << name;
            EXPECT_EQ("InventoryMenu", record.font) << name;
            EXPECT_EQ("FFFFFFFF", record.properties.at("NormalTextColour")) << name;
            EXPECT_EQ("FFCE9A63", record.properties.at("HoverTextColour")) << name;
            EXPECT_EQ("FFCE9A63", record.properties.at("PushedTextColour")) << name;
        }
        // The order close, help, next, previous is part of the expected subscription list.
        for (const char* name : {page.close, page.help, page.next, page.previous})
            expected.emplace_back(name, "click");
        EXPECT_EQ("Dedaro/CharacterSheet/CloseButton", W(page.close).look);
        EXPECT_EQ("Dedaro/CharacterSheet/HelpButton", W(page.help).look);
        EXPECT_EQ("", W(page.next).look) << "the page turners keep the layout's look";
        EXPECT_EQ("", W(page.previous).look);
    }
    EXPECT_EQ(expected, gui.subscriptions);
    EXPECT_EQ(&callback, gui.receiver);
    // The clicks carry the layout's IDs, which the doctrines window acts on.
    EXPECT_EQ(103u, W("DocLvl_3").id);
    // The numbering runs on across the two halves: button 26 has ID 326 although its parent is
    // another window than that of button 25.
    EXPECT_EQ(326u, W("DocSkill_26").id);
    EXPECT_EQ(gui.WindowGet("DoctrinesSupport"), W("DocSkill_26").parent) << "the skill page's second half";
    EXPECT_EQ(1095u, W("Show_Support_1").id);
}

TEST_F(CharacterSheetSectionsTest, TheGridLiesHiddenOverEveryPageSlotAndTheChoiceIconsEndAtTheirPlaces)
{
    BuildGrid();
    ASSERT_TRUE(logLines.empty()) << logLines.front();
    // Four pages of 25 slots with three windows each, plus three DocOptImg icons, give 303. The
    // other 27 are fifteen skill-bonus windows, the doctrine icon, its rank and ten skill-row
    // borders.
    EXPECT_EQ(303 + 1 + 5 + 10 + 10 + 1, MadeCount()) << "the grid and the sheet's images";

    // One page of the grid: its parent window, the number of its first slot and the prefixes of
    // the three windows made for a slot. The support page goes on with the DocSkill names from 26.
    struct SFamily
    {
        const char* parent;
        int first;
        const char* icon;
        const char* highlight;
        const char* rank;
    };
    const SFamily families[] = {
        {"DoctrinesLvlUp", 1, "DocLvlImg_", "DocLvlFlk_", "DocLvlRank_"},
        {"DoctrinesMisc", 1, "DocMiscImg_", "DocMiscFlk_", "DocMiscRank_"},
        {"DoctrinesSkill", 1, "DocSkillImg_", "DocSkillFlk_", "DocSkillRank_"},
        {"DoctrinesSupport", 26, "DocSkillImg_", "DocSkillFlk_", "DocSkillRank_"},
    };
    for (const SFamily& family : families)
        for (int k = family.first; k < family.first + 25; ++k)
        {
            const std::string number = std::to_string(k);
            // Three references are held at once here, so Record must not move entries it has
            // already handed out.
            const CWindowRecord& icon = W(family.icon + number);
            const CWindowRecord& frame = W(family.highlight + number);
            const CWindowRecord& rank = W(family.rank + number);
            SCOPED_TRACE(icon.name);
            for (const CWindowRecord* window : {&icon, &frame, &rank})
            {
                EXPECT_EQ("TaharezLook/StaticImage", window->type);
                EXPECT_FALSE(window->visible);
                EXPECT_EQ(gui.WindowGet(family.parent), window->parent);
                EXPECT_EQ("False", window->properties.at("FrameEnabled"));
                EXPECT_EQ("False", window->properties.at("BackgroundEnabled"));
                // The key has to match the builder's spelling letter for letter, as at() throws on
                // any other.
                EXPECT_EQ("True", window->properties.at("Mouse_pass_trough"));
                EXPECT_EQ("False", window->properties.at("Clipped_by_parent"));
            }
            EXPECT_FLOAT_EQ(0.25f, icon.alpha);
            EXPECT_FLOAT_EQ(1.0f, frame.alpha);
            EXPECT_FLOAT_EQ(1.0f, rank.alpha);
            EXPECT_EQ("set:Dedaro_Inventory image:Doctrine", icon.properties.at("Image"));
            EXPECT_EQ("set:Dedaro_Windows image:GreenSelection", frame.properties.at("Image"));
            // The frame covers the icon's square; the marker sits on its lower right corner.
            EXPECT_FLOAT_EQ(icon.x, frame.x);
            EXPECT_FLOAT_EQ(icon.y, frame.y);
            // The 12 by 20 marker starts 50 right and 40 down, so it ends at 62 and 60, just
            // inside the 64 by 64 icon.
            EXPECT_FLOAT_EQ(icon.x + 50.0f, rank.x);
            EXPECT_FLOAT_EQ(icon.y + 40.0f, rank.y);
            EXPECT_FLOAT_EQ(64.0f, icon.width);
            EXPECT_FLOAT_EQ(64.0f, frame.height);
            EXPECT_FLOAT_EQ(12.0f, rank.width);
            EXPECT_FLOAT_EQ(20.0f, rank.height);
        }
    struct SPlace
    {
        const char* name;
        float x, y;
    };
    // Slots lie five to a row, 80 apart across and 70 down, from (40, 110). Slot 7 is the second
    // column of the second row, (120, 180); marker 25 is at 40 + 320 + 50 = 410 and 110 + 280 + 40
    // = 430. Slot 26 starts again at the corner because it opens a new page.
    const SPlace places[] = {{"DocLvlImg_1", 40, 110},   {"DocLvlImg_7", 120, 180}, {"DocMiscRank_25", 410, 430},
                             {"DocSkillFlk_26", 40, 110}, {"DocSkillImg_26", 40, 110}, {"DocSkillImg_25", 360, 390},
                             {"DocOptImg_1", 32, 98},     {"DocOptImg_2", 144, 98},   {"DocOptImg_3", 254, 98}};
    for (const SPlace& place : places)
    {
        EXPECT_FLOAT_EQ(place.x, W(place.name).x) << place.name;
        EXPECT_FLOAT_EQ(place.y, W(place.name).y) << place.name;
    }
    // The choice icons differ from the grid's icons in size and opacity: 85 square and fully
    // opaque instead of 64 square at a quarter.
    for (const char* option : {"DocOptImg_1", "DocOptImg_2", "DocOptImg_3"})
    {
        const CWindowRecord& icon = W(option);
        EXPECT_EQ(gui.WindowGet("DoctrineOptions"), icon.parent);
        EXPECT_FALSE(icon.visible);
        EXPECT_FLOAT_EQ(85.0f, icon.width);
        EXPECT_FLOAT_EQ(85.0f, icon.height);
        EXPECT_FLOAT_EQ(1.0f, icon.alpha);
    }
    // Within a family the icons come first, then the frames, then the markers.
    EXPECT_LT(gui.JournalIndex("DocLvlImg_25 WindowAdd"), gui.JournalIndex("DocLvlFlk_1 WindowAdd"));
    EXPECT_LT(gui.JournalIndex("DocLvlFlk_25 WindowAdd"), gui.JournalIndex("DocLvlRank_1 WindowAdd"));
    EXPECT_LT(gui.JournalIndex("DocLvlRank_25 WindowAdd"), gui.JournalIndex("DocMiscImg_1 WindowAdd"));
}

TEST_F(CharacterSheetSectionsTest, AGridParentTheLayoutsLackCostsOnlyItsFamily)
{
    // One parent serves a grid family and the other the choice icons, so the placing step also
    // runs here with no DocOptImg windows to move, and must stay silent.
    gui.absent.insert("DoctrinesMisc");
    gui.absent.insert("DoctrineOptions");
    BuildGrid();
    EXPECT_TRUE(logLines.empty());
    for (const char* name : {"DocMiscImg_1", "DocMiscFlk_12", "DocMiscRank_25", "DocOptImg_1"})
        EXPECT_FALSE(Made(name)) << name;
    // These come from the families on either side of the lacking one and from the sheet's images,
    // which shows that the build carried on past each gap.
    for (const char* name : {"DocLvlRank_25", "DocSkillImg_1", "DocSkillRank_50", "SkillBonusImg_5", "DoctrineRank"})
        EXPECT_TRUE(Made(name)) << name;
}

TEST_F(CharacterSheetSectionsTest, OnlyTheSkillBonusIconsShowFaintlyAndTheBordersLieAboveThem)
{
    // Called without the grid, since the sheet's images do not depend on it.
    Ashgrave::BuildCharacterSheetImages(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    // Listed rather than computed because the spacing is uneven: the steps are 83, 84, 83 and 83.
    const float slots[] = {70, 153, 237, 320, 403};
    for (int slot = 1; slot <= 5; ++slot)
    {
        const std::string n = std::to_string(slot);
        const CWindowRecord& border = W("SkillBonus" + n + "_Border");
        const CWindowRecord& icon = W("SkillBonusImg_" + n);
        const CWindowRecord& rank = W("SkillBonusRank_" + n);
        SCOPED_TRACE(icon.name);
        for (const CWindowRecord* window : {&border, &icon, &rank})
        {
            EXPECT_EQ(gui.WindowGet("CharacterWindowInfoSkills"), window->parent);
            EXPECT_EQ("False", window->properties.at("Clipped_by_parent"));
        }
        EXPECT_TRUE(icon.visible);
        EXPECT_FLOAT_EQ(0.3f, icon.alpha);
        EXPECT_FALSE(border.visible);
        EXPECT_FALSE(rank.visible);
        EXPECT_FLOAT_EQ(1.0f, border.alpha);
        EXPECT_FLOAT_EQ(slots[slot - 1], border.x);
        EXPECT_FLOAT_EQ(slots[slot - 1], icon.x);
        EXPECT_FLOAT_EQ(433.0f, icon.y);
        // The marker has the same offset from its icon as in the doctrine grid: slot 1 gives 70 +
        // 50 = 120 across and 433 + 40 = 473 down.
        EXPECT_FLOAT_EQ(slots[slot - 1] + 50.0f, rank.x);
        EXPECT_FLOAT_EQ(473.0f, rank.y);
        EXPECT_EQ("set:Dedaro_Inventory image:Nothing", rank.properties.at("Image"));
        EXPECT_EQ("True", border.properties.at("Always_on_top"));
        // A count of zero means the property was never written, which is stricter than finding it
        // set to "False".
        EXPECT_EQ(0u, icon.properties.count("Always_on_top"));
        // Made before the icon that covers its square, the border is put above it afterwards.
        EXPECT_LT(gui.JournalIndex(border.name + " WindowAdd"), gui.JournalIndex(icon.name + " WindowAdd"));
        EXPECT_LT(gui.JournalIndex(icon.name + " WindowAdd"),
                  gui.JournalIndex(border.name + " SetPropertyValue Always_on_top"));
    }
    EXPECT_FLOAT_EQ(64.0f, W("SkillBonus3_Border").width);
    EXPECT_FLOAT_EQ(64.0f, W("SkillBonusImg_3").height);

    // Each skill row's border lies over the row's name and bar as the
    // sample's layout places them.
    const std::pair<const char*, const char*> rows[] = {{"MainCharacter_Unarmed_Border", "ChHandToHand"},
                                                        {"MainCharacter_Melee_Border", "ChMelee"},
                                                        {"MainCharacter_SmallArms_Border", "ChSmallArms"},
                                                        {"MainCharacter_Survival_Border", "ChSurvival"}};
    for (const auto& row : rows)
    {
        const CWindowRecord& border = W(row.first);
        const CWindowRecord& name = W(row.second);
        const CWindowRecord& bar = W(std::string(row.second) + "Prg");
        EXPECT_FLOAT_EQ(name.y, border.y) << row.first;
        EXPECT_FLOAT_EQ(name.x, border.x) << row.first;
        EXPECT_FLOAT_EQ(name.height, border.height) << row.first;
        // The border runs from the name's left edge to the bar's right edge, so it also covers the
        // gap between the two.
        EXPECT_FLOAT_EQ(bar.x + bar.width - name.x, border.width) << row.first;
        // The bar may overlap the end of the name by less than one unit.
        EXPECT_GT(bar.x, name.x + name.width - 1.0f) << "the bar right of the name: " << row.first;
        EXPECT_FALSE(border.visible);
        EXPECT_EQ(gui.WindowGet("CharacterWindow"), border.parent);
        // Unlike the skill-bonus windows, the row borders leave the clipping property untouched.
        EXPECT_EQ(0u, border.properties.count("Clipped_by_parent"));
        EXPECT_EQ("set:Dedaro_Windows image:WhiteSelection", border.properties.at("Image"));
    }
    // The checks in the loop are relative and would hold even if every position were zero; these
    // two fixed values tie them to the real layout.
    EXPECT_FLOAT_EQ(300.0f, W("MainCharacter_Unarmed_Border").y);
    EXPECT_FLOAT_EQ(534.0f, W("MainCharacter_Survival_Border").y);
    // The borders are not made in the order of kRows, where HandToHand comes before Melee.
    EXPECT_LT(gui.JournalIndex("MainCharacter_Melee_Border WindowAdd"),
              gui.JournalIndex("MainCharacter_Unarmed_Border WindowAdd"));

    const CWindowRecord& icon = W("Character_DoctrineIcon");
    EXPECT_FLOAT_EQ(61.5f, icon.y);
    EXPECT_FLOAT_EQ(105.0f, icon.width);
    EXPECT_EQ("True", icon.properties.at("Always_on_top"));
    EXPECT_FALSE(icon.visible);
    const CWindowRecord& rank = W("DoctrineRank");
    EXPECT_EQ(gui.WindowGet("CharacterWindowInfoDoctrine"), rank.parent);
    EXPECT_FLOAT_EQ(90.0f, rank.x);
    EXPECT_FLOAT_EQ(127.0f, rank.y);
    EXPECT_FLOAT_EQ(32.0f, rank.height);
    EXPECT_FALSE(rank.visible);
}

TEST_F(CharacterSheetSectionsTest, WithoutTheSkillPaneTheSectionStopsAtTheBordersItCannotRaise)
{
    gui.absent.insert("CharacterWindowInfoSkills");
    Ashgrave::BuildCharacterSheetImages(build);
    // This has to be fatal, because the next line reads front(). Exactly one line is expected: the
    // section stops at the first border it cannot raise instead of reporting all five.
    ASSERT_EQ(1u, logLines.size());
    EXPECT_NE(std::string::npos, logLines.front().find("SkillBonus1_Border"));
    // This icon and the row borders survive because they are made before the point where the
    // section stops.
    EXPECT_TRUE(Made("Character_DoctrineIcon"));
    EXPECT_TRUE(Made("MainCharacter_Survival_Border"));
    // DoctrineRank is missing although its own parent, CharacterWindowInfoDoctrine, is still
    // there: it is made after the borders are raised, so the early stop costs it too.
    for (const char* name : {"SkillBonus1_Border", "SkillBonusImg_1", "SkillBonusRank_5", "DoctrineRank"})
        EXPECT_FALSE(Made(name)) << name;
}

}
