// Every layout of the sample's GUI data fits the screens a player runs the
// game on: loaded on CEGUI with the game's scheme and fonts, at 1024 x 768
// and at 1280 x 1024, each window lies within its parent's client area and
// within the screen, no two panels of one screen cover each other unless one
// is marked stacked (a page shown in turn, a dialog over its screen), every
// label's and button's text lies within its text area in its own font, and
// every push button shows a text or an image (tests/support/LayoutCheck.h
// holds the rules). Each finding is printed as one line. The sample's known
// findings (data/LayoutFitKnownFindings.txt) pass until they are mended; any
// other finding fails, and so does a known one that no longer occurs, so the
// list only shrinks.

#include "tests/support/BuildTree.h"
#include "tests/support/GuiFacadeScene.h"
#include "tests/support/LayoutCheck.h"

#include <TorvaneApi/GUIResources.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace LayoutFit
{

using namespace TestSupport::LayoutCheck;

/// One layout file: the windows it marks stacked, and why they may cover
/// the panels beside them.
struct SLayoutRow
{
    const char* file;
    std::set<std::string> stacked;
    const char* allows;
};

const SLayoutRow kLayouts[] = {
    {"Achievements.layout", {"AchievementsWindow"}, "the window over the HUD's bottom panels, which the game brings it up over"},
    {"CharacterInfo.layout",
     {"CharacterWindow", "ChSkillBonusWnd", "CharacterWindowInfo", "CharacterWindowInfoBonuses", "CharacterWindowInfoSkills",
      "CharacterWindowInfoDoctrine", "DoctrineOptions", "HelpWindow"},
     "the sheet over the HUD's bottom panels, the skill-bonus, info, bonuses, doctrine choice and help pop-ups "
     "over the sheet"},
    {"ConfirmAction.layout", {}, "nothing"},
    {"ConsoleWindow.layout", {"ConsoleFrame"}, "the console's frame over the HUD's windows its layer takes in"},
    {"ContinueGame.layout", {}, "nothing"},
    {"Credits.layout", {}, "nothing"},
    {"Dialog.layout", {"DialogWindow"}, "the window over the HUD's bottom panels, which the game brings it up over"},
    {"Doctrines.layout", {"DoctrinesLvlUp", "DoctrinesMisc", "DoctrinesSkill", "DoctrinesSupport"},
     "the four doctrine pages, shown one at a time at one place over the HUD's bottom panels"},
    {"Exchange.layout", {"NPCTradeWindow"}, "the window over the HUD's bottom panels, which the game brings it up over"},
    {"GameEndStatistics.layout", {}, "nothing"},
    {"GameLoading.layout", {}, "nothing"},
    {"InGameMenu.layout", {"ExitWindow"}, "the exit question over its menu"},
    {"InGameMenuPanel.layout", {}, "nothing"},
    {"Inventory.layout",
     {"InventoryWindow", "InvLetter", "PopupWeapon", "PopupQuest", "PopupLetter", "PopupDoctrine", "PopupHealthPack", "PopupTransfer",
      "PopupHeal", "PopupTradeChar", "PopupTradeNPC", "EqPopupWeapon", "SellItem", "EquipWeapon", "PopupRepair",
      "PopupAction", "PopupDepositSerum", "PopupMultiItem", "PopupMultiItemNPC"},
     "the inventory over the HUD's bottom panels, the letter, the item pop-ups and the amount dialogs over it"},
    {"Journal.layout", {"JournalWindow"}, "the window over the HUD's bottom panels, which the game brings it up over"},
    {"KeyConfig.layout",
     {"KeyConfigPlayerCtrl", "KeyConfigMenus", "KeyConfigActions", "KeyConfigMisc", "KeyConfigTeammates"},
     "the five key pages, shown one at a time"},
    {"Leaderboard.layout", {}, "nothing"},
    {"LogConsole.layout", {}, "nothing"},
    {"MainMenu.layout", {}, "nothing"},
    {"Options.layout", {}, "nothing"},
    {"PlayerDefaultHUD.layout", {"HelpInfo", "QuestRewardWindow"},
     "the help panel and the quest reward notice over the in-game screen"},
    {"Quests.layout", {"QuestsWindow"}, "the window over the HUD's bottom panels, which the game brings it up over"},
    {"StoryText.layout", {}, "nothing"},
    {"Subway.layout", {}, "nothing"},
    {"Worldmap.layout", {"MapWindow"}, "the map's close panel over the HUD's bottom panels"},
};

/// Names a row by its file in the test's messages.
void PrintTo(const SLayoutRow& row, std::ostream* out) { *out << row.file; }

/// The push buttons a layout leaves blank because the game labels them when
/// it shows them, by name and the number the game counts up behind it: a
/// file alone cannot tell their texts. A blank button named otherwise is a
/// finding.
struct SRunTimeLabel
{
    const char* name;   ///< the name, or the name before its number
    bool family;        ///< any name that starts so (else: the name and a number)
    const char* why;    ///< what the game puts on the button
};

const SRunTimeLabel kRunTimeLabels[] = {
    {"Ch", true, "the character sheet's attribute, skill and value names (the character window's refresh)"},
    {"DocSkill_", false, "the doctrine pages' entries (the doctrine pages)"},
    {"DocMisc_", false, "the doctrine pages' entries (the doctrine pages)"},
    {"DocLvl_", false, "the doctrine levels (the doctrines screen)"},
    {"InvBtn", false, "the inventory slots' item icons (the slot windows)"},
    {"EqpBtn", false, "the equipment slots' item icons (the slot windows)"},
    {"NpcTradeBtn", false, "the trader's slots' item icons (the slot windows)"},
    {"Ammo", true, "the ammunition table's counts (the inventory refresh)"},
    {"InvGrenadesText", false, "the grenade count (the inventory refresh)"},
    {"InvMinesText", false, "the mine count (the inventory refresh)"},
    {"InvFlaresText", false, "the flare count (the inventory refresh)"},
    {"InvPlayerSerumText", false, "the serum count (the inventory refresh)"},
    {"KC_", true, "the key configuration's keys (the key configuration pages)"},
    {"DocOption", false, "the doctrine choice's pictures (the character window)"},
    {"InvBtnDragDrop", false, "the dragged item's icon (the slot windows)"},
    {"Line", false, "the dialog's answers (the dialog window)"},
    {"JournalState", false, "the journal entry's state (the journal)"},
    {"JournalTitle", false, "the journal entry's title (the journal)"},
    {"QuestState", false, "the quest's state (the quest log)"},
    {"QuestTitle", false, "the quest's title (the quest log)"},
    {"QuestToggleActive", false, "the tracked quest's switch text (the quest log)"},
};

/// Whether the game labels the button when it shows it.
bool LabelledAtRunTime(const CEGUI::Window& button)
{
    const std::string name = button.getName().c_str();
    for (const SRunTimeLabel& label : kRunTimeLabels)
    {
        const std::string stem = label.name;
        if (name.compare(0, stem.size(), stem) != 0)
            continue;
        const std::string rest = name.substr(stem.size());
        // A number may carry "_2" for a second column.
        if (label.family || rest.empty() ||
            rest.find_first_not_of("0123456789_") == std::string::npos)
            return true;
    }
    return false;
}

/// The sample's findings not mended yet, one line each as the check prints
/// it (lines starting with '#' explain the list).
std::multiset<std::string> KnownFindings()
{
    std::multiset<std::string> known;
    std::ifstream file(TestSupport::SourceRoot() + "/tests/gui/data/LayoutFitKnownFindings.txt");
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#')
            known.insert(line);
    return known;
}

/// The known findings of one layout (their lines start with its file name).
std::multiset<std::string> KnownFindingsOf(const std::string& file)
{
    std::multiset<std::string> of;
    for (const std::string& line : KnownFindings())
        if (line.compare(0, file.size() + 1, file + " ") == 0)
            of.insert(line);
    return of;
}

/// The lines of `a` that `b` does not hold.
std::vector<std::string> Missing(const std::multiset<std::string>& a, const std::multiset<std::string>& b)
{
    std::vector<std::string> missing;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
    return missing;
}

}

