// The character window record on recording windows: the links the GUI's
// builder hands it, its pulses, the doctrine list under its filter, the
// window resets, and one refresh of a party member against the role-playing
// rules. A record without windows, or a layout without some of them, must
// refresh without harm.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/RpgDoctrineFixture.h"

#include "game/screens/character/CharacterGUI.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/views/LastTargetScene.h"
#include "logic/Actor.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

/// The windows the record links, as the in-game GUI would hold them.
std::vector<std::pair<std::string, std::string>> LinkedWindows()
{
    // The name comes first and the window type second, the reverse of what gui.Make takes. The
    // type matters: List() casts ChDoctrinesList to the fake list box, and TakeWindow refuses a
    // bar or a list of the wrong kind.
    std::vector<std::pair<std::string, std::string>> windows = {
        {"ChName", "TaharezLook/StaticText"},         {"ChLevel", "TaharezLook/StaticText"},
        {"ChExperiencePrg", "TaharezLook/ProgressBar"}, {"ChAttributes", "TaharezLook/StaticText"},
        {"ChSkills", "TaharezLook/StaticText"},       {"ChDoctrines", "TaharezLook/StaticText"},
        {"ChDoctrinesList", "TaharezLook/Listbox"},   {"ChSecondaryAttributes", "TaharezLook/StaticText"},
        {"ChSecondaryAttributesAlt", "TaharezLook/StaticText"}, {"ChInfo", "TaharezLook/StaticText"},
        {"DoctrineOptions", "DefaultWindow"},         {"DocOption1", "TaharezLook/Button"},
        {"DocOption2", "TaharezLook/Button"},         {"DocOption3", "TaharezLook/Button"},
    };
    // Each row name stands for three windows, told apart by suffix: ChMelee is the button,
    // ChMeleePrg its bar and ChMeleeLvl its level text.
    for (const char* row : CCharacterGUI::kRowNames)
    {
        windows.emplace_back(row, "TaharezLook/Button");
        windows.emplace_back(std::string(row) + "Prg", "TaharezLook/ProgressBar");
        windows.emplace_back(std::string(row) + "Lvl", "TaharezLook/StaticText");
    }
    return windows;
}

/// The windows the record looks up by name.
const char* const kNamedWindows[] = {
    "CharacterWindowInfo", "CharacterWindowInfoBonuses", "CharacterWindowInfoSkills", "CharacterWindowInfoDoctrine",
    "ChSkillBonusWnd", "ChStats", "ChHealth", "ChHealthValue", "ChStamina", "ChStaminaValue", "ChDefence",
    "ChDefenceValue", "ChArmor", "ChArmorValue", "ChEncumbrance", "ChEncumbranceValue", "ChCriticalHit",
    "ChCriticalHitValue", "ChDamage", "ChDamageValue", "ChAmmoDamage", "ChAmmoDamageValue", "ChBonusPoints",
    "ChBonusPointsValue", "ChSerum", "ChSerumValue", "ChPenalties", "MainCharacter_Melee_Border",
    "MainCharacter_Survival_Border", "SkillBonus5_Border"};

/// A record, a hero selected in the party list, a GUI of recording windows
/// and no scene.
class CharacterGUITest : public GameTests::CRpgDoctrineTest, public ICharacterWindow
{
protected:
    void SetUp() override
    {
        CRpgDoctrineTest::SetUp();
        // The record reaches the GUI through the handed interfaces, so a test can swap this
        // pointer, even for null, without rebuilding the record.
        apis.gui = &gui;
        GetPartyList().RebuildFrom(&hero, {});
    }
    void TearDown() override
    {
        // The party list is not a member of the fixture and was built from the hero, so it is
        // emptied before the base fixture is torn down.
        GetPartyList().Clear();
        CRpgDoctrineTest::TearDown();
    }
    CCharacterGUI& GetCharacterGUI() override { return record; }

