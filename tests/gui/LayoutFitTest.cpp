// Every layout of the sample's GUI data fits the screens a player runs the
// game on: loaded on CEGUI with the game's scheme, at 1024 x 768 and at
// 1280 x 1024, each window lies within its parent's client area and within
// the screen, and no two panels of one screen cover each other unless one is
// marked stacked (a page shown in turn, a dialog over its screen). A combo
// box counts by its closed height: its drop list may reach below.

#include "tests/support/BuildTree.h"
#include "tests/support/GuiFacadeScene.h"

#include <TorvaneApi/GUIResources.h>

#include <CEGUI/widgets/Combobox.h>
#include <CEGUI/widgets/Editbox.h>
#include <CEGUI/widgets/FrameWindow.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace LayoutFit
{

/// A rectangle may stand this far over its bounds (CEGUI rounds its pixels).
constexpr float kTolerance = 1.0f;

/// The screen sizes a layout must fit.
const CEGUI::Sizef kScreens[] = {{1024.0f, 768.0f}, {1280.0f, 1024.0f}};

/// One layout file: the windows it marks stacked, and why they may cover
/// the panels beside them.
struct SLayoutRow
{
    const char* file;
    std::set<std::string> stacked;
    const char* allows;
};

const SLayoutRow kLayouts[] = {
    {"Achievements.layout", {}, "nothing"},
    {"CharacterInfo.layout",
     {"ChSkillBonusWnd", "CharacterWindowInfo", "CharacterWindowInfoBonuses", "CharacterWindowInfoSkills",
      "CharacterWindowInfoDoctrine", "DoctrineOptions", "HelpWindow"},
     "the skill-bonus, info, bonuses, doctrine choice and help pop-ups over the character sheet"},
    {"ConfirmAction.layout", {}, "nothing"},
    {"ConsoleWindow.layout", {}, "nothing"},
    {"ContinueGame.layout", {}, "nothing"},
    {"Credits.layout", {}, "nothing"},
    {"Dialog.layout", {}, "nothing"},
    {"Doctrines.layout", {"DoctrinesMisc", "DoctrinesSkill", "DoctrinesSupport"},
     "the four doctrine pages, shown one at a time at one place"},
    {"Exchange.layout", {}, "nothing"},
    {"GameEndStatistics.layout", {}, "nothing"},
    {"GameLoading.layout", {}, "nothing"},
    {"InGameMenu.layout", {"ExitWindow"}, "the exit question over its menu"},
    {"InGameMenuPanel.layout", {}, "nothing"},
    {"Inventory.layout",
     {"InvLetter", "PopupWeapon", "PopupQuest", "PopupLetter", "PopupDoctrine", "PopupHealthPack", "PopupTransfer",
      "PopupHeal", "PopupTradeChar", "PopupTradeNPC", "EqPopupWeapon", "SellItem", "EquipWeapon", "PopupRepair",
      "PopupAction", "PopupDepositSerum", "PopupMultiItem", "PopupMultiItemNPC"},
     "the letter, the item pop-ups and the amount dialogs over the inventory"},
    {"Journal.layout", {}, "nothing"},
    {"KeyConfig.layout",
     {"KeyConfigPlayerCtrl", "KeyConfigMenus", "KeyConfigActions", "KeyConfigMisc", "KeyConfigTeammates"},
     "the five key pages, shown one at a time"},
    {"Leaderboard.layout", {}, "nothing"},
    {"LogConsole.layout", {}, "nothing"},
    {"MainMenu.layout", {}, "nothing"},
    {"Options.layout", {}, "nothing"},
    {"PlayerDefaultHUD.layout", {"QuestRewardWindow"}, "the quest reward notice over the in-game screen"},
    {"Quests.layout", {}, "nothing"},
    {"StoryText.layout", {}, "nothing"},
    {"Subway.layout", {}, "nothing"},
    {"Worldmap.layout", {}, "nothing"},
};

/// Names a row by its file in the test's messages.
void PrintTo(const SLayoutRow& row, std::ostream* out) { *out << row.file; }

std::string Text(const CEGUI::Rectf& rect)
{
    std::ostringstream out;
    out << "(" << rect.left() << ", " << rect.top() << ")-(" << rect.right() << ", " << rect.bottom() << ")";
    return out.str();
}

bool Within(const CEGUI::Rectf& inner, const CEGUI::Rectf& outer)
{
    return inner.left() >= outer.left() - kTolerance && inner.top() >= outer.top() - kTolerance &&
           inner.right() <= outer.right() + kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

bool Overlap(const CEGUI::Rectf& a, const CEGUI::Rectf& b)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > kTolerance &&
           std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > kTolerance;
}

bool IsStacked(const CEGUI::Window& window)
{
    return window.isUserStringDefined("Stacked") && window.getUserString("Stacked") == "True";
}

/// The window's rectangle as the player sees it: a combo box closed.
CEGUI::Rectf Shown(const CEGUI::Window& window)
{
    CEGUI::Rectf rect = window.getUnclippedOuterRect().get();
    if (const auto* combobox = dynamic_cast<const CEGUI::Combobox*>(&window))
        rect.bottom(combobox->getEditbox()->getUnclippedOuterRect().get().bottom());
    return rect;
}

/// The layout's own children of a window (not those its look makes).
std::vector<CEGUI::Window*> OwnChildren(const CEGUI::Window& window)
{
    std::vector<CEGUI::Window*> children;
    for (std::size_t index = 0; index < window.getChildCount(); ++index)
        if (!window.getChildAtIdx(index)->isAutoWindow())
            children.push_back(window.getChildAtIdx(index));
    return children;
}

/// A panel: a frame window, or a plain or picture window holding windows.
bool IsPanel(const CEGUI::Window& window)
{
    if (dynamic_cast<const CEGUI::FrameWindow*>(&window) != nullptr)
        return true;
    const std::string type = window.getType().c_str();
    const bool plain =
        type == "DefaultWindow" || (type.size() >= 12 && type.compare(type.size() - 12, 12, "/StaticImage") == 0);
    return plain && !OwnChildren(window).empty();
}

/// The screen size a failure was found at.
std::string At(const CEGUI::Rectf& screen)
{
    const CEGUI::Sizef size = screen.getSize();
    return "at " + std::to_string(int(size.d_width)) + " x " + std::to_string(int(size.d_height)) + ": ";
}

/// What breaks the rules in the window's tree on that screen.
void Check(const CEGUI::Window& window, const CEGUI::Rectf& screen, std::vector<std::string>& failures,
           std::set<std::string>& stacked)
{
    const CEGUI::Window& parent = *window.getParent();
    const CEGUI::Rectf rect = Shown(window);
    const CEGUI::Rectf area = window.isNonClient() ? parent.getUnclippedOuterRect().get()
                                                   : parent.getUnclippedInnerRect().get();
    const std::string where = At(screen) + window.getNamePath().c_str() + " " + Text(rect);
    if (!Within(rect, area))
        failures.push_back(where + " outside its parent's client area " + Text(area));
    if (!Within(rect, screen))
        failures.push_back(where + " outside the screen");
    if (IsStacked(window))
        stacked.insert(window.getName().c_str());

    const std::vector<CEGUI::Window*> children = OwnChildren(window);
    for (std::size_t a = 0; a < children.size(); ++a)
        for (std::size_t b = a + 1; b < children.size(); ++b)
            if (IsPanel(*children[a]) && IsPanel(*children[b]) && !IsStacked(*children[a]) &&
                !IsStacked(*children[b]) && Overlap(Shown(*children[a]), Shown(*children[b])))
                failures.push_back(At(screen) + children[a]->getNamePath().c_str() + " " +
                                   Text(Shown(*children[a])) + " overlaps " + children[b]->getName().c_str() +
                                   " " + Text(Shown(*children[b])) + " (neither is stacked)");
    for (CEGUI::Window* child : children)
        Check(*child, screen, failures, stacked);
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
    }
};

