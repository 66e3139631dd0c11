// The menu builder's sections on windows made from the sample's layouts:
// every name they fetch is there, each window gets its look, place,
// visibility and subscription, records get their windows, and a missing
// window is logged and ends only its own section.

#include "tests/game/support/MenuSectionFakes.h"
#include "tests/support/BuildTree.h"

#include "game/base/console/LogConsole.h"
#include "game/screens/gui/menus/InventoryTradeControls.h"
#include "game/screens/gui/menus/MenuSections.h"

#include <Core/Eventable.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{

using MenuFakes::CMenuGUI;
using MenuFakes::CWindowRecord;

// Runs the menu builder's sections on fake windows loaded from the sample's layouts and compares
// what they leave behind: the fields of a window's record, the journal of calls in their order,
// the subscriptions and the logged lines. The fixture fills a CMenuBuild with the fake GUI, a
// callback and functions that collect log lines and record names. A test may first change some
// window records, then runs one or more sections and checks the result. The names listed here are
// the ones SetUp looks up to fill the build's window table.
const char* const kTableWindows[] = {
    "MainMenu", "InGameMenu", "InGameMenuPanel", "Options", "KeyConfig", "PlayerDefaultHUD", "Inventory",
    "Worldmap", "Quests", "QuestList", "QuestMultilineEdit", "Exchange", "ContinueGame", "GameLoading", "Credits",
    "ConsoleWindow", "ConsoleEdit", "ConsoleList", "GameEndStatistics", "Leaderboard", "CharacterInfo", "Dialog",
    "Achievements", "Doctrines", "Subway", "StoryText"};

/// A log console that works without the game's GUI.
class CFreeLogConsole : public Ashgrave::CLogConsole
{
protected:
    TorvaneApi::IGUIInterface* GetGUI() const override { return nullptr; }
};

// W() gives a writable record, so a test can set a size or hide a window before a section runs and
// then see what the section made of it. The render area starts at 1280 x 1024, and the expected
// positions count on that unless a test calls Area itself. build.keep notes names here instead of
// passing windows on to a record.
class MenuSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
        // A folder without layouts would leave nothing to check. A fatal failure in SetUp makes
        // gtest skip the test body, so the sections do not run on an empty GUI.
        ASSERT_FALSE(gui.windows.empty());
        Area(1280, 1024);
        build.gui = &gui;
        build.callback = &callback;
        build.log = [this](const std::string& line) { logLines.push_back(line); };
        build.keep = [this](const std::string& record, const std::string& name, TorvaneApi::IGUIWindow*) {
            kept.emplace_back(record, name);
        };
        build.logConsole = &logConsole;
        // A name the layouts do not hold is skipped and leaves no null entry in the table.
        // MainMenu matters to several sections, since the profile dialogs and the play menu are
        // made as its children.
        for (const char* name : kTableWindows)
            if (gui.IsWindowPresent(name))
                build.windows[name] = gui.WindowGet(name);
    }

    // The halves are whole numbers because ints are divided: 1279 gives 639 and 1025 gives 512.
    // Width and height are narrowed to int16_t, so a test has to stay within 32767. Changing the
    // area moves nothing by itself; the sections have to run again.
    void Area(int width, int height)
    {
        build.rw = static_cast<int16_t>(width);
        build.rh = static_cast<int16_t>(height);
        build.halfWidth = width / 2;
        build.halfHeight = height / 2;
    }

    // One loop can run the sections because they share one signature, taking the build by
    // reference. The frames come first and FinishMenuBuild last. Tests that make a claim about the
    // whole build start here, so a section missing from the list goes unchecked by them.
    void BuildAll()
    {
        for (auto section : {Ashgrave::BuildMenuFrames, Ashgrave::HandWindowsToRecords,
                             Ashgrave::BuildMainAndInGameMenus, Ashgrave::WireMenuControls,
                             Ashgrave::WireInventoryTradeControls, Ashgrave::WireQuestRewardButton,
                             Ashgrave::WireVolumeSliders, Ashgrave::WireKeyConfigPages, Ashgrave::WireSubwayButtons,
                             Ashgrave::BuildStoryTexts,
                             Ashgrave::BuildProfileDialogs, Ashgrave::BuildPlayMenu, Ashgrave::BuildMenuDecorations,
                             Ashgrave::AttachLogConsole, Ashgrave::FinishMenuBuild})
            section(build);
    }

    CWindowRecord& W(const std::string& name) { return gui.Record(name); }
    /// The title bar of the frame window of that name.
    CWindowRecord& Bar(const std::string& name)
    {
        // The cast is to a reference, so a window that is not a frame throws std::bad_cast here
        // and cannot give a wrong record.
        return dynamic_cast<MenuFakes::CMenuFrame&>(*gui.WindowGet(name)).titlebar.record;
    }

    /// The records' windows of one record, in the order they came.
    std::vector<std::string> KeptBy(const std::string& record) const
    {
        std::vector<std::string> names;
        for (const auto& entry : kept)
            if (entry.first == record)
                names.push_back(entry.second);
        return names;
    }

    CMenuGUI gui;
    Core::CEventable callback;
    CFreeLogConsole logConsole;
    Ashgrave::CMenuBuild build;
    std::vector<std::string> logLines;
    std::vector<std::pair<std::string, std::string>> kept;
};

TEST_F(MenuSectionTest, EverySectionFindsItsWindowsInTheLayouts)
{
    // The layouts are judged before BuildAll runs, because a layout that did not load would show
    // up again as missing windows in the sections and hide the cause.
    ASSERT_TRUE(gui.layoutErrors.empty()) << gui.layoutErrors.front();
    // Window names are global: a name in two layouts makes the second load fail.
    EXPECT_TRUE(gui.duplicates.empty()) << gui.duplicates.front();
    ASSERT_NO_THROW(BuildAll());
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    EXPECT_EQ(&callback, gui.receiver);
}