    /// The whole sheet: every linked window handed to the record, every named one made.
    void MakeSheet()
    {
        // ASSERT_TRUE returns from MakeSheet alone, not from the test that called it, so the
        // window's name is streamed to show where the sheet stopped.
        for (const auto& window : LinkedWindows())
            ASSERT_TRUE(record.TakeWindow(window.first, gui.Make(window.second, window.first))) << window.first;
        // These are made but not handed over; the record has to find them by name. Just three of
        // the highlight borders are among them, which leaves the others for the tests of missing
        // windows.
        for (const char* name : kNamedWindows)
            gui.Make("TaharezLook/StaticText", name);
        MakeFilterBoxes();
    }
    void MakeFilterBoxes()
    {
        for (const char* box : {"FilterDoctrinesLvlUpBtn", "FilterDoctrinesSkillBtn", "FilterDoctrinesMiscBtn"})
            gui.Make("TaharezLook/Checkbox", box);
    }
    /// A doctrine the hero learned, with its setting's uses and effects.
    CDoctrine& Learn(const std::string& name, int levelUp, int skill, int loot, int level = 1,
                     const std::vector<std::string>& effects = {})
    {
        // The setting is made before AddDoctrine is called with the same name. The three uses
        // correspond to the filter bits 1, 2 and 4, in the order of the parameters.
        Make({name,
              {{"Use_at_levelup", std::to_string(levelUp)},
               {"Use_as_skill_bonus", std::to_string(skill)},
               {"Use_as_loot", std::to_string(loot)},
               {"Doctrine_level", std::to_string(level)}},
              effects,
              {},
              {}});
        CDoctrine* doctrine = Record().AddDoctrine(name);
        // A function that returns a value can't use the ASSERT macros, which return nothing, hence
        // EXPECT here.
        EXPECT_NE(nullptr, doctrine);
        return *doctrine;
    }
    /// The doctrine list's item texts, in order.
    std::vector<std::string> ListedNames()
    {
        std::vector<std::string> names;
        for (const auto& item : List().items)
            names.push_back(item->text);
        return names;
    }
    // Needs the sheet first: without ChDoctrinesList the lookup throws, and so does the reference
    // cast if that window is not the fake list box.
    MenuFakes::CMenuListbox& List() { return dynamic_cast<MenuFakes::CMenuListbox&>(*gui.windows.at("ChDoctrinesList")); }
    MenuFakes::CWindowRecord& Window(const std::string& name) { return gui.Record(name); }
    std::string Property(const std::string& window, const std::string& property)
    {
        const auto& properties = Window(window).properties;
        const auto found = properties.find(property);
        // The marker keeps a property that was never written apart from one that was written as an
        // empty string.
        return found != properties.end() ? found->second : "(unset)";
    }

    // Order matters here. Members are destroyed from the last to the first, so the record goes
    // before the GUI, and pulses that still run can give the alpha back to windows that still
    // exist. Moving gui below record would break that.
    MenuFakes::CMenuGUI gui;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedScene scene;
    CCharacterGUI record;
    // Hands out the fixture itself as the ICharacterWindow, whose GetCharacterGUI answers with the
    // record above.
    CHandedFace<ICharacterWindow> handedRecord{*this};
};

TEST_F(CharacterGUITest, TakesTheWindowsOfItsNamesAndRefusesOthers)
{
    MakeSheet();
    for (const auto& window : LinkedWindows())
        EXPECT_EQ(gui.windows.at(window.first).get(), record.HeldWindow(window.first)) << window.first;
    // Bars and level texts share one numbering, the six attributes first and the skills after
    // them. Survival is therefore skill button 9 but level text 6 + 9 = 15, and hand-to-hand,
    // skill 0, has bar 6.
    EXPECT_EQ(gui.windows.at("ChSurvival").get(), record.skillButtons[9]);
    EXPECT_EQ(gui.windows.at("ChCharisma").get(), record.attributeButtons[5]);
    EXPECT_EQ(gui.windows.at("ChHandToHandPrg").get(), record.progressBars[6]);
    EXPECT_EQ(gui.windows.at("ChSurvivalLvl").get(), record.levelTexts[15]);

    // A bar or list of the wrong kind is not linked: the refresh would cast blindly.
    EXPECT_FALSE(record.TakeWindow("ChStrengthPrg", gui.Make("TaharezLook/StaticText", "NotABar")));
    // MakeSheet had linked a proper bar here, so a refused window also drops the link that was
    // held before; the old bar is not kept.
    EXPECT_EQ(nullptr, record.progressBars[0]);
    EXPECT_FALSE(record.TakeWindow("ChDoctrinesList", gui.windows.at("NotABar").get()));
    EXPECT_EQ(nullptr, record.doctrineList);
    // The near misses: an unknown name, a suffix with no row before it, two suffixes on one row,
    // an option past the third, and an empty name.
    for (const char* name : {"ChNothing", "Prg", "Lvl", "ChStrengthLvlPrg", "DocOption4", ""})
    {
        EXPECT_FALSE(record.TakeWindow(name, gui.windows.at("NotABar").get())) << name;
        EXPECT_EQ(nullptr, record.HeldWindow(name)) << name;
    }
}

TEST_F(CharacterGUITest, WithoutWindowsEveryOperationDoesNoHarm)
{
    Learn("shield", 1, 0, 0);
    // The first pass has a GUI that holds no windows, the second has no GUI at all.
    for (TorvaneApi::IGUIInterface* without : {static_cast<TorvaneApi::IGUIInterface*>(&gui),
                                               static_cast<TorvaneApi::IGUIInterface*>(nullptr)})
    {
        apis.gui = without;
        // A row whose highlight names a window that does not exist, so that hiding the entries has
        // something to look up. The second pass adds another, so it runs with two rows.
        record.levelUpDoctrines.emplace_back();
        record.levelUpDoctrines.back().highlightWindow = "DocLvlFlk_1";
        // Two of these calls touch the filter. The toggle needs no windows and turns 7 into 7 ^ 4
        // = 3; SetDoctrineFilter(2) needs the boxes and leaves that 3 in place.
        EXPECT_NO_THROW({
            record.Refresh();
            record.FillDoctrineList();
            record.AddDoctrineItem("shield", 1, 1, true);
            record.ColourDoctrineItem(nullptr, 1, true, true);
            record.ClearSkillHighlights();
            record.HideDoctrineEntries();
            record.ToggleDoctrineFilter(CCharacterGUI::kFilterLoot);
            record.CloseInfoPane(299);
            record.HideSkillBonusWindow();
            record.SetDoctrineFilter(2);
        });
        // Without the filter boxes the filter is not taken.
        EXPECT_EQ(3, record.doctrineFilter);
        // Back to the starting value for the second pass. Left at 3, the toggle would give 3 ^ 4 =
        // 7 and the check above would fail.
        record.doctrineFilter = 7;
    }
    EXPECT_TRUE(gui.journal.empty());
}