TEST_P(LayoutFitTest, EveryWindowFitsItsParentAndTheScreenAndPanelsOverlapOnlyWhenStacked)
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

    for (const CEGUI::Sizef& size : kScreens)
    {
        System().notifyDisplaySizeChanged(size);
        std::vector<std::string> failures;
        std::set<std::string> stacked;
        Check(Cegui(root), CEGUI::Rectf(CEGUI::Vector2f(0, 0), size), failures, stacked);
        EXPECT_EQ(failures, std::vector<std::string>());
        EXPECT_EQ(stacked, row.stacked) << "the windows marked stacked";
    }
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
// each one refuses and what it lets pass.
struct SRuleRow
{
    const char* what;
    const char* windows;   ///< the screen's windows, as layout text
    std::size_t failures;
};

const SRuleRow kRules[] = {
    {"a button cut by its frame's bottom edge",
     "<Window type='TaharezLook/FrameWindow' name='Frame'><Property name='Size' value='{{0,300},{0,150}}'/>"
     "<Window type='TaharezLook/Button' name='Cut'><Property name='Position' value='{{0,10},{0,100}}'/>"
     "<Property name='Size' value='{{0,100},{0,32}}'/></Window></Window>",
     1},
    {"a combo box whose drop list reaches below its frame",
     "<Window type='TaharezLook/FrameWindow' name='Frame'><Property name='Size' value='{{0,300},{0,150}}'/>"
     "<Window type='TaharezLook/Combobox' name='Combo'><Property name='Position' value='{{0,10},{0,10}}'/>"
     "<Property name='Size' value='{{0,160},{0,300}}'/></Window></Window>",
     0},
    {"a combo box whose edit box is cut by its frame",
     "<Window type='TaharezLook/FrameWindow' name='Frame'><Property name='Size' value='{{0,300},{0,150}}'/>"
     "<Window type='TaharezLook/Combobox' name='Combo'><Property name='Position' value='{{0,10},{0,110}}'/>"
     "<Property name='Size' value='{{0,160},{0,300}}'/></Window></Window>",
     1},
    {"a frame off the screen's right edge",
     "<Window type='TaharezLook/FrameWindow' name='Frame'><Property name='Position' value='{{0,900},{0,0}}'/>"
     "<Property name='Size' value='{{0,300},{0,150}}'/></Window>",
     2},
    {"two frames over each other",
     "<Window type='TaharezLook/FrameWindow' name='Under'><Property name='Size' value='{{0,300},{0,150}}'/></Window>"
     "<Window type='TaharezLook/FrameWindow' name='Over'><Property name='Size' value='{{0,200},{0,100}}'/></Window>",
     1},
    {"a stacked frame over another",
     "<Window type='TaharezLook/FrameWindow' name='Under'><Property name='Size' value='{{0,300},{0,150}}'/></Window>"
     "<Window type='TaharezLook/FrameWindow' name='Over'><UserString name='Stacked' value='True'/>"
     "<Property name='Size' value='{{0,200},{0,100}}'/></Window>",
     0},
    {"a button over a frame (not a panel)",
     "<Window type='TaharezLook/FrameWindow' name='Under'><Property name='Size' value='{{0,300},{0,150}}'/></Window>"
     "<Window type='TaharezLook/Button' name='Over'><Property name='Size' value='{{0,100},{0,32}}'/></Window>",
     0},
};

class LayoutFitRulesTest : public TestSupport::CGuiSheetTest
{
};

TEST_F(LayoutFitRulesTest, RefuseCutAndOffScreenWindowsAndUnstackedPanelOverlapsOnly)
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
        std::vector<std::string> failures;
        std::set<std::string> stacked;
        Check(*root, CEGUI::Rectf(0, 0, 1024, 768), failures, stacked);
        EXPECT_EQ(failures.size(), row.failures) << ::testing::PrintToString(failures);
        Windows().destroyWindow(root);
    }
}

}