using namespace LayoutFit;

class LayoutFitTest : public TestSupport::CGuiSheetTest, public ::testing::WithParamInterface<SLayoutRow>
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        facade->LoadScheme("Dedaro.scheme", "");
        for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SampleFolder() + "/Media/GUI"))
            if (entry.path().extension() == ".font")
                facade->CreateFont(entry.path().filename().string());
        // The windows that name no font draw in the game's default one.
        const std::string font = GameDefaultFontName(TestSupport::SampleFolder() + "/Bin/Main.ini");
        ASSERT_TRUE(CEGUI::FontManager::getSingleton().isDefined(font)) << "the game's default font \"" << font << "\"";
        Context().setDefaultFont(font);
    }
};

TEST_P(LayoutFitTest, EveryWindowAndTextFitsAndEveryButtonShowsSomethingButTheKnownFindings)
{
    const SLayoutRow& row = GetParam();
    SCOPED_TRACE(std::string(row.file) + " (allows: " + row.allows + ")");
    // The sheet spans the display, as the game's root sheet does (as far as
    // the largest size the engine gives its windows lets it); the display's
    // size is what the windows' relative sizes and the fonts' scaling follow.
    Cegui(sheet).setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
    TorvaneApi::IGUIWindow* root = facade->LoadWindowLayout(row.file, false);
    ASSERT_NE(root, nullptr) << log.Text();
    sheet->AddChildWindow(root);

    std::multiset<std::string> found;
    for (const CEGUI::Sizef& size : kScreens)
    {
        System().notifyDisplaySizeChanged(size);
        CLayoutCheck check(row.file, Cegui(sheet), CEGUI::Rectf(CEGUI::Vector2f(0, 0), size));
        check.labelledAtRunTime = LabelledAtRunTime;
        check.Check(Cegui(root));
        for (const std::string& line : Lines(check.findings))
        {
            std::cout << "layout finding: " << line << "\n";
            found.insert(line);
        }
        EXPECT_EQ(check.stacked, row.stacked) << "the windows marked stacked";
    }
    const std::multiset<std::string> known = KnownFindingsOf(row.file);
    EXPECT_EQ(Missing(found, known), std::vector<std::string>()) << "findings not on the known list";
    EXPECT_EQ(Missing(known, found), std::vector<std::string>())
        << "known findings that no longer occur (take them off data/LayoutFitKnownFindings.txt)";
    EXPECT_EQ(CeguiTroubles(), std::vector<std::string>());
}