TEST_F(CharacterGUITest, WithoutASelectedMemberRefreshAndFillLeaveTheWindowAlone)
{
    MakeSheet();
    Learn("shield", 1, 0, 0);
    // Fills the list while a member is still selected, so there is an entry that a later fill
    // could wrongly clear.
    record.FillDoctrineList();
    GetPartyList().Clear();
    // Forgets the calls made so far; whatever the journal holds afterwards comes from the two
    // calls without a member.
    gui.journal.clear();
    record.Refresh();
    record.FillDoctrineList();
    EXPECT_TRUE(gui.journal.empty());
    EXPECT_EQ(std::vector<std::string>{"shield"}, ListedNames());
}

TEST_F(CharacterGUITest, PulsesRunOnlyOnceStartedAndGiveTheAlphaBackWhenTheRecordGoes)
{
    MakeSheet();
    // A record of its own on the heap, because the test has to destroy it while the windows live
    // on. The fixture's record runs no pulses here.
    auto owned = std::make_unique<CCharacterGUI>();
    CCharacterGUI& pulsing = *owned;
    TorvaneApi::IGUIWindow* border = gui.windows.at("MainCharacter_Melee_Border").get();
    TorvaneApi::IGUIWindow* icon = gui.windows.at("SkillBonus5_Border").get();
    // Two different values, neither of them full alpha, so that a window set to 1 or given the
    // other window's alpha would be noticed.
    border->SetAlpha(0.8f);
    icon->SetAlpha(0.6f);
    // Never started: updating changes nothing.
    pulsing.levelUpDoctrines.emplace_back();
    // The skill pulses and the pulses of the doctrine rows are advanced by separate calls, and
    // both have to cope with a pulse that was never started.
    pulsing.UpdatePulses(250);
    pulsing.UpdateDoctrinePulses(250);
    EXPECT_FLOAT_EQ(0.8f, border->GetAlpha());
    EXPECT_FLOAT_EQ(0.6f, icon->GetAlpha());

    ASSERT_TRUE(pulsing.skillPulses[0].Start(border, 1.0f, 1.0f, -1, 0.0f));
    ASSERT_TRUE(pulsing.levelUpDoctrines[0].pulse.Start(icon, 1.0f, 1.0f, -1, 0.0f));
    pulsing.UpdatePulses(500);
    pulsing.UpdateDoctrinePulses(500);
    // Both windows must have moved away from their starting alpha, or the check after the record
    // is gone would prove nothing.
    EXPECT_LT(border->GetAlpha(), 0.8f);
    EXPECT_LT(icon->GetAlpha(), 0.6f);

    // Destroying the record ends its running pulses, and each gives its window the alpha it had
    // when the pulse started.
    owned.reset();
    EXPECT_FLOAT_EQ(0.8f, border->GetAlpha());
    EXPECT_FLOAT_EQ(0.6f, icon->GetAlpha());

    // When the GUI goes first (the program's end), the record lets go of its
    // links and pulses without touching the windows again.
    auto second = std::make_unique<CCharacterGUI>();
    ASSERT_TRUE(second->TakeWindow("ChName", gui.windows.at("ChName").get()));
    ASSERT_TRUE(second->skillPulses[0].Start(border, 1.0f, 1.0f, -1, 0.0f));
    ASSERT_TRUE(second->levelUpDoctrines.emplace_back().pulse.Start(icon, 1.0f, 1.0f, -1, 0.0f));
    second->UpdatePulses(500);
    second->UpdateDoctrinePulses(500);
    // Taken in the middle of a pulse. The border must still have this value at the end, which
    // shows that neither ForgetWindows nor the destructor wrote the starting 0.8 back.
    const float borderMidPulse = border->GetAlpha();
    second->ForgetWindows();
    EXPECT_EQ(nullptr, second->HeldWindow("ChName"));
    second.reset();
    EXPECT_FLOAT_EQ(borderMidPulse, border->GetAlpha());
}