// No section runs here: the IDs are compared as the layouts give them. An ID is not unique to a
// window. KC_Ok_1 and KC_Ok_5 share 1088, OptionsButton and InGameOptions share 23, and
// QuestRewardOk and PanelCharacter both carry 1021.
TEST_F(MenuSectionTest, LayoutsGiveTheIdsTheStatesActOn)
{
    const std::vector<std::pair<std::string, unsigned int>> ids = {
        {"ExitGame", 1}, {"Tutorial", 3}, {"CreditsButton", 22}, {"OptionsButton", 23}, {"Profiles", 24},
        {"OptionsOk", 12}, {"OptionsCancel", 1043}, {"OptionsKeyConfig", 1083}, {"OptVolumeOveralSlider", 1049},
        {"OptVolumeFxSlider", 1052}, {"OptVolumeDialogSlider", 1053}, {"KC_Forward", 1084}, {"KC_Run", 1112},
        {"KC_Ok_1", 1088}, {"KC_Ok_5", 1088}, {"KC_Close_3", 1132}, {"KC_Default_4", 1113},
        {"KC_Show_PlayerControl_2", 1094}, {"KC_Show_Misc_5", 1097}, {"KC_Show_Teammates_1", 1114},
        {"KC_Doctrine", 2093}, {"KC_Journal", 2094}, {"KC_Sprint", 1131}, {"KC_TM_Toggle_Sel_6", 1123},
        {"KC_TM_Toggle_Unsel_All", 1125}, {"GameEndStatisticsOkButton", 30}, {"LeaderboardOkButton", 30},
        {"ConfirmActionYes", 1080}, {"ConfirmActionNo", 1081}, {"InGameResume", 5}, {"InGameOptions", 23},
        {"InGameExit", 6}, {"QuestRewardOk", 1021}, {"SubwayCancel", 527}, {"SubwayQuests", 1913},
        // The panel menu's buttons are the windows' tab bar and pause toggle.
        {"PanelCharacter", 1021}, {"PanelInventory", 1014}, {"PanelQuests", 1015}, {"PanelMap", 1016},
        {"PanelAchievements", 1022}, {"PanelDoctrines", 1024}, {"PanelJournal", 1152}, {"PanelTogglePause", 1169},
        // The inventory's OK, help and party steps, and the trade panel's OK, which closes the screen too.
        {"InventoryOk", 11}, {"InventoryHelp", 1134}, {"InventoryNext", 591}, {"InventoryPrev", 1029},
        {"ExchangeOk", 17}};
    for (const auto& [name, id] : ids)
    {
        ASSERT_TRUE(gui.IsWindowPresent(name)) << name;
        EXPECT_EQ(id, W(name).id) << name;
    }
    // The inventory screen takes its rows from these IDs: the member's rows
    // 0-9 are 500-509 and 10-14 1182-1186; the trader's 0-9 run down from
    // 580 to 571, 10-19 up from 1000; its amount sliders are 1058, 1063, 1066.
    namespace Slots = Ashgrave::InventorySlotButtons;
    // Both branches add the full row number, so the second base is ten lower than the first ID of
    // its run: row 10 gives 1172 + 10 = 1182 and row 14 gives 1186.
    for (int row = 0; row < Slots::kItemRows; ++row)
        EXPECT_EQ(row < 10 ? 500u + row : 1172u + row, W(Slots::ItemButton(row)).id) << row;
    // Row 9 ends the falling run at 580 - 9 = 571; from row 10 the IDs climb, 990 + 10 = 1000 up
    // to 990 + 19 = 1009.
    for (int row = 0; row < Slots::kTradeRows; ++row)
        EXPECT_EQ(row < 10 ? 580u - row : 990u + row, W(Slots::TradeButton(row)).id) << row;
    for (const auto& [name, id] : std::vector<std::pair<std::string, unsigned int>>{
             {"DepositSerumSlider", 1058}, {"MultiItemSlider", 1063}, {"MultiItemSliderNPC", 1066}})
        EXPECT_EQ(id, W(name).id) << name;
    // The subway map's stations carry their place in the list.
    for (int station = 0; station < 8; ++station)
        EXPECT_EQ(1136u + station, W("SubwayBtn" + std::to_string(station + 1)).id) << station;
    // The first key page shows; the others start hidden.
    EXPECT_TRUE(W("KeyConfigPlayerCtrl").visible);
    EXPECT_FALSE(W("KeyConfigTeammates").visible);
}