std::string RowName(const ::testing::TestParamInfo<SLayoutRow>& info)
{
    return std::filesystem::path(info.param.file).stem().string();
}

INSTANTIATE_TEST_SUITE_P(SampleLayouts, LayoutFitTest, ::testing::ValuesIn(kLayouts), RowName);

// The table holds one row for each layout the sample has, so a new layout
// gets a row (and its checks) when it comes.
TEST(LayoutFitTableTest, HoldsEverySampleLayoutOnce)
{
    std::multiset<std::string> rows;
    for (const SLayoutRow& row : kLayouts)
        rows.insert(row.file);
    std::multiset<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SampleFolder() + "/Media/GUI"))
        if (entry.path().extension() == ".layout")
            files.insert(entry.path().filename().string());
    EXPECT_EQ(rows, files);
}


// The rules themselves, on small layouts of their own at 1024 x 768: what
// each one refuses, by rule and window, and what it lets pass.
struct SRuleRow
{
    const char* what;
    std::string windows;                 ///< the screen's windows, as layout text
    std::vector<std::string> findings;   ///< "window: rule" of each finding
};

/// A frame of 300 x 150 holding `windows`.
std::string InFrame(const std::string& windows)
{
    return "<Window type='TaharezLook/FrameWindow' name='Frame'><Property name='Size' value='{{0,300},{0,150}}'/>" +
           windows + "</Window>";
}

/// A window of that type, name, place and size, and what else it sets.
std::string Win(const char* type, const char* name, const char* area, const std::string& more = "")
{
    return std::string("<Window type='") + type + "' name='" + name + "'><Property name='Area' value='" + area +
           "'/>" + more + "</Window>";
}

std::string Prop(const char* name, const char* value)
{
    return std::string("<Property name='") + name + "' value='" + value + "'/>";
}

const char* const kLong = "This label holds far more words than its narrow box can show";