TEST_F(CharacterGUITest, TogglingAFilterBitFlipsItAndRefillsTheList)
{
    MakeSheet();
    Learn("level-up", 1, 0, 0);
    Learn("skill", 0, 1, 0);
    // The bit is flipped, not set: 7 ^ 2 = 5 drops the skill doctrine and 5 ^ 2 = 7 brings it
    // back. The last row turns on the loot bit alone, which neither doctrine has, so the list ends
    // up empty.
    const struct
    {
        int before;
        int bit;
        int after;
        std::vector<std::string> listed;
    } rows[] = {
        {7, 2, 5, {"level-up"}},
        {5, 2, 7, {"level-up", "skill"}},
        {7, 1, 6, {"skill"}},
        {0, 4, 4, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.before) + " ^ " + std::to_string(row.bit));
        // Writing the field directly does not refill the list, so what is listed afterwards is the
        // work of the toggle.
        record.doctrineFilter = row.before;
        record.ToggleDoctrineFilter(row.bit);
        EXPECT_EQ(row.after, record.doctrineFilter);
        EXPECT_EQ(row.listed, ListedNames());
    }
}

TEST_F(CharacterGUITest, TheListShowsTheDoctrinesTheFilterLetThrough)
{
    MakeSheet();
    // The set covers the corner cases. "nothing at all" has no use and matches no filter, "old
    // drill" has all three uses but is superseded and stays out, and "all-rounder" matches several
    // bits yet must be listed once.
    Learn("drill", 1, 0, 0).active = true;
    Learn("marksman", 0, 1, 0);
    Learn("scrounger", 0, 0, 1);
    Learn("nothing at all", 0, 0, 0);
    Learn("old drill", 1, 1, 1).superseded = true;
    Learn("manual", 0, 0, 1, 7);
    Learn("all-rounder", 1, 1, 1, 4);
    // One shared bit is enough. Filter 3 is 1 | 2, so drill (1), marksman (2) and all-rounder (1 |
    // 2 | 4) pass while scrounger and manual (4) do not. The order is the one in which they were
    // learned.
    const struct
    {
        int filter;
        std::vector<std::string> listed;
    } rows[] = {
        {0, {}},
        {1, {"drill", "all-rounder"}},
        {2, {"marksman", "all-rounder"}},
        {4, {"scrounger", "manual", "all-rounder"}},
        {3, {"drill", "marksman", "all-rounder"}},
        {7, {"drill", "marksman", "scrounger", "manual", "all-rounder"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.filter);
        // Points the selection at an item the fill is about to replace; a pointer kept past the
        // fill would refer to an entry no longer in the list. The first two rows start from an
        // empty list and so from null.
        record.selectedDoctrineItem = List().items.empty() ? nullptr : List().items.front().get();
        record.doctrineFilter = row.filter;
        record.FillDoctrineList();
        EXPECT_EQ(row.listed, ListedNames());
        EXPECT_EQ(nullptr, record.selectedDoctrineItem);
    }

    // Ids come from the member's doctrines; the look from their state.
    const auto& items = List().items;
    // The list still shows the last row, filter 7, so index 0 is drill, 1 is marksman and 3 is
    // manual.
    EXPECT_EQ(static_cast<unsigned int>(Record().FindDoctrineByName("drill")->id), items[0]->id);
    // Level is weighed before state: manual is no more active than marksman, but at level 7 it
    // keeps the list box's own white where marksman turns red.
    const struct
    {
        std::size_t index;
        float red;
        float green;
        float blue;
    } looks[] = {
        {0, 0.66f, 0.66f, 1.0f},   // active
        {1, 1.0f, 0.0f, 0.0f},     // not active
        {3, 1.0f, 1.0f, 1.0f},     // level 7: the list box's own look
    };
    for (const auto& look : looks)
    {
        SCOPED_TRACE(items[look.index]->text);
        EXPECT_FLOAT_EQ(look.red, items[look.index]->textColour.r);
        EXPECT_FLOAT_EQ(look.green, items[look.index]->textColour.g);
        EXPECT_FLOAT_EQ(look.blue, items[look.index]->textColour.b);
    }
    EXPECT_FLOAT_EQ(0.0f, items[0]->selectionColour.r);
    EXPECT_FLOAT_EQ(1.0f, items[3]->selectionColour.r);

    // The fill drew this item as not active. Calling the colouring directly restyles the existing
    // item, with no new fill.
    record.ColourDoctrineItem(items[1].get(), 2, true, false);
    EXPECT_FLOAT_EQ(1.0f, items[1]->selectionColour.g);
    EXPECT_EQ("SelectionImage/SelectionItemImage", items[1]->brush);
}

TEST_F(CharacterGUITest, SettingTheFilterShowsItOnTheBoxesWithoutRefilling)
{
    MakeSheet();
    Learn("drill", 1, 0, 0);
    // Filled under the starting filter, which lets drill through. Filter 2 would drop it, so
    // finding it still listed at the end shows that SetDoctrineFilter did not refill.
    record.FillDoctrineList();
    record.SetDoctrineFilter(2);
    EXPECT_EQ(2, record.doctrineFilter);
    auto selected = [&](const char* box) {
        return dynamic_cast<MenuFakes::CMenuCheckbox&>(*gui.windows.at(box)).selected;
    };
    EXPECT_FALSE(selected("FilterDoctrinesLvlUpBtn"));
    EXPECT_TRUE(selected("FilterDoctrinesSkillBtn"));
    EXPECT_FALSE(selected("FilterDoctrinesMiscBtn"));
    EXPECT_EQ(std::vector<std::string>{"drill"}, ListedNames());

    // A layout missing one box keeps the filter it has.
    gui.windows.erase("FilterDoctrinesMiscBtn");
    // Filter 5 is 4 | 1 and would tick the level-up box. That box stays unticked, so the boxes are
    // all looked up before the first one is changed.
    record.SetDoctrineFilter(5);
    EXPECT_EQ(2, record.doctrineFilter);
    EXPECT_FALSE(selected("FilterDoctrinesLvlUpBtn"));
}

TEST_F(CharacterGUITest, ResetsHideTheirWindowsAndStopThePulses)
{
    MakeSheet();
    // Each code hides one pane. A code without a pane, even 300 right beside 299, must do nothing.
    const struct
    {
        int code;
        const char* pane;   ///< null: nothing hidden
    } panes[] = {
        {299, "CharacterWindowInfo"},        {398, "CharacterWindowInfoSkills"},
        {399, "CharacterWindowInfoDoctrine"}, {1168, "CharacterWindowInfoBonuses"},
        {300, nullptr},                       {0, nullptr},
    };
    for (const auto& row : panes)
    {
        SCOPED_TRACE(row.code);
        gui.journal.clear();
        record.CloseInfoPane(row.code);
        // Comparing the whole journal also catches a second pane being hidden by mistake.
        EXPECT_EQ(row.pane != nullptr ? std::vector<std::string>{std::string(row.pane) + " Hide"}
                                      : std::vector<std::string>{},
                  gui.journal);
    }

    gui.journal.clear();
    record.HideSkillBonusWindow();
    EXPECT_EQ(std::vector<std::string>{"ChSkillBonusWnd Hide"}, gui.journal);
    // Shown again, it comes before the sheet whose button opened it.
    gui.journal.clear();
    record.ShowSkillBonusWindow();
    EXPECT_EQ((std::vector<std::string>{"ChSkillBonusWnd Show", "ChSkillBonusWnd Activate"}), gui.journal);

    // The borders the layout has are hidden (the others skipped); every pulse stops.
    TorvaneApi::IGUIWindow* icon = gui.windows.at("ChInfo").get();
    // ChInfo is not one of the borders, so its pulse can be followed by alpha alone and adds no
    // Hide to the journal.
    icon->SetAlpha(0.5f);
    ASSERT_TRUE(record.skillPulses[14].Start(icon, 1.0f, 1.0f, -1, 0.0f));
    record.UpdatePulses(400);
    gui.journal.clear();
    record.ClearSkillHighlights();
    EXPECT_FALSE(record.skillPulses[14].IsActive());
    // Stopping a pulse gives back the alpha from before it started, as destroying the record does.
    EXPECT_FLOAT_EQ(0.5f, icon->GetAlpha());
    EXPECT_EQ((std::vector<std::string>{"MainCharacter_Melee_Border Hide", "MainCharacter_Survival_Border Hide",
                                        "SkillBonus5_Border Hide"}),
              gui.journal);

    // The doctrines window's rows: nothing to do without rows; a row whose
    // frame the layout lacks only has its pulse stopped.
    gui.journal.clear();
    record.HideDoctrineEntries();
    EXPECT_TRUE(gui.journal.empty());
    // Just the loot row gets its frame; DocLvlFlk_1 is left out on purpose so the level-up row has
    // none.
    gui.Make("DefaultWindow", "DocMiscFlk_1");
    record.levelUpDoctrines.emplace_back();
    record.levelUpDoctrines[0].highlightWindow = "DocLvlFlk_1";
    ASSERT_TRUE(record.levelUpDoctrines[0].pulse.Start(icon, 1.0f, 1.0f, -1, 0.0f));
    record.lootDoctrines.emplace_back();
    record.lootDoctrines[0].highlightWindow = "DocMiscFlk_1";
    record.HideDoctrineEntries();
    EXPECT_FALSE(record.levelUpDoctrines[0].pulse.IsActive());
    // The loot row's frame is hidden although its pulse never ran, and the missing level-up frame
    // leaves no entry.
    EXPECT_EQ(std::vector<std::string>{"DocMiscFlk_1 Hide"}, gui.journal);
}

/// The refresh of a fixture hero: the rules compute its values, the sheet shows them.
class CharacterRefreshTest : public CharacterGUITest
{
protected:
    void SetUp() override
    {
        CharacterGUITest::SetUp();
        MakeSheet();
        CUnitRpgManager& rpg = Record();
        // The doctrine raises Melee above its base level.
        Learn("drill", 1, 0, 0, 1, {"Increase skill,Melee,3"});
        rpg.RefreshModifiers();
        // Strength 19 has level 20 next, which is a bonus level; agility 20 has 21 next, which is
        // not. Small arms goes from 9 to 10 without the bonus line. The tooltip checks depend on
        // these numbers.
        rpg.SetBaseLevel(RPG_STRENGTH, 19);
        rpg.SetBaseLevel(RPG_AGILITY, 20);
        rpg.SetSkillLevel(RPG_SMALL_ARMS, 9);
        rpg.RecomputeAll();
        // Written after RecomputeAll so that the test's own figures stand. The bar shows the share
        // of the range covered: (150 - 100) / (300 - 100) = 0.25. The character's experience below
        // uses the same numbers.
        rpg.GetPrimaryAttribute(RPG_STRENGTH)->experience = 150.0f;
        rpg.GetPrimaryAttribute(RPG_STRENGTH)->previousThreshold = 100.0f;
        rpg.GetPrimaryAttribute(RPG_STRENGTH)->nextThreshold = 300.0f;
        rpg.characterLevel = 4;
        rpg.characterExperience = 150.0f;
        rpg.previousLevelThreshold = 100.0f;
        rpg.nextLevelThreshold = 300.0f;
        // The fraction tells cutting from rounding: the tooltip must show 12, not 13.
        rpg.experienceManager.debt = 12.9f;
        rpg.rank.index = 2;
        rpg.researchPoints = 3;
        rpg.serum = 1.5f;
        CRPGAttribute* encumbrance = rpg.GetSecondaryAttribute(RPG_ENCUMBRANCE);
        // Set relative to the computed maximum, so the hero is over the limit whatever the rules
        // make of that maximum.
        encumbrance->SetCurrent(encumbrance->maximum + 5.5f);
    }

    /// A button's or text's colour after the refresh.
    std::string NormalColour(const std::string& button) { return Property(button, "NormalTextColour"); }
    // Buttons and static texts keep their colour under different property names, hence two
    // helpers.
    std::string TextColour(const std::string& text) { return Property(text, "TextColours"); }
};

TEST_F(CharacterRefreshTest, TheSheetShowsTheMembersValuesAsTheRulesComputeThem)
{
    CUnitRpgManager& rpg = Record();
    // An entry picked before the refresh, so that the test can see the refresh drop the selection
    // and replace the old list.
    record.AddDoctrineItem("picked before", 1, 1, true);
    record.selectedDoctrineItem = List().items.front().get();
    record.Refresh();

    EXPECT_EQ(nullptr, record.selectedDoctrineItem);
    EXPECT_EQ("  Private First Class  Hero        Level 4", Window("ChLevel").text);
    const std::string& title = Window("ChLevel").tooltip;
    EXPECT_NE(std::string::npos, title.find("Rank: [font='Journal-16Bold'][colour='FF004080']Private First Class"));
    EXPECT_NE(std::string::npos, title.find("150 / 300"));
    EXPECT_NE(std::string::npos, title.find("[colour='FFFF0000']12["));
    EXPECT_FLOAT_EQ(0.25f, Window("ChExperiencePrg").progress);
    EXPECT_EQ(title, Window("ChExperiencePrg").tooltip);
    EXPECT_FALSE(Window("ChName").visible);
    EXPECT_EQ("", Window("ChInfo").text);
    EXPECT_EQ("FFFDECD6", TextColour("ChSkills"));

    // Every attribute and skill row shows the level with modifiers and its base level.
    const struct
    {
        const char* button;
        int kind;
    } rows[] = {{"ChStrength", RPG_STRENGTH}, {"ChAgility", RPG_AGILITY},     {"ChCharisma", RPG_CHARISMA},
                {"ChMelee", RPG_MELEE},       {"ChSmallArms", RPG_SMALL_ARMS}, {"ChSurvival", RPG_SURVIVAL}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.button);
        int level = 0;
        int base = 0;
        // Here kinds below 100 are primary attributes and the rest are skills, and the record has
        // a separate getter for each group.
        if (row.kind < 100)
            level = rpg.GetPrimaryAttribute(row.kind)->value, base = rpg.GetPrimaryAttribute(row.kind)->level;
        else
            level = rpg.GetSkill(row.kind)->value, base = rpg.GetSkill(row.kind)->level;
        const std::string lvl = std::string(row.button) + "Lvl";
        EXPECT_EQ(std::to_string(level), Window(lvl).text);
        const std::string& tooltip = Window(row.button).tooltip;
        // The bracket that opens the next tag is part of the search; without it a level of 2 would
        // also match 20.
        EXPECT_NE(std::string::npos, tooltip.find("Level: [font='Journal-16Bold'][colour='FF004080']" +
                                                  std::to_string(level) + "["));
        EXPECT_NE(std::string::npos, tooltip.find("Base level: [font='Journal-16Bold'][colour='FF004080']" +
                                                  std::to_string(base) + "["));
        EXPECT_EQ(tooltip, Window(lvl).tooltip);
        // Cuts the three letters of "Lvl" and adds "Prg", so ChMeleeLvl leads to ChMeleePrg.
        // Button, level text and bar must carry the same tooltip.
        EXPECT_EQ(tooltip, Window(lvl.substr(0, lvl.size() - 3) + "Prg").tooltip);
        EXPECT_EQ(0, Window(row.button).horizontal);
        // A level raised above its base is drawn in the highlight colour.
        const std::string colour = base < level ? "FFFDECD6" : "FFFFFFFF";
        EXPECT_EQ(colour, NormalColour(row.button));
        EXPECT_EQ(colour, TextColour(lvl));
    }
    // Makes sure the loop really met a raised level. If the doctrine's effect were lost, the loop
    // would compare white with white and still pass.
    EXPECT_GT(rpg.GetSkill(RPG_MELEE)->value, rpg.GetSkill(RPG_MELEE)->level);
    EXPECT_EQ("  Heavy Weapons", Window("ChHeavyWeapons").text);
    EXPECT_EQ("  Strength", Window("ChStrength").text);
    EXPECT_FLOAT_EQ(0.25f, Window("ChStrengthPrg").progress);

    // Only an attribute whose next level is a bonus level says so.
    const std::string bonus = "THIS IS A BONUS LEVEL";
    EXPECT_NE(std::string::npos, Window("ChStrength").tooltip.find(bonus));
    EXPECT_EQ(std::string::npos, Window("ChAgility").tooltip.find(bonus));
    EXPECT_EQ(std::string::npos, Window("ChSmallArms").tooltip.find(bonus));

    // The secondary values; over its limit the encumbrance is greyed.
    const CRPGAttribute* encumbrance = rpg.GetSecondaryAttribute(RPG_ENCUMBRANCE);
    // The maximum comes from the rules, so the expected text is built from the live values in the
    // sheet's format instead of being written out.
    char carried[64];
    std::snprintf(carried, sizeof(carried), "%4.2f / %4.2f", encumbrance->current, encumbrance->maximum);
    EXPECT_EQ(carried, Window("ChEncumbranceValue").text);
    EXPECT_EQ("FFDDDDDD", NormalColour("ChEncumbrance"));
    EXPECT_EQ("FFDDDDDD", TextColour("ChEncumbranceValue"));
    EXPECT_EQ("FFFFFFFF", NormalColour("ChHealth"));
    EXPECT_EQ("Defense", Window("ChDefence").text);
    EXPECT_EQ("Defense indicates your chance to evade your enemies' attacks.", Window("ChDefence").tooltip);
    EXPECT_EQ(Window("ChDefence").tooltip, Window("ChDefenceValue").tooltip);
    // The row named ChAmmoDamage carries the attack text, not one about ammunition.
    EXPECT_EQ("Attack indicates your overall chance to hit, \nfactoring in your skill with the equipped weapon.",
              Window("ChAmmoDamage").tooltip);
    EXPECT_EQ("3", Window("ChBonusPointsValue").text);
    EXPECT_EQ("1.50", Window("ChSerumValue").text);
    // The serum is still written, with two decimals, although its window is hidden.
    EXPECT_FALSE(Window("ChSerumValue").visible);
    EXPECT_EQ("0.00", Window("ChDamageValue").text);

    // The window is back at rest with the list refilled.
    for (const char* pane : {"CharacterWindowInfo", "CharacterWindowInfoBonuses", "CharacterWindowInfoSkills",
                             "CharacterWindowInfoDoctrine", "ChSkillBonusWnd", "SkillBonus5_Border"})
        EXPECT_FALSE(Window(pane).visible) << pane;
    EXPECT_EQ(std::vector<std::string>{"drill"}, ListedNames());
}