// Builds the frames three times over the same windows, at 1280 x 1024, 1024 x 768 and 800 x 600.
// Sizes set earlier in the test still hold later on: NPCTradeWindow stays 500 x 600 throughout.
// The expected places follow from sizes and area alone, so a run must not build on the positions
// the one before it left.
TEST_F(MenuSectionTest, FrameWindowsStandWhereTheRenderAreaPutsThem)
{
    W("NPCTradeWindow").width = 500.0f, W("NPCTradeWindow").height = 600.0f;
    W("OptionsWindow").width = 600.0f, W("OptionsWindow").height = 400.0f;
    W("AchievementsWindow").width = 401.0f, W("AchievementsWindow").height = 301.0f;
    Ashgrave::BuildMenuFrames(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    EXPECT_FLOAT_EQ(515.0f, W("MapWindow").x);
    EXPECT_FLOAT_EQ(924.0f, W("MapWindow").y);
    // The trade panel right beside the inventory, the pair centred.
    EXPECT_FLOAT_EQ(640.0f, W("NPCTradeWindow").x);
    // Centred upright: (1024 - 600) / 2 = 212. Across, the pair is 1000 wide and leaves 140 on
    // either side, so the inventory runs from 140 to 640 and the panel from there to 1140.
    EXPECT_FLOAT_EQ(212.0f, W("NPCTradeWindow").y);
    EXPECT_FLOAT_EQ(140.0f, W("InventoryWindow").x);
    // Across this is the centre, (1280 - 600) / 2 = 340. Upright the centre would be 312 for a
    // height of 400; the expected 212 is 100 higher up.
    EXPECT_FLOAT_EQ(340.0f, W("OptionsWindow").x);
    EXPECT_FLOAT_EQ(212.0f, W("OptionsWindow").y);
    // The odd size 401 x 301 gives halves that must not be rounded: (1280 - 401) / 2 = 439.5 and
    // (1024 - 301) / 2 = 361.5.
    EXPECT_FLOAT_EQ(439.5f, W("AchievementsWindow").x);
    EXPECT_FLOAT_EQ(361.5f, W("AchievementsWindow").y);
    // Options: centred before its look is set.
    EXPECT_LT(gui.JournalIndex("OptionsWindow SetPosition"), gui.JournalIndex("OptionsWindow SetLookAndFeel"));

    const CWindowRecord& bar = Bar("OptionsWindow");
    EXPECT_FLOAT_EQ(60.0f, bar.height);
    EXPECT_FLOAT_EQ(425.0f, bar.width);
    EXPECT_FLOAT_EQ(100.0f, bar.x);
    EXPECT_FLOAT_EQ(50.0f, Bar("AchievementsWindow").height);
    EXPECT_FLOAT_EQ(100.0f, Bar("LeaderboardWindow").width);   // unchanged

    EXPECT_EQ("Dedaro/QuestAchievementsSheet/FrameWindow", W("AchievementsWindow").look);
    EXPECT_EQ("False", W("AchievementsWindow").properties.at("Frame"));
    EXPECT_EQ(0u, W("AchievementsWindow").properties.count("Roll_up"));
    EXPECT_TRUE(W("GameEndStatisticsWindow").look.empty());
    EXPECT_EQ("False", W("EquipWeapon").properties.at("Titlebar"));
    EXPECT_EQ("Dedaro/InventorySheet/MenuWindow", W("PopupWeapon").look);
    EXPECT_FALSE(W("InvLetter").visible);
    EXPECT_EQ("Dedaro/ClearMultiLineEditbox", W("QuestRewardMultilineEdit").look);

    // At 1024 x 768 the pair still fits side by side, 12 pixels from each
    // edge; centred, its top would lie under the HUD's window bar (15.36
    // down, 103 high): it stands right below the bar.
    W("InventoryWindow").width = 500.0f, W("InventoryWindow").height = 600.0f;
    Area(1024, 768);
    Ashgrave::BuildMenuFrames(build);
    // 500 + 500 leaves 24 of 1024 pixels, so the inventory starts at 12 and the panel at 512. The
    // centred top would be (768 - 600) / 2 = 84, above the bar's lower edge at 15.36 + 103 =
    // 118.36.
    EXPECT_FLOAT_EQ(512.0f, W("NPCTradeWindow").x);
    EXPECT_FLOAT_EQ(118.36f, W("NPCTradeWindow").y);
    EXPECT_FLOAT_EQ(12.0f, W("InventoryWindow").x);
    EXPECT_FLOAT_EQ(118.36f, W("InventoryWindow").y);

    // A screen too narrow for the pair: the inventory keeps the left edge
    // and the panel the right one; too low for both below the bar, their
    // bottoms stay on the screen.
    Area(800, 600);
    Ashgrave::BuildMenuFrames(build);
    // The pair needs 1000 pixels and has 800, so the windows overlap by 200: the inventory covers
    // 0 to 500, the panel 800 - 500 = 300 to 800. A top at 118.36 would push windows 600 high off
    // a screen 600 high, so they move up to 600 - 600 = 0.
    EXPECT_FLOAT_EQ(0.0f, W("InventoryWindow").x);
    EXPECT_FLOAT_EQ(300.0f, W("NPCTradeWindow").x);
    EXPECT_FLOAT_EQ(0.0f, W("InventoryWindow").y);
    EXPECT_FLOAT_EQ(0.0f, W("NPCTradeWindow").y);
}

TEST_F(MenuSectionTest, RecordsReceiveTheirWindowsInOrder)
{
    TorvaneApi::IGUIWindow* abort = gui.WindowGet("QuestsAbort");
    W("QuestsAbort").visible = true;
    // The fixture's keep notes names alone, so the test supplies held itself: the abort button for
    // the quests record, null for anything else. As the button was made visible just before, its
    // hidden state at the end shows that a section hid it.
    build.held = [abort](const std::string& record, const std::string& name) {
        return record == "quests" && name == "QuestsAbort" ? abort : nullptr;
    };
    Ashgrave::BuildMenuFrames(build);
    Ashgrave::HandWindowsToRecords(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    EXPECT_EQ((std::vector<std::string>{"DedaroCommon", "DedaroHalf", "DedaroFat", "DedaroCut", "DedaroTall",
                                        "DedaroWarden", "DedaroSpitter", "DedaroBaby", "DedaroMarauder", "DedaroHound",
                                        "BloodSerum", "EnhanceAmmo", "ResolvedQuests"}),
              KeptBy("achievements"));
    EXPECT_EQ((std::vector<std::string>{"QuestList", "QuestMultilineEdit", "TrackQuestBtn", "QuestsAbort"}),
              KeptBy("quests"));
    EXPECT_EQ((std::vector<std::string>{"JournalList", "InfoList", "BookList"}), KeptBy("journal"));
    EXPECT_EQ((std::vector<std::string>{"NPCPic_StaticImage", "DialogMultilineEdit", "Line1", "Line2", "Line3",
                                        "Line4", "Line5"}),
              KeptBy("dialog"));
    EXPECT_EQ((std::vector<std::string>{"ConsoleList", "ConsoleEdit"}), KeptBy("console"));
    EXPECT_FALSE(W("QuestsAbort").visible);

    const CWindowRecord& picture = W("NPCPic_StaticImage");
    EXPECT_EQ(gui.WindowGet("DialogWindow"), picture.parent);
    EXPECT_FLOAT_EQ(20.0f, picture.x);
    EXPECT_FLOAT_EQ(15.0f, picture.y);
    EXPECT_FLOAT_EQ(50.0f, picture.width);
    EXPECT_FLOAT_EQ(50.0f, picture.height);
    EXPECT_EQ("set:Dedaro_PlayerHUD image:Teammate1Avatar", picture.properties.at("Image"));
    EXPECT_TRUE(picture.visible);
}

TEST_F(MenuSectionTest, MenusAreScaledAndTheirButtonsCentredAndCleared)
{
    // The two axes scale by different factors: 480 / 600 is 0.8 across, 614.4 / 540 about 1.138
    // down. The menu is centred across from its new width, 640 - 480 / 2 = 400. The text put on
    // Profiles is there to be cleared; on a button that was empty from the start the check would
    // prove nothing.
    W("MainMenuWindow").width = 600.0f, W("MainMenuWindow").height = 540.0f;
    W("Profiles").text = "Profiles";
    Ashgrave::BuildMainAndInGameMenus(build);

    EXPECT_FLOAT_EQ(480.0f, W("MainMenuWindow").width);
    EXPECT_FLOAT_EQ(614.4f, W("MainMenuWindow").height);
    EXPECT_FLOAT_EQ(400.0f, W("MainMenuWindow").x);
    EXPECT_FLOAT_EQ(365.0f, W("MainMenuWindow").y);
    for (const char* name : {"Profiles", "OptionsButton", "CreditsButton", "Tutorial", "ExitGame"})
    {
        const CWindowRecord& button = W(name);
        EXPECT_TRUE(button.text.empty()) << name;
        EXPECT_TRUE(button.visible) << name;
        EXPECT_FLOAT_EQ(480.0f / 2.0f - button.width / 2.0f, button.x) << name;
        EXPECT_EQ(std::vector<std::string>{"click"}, gui.KindsOf(name)) << name;
    }
    // Layout y 40 scaled by 1024 / 768, then down by a 17th of the menu.
    EXPECT_FLOAT_EQ(40.0f * 1024.0f / 768.0f + 614.4f / 17.0f, W("Profiles").y);
    EXPECT_TRUE(W("CreditsButton").disabled);
    EXPECT_FALSE(W("ExitGame").disabled);
    EXPECT_EQ("Dedaro/MenusSheet/PlayButton", W("Tutorial").look);
}

TEST_F(MenuSectionTest, OnFullHdTheMenusKeepTheirLayoutSize)
{
    Area(1920, 1080);
    W("InGameMenuWindow").width = 500.0f, W("InGameMenuWindow").height = 400.0f;
    Ashgrave::BuildMainAndInGameMenus(build);
    EXPECT_FLOAT_EQ(500.0f, W("InGameMenuWindow").width);
    EXPECT_FLOAT_EQ(385.0f, W("InGameMenuWindow").y);
    // The menu keeps its size here, but the buttons inside still move with the screen's height:
    // 400 / 7 = 57.14 plus 40 * 1080 / 768 = 56.25 puts InGameResume at about 113.39. This menu
    // shifts its buttons by a seventh of its height, the main menu by a seventeenth.
    EXPECT_FLOAT_EQ(400.0f / 7.0f + 40.0f * 1080.0f / 768.0f, W("InGameResume").y);
}

TEST_F(MenuSectionTest, ControlsGetTheirEventLookColoursAndVisibility)
{
    // PanelMap and the statistics button start hidden and must stay so, which shows that the
    // section leaves their visibility alone. BloodSerum starts visible and must end hidden.
    W("PanelMap").visible = false;
    W("GameEndStatisticsOkButton").visible = false;
    W("BloodSerum").visible = true;
    Ashgrave::WireMenuControls(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    for (const char* name : {"FilterDoctrinesLvlUpBtn", "FilterDoctrinesSkillBtn", "FilterDoctrinesMiscBtn"})
    {
        // The boxes are ticked before they are subscribed, so the starting state is set before
        // there is a handler to hear of it.
        EXPECT_TRUE(dynamic_cast<MenuFakes::CMenuCheckbox&>(*gui.WindowGet(name)).selected) << name;
        EXPECT_LT(gui.JournalIndex(std::string(name) + " SetSelected"),
                  gui.JournalIndex(std::string(name) + " subscribe check"));
    }
    for (const char* name : {"TrackQuestBtn", "QuestToggleActive", "JournalToggle", "BloodSerum", "EnhanceAmmo"})
        EXPECT_FALSE(W(name).visible) << name;
    EXPECT_FALSE(W("PanelMap").visible);
    EXPECT_FALSE(W("GameEndStatisticsOkButton").visible);

    const std::vector<std::pair<const char*, const char*>> kinds = {
        {"InventoryOk", "click"}, {"TrackQuestBtn", "check"}, {"AutoEquipBtn", "check"}, {"QuestList", "select"},
        {"QuestListHidden", "select"}, {"BookList", "select"}, {"ChSurvival", "click"}, {"ChPenalties", "click"},
        {"Line5", "click"}, {"AchievementsHelp", "click"}, {"OptionClose", "click"}, {"ConsoleFrame", "close"}};
    // A list of exactly one kind is expected, so a control that is wired twice fails too.
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(std::vector<std::string>{kind}, gui.KindsOf(name)) << name;

    EXPECT_EQ("FFFFFFFF", W("ChSkillBonus3").properties.at("NormalTextColour"));
    EXPECT_EQ("InventoryMenu", W("ChSkillBonus3").font);
    EXPECT_EQ("FFFFFFFF", W("QuestTitle").properties.at("NormalTextColour"));
    EXPECT_EQ("FFCE9A63", W("QuestTitle").properties.at("HoverTextColour"));
    EXPECT_TRUE(W("QuestTitle").font.empty());
    EXPECT_TRUE(W("DedaroSpitter").look.empty());
    EXPECT_EQ("Dedaro/Button", W("DedaroHound").look);
    EXPECT_EQ("Dedaro/CharacterSheet/AchivemenetsButton", W("PanelAchievements").look);
    // Scaled from 1024 x 768 before the subscription.
    EXPECT_LT(gui.JournalIndex("CreditsOk SetPosition"), gui.JournalIndex("CreditsOk subscribe click"));
}

/// The relative luminance of an "AARRGGBB" colour (alpha not read), 0 black to 1 white.
double Luminance(const std::string& colour)
{
    double sum = 0.0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int channel = 0; channel < 3; ++channel)
    {
        // Offset 2 skips the alpha pair, so channel 0 of FF121517 reads 12, which is 18 / 255 =
        // 0.0706. That is over 0.03928 and takes the power branch, giving about 0.006; smaller
        // values lie on the straight foot of the sRGB curve. The string needs its eight hex
        // digits, as std::stoi throws on an empty piece.
        const double value = std::stoi(colour.substr(2 + 2 * channel, 2), nullptr, 16) / 255.0;
        sum += weights[channel] * (value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
    }
    return sum;
}

/// How much lighter the lighter of two colours is, 1 (alike) to 21 (black and white).
double Contrast(const std::string& one, const std::string& other)
{
    const double a = Luminance(one);
    const double b = Luminance(other);
    // Sorting with max and min makes the order of the arguments irrelevant. The 0.05 on both sides
    // keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(MenuSectionTest, EveryButtonTextTheBuildColoursReadsOnItsButtonsFace)
{
    // TaharezLook/Button's faces, the mean colour of its middle images (all
    // but black): the looks below draw them, and so does a button of the
    // layout's own look.
    const std::vector<std::pair<const char*, const char*>> faces = {
        {"NormalTextColour", "FF121517"}, {"HoverTextColour", "FF181B1C"}, {"PushedTextColour", "FF1F2528"}};
    const std::vector<std::string> darkFaced = {"", "Dedaro/MenuButton", "Dedaro/QuestWindow/SwitchQuestCheck",
                                                "Dedaro/DoctrineSheet/UpgradeButton"};
    BuildAll();
    // Collects the names that pass the filter, so the closing loop can show that the expected
    // buttons were among them. Without that, a filter that matched nothing would let the test
    // pass.
    std::vector<std::string> checked;
    for (const auto& [name, window] : gui.windows)
    {
        const CWindowRecord& record = W(name);
        // Skips windows of another type, buttons without a normal text colour, and looks outside
        // darkFaced, whose faces the three colours above do not describe.
        if (record.type != "TaharezLook/Button" || record.properties.count("NormalTextColour") == 0 ||
            std::find(darkFaced.begin(), darkFaced.end(), record.look) == darkFaced.end())
            continue;
        checked.push_back(name);
        // White on the normal face FF121517 gives 1.05 / 0.0573, about 18, well over 4.5. at()
        // throws when a button has a normal colour but lacks one for hovering or pushing, so the
        // three states have to be coloured together.
        for (const auto& [state, face] : faces)
            // A readable text: at least 4.5 times the face's lightness.
            EXPECT_GE(Contrast(record.properties.at(state), face), 4.5) << name << " " << state;
    }
    // The journal's page buttons and the quest log's view switch and title among them.
    for (const char* name : {"JournalState", "JournalTitle", "QuestState", "QuestTitle", "ChSkillBonuses"})
        EXPECT_NE(checked.end(), std::find(checked.begin(), checked.end(), name)) << name;
}

/// The windows the inventory section changes, in the order it first changes them.
std::vector<std::string> InventoryTradeOrder()
{
    std::vector<std::string> names = {"NPCTradeWindow", "Equip"};
    const auto add = [&names](std::initializer_list<const char*> more) { names.insert(names.end(), more.begin(), more.end()); };
    const auto numbered = [&names](const std::string& stem, int count) {
        for (int number = 1; number <= count; ++number)
            names.push_back(stem + std::to_string(number));
    };
    numbered("InvBtn", 15);
    names.push_back("InvBtnDragDrop");
    const std::vector<std::string> kinds = {"Ammo1", "Ammo2", "Ammo3", "Ammo4", "Ammo5",
                                            "Ammo6", "InvGrenades", "InvMines", "InvFlares"};
    // The suffix is the outer loop, so the nine plain windows come first, then the nine with Text,
    // then the nine with Text_2: 27 names. Swapping the loops would give the same names in an
    // order the test rejects.
    for (const char* suffix : {"", "Text", "Text_2"})
        for (const std::string& kind : kinds)
            names.push_back(kind + suffix);
    numbered("EqpBtn", 3);
    add({"ActionOk", "ActionCancel", "DepositSerumOk", "DepositSerumCancel", "DepositSerumSlider", "MultiItemOk",
         "MultiItemCancel", "MultiItemSlider", "MultiItemOkNPC", "MultiItemCancelNPC", "MultiItemSliderNPC"});
    // The order is that of the first changes and is not tidy by prefix: PWSell, PWRepair and
    // PWAddBonus come near the end, away from the other PW names. Regrouping them here breaks the
    // comparison.
    add({"PWEqp", "PWEqp1", "PWEqp2", "PWEqp3", "PWEnchantAmmo", "PWTransfer", "PWDrop", "PWDestroy", "PWCancel",
         "PQSell", "PQTransfer", "PQDrop", "PQDestroy", "PQCancel", "PLRead", "PLSell", "PLTransfer", "PLDrop",
         "PLDestroy", "PLCancel", "EWCancel", "PDLearn", "PDTransfer", "PDDrop", "PDDestroy", "PDCancel", "PHUse",
         "PHTransfer", "PHDrop", "PHDestroy", "PHCancel", "EPWActive", "EPWEnchantAmmo", "EPWUnEqp", "EPWTransfer",
         "EPWSell", "EPWRepair", "EPWAddBonus", "EPWDrop", "EPWCancel", "PWSell", "PWRepair", "PWAddBonus", "PDSell",
         "PHSell"});
    numbered("NpcTradeBtn", 20);
    numbered("NpcTradeAmmo", 6);
    add({"NpcTradeGrenades", "NpcTradeMines", "NpcTradeFlares", "NpcSerum"});
    add({"PTCSell", "PTNBuy", "PTCCancel", "PTNCancel", "PRWOItem", "PRWItem", "PRCancel", "Sell1", "Sell2", "Sell3",
         "SellCancel", "InvPlayerSerum", "InvPlayerSerumText"});
    numbered("PTFM", 6);
    names.push_back("PTFCancel");
    numbered("PHFM", 6);
    names.push_back("PHFCancel");
    return names;
}

TEST_F(MenuSectionTest, InventoryAndTradeControlsAreDressedInOrder)
{
    W("NPCTradeWindow").width = 500.0f, W("NPCTradeWindow").height = 600.0f;
    Ashgrave::BuildMenuFrames(build);
    const float equipX = W("Equip").x;
    // PWCancel is hidden so that the visibility check further down can tell a Show from a window
    // that was visible all along. NpcSerumText is hidden for the opposite check: it has to stay
    // that way.
    W("PWCancel").visible = false;
    W("NpcSerumText").visible = false;
    // The frames section may already have added to both lists. Remembering their sizes lets the
    // loops below look at what the inventory section added and at nothing before it.
    const size_t journalStart = gui.journal.size();
    const size_t subscriptionStart = gui.subscriptions.size();
    Ashgrave::WireInventoryTradeControls(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    // The frames put the panel at 640 and this section moves it on by 0.1, leaving y at 212. Equip
    // gets the same 0.1 on top of its place after the frames, which is why equipX is read between
    // the two sections.
    EXPECT_FLOAT_EQ(640.1f, W("NPCTradeWindow").x);
    EXPECT_FLOAT_EQ(212.0f, W("NPCTradeWindow").y);
    EXPECT_FLOAT_EQ(equipX + 0.1f, W("Equip").x);

    // The windows in the order the section first changes them; the fetched-only
    // bar and count text are never touched.
    std::vector<std::string> order;
    // A journal line starts with the window's name, ended by the first space. A name is added the
    // first time it turns up, so later calls on the same window do not change the order.
    for (size_t line = journalStart; line < gui.journal.size(); ++line)
    {
        const std::string name = gui.journal[line].substr(0, gui.journal[line].find(' '));
        if (std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);
    }
    order.insert(order.begin(), {"NPCTradeWindow", "Equip"});   // moved without a journal line
    EXPECT_EQ(InventoryTradeOrder(), order);
    EXPECT_FALSE(W("NpcSerumText").visible);

    int clicks = 0;
    int slides = 0;
    for (size_t index = subscriptionStart; index < gui.subscriptions.size(); ++index)
    {
        clicks += gui.subscriptions[index].second == "click" ? 1 : 0;
        slides += gui.subscriptions[index].second == "slide" ? 1 : 0;
    }
    // These are the 161 names of InventoryTradeOrder less six: the two moved windows,
    // InvBtnDragDrop, which takes no click, and the three sliders. A clickable control added to
    // the section therefore changes both this number and that list.
    EXPECT_EQ(155, clicks);
    EXPECT_EQ(3, slides);

    struct SDressed
    {
        const char* name;
        const char* look;     ///< "": not set
        const char* colour;   ///< the normal text colour; "": not set
        const char* font;     ///< "": not set
        const char* kind;     ///< the subscription; "": none
    };
    const SDressed rows[] = {
        {"InvBtn15", "Dedaro/MenuButton", "FFFFFFFF", "InventoryMenu", "click"},
        {"InvBtnDragDrop", "Dedaro/MenuButton", "FFFFFFFF", "InventoryMenu", ""},
        {"InvFlares", "Dedaro/Button", "", "", "click"},
        {"Ammo6Text_2", "Dedaro/Button", "", "InventoryAmmo", "click"},
        {"EqpBtn3", "Dedaro/Button", "", "", "click"},
        {"ActionOk", "Dedaro/ConfirmAmount/ButtonOk", "FFFFFFFF", "InventoryMenu", "click"},
        {"MultiItemCancelNPC", "Dedaro/ConfirmAmount/ButtonCancel", "FFFFFFFF", "InventoryMenu", "click"},
        {"MultiItemSliderNPC", "", "", "", "slide"},
        {"PWCancel", "Dedaro/MenuButton", "FFFFFFFF", "InventoryMenu", "click"},
        {"NpcTradeBtn20", "Dedaro/MenuButton", "FFFFFFFF", "InventoryMenu", "click"},
        {"NpcSerum", "Dedaro/Button", "", "InventoryMenu", "click"},
        {"SellCancel", "Dedaro/MenuButton", "FFFFFFFF", "InventoryMenu", "click"},
        {"InvPlayerSerum", "", "", "InventoryMenu", "click"},
        {"InvPlayerSerumText", "Dedaro/Button", "", "InventoryAmmo", "click"},
        {"PHFCancel", "Dedaro/MenuButton", "FFFFFFFF", "InventoryMenu", "click"},
    };
    for (const SDressed& row : rows)
    {
        SCOPED_TRACE(row.name);
        const CWindowRecord& control = W(row.name);
        EXPECT_EQ(row.look, control.look);
        const auto colour = control.properties.find("NormalTextColour");
        EXPECT_EQ(row.colour, colour == control.properties.end() ? std::string() : colour->second);
        EXPECT_EQ(row.font, control.font);
        // An empty kind stands for no subscription, so it has to become an empty list; a list that
        // holds one empty string would not match.
        EXPECT_EQ(*row.kind == '\0' ? std::vector<std::string>{} : std::vector<std::string>{row.kind},
                  gui.KindsOf(row.name));
        EXPECT_TRUE(control.visible);
    }
    // Subscribed, then look, colours, font, shown; the party's serum takes its font first.
    const std::vector<std::string> steps = {"subscribe click", "SetLookAndFeel",
                                            "SetPropertyValue NormalTextColour", "SetPropertyValue HoverTextColour",
                                            "SetPropertyValue PushedTextColour", "SetFont", "Show"};
    // Comparing each step with the one before it is enough to fix the order of the whole chain.
    for (size_t step = 1; step < steps.size(); ++step)
        EXPECT_LT(gui.JournalIndex("InvBtn1 " + steps[step - 1]), gui.JournalIndex("InvBtn1 " + steps[step]))
            << steps[step];
    EXPECT_EQ("FFCE9A63", W("InvBtn1").properties.at("PushedTextColour"));
    EXPECT_LT(gui.JournalIndex("InvPlayerSerum SetFont"), gui.JournalIndex("InvPlayerSerum subscribe click"));
}

TEST_F(MenuSectionTest, KeyPagesAndVolumeSlidersAreWired)
{
    // Both keys start hidden, but KC_Forward must come out shown while KC_Sprint stays hidden, so
    // the sections do not simply show whatever key they find.
    W("KC_Sprint").visible = false;
    W("KC_Forward").visible = false;
    Ashgrave::WireVolumeSliders(build);
    Ashgrave::WireKeyConfigPages(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    int clicks = 0;
    int slides = 0;
    for (const auto& subscription : gui.subscriptions)
    {
        clicks += subscription.second == "click" ? 1 : 0;
        slides += subscription.second == "slide" ? 1 : 0;
    }
    // The pages' 77 buttons and the six keys the fourth page adds: reload, flashlight, enchant,
    // console and the tutorial's next and previous.
    EXPECT_EQ(83, clicks);
    EXPECT_EQ(5, slides);
    EXPECT_FALSE(W("KC_Sprint").visible);
    EXPECT_TRUE(W("KC_Forward").visible);
    // The pages are not dressed alike: KC_Ok_1 gets no text colour while KC_Ok_2 gets white, and
    // KC_Default_1 gets no font while KC_Default_5 gets InventoryMenu. Treating the pages
    // uniformly would fail here.
    EXPECT_EQ(0u, W("KC_Ok_1").properties.count("NormalTextColour"));
    EXPECT_TRUE(W("KC_Default_1").font.empty());
    EXPECT_EQ("FFFFFFFF", W("KC_Ok_2").properties.at("NormalTextColour"));
    EXPECT_EQ("InventoryMenu", W("KC_Default_5").font);
    EXPECT_EQ("Dedaro/OptionsSheet/KeysApply", W("KC_Ok_3").look);
    EXPECT_EQ("Dedaro/CharacterSheet/CloseButton", W("KC_Close_3").look);
    EXPECT_EQ(0u, W("KC_Close_4").properties.count("NormalTextColour"));
    EXPECT_EQ("Dedaro/MenuButton", W("KC_TM_Toggle_Unsel_All").look);
    EXPECT_EQ("Dedaro/MenuButton", W("KC_Console").look);
    EXPECT_TRUE(W("KC_Prev_Tutorial").visible);
    EXPECT_TRUE(W("OptVolumeDialogSlider").look.empty());
    // Not part of the section: the layout's journal key stays unwired.
    EXPECT_TRUE(gui.KindsOf("KC_Journal").empty());
}

TEST_F(MenuSectionTest, QuestRewardAndSubwayButtonsAreSubscribedDressedAndShown)
{
    for (const char* name : {"QuestRewardOk", "SubwayBtn3", "SubwayCancel"})
        W(name).visible = false;
    // The inventory section runs for one row of the table below: InvBtn1 has the hover colour
    // FFCE9A63 where the subway buttons have FF59C3AC, so one section's colours turning up in the
    // other would be noticed.
    Ashgrave::WireInventoryTradeControls(build);
    Ashgrave::WireQuestRewardButton(build);
    Ashgrave::WireSubwayButtons(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    struct SDressed
    {
        const char* name;
        const char* look;
        const char* hover;   // null: the layout's colours
        const char* font;    // empty: the layout's font
    };
    const SDressed dressed[] = {
        {"QuestRewardOk", "Dedaro/CharacterSheet/CloseButton", nullptr, ""},
        {"SubwayBtn1", "Dedaro/MenuButton", "FF59C3AC", "InventoryMenu"},
        {"SubwayBtn3", "Dedaro/MenuButton", "FF59C3AC", "InventoryMenu"},
        {"SubwayBtn8", "Dedaro/MenuButton", "FF59C3AC", "InventoryMenu"},
        {"SubwayCancel", "Dedaro/MenuButton", "FF59C3AC", "InventoryMenu"},
        {"SubwayQuests", "Dedaro/MenuButton", "FF59C3AC", "InventoryMenu"},
        {"InvBtn1", "Dedaro/MenuButton", "FFCE9A63", "InventoryMenu"},
    };
    for (const SDressed& row : dressed)
    {
        SCOPED_TRACE(row.name);
        CWindowRecord& button = W(row.name);
        EXPECT_EQ(std::vector<std::string>{"click"}, gui.KindsOf(row.name));
        EXPECT_EQ(row.look, button.look);
        EXPECT_EQ(row.font, button.font);
        EXPECT_TRUE(button.visible);
        // Keeping the layout's colours means that no colour property is set, so at() further down
        // would throw; the row ends here.
        if (row.hover == nullptr)
        {
            EXPECT_EQ(0u, button.properties.count("NormalTextColour"));
            EXPECT_EQ(0u, button.properties.count("HoverTextColour"));
            continue;
        }
        EXPECT_EQ("FFFFFFFF", button.properties.at("NormalTextColour"));
        EXPECT_EQ(row.hover, button.properties.at("HoverTextColour"));
        EXPECT_EQ(row.hover, button.properties.at("PushedTextColour"));
    }
    EXPECT_LT(gui.JournalIndex("SubwayCancel SetPropertyValue NormalTextColour"),
              gui.JournalIndex("SubwayCancel SetPropertyValue HoverTextColour"));
    EXPECT_LT(gui.JournalIndex("SubwayCancel SetPropertyValue HoverTextColour"),
              gui.JournalIndex("SubwayCancel SetPropertyValue PushedTextColour"));
    EXPECT_EQ(&callback, gui.receiver);
}

TEST_F(MenuSectionTest, StoryTextsAndClosingStepsFollowTheRenderArea)
{
    Ashgrave::BuildStoryTexts(build);
    Ashgrave::AttachLogConsole(build);
    Ashgrave::FinishMenuBuild(build);

    // The places follow from 1280 x 1024: the title spans the width and takes an eighth of the
    // height, 1024 / 8 = 128, and the continue line ends at the right edge, 896 + 384 = 1280.
    const CWindowRecord& title = W("StoryTextTitle");
    EXPECT_FLOAT_EQ(1280.0f, title.width);
    EXPECT_FLOAT_EQ(128.0f, title.height);
    EXPECT_EQ("StoryTitle-28", title.font);
    const CWindowRecord& text = W("StoryTextText");
    EXPECT_FLOAT_EQ(85.0f, text.x);
    EXPECT_FLOAT_EQ(306.0f, text.y);
    EXPECT_FLOAT_EQ(1190.0f, text.width);
    EXPECT_FLOAT_EQ(816.0f, text.height);
    EXPECT_EQ(0, text.vertical);
    const CWindowRecord& next = W("StoryTextContinue");
    EXPECT_FLOAT_EQ(896.0f, next.x);
    EXPECT_FLOAT_EQ(884.0f, next.y);
    EXPECT_FLOAT_EQ(384.0f, next.width);
    EXPECT_FLOAT_EQ(102.0f, next.height);
    for (const char* name : {"StoryTextTitle", "StoryTextText", "StoryTextContinue"})
    {
        EXPECT_TRUE(W(name).visible && W(name).disabled) << name;
        EXPECT_EQ(0, W(name).horizontal) << name;
        EXPECT_EQ("FFFFFFFF", W(name).properties.at("NormalTextColour")) << name;
    }

    EXPECT_EQ(gui.WindowGet("LogConsoleWindow"), logConsole.GetFrameWindow());
    EXPECT_FLOAT_EQ(1280.0f, W("LogConsoleWindow").width);
    EXPECT_FLOAT_EQ(300.0f, W("LogConsoleWindow").height);
    // The list is 24 narrower than its frame, 1280 - 24 = 1256, and 10 less high, 300 - 10 = 290.
    EXPECT_FLOAT_EQ(1256.0f, W("LogConsoleList").width);
    EXPECT_FLOAT_EQ(290.0f, W("LogConsoleList").height);
    EXPECT_FLOAT_EQ(640.0f, gui.cursor.x);
    EXPECT_FLOAT_EQ(512.0f, gui.cursor.y);
    // The count covers the three sections together, so a second redraw from one of them would
    // fail.
    EXPECT_EQ(1, gui.redraws);
}

TEST_F(MenuSectionTest, OddRenderAreaDropsTheHalfPixel)
{
    Area(1279, 1025);
    Ashgrave::FinishMenuBuild(build);
    EXPECT_FLOAT_EQ(639.0f, gui.cursor.x);
    Ashgrave::BuildProfileDialogs(build);
    // Measured from the halved height: 512 - 122 / 1.5 = 430.6667, the same place as on a screen
    // 1024 high. CreateProfileWindow does move with the extra pixel, from 390 to 391, so it does
    // not follow the halved height. The tolerance takes up the rounding of the expected value.
    EXPECT_NEAR(430.6667f, W("ProfileMainWindow").y, 1e-3);
    EXPECT_FLOAT_EQ(391.0f, W("CreateProfileWindow").y);
}

TEST_F(MenuSectionTest, ProfileDialogsAreMadeHiddenOnTheMainMenu)
{
    Ashgrave::BuildProfileDialogs(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();
    TorvaneApi::IGUIWindow* mainMenu = gui.WindowGet("MainMenu");

    struct Place
    {
        const char* name;
        float x, y;
    };
    // ProfileListWindow starts 122 below ProfileMainWindow, at about 552.67 against 430.67, with
    // the same x. The create and delete dialogs share one place 290 further right, so they would
    // cover each other if both were shown; the four start hidden.
    for (const Place& place : {Place{"ProfileMainWindow", 495.0f, 512.0f - 122.0f / 1.5f},
                               Place{"ProfileListWindow", 495.0f, 512.0f - 122.0f / 1.5f + 122.0f},
                               Place{"CreateProfileWindow", 785.0f, 390.0f},
                               Place{"DeleteProfileWindow", 785.0f, 390.0f}})
    {
        const CWindowRecord& frame = W(place.name);
        EXPECT_FLOAT_EQ(place.x, frame.x) << place.name;
        EXPECT_FLOAT_EQ(place.y, frame.y) << place.name;
        EXPECT_FALSE(frame.visible) << place.name;
        EXPECT_EQ(mainMenu, frame.parent) << place.name;
        EXPECT_EQ("False", frame.properties.at("Titlebar")) << place.name;
    }
    struct Button
    {
        const char* name;
        unsigned int id;
        float x, y;
    };
    // The create and delete dialogs put their buttons at the same places, 53 and 150 across, so
    // the IDs have to tell them apart: 2226 and 2227 against 2228 and 2229.
    for (const Button& button : {Button{"NewProfileButton", 2223, 5.0f, 85.0f},
                                 Button{"LoadProfileButton", 2230, 97.0f, 85.0f},
                                 Button{"DeleteProfileButton", 2224, 189.0f, 85.0f},
                                 Button{"OkCreateProfileButton", 2226, 53.0f, 85.0f},
                                 Button{"CancelCreateProfileButton", 2227, 150.0f, 85.0f},
                                 Button{"YesDeleteProfileButton", 2228, 53.0f, 85.0f},
                                 Button{"NoDeleteProfileButton", 2229, 150.0f, 85.0f}})
    {
        EXPECT_EQ(button.id, W(button.name).id) << button.name;
        EXPECT_FLOAT_EQ(button.x, W(button.name).x) << button.name;
        EXPECT_FLOAT_EQ(button.y, W(button.name).y) << button.name;
        EXPECT_EQ(std::vector<std::string>{"click"}, gui.KindsOf(button.name)) << button.name;
    }
    EXPECT_EQ("Load the current profile and dismiss this window", W("LoadProfileButton").tooltip);
    EXPECT_TRUE(W("OkCreateProfileButton").tooltip.empty());

    const CWindowRecord& list = W("ProfileList");
    EXPECT_FLOAT_EQ(252.0f, list.width);
    EXPECT_FLOAT_EQ(253.0f, list.height);   // ends 10 px above its frame's bottom edge
    EXPECT_FALSE(dynamic_cast<MenuFakes::CMenuListbox&>(*gui.WindowGet("ProfileList")).multiselect);
    EXPECT_EQ(std::vector<std::string>{"select"}, gui.KindsOf("ProfileList"));
    EXPECT_EQ(2225u, W("EditCreateProfileButton").id);
    // The edit line carries an ID of its own but takes no subscription from this section.
    EXPECT_TRUE(gui.KindsOf("EditCreateProfileButton").empty());
    EXPECT_EQ("false", W("CurrentProfileName").properties.at("BackgroundEnabled"));
    EXPECT_EQ("SkillsAttrs", W("DeleteEditProfileName").font);
}

TEST_F(MenuSectionTest, PlayMenuTitleAndVersionStandOnTheMainMenu)
{
    Ashgrave::BuildPlayMenu(build);
    Ashgrave::BuildMenuDecorations(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    const CWindowRecord& menu = W("PlayMenuMainWindow");
    EXPECT_FLOAT_EQ(391.5f, menu.x);
    EXPECT_FLOAT_EQ(365.0f, menu.y);
    EXPECT_FALSE(menu.visible);
    EXPECT_EQ(gui.WindowGet("MainMenu"), menu.parent);
    struct Play
    {
        const char* name;
        unsigned int id;
        float x, y;
        bool disabled;
    };
    // The rows are 112 apart: 68, 180, 292. In the first two pairs the new game has the lower ID;
    // the episode pair runs the other way, 4105 for new and 4104 for continue. The disabled
    // survival buttons need a tooltip as well.
    for (const Play& play : {Play{"NewPrologueButton", 4100, 5.0f, 68.0f, false},
                             Play{"ContinuePrologueButton", 4101, 242.0f, 68.0f, false},
                             Play{"NewSurvivalButton", 4102, 5.0f, 180.0f, true},
                             Play{"ContinueSurvivalButton", 4103, 241.0f, 180.0f, true},
                             Play{"NewEpisode1Button", 4105, 5.0f, 292.0f, false},
                             Play{"ContinueEpisode1Button", 4104, 241.0f, 292.0f, false}})
    {
        const CWindowRecord& button = W(play.name);
        EXPECT_EQ(play.id, button.id) << play.name;
        EXPECT_FLOAT_EQ(play.x, button.x) << play.name;
        EXPECT_FLOAT_EQ(play.y, button.y) << play.name;
        EXPECT_EQ(play.disabled, button.disabled) << play.name;
        EXPECT_FALSE(button.tooltip.empty()) << play.name;
        EXPECT_EQ(gui.WindowGet("PlayMenuMainWindow"), button.parent) << play.name;
    }
    EXPECT_EQ("Start Story \n \n[font='Logbook-16Bold'][colour='FFFF0000'](The previous saved game will be deleted)",
              W("NewEpisode1Button").tooltip);

    // The banner at its full size fits 1280 pixels: centred on the screen.
    EXPECT_FLOAT_EQ(29.5f, W("MainMenuTitle").x);
    // The x before this is (1280 - 1221) / 2 = 29.5. From 146 the banner, 170 high, reaches down
    // to 316 and ends 49 above the play menu's top at 365.
    EXPECT_FLOAT_EQ(146.0f, W("MainMenuTitle").y);
    EXPECT_FLOAT_EQ(1221.0f, W("MainMenuTitle").width);
    EXPECT_FLOAT_EQ(170.0f, W("MainMenuTitle").height);
    EXPECT_EQ("set:Dedaro_Title image:Background", W("MainMenuTitle").properties.at("Image"));
    // The version line, centred under the menu, a line of its font tall.
    EXPECT_FLOAT_EQ(290.0f, W("VersionNo").x);
    EXPECT_FLOAT_EQ(968.0f, W("VersionNo").y);
    EXPECT_FLOAT_EQ(30.0f, W("VersionNo").height);
    EXPECT_EQ("CentreAligned", W("VersionNo").properties.at("HorzFormatting"));
    EXPECT_EQ("Velnorra @ Ember Fall (alpha 0.8.0.1 version)", W("VersionNo").text);
    EXPECT_EQ("Marquee", W("VersionNo").font);
    EXPECT_EQ(gui.WindowGet("Worldmap"), W("MapBorderImage").parent);
    EXPECT_EQ("True", W("MapBorderImage").properties.at("Mouse_pass_trough"));
    // The confirmation's answers are heard: the play menu's new games wait for them.
    EXPECT_EQ(std::vector<std::string>{"click"}, gui.KindsOf("ConfirmActionYes"));
    EXPECT_EQ(std::vector<std::string>{"click"}, gui.KindsOf("ConfirmActionNo"));
}

/// A section and one window it fetches (late in the section where it can).
struct CMissingCase
{
    void (*section)(Ashgrave::CMenuBuild&);
    const char* missing;
    const char* untouched;   ///< a window the section would have changed after it
};

TEST_F(MenuSectionTest, AMissingWindowIsLoggedAndEndsOnlyItsSection)
{
    // None of the missing names is in kTableWindows. build.windows was filled from the fixture's
    // own GUI and keeps those windows through the loop, so erasing such a name from fresh would
    // not take it out of the table.
    const CMissingCase cases[] = {
        {Ashgrave::BuildMenuFrames, "MapWindow", "DialogWindow"},
        // Each menu is a section of its own: the title's buttons (its exit)
        // take their clicks whatever the in-game menu lacks.
        {Ashgrave::BuildMainAndInGameMenus, "InGameOptions", "InGameExit"},
        {Ashgrave::BuildMainAndInGameMenus, "CreditsButton", "ExitGame"},
        {Ashgrave::WireMenuControls, "OptionsOk", "CharacterOk"},
        {Ashgrave::WireInventoryTradeControls, "NpcSerumText", "PTFM1"},
        {Ashgrave::WireVolumeSliders, "OptVolumeBkgSlider", "OptVolumeDialogSlider"},
        {Ashgrave::WireKeyConfigPages, "KC_Ok_3", "KC_Fire"},
        {Ashgrave::WireSubwayButtons, "SubwayBtn5", "SubwayCancel"},
        {Ashgrave::BuildStoryTexts, "StoryTextText", "StoryTextContinue"},
        {Ashgrave::AttachLogConsole, "LogConsoleList", "LogConsoleWindow"},
    };
    for (const CMissingCase& test : cases)
    {
        SCOPED_TRACE(test.missing);
        // A new GUI for each case keeps the journal and the subscriptions free of what the case
        // before did.
        CMenuGUI fresh;
        fresh.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
        fresh.windows.erase(test.missing);
        // The space ends the name, so a window whose longer name starts alike does not count as
        // touched.
        const std::string untouchedJournal = std::string(test.untouched) + " ";
        // fresh ends with this pass, so the pointer is good inside the loop body alone; gui is put
        // back after the loop before another section runs.
        build.gui = &fresh;
        logLines.clear();
        ASSERT_NO_THROW(test.section(build));
        // Fatal, as the next check reads logLines[0]. One line is expected from
        // BuildMainAndInGameMenus too, although it builds two menus: the one that lacks nothing
        // logs nothing.
        ASSERT_EQ(1u, logLines.size());
        EXPECT_NE(std::string::npos, logLines[0].find(std::string("\"") + test.missing + "\""));
        // rfind from position 0 tries the start of the line alone and returns 0 on a match. No
        // journal line and no subscription for the window shows that the section ended before
        // changing it.
        for (const std::string& line : fresh.journal)
            EXPECT_NE(0u, line.rfind(untouchedJournal, 0)) << line;
        EXPECT_TRUE(fresh.KindsOf(test.untouched).empty());
    }
    // The next section runs as usual.
    build.gui = &gui;
    logLines.clear();
    Ashgrave::BuildStoryTexts(build);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(MenuSectionTest, AMissingMainMenuSkipsTheWindowsMadeOnIt)
{
    // MainMenu is taken from the build's table and from the GUI, so that it cannot still be found
    // in either.
    build.windows.erase("MainMenu");
    gui.windows.erase("MainMenu");
    Ashgrave::BuildProfileDialogs(build);
    Ashgrave::BuildPlayMenu(build);
    Ashgrave::BuildMenuDecorations(build);
    // Three sections ran and three lines are expected: the missing parent does not keep the later
    // sections from running and reporting it again.
    EXPECT_EQ(3u, logLines.size());
    EXPECT_FALSE(gui.IsWindowPresent("ProfileMainWindow"));
    EXPECT_FALSE(gui.IsWindowPresent("PlayMenuMainWindow"));
    EXPECT_FALSE(gui.IsWindowPresent("MainMenuTitle"));
}

}