const SRuleRow kRules[] = {
    {"a layout that fits: a labelled button, a wrapped label, an image button, an empty label",
     InFrame(Win("TaharezLook/Button", "Ok", "{{0,10},{0,10},{0,110},{0,42}}", Prop("Text", "OK")) +
             Win("TaharezLook/StaticText", "Wrapped", "{{0,120},{0,10},{0,280},{0,110}}",
                 Prop("Text", "Two short lines of text") + Prop("HorzFormatting", "WordWrapLeftAligned")) +
             Win("TaharezLook/ImageButton", "Picture", "{{0,10},{0,50},{0,42},{0,82}}",
                 Prop("NormalImage", "TaharezLook/CloseButtonNormal")) +
             Win("TaharezLook/StaticText", "Empty", "{{0,10},{0,90},{0,30},{0,100}}")),

     {}},
    {"a button cut by its frame's bottom edge",
     InFrame(Win("TaharezLook/Button", "Cut", "{{0,10},{0,100},{0,110},{0,132}}", Prop("Text", "OK"))),
     {"Rule/Frame/Cut: outside its parent's client area"}},
    {"a combo box whose drop list reaches below its frame",
     InFrame(Win("TaharezLook/Combobox", "Combo", "{{0,10},{0,10},{0,170},{0,310}}")), {}},
    {"a combo box whose edit box is cut by its frame",
     InFrame(Win("TaharezLook/Combobox", "Combo", "{{0,10},{0,110},{0,170},{0,410}}")),
     {"Rule/Frame/Combo: outside its parent's client area"}},
    {"a frame off the screen's right edge",
     Win("TaharezLook/FrameWindow", "Frame", "{{0,900},{0,0},{0,1200},{0,150}}"),
     {"Rule/Frame: outside its parent's client area", "Rule/Frame: outside the screen"}},
    {"two frames over each other",
     (Win("TaharezLook/FrameWindow", "Under", "{{0,0},{0,0},{0,300},{0,150}}") +
      Win("TaharezLook/FrameWindow", "Over", "{{0,0},{0,0},{0,200},{0,100}}")),

     {"Rule/Under: overlaps a panel beside it, neither stacked"}},
    {"a stacked frame over another",
     (Win("TaharezLook/FrameWindow", "Under", "{{0,0},{0,0},{0,300},{0,150}}") +
      Win("TaharezLook/FrameWindow", "Over", "{{0,0},{0,0},{0,200},{0,100}}",
          "<UserString name='Stacked' value='True'/>")),

     {}},
    {"a button over a frame (not a panel)",
     (Win("TaharezLook/FrameWindow", "Under", "{{0,0},{0,0},{0,300},{0,150}}") +
      Win("TaharezLook/Button", "Over", "{{0,0},{0,0},{0,100},{0,32}}", Prop("Text", "OK"))),

     {}},
    {"a single-line label whose text is wider than the label",
     InFrame(Win("TaharezLook/StaticText", "Clipped", "{{0,10},{0,10},{0,110},{0,40}}", Prop("Text", kLong))),

     {"Rule/Frame/Clipped: text wider than its area"}},
    {"a word-wrapped label whose lines are taller than the label",
     InFrame(Win("TaharezLook/StaticText", "Clipped", "{{0,10},{0,10},{0,110},{0,40}}",
                 Prop("Text", kLong) + Prop("HorzFormatting", "WordWrapLeftAligned"))),

     {"Rule/Frame/Clipped: text taller than its area"}},
    {"a word-wrapped label with a scroll bar (the text scrolls)",
     InFrame(Win("TaharezLook/StaticText", "Scrolled", "{{0,10},{0,10},{0,140},{0,60}}",
                 Prop("Text", kLong) + Prop("HorzFormatting", "WordWrapLeftAligned") +
                     Prop("VertScrollbar", "True"))),

     {}},
    {"a button whose label is cut at both sides",
     InFrame(Win("TaharezLook/Button", "Clipped", "{{0,10},{0,10},{0,60},{0,42}}", Prop("Text", "Confirm all"))),

     {"Rule/Frame/Clipped: text wider than its area"}},
    {"a check box whose label runs past it",
     InFrame(Win("TaharezLook/Checkbox", "Clipped", "{{0,10},{0,10},{0,80},{0,30}}", Prop("Text", kLong))),

     {"Rule/Frame/Clipped: text wider than its area"}},
    {"a frame whose title is wider than its title bar",
     Win("TaharezLook/FrameWindow", "Titled", "{{0,0},{0,0},{0,120},{0,100}}", Prop("Text", kLong)),
     {"Rule/Titled/__auto_titlebar__: text wider than its area"}},
    {"a push button with neither text nor image, and an image button without its image",
     InFrame(Win("TaharezLook/Button", "Blank", "{{0,10},{0,10},{0,110},{0,42}}") +
             Win("TaharezLook/ImageButton", "NoPicture", "{{0,10},{0,50},{0,42},{0,82}}")),

     {"Rule/Frame/Blank: button without text or image", "Rule/Frame/NoPicture: button without text or image"}},
};