TEST_F(CharacterRefreshTest, TheSceneSettingDecidesWhetherTheRankIsShown)
{
    const struct
    {
        const char* useRank;   ///< null: no setting for the scene
        const char* line;
    } rows[] = {
        {nullptr, "  Private First Class  Hero        Level 4"},
        {"1", "  Private First Class  Hero        Level 4"},
        {"0", "  Hero        Level 4"},
    };
    scene.name = "rankless.scs";
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.useRank != nullptr ? row.useRank : "none");
        // The rows must run in this order. The null row needs a scene without a setting, and once
        // one is created it stays for the rows after it, which just change its value.
        if (row.useRank != nullptr)
            Settings().GetOrCreateSceneSettings(scene.name)->SetPropertyValue("Use_rank", row.useRank);
        record.Refresh();
        EXPECT_EQ(row.line, Window("ChLevel").text);
        EXPECT_EQ(row.useRank == nullptr || std::string(row.useRank) != "0",
                  Window("ChLevel").tooltip.find("Rank: ") != std::string::npos);
    }
}

/// A scene that recorded what the main character last attacked.
class CTargetRecordScene : public Axilane::CActor, public ILastTargetScene
{
public:
    CTargetRecordScene() : CActor("Scene", nullptr, "Scene", nullptr) {}
    const SLastTargetInfo& GetTargetInfo() const override { return target; }
    SLastTargetInfo target;
};

TEST_F(CharacterRefreshTest, TheDefenseAndAttackTooltipsNameTheEnemyTheSceneLastRecorded)
{
    CTargetRecordScene actor;
    std::snprintf(actor.target.name, sizeof(actor.target.name), "%s", "Dedaro");
    std::snprintf(actor.target.icon, sizeof(actor.target.icon), "%s", "set:Monsters image:Dedaro");
    actor.target.level = 7;
    // The two chances end up in different lines: hitChance is the hero's chance to hit the enemy,
    // and unarmedChance is shown as the enemy's chance to hit the hero.
    actor.target.hitChance = 40;
    actor.target.unarmedChance = 25;
    scene.scene = &actor;
    record.Refresh();
    // In these lines the colour tag comes before the font tag, the other way round from the level
    // tooltips, so the two patterns can't be shared.
    const std::string value = "[colour='FF004080'][font='Journal-16Bold']";
    for (const char* window : {"ChDefence", "ChAmmoDamage"})
    {
        const std::string& tooltip = Window(window).tooltip;
        EXPECT_NE(std::string::npos, tooltip.find("[image='set:Monsters image:Dedaro']")) << window;
        EXPECT_NE(std::string::npos, tooltip.find("[colour='FF004080']Dedaro[colour='FF000000']")) << window;
        EXPECT_NE(std::string::npos, tooltip.find("Level: " + value + "7[")) << window;
        EXPECT_NE(std::string::npos, tooltip.find("Chance to hit enemy: " + value + "40%[")) << window;
        EXPECT_NE(std::string::npos, tooltip.find("Chance for enemy to hit you: " + value + "25%[")) << window;
    }

    // A record of level 0 names no enemy.
    actor.target.level = 0;
    // Name, icon and chances are still filled in; the level alone decides, and both the enemy and
    // its figures disappear from the text.
    record.Refresh();
    EXPECT_EQ("Defense indicates your chance to evade your enemies' attacks.", Window("ChDefence").tooltip);
    // The actor is a local and is gone before TearDown runs, so the scene must not keep pointing
    // at it.
    scene.scene = nullptr;
}