class LayoutFitRulesTest : public TestSupport::CGuiSheetTest
{
};

TEST_F(LayoutFitRulesTest, NameEachCutTextOffScreenWindowOverlapAndEmptyButtonAndPassWhatFits)
{
    System().notifyDisplaySizeChanged(CEGUI::Sizef(1024.0f, 768.0f));
    Cegui(sheet).setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
    for (const SRuleRow& row : kRules)
    {
        SCOPED_TRACE(row.what);
        CEGUI::Window* root = Windows().loadLayoutFromString(
            std::string("<GUILayout version='4'><Window type='DefaultWindow' name='Rule'>"
                        "<Property name='Area' value='{{0,0},{0,0},{1,0},{1,0}}'/>") +
            row.windows + "</Window></GUILayout>");
        ASSERT_NE(root, nullptr);
        Cegui(sheet).addChild(root);
        CLayoutCheck check("Rules.layout", Cegui(sheet), CEGUI::Rectf(0, 0, 1024, 768));
        check.Check(*root);
        std::vector<std::string> findings;
        for (const SFinding& finding : check.findings)
        {
            findings.push_back(finding.window + ": " + finding.rule);
            EXPECT_EQ(finding.where, "Rules.layout at 1024 x 768");
            EXPECT_FALSE(finding.figures.empty());
        }
        EXPECT_EQ(findings, row.findings) << ::testing::PrintToString(Lines(check.findings));
        Windows().destroyWindow(root);
    }
}


// A picture the game lays a panel's parts over as siblings holds none of
// them, so the overlap rule passes it unless the check is told it is a panel.
TEST_F(LayoutFitRulesTest, APictureNamedAPanelMayNotLieUnderAFrame)
{
    System().notifyDisplaySizeChanged(CEGUI::Sizef(1024.0f, 768.0f));
    Cegui(sheet).setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
    CEGUI::Window* root = Windows().loadLayoutFromString(
        "<GUILayout version='4'><Window type='DefaultWindow' name='Rule'>"
        "<Property name='Area' value='{{0,0},{0,0},{1,0},{1,0}}'/>" +
        Win("TaharezLook/FrameWindow", "Bar", "{{0,100},{0,0},{0,900},{0,100}}") +
        Win("TaharezLook/StaticImage", "Card", "{{0,110},{0,10},{0,200},{0,120}}") +
        Win("TaharezLook/StaticImage", "Beside", "{{0,10},{0,10},{0,95},{0,120}}") + "</Window></GUILayout>");
    ASSERT_NE(root, nullptr);
    Cegui(sheet).addChild(root);
    for (const bool named : {false, true})
    {
        SCOPED_TRACE(named);
        CLayoutCheck check("Rules.layout", Cegui(sheet), CEGUI::Rectf(0, 0, 1024, 768));
        if (named)
            check.alsoPanel = [](const CEGUI::Window& window) {
                return window.getName() == "Card" || window.getName() == "Beside";
            };
        check.Check(*root);
        std::vector<std::string> findings;
        for (const SFinding& finding : check.findings)
            findings.push_back(finding.window + ": " + finding.rule);
        EXPECT_EQ(named ? std::vector<std::string>{"Rule/Bar: " + std::string(kPanelsOverlap)}
                        : std::vector<std::string>(),
                  findings)
            << ::testing::PrintToString(Lines(check.findings));
    }
    Windows().destroyWindow(root);
}

}