TEST_F(CharacterRefreshTest, BarsWithoutAnExperienceRangeKeepWhatTheyShowed)
{
    CUnitRpgManager& rpg = Record();
    // Equal thresholds leave a range of zero, and the share of it covered would be a division by
    // zero.
    rpg.previousLevelThreshold = rpg.nextLevelThreshold = 300.0f;
    CRPGSkill* rifles = rpg.GetSkill(RPG_RIFLES);
    rifles->previousThreshold = rifles->nextThreshold = 40.0f;
    // Marks that the refresh would not produce by itself, so finding them afterwards means the bar
    // was left alone.
    Window("ChExperiencePrg").progress = 0.6f;
    Window("ChExperiencePrg").tooltip = "before";
    Window("ChRiflesPrg").progress = 0.3f;
    record.Refresh();
    EXPECT_FLOAT_EQ(0.6f, Window("ChExperiencePrg").progress);
    EXPECT_EQ("before", Window("ChExperiencePrg").tooltip);
    EXPECT_FLOAT_EQ(0.3f, Window("ChRiflesPrg").progress);
    // The two kinds of bar differ here: the experience bar keeps its old tooltip as well, while a
    // skill's bar still gets a new one.
    EXPECT_NE("", Window("ChRiflesPrg").tooltip);
}

TEST_F(CharacterRefreshTest, TheWeaponInHandAddsItsAmmunitionAndCriticalHits)
{
    // The flat bonus counts only on top of ammunition damage: 10 + 5 gives 15.00, but 0 with a
    // bonus of 5 stays 0.00, and the line is still shown. With attack type 1 the line is absent,
    // whatever the stats say.
    const struct
    {
        int attackType;
        float enchant;     ///< the stats block's ammunition damage
        float flatBonus;   ///< "ad"
        bool ammoLine;
        const char* ammo;  ///< the ammunition damage the line shows
    } rows[] = {
        {2, 10.0f, 5.0f, true, "15.00"},
        {2, 0.0f, 5.0f, true, "0.00"},
        {1, 10.0f, 5.0f, false, nullptr},
    };
    CRPGItemsTemplate weaponTemplate;
    weaponTemplate.SetPropertyValue("Min_damage", "4");
    weaponTemplate.SetPropertyValue("Max_damage", "8");
    CWeapon& weapon = hero.TakeWeapon();
    weapon.rpgTemplate = &weaponTemplate;
    // Read before the loop as the base for the expected value, and cut to a whole number because
    // the sheet shows a whole percentage.
    const int critical = static_cast<int>(Record().GetSecondaryAttribute(RPG_CRITICAL_HIT)->maximum);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.attackType);
        weaponTemplate.SetPropertyValue("Attack_type", std::to_string(row.attackType));
        weapon.itemStats.enchantDamage = row.enchant;
        *weapon.itemStats.FindValue("ad") = row.flatBonus;
        *weapon.itemStats.FindValue("crit") = 6.0f;
        *weapon.itemStats.FindValue("critpen") = 2.0f;
        record.Refresh();
        const std::string& damage = Window("ChDamage").tooltip;
        EXPECT_EQ(row.ammoLine, damage.find("Additional ammo damage: ") != std::string::npos);
        if (row.ammoLine)
        {
            EXPECT_NE(std::string::npos,
                      damage.find(std::string("Additional ammo damage: [colour='FF004080'][font='Journal-16Bold']") +
                                  row.ammo + "["))
                << damage;
        }
        // The weapon adds crit less critpen, 6 - 2 = 4, for either attack type. Expecting the same
        // sum in each row also shows that repeated refreshes do not pile the bonus up.
        EXPECT_EQ(std::to_string(critical + 4) + "%", Window("ChCriticalHitValue").text);
    }
}

}
