// The layout check over the windows the game makes or places in code, on
// the real GUI with the sample's GUI data, at 1024 x 768 and 1280 x 1024:
// the game's GUI set-up (the layouts, the menu build), the in-game screen's
// builder and three party cards, made as the game makes them. The rules are
// the layout check's (tests/support/LayoutCheck.h); they judge each window
// the game made, or placed, sized, labelled or dressed otherwise than its layout file
// does (the layout files themselves are tests/gui/LayoutFitTest.cpp's), and
// each panel beside such a window. Each finding is printed as one line; the
// known findings (GameLayoutFitKnownFindings.txt beside this file) pass
// until they are mended, any other fails, and so does a known one that no
// longer occurs.

#include "tests/support/BuildTree.h"
#include "tests/support/GuiFacadeScene.h"
#include "tests/support/LayoutCheck.h"

#include "game/base/console/LogConsole.h"
#include "game/screens/gui/GUICallback.h"
#include "game/screens/hud/HUDIndicators.h"
#include "game/screens/hud/HUDPartnerPicture.h"
#include "game/screens/hud/HUDPlayerPanel.h"
#include "game/screens/hud/HUDTargetPanel.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/world/actors/SceneTeammate.h"
#include "game/world/units/BaseUnit.h"

#include "tests/game/support/GameFaceFakes.h"

#include <Core/Eventable.h>
#include <Core/PropertiesCollection.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
namespace GameLayoutFit
{

using namespace TestSupport::LayoutCheck;

/// What a layout file gives a window: its place and size in its parent,
/// its text, its font and its look.
struct SFileState
{
    CEGUI::Rectf place;
    std::string text;
    std::string font;
    std::string look;
};

/// The window's place and size relative to its parent's area.
CEGUI::Rectf PlaceInParent(const CEGUI::Window& window)
{
    const CEGUI::Rectf rect = window.getUnclippedOuterRect().get();
    const CEGUI::Window* parent = window.getParent();
    if (parent == nullptr)
        return rect;
    const CEGUI::Rectf area =
        window.isNonClient() ? parent->getUnclippedOuterRect().get() : parent->getUnclippedInnerRect().get();
    return CEGUI::Rectf(rect.left() - area.left(), rect.top() - area.top(), rect.right() - area.left(),
                        rect.bottom() - area.top());
}

SFileState StateOf(const CEGUI::Window& window)
{
    const CEGUI::Font* font = window.getFont(true);
    return SFileState{PlaceInParent(window), window.getText().c_str(), font != nullptr ? font->getName().c_str() : "",
                      window.getLookNFeel().c_str()};
}

bool Same(const SFileState& a, const SFileState& b)
{
    return std::fabs(a.place.left() - b.place.left()) <= kTolerance &&
           std::fabs(a.place.top() - b.place.top()) <= kTolerance &&
           std::fabs(a.place.getWidth() - b.place.getWidth()) <= kTolerance &&
           std::fabs(a.place.getHeight() - b.place.getHeight()) <= kTolerance && a.text == b.text &&
           a.font == b.font && a.look == b.look;
}

/// Every layout file's windows as the file gives them on this screen, by
/// name path from the layout's root window.
class CLayoutStates
{
public:
    void Record(const CEGUI::Window& window, const std::string& path)
    {
        states[path] = StateOf(window);
        for (CEGUI::Window* child : OwnChildren(window))
            Record(*child, path + "/" + child->getName().c_str());
    }

    /// Whether the game made the window, or gave it a place, size, text,
    /// font or look of its own: no layout holds it at its path, or not so.
    bool GameShaped(const CEGUI::Window& window) const
    {
        // The longest path from an ancestor down to the window that a
        // layout holds.
        std::string path = window.getName().c_str();
        const SFileState* file = nullptr;
        for (const CEGUI::Window* up = &window;; up = up->getParent())
        {
            const auto found = states.find(path);
            if (found != states.end())
                file = &found->second;
            if (up->getParent() == nullptr)
                break;
            path = std::string(up->getParent()->getName().c_str()) + "/" + path;
        }
        return file == nullptr || !Same(*file, StateOf(window));
    }

private:
    std::map<std::string, SFileState> states;
};

/// A companion on the party panel: a player-controlled unit with a template.
class CCompanion : public Ashgrave::CBaseUnit, public Ashgrave::ISceneTeammate
{
public:
    CCompanion(const std::string& name, const std::string& shown)
        : CBaseUnit(name, nullptr, "TeammateUnit", nullptr)
    {
        DisplayName = shown;
        AddProperty("PlayerControlled")->SetValueAsBool(true);
        unitTemplate.AddProperty("Name")->SetValue(shown);
        unitTemplate.AddProperty("Icon")->SetValue("set:Dedaro_Character_Avatars image:DedaroHoundAvatar");
        unitTemplate.AddProperty("Description")->SetValue(shown + " keeps to your side");
    }
    Core::CPropertiesCollection* GetUnitTemplate() override { return &unitTemplate; }
    void StartDialog() override {}

private:
    Core::CPropertiesCollection unitTemplate;
};

/// A game whose player tracks a quest: all the player panel reads of it.
class CQuestTrackingGame : public Ashgrave::IHUDPlayerGame
{
public:
    explicit CQuestTrackingGame(std::string title) : alias(std::move(title)) {}
    bool HasPlayerActorUnit() override { return true; }
    bool GetPlayerView(Ashgrave::HUDPlayerView& view) override
    {
        view.name = "Hale";
        view.level = 1;
        return true;
    }
    bool IsEditorMode() override { return false; }
    bool GetGameMode(std::int32_t& number, int& score) override
    {
        number = 0;
        score = 0;
        return true;
    }
    int GetTimeOfDay() override { return 1200; }
    bool GetTrackedQuestAlias(std::string& theAlias) override
    {
        theAlias = alias;
        return true;
    }
    void GetActionBinding(int, int& mouseCode, int& key) override { mouseCode = key = 0; }
    std::string GetKeyName(int) override { return "N/A"; }

private:
    std::string alias;
};

/// The values of the sample's quest templates under `key` ("Name", "Alias"), the empty ones left out.
std::vector<std::string> SampleQuestValues(const std::string& key)
{
    std::vector<std::string> values;
    std::ifstream file(TestSupport::SampleFolder() + "/Common/Templates/Quests.template");
    const std::string start = key + " = ";
    for (std::string line; std::getline(file, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, start.size(), start) == 0 && line.size() > start.size())
            values.push_back(line.substr(start.size()));
    }
    return values;
}

/// The known findings not mended yet (lines starting with '#' explain the list).
std::multiset<std::string> KnownFindings()
{
    std::multiset<std::string> known;
    std::ifstream file(TestSupport::SourceRoot() + "/tests/game/gl/GameLayoutFitKnownFindings.txt");
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#')
            known.insert(line);
    return known;
}

/// The lines of `a` that `b` does not hold.
std::vector<std::string> Missing(const std::multiset<std::string>& a, const std::multiset<std::string>& b)
{
    std::vector<std::string> missing;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
    return missing;
}

}

using namespace GameLayoutFit;

class GameLayoutFitTest : public TestSupport::CGuiFacadeTest, public ::testing::WithParamInterface<CEGUI::Sizef>
{
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(TestSupport::SampleFolder() + "/Media/GUI/Dedaro.scheme"))
            GTEST_SKIP() << "needs the game's GUI data (Dedaro.scheme, its looks, image sets and fonts)";
        CGuiFacadeTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        host.gui = facade.get();
        host.log = &gameLog;
        apis.gui = facade.get();
    }

    void TearDown() override
    {
        Ashgrave::GetLogConsole().SetWindows(nullptr, nullptr);
        apis.gui = nullptr;
        CGuiFacadeTest::TearDown();
    }

    /// Each layout file loaded alone on a sheet over the screen, as the
    /// file gives its windows.
    CLayoutStates FileStates()
    {
        CLayoutStates states;
        for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SampleFolder() + "/Media/GUI"))
        {
            if (entry.path().extension() != ".layout")
                continue;
            CEGUI::Window* alone = Windows().createWindow("DefaultWindow", "LayoutAlone");
            alone->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
            CEGUI::Window* root = Windows().loadLayoutFromFile(entry.path().filename().string());
            alone->addChild(root);
            states.Record(*root, root->getName().c_str());
            Windows().destroyWindow(alone);
        }
        return states;
    }

    /// The game's GUI set-up on a screen of the test's size: its fonts, the
    /// default one from Main.ini, the layouts and the menu build.
    void SetUpGameGui()
    {
        System().notifyDisplaySizeChanged(GetParam());
        Ashgrave::CGUICallback callback(host);
        ASSERT_NO_THROW(callback.LoadGUIFonts());
        // The windows that name no font draw in the game's default one, as the
        // graphics module sets it from Main.ini.
        const std::string font = GameDefaultFontName(TestSupport::SampleFolder() + "/Bin/Main.ini");
        if (!CEGUI::FontManager::getSingleton().isDefined(font))
            facade->CreateFont(font + ".font");
        ASSERT_TRUE(CEGUI::FontManager::getSingleton().isDefined(font))
            << "the game's default font \"" << font << "\"";
        Context().setDefaultFont(font);
        ASSERT_NO_THROW(callback.SetupGUI());
    }

    /// The game's GUI set-up, then the in-game screen the HUD builds on its
    /// sheet; gives the sheet (null, with a failure, when there is none).
    TorvaneApi::IGUIWindow* MakeHud(Ashgrave::CPlayerHUD& hud, Core::CEventable& clicks)
    {
        SetUpGameGui();
        if (HasFatalFailure())
            return nullptr;
        TorvaneApi::IGUIWindow* sheet = facade->WindowGet("PlayerDefaultHUD");
        EXPECT_NE(sheet, nullptr);
        if (sheet != nullptr)
            hud.CreateWindows(*facade, *sheet, clicks);
        return sheet;
    }

    TestSupport::CMemoryLog gameLog;
    GameFaceFakes::CHandedLog handedLog{&gameLog};
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CGUIHost host;
};

TEST_P(GameLayoutFitTest, TheWindowsTheGameMakesOrPlacesFitAndShowSomethingButTheKnownFindings)
{
    const CEGUI::Sizef size = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetUpGameGui());
    const CLayoutStates files = FileStates();

    // The in-game screen and three companions' cards, as a story start makes them.
    Ashgrave::CPlayerHUD hud;
    Core::CEventable clicks;
    TorvaneApi::IGUIWindow* hudSheet = facade->WindowGet("PlayerDefaultHUD");
    ASSERT_NE(hudSheet, nullptr);
    hud.CreateWindows(*facade, *hudSheet, clicks);
    // A name of one line, one that wraps onto two, and one that takes three
    // lines of the smaller font: each must stand whole on its card.
    CCompanion sera("Sera", "Sera"), bram("Bram", "Bram the Smith"), ivo("Ivo", "Seraphina of the Reach");
    hud.PartyPanel.AddPartyMember(&sera);
    hud.PartyPanel.AddPartyMember(&bram);
    hud.PartyPanel.AddPartyMember(&ivo);
    ASSERT_EQ(hud.PartyPanel.GetPartyMembers().size(), 3u);

    // The game's root sheet: the top of the in-game screen's tree.
    const CEGUI::Window* root = TorvaneApi::CeguiWindowOf(hudSheet);
    while (root->getParent() != nullptr)
        root = root->getParent();
    CLayoutCheck check("game screen", *root, CEGUI::Rectf(CEGUI::Vector2f(0, 0), size));
    check.judged = [&](const CEGUI::Window& window) { return files.GameShaped(window); };
    // A button the game keeps hidden gets its label when the game shows it
    // (a tracked quest's line, a hint's page).
    check.labelledAtRunTime = [](const CEGUI::Window& button) { return !button.isVisible(); };
    check.CheckBelow(*root);

    std::multiset<std::string> found;
    for (const std::string& line : Lines(check.findings))
    {
        std::cout << "layout finding: " << line << "\n";
        found.insert(line);
    }
    std::multiset<std::string> known;
    for (const std::string& line : KnownFindings())
        if (line.find(" at " + Number(size.d_width) + " x " + Number(size.d_height) + ":") != std::string::npos)
            known.insert(line);
    EXPECT_EQ(Missing(found, known), std::vector<std::string>()) << "findings not on the known list";
    EXPECT_EQ(Missing(known, found), std::vector<std::string>())
        << "known findings that no longer occur (take them off GameLayoutFitKnownFindings.txt)";
}

// The panel menu as the game opens it over the HUD: its command bar, the
// party cards with their command buttons, the target window raised under the
// bar, with the party at its largest (the leadership tiers admit three
// companions), a target and a dialog partner named, and a quest tracked in
// the right bottom panel under the sample's widest title. Each card's face
// counts as a panel: the bar must not lie over a card.
TEST_P(GameLayoutFitTest, ThePanelMenuWithAFullPartyATargetAndATrackedQuestFits)
{
    const CEGUI::Sizef size = GetParam();
    Ashgrave::CPlayerHUD hud;
    Core::CEventable clicks;
    TorvaneApi::IGUIWindow* hudSheet = MakeHud(hud, clicks);
    ASSERT_NE(hudSheet, nullptr);
    TorvaneApi::IGUIWindow* menuSheet = facade->WindowGet("InGameMenuPanel");
    ASSERT_NE(menuSheet, nullptr);
    CCompanion sera("Sera", "Sera"), bram("Bram", "Bram the Smith"), ivo("Ivo", "Seraphina of the Reach");
    for (CCompanion* companion : {&sera, &bram, &ivo})
        hud.PartyPanel.AddPartyMember(companion);
    ASSERT_EQ(hud.PartyPanel.GetPartyMembers().size(), 3u);

    // The target and the partner as the scene names them (the sample's
    // longest enemy and NPC names), the target window on the menu's sheet.
    ASSERT_NE(hud.GetTargets(), nullptr);
    hud.GetTargets()->ShowTargetInfo(Ashgrave::HUDTargetInfo{"Ashen ghoul", "", 12, 5.0f, 10.0f,
                                                             Ashgrave::HUDTargetInfo::FLAG_BOSS, true});
    ASSERT_NE(hud.GetPartnerPicture(), nullptr);
    hud.GetPartnerPicture()->ShowPartnerPicture(Ashgrave::HUDPartnerInfo{nullptr, "Trader Maren", "", true});
    ASSERT_NE(hud.GetQuestLines(), nullptr);
    hud.GetQuestLines()->ShowMonsterInfo(menuSheet, false);
    hud.PartyPanel.AttachPartyPanel(menuSheet);
    hud.PartyPanel.AttachCommandButtons(menuSheet);
    hud.PartyPanel.ShowTeammateCommandButtons(true);

    // The tracked quest: the title of the sample's quests widest in the label's font.
    TorvaneApi::IGUIWindow* quest = facade->WindowGet("CurrentQuest_StaticImage");
    ASSERT_NE(quest, nullptr);
    std::vector<std::string> titles = SampleQuestValues("Name");
    for (const std::string& alias : SampleQuestValues("Alias"))
        titles.push_back(alias);
    ASSERT_FALSE(titles.empty()) << "the sample's quest templates";
    const CEGUI::Font* questFont = TorvaneApi::CeguiWindowOf(quest)->getFont(true);
    ASSERT_NE(questFont, nullptr);
    const std::string widest = *std::max_element(titles.begin(), titles.end(), [&](const auto& a, const auto& b) {
        return questFont->getTextExtent(a.c_str()) < questFont->getTextExtent(b.c_str());
    });
    CQuestTrackingGame game(widest);
    Ashgrave::CHUDStatusIndicators indicators(facade.get());
    Ashgrave::CHUDPlayerPanel panel(indicators, facade.get(), &game);
    Ashgrave::SHUDPlayerPanelWindows panelWindows;
    panelWindows.quest = quest;
    panelWindows.questBackground = facade->WindowGet("CurrentTrackedQuestBackgroundImage_StaticImage");
    panel.SetWindows(panelWindows);
    // The panel's first refresh waits out its ramp.
    for (int frame = 0; frame < 1000 && !panel.IsRefreshDue(); ++frame)
        panel.UpdatePlayerPanel(100);
    ASSERT_TRUE(panel.IsRefreshDue());
    panel.UpdatePlayerPanel(100);
    ASSERT_EQ(widest, quest->GetText());

    // The menu's sheet is a root of its own while the menu is shown; the
    // HUD's windows it does not take stay on theirs.
    const auto rootOf = [](TorvaneApi::IGUIWindow* sheet) {
        const CEGUI::Window* root = TorvaneApi::CeguiWindowOf(sheet);
        while (root->getParent() != nullptr)
            root = root->getParent();
        return root;
    };
    const CEGUI::Window* root = rootOf(hudSheet);
    const CEGUI::Window* menuRoot = rootOf(menuSheet);
    CLayoutCheck check("panel menu", *root, CEGUI::Rectf(CEGUI::Vector2f(0, 0), size));
    const CLayoutStates files = FileStates();
    check.judged = [&](const CEGUI::Window& window) { return files.GameShaped(window); };
    check.labelledAtRunTime = [](const CEGUI::Window& button) { return !button.isVisible(); };
    check.alsoPanel = [](const CEGUI::Window& window) {
        const std::string name = window.getName().c_str();
        const std::string face = "TeammateBackground_StaticImage";
        return name.size() > face.size() && name.compare(name.size() - face.size(), face.size(), face) == 0;
    };
    check.CheckBelow(*root);
    if (menuRoot != root)
        check.Check(*menuRoot);
    for (const std::string& line : Lines(check.findings))
        ADD_FAILURE() << "layout finding: " << line;
}

// A button's look brings its class's default size, which the check's text
// and parent rules do not see on a button that shows a picture: the party
// card's and the hint window's buttons keep the sizes the game gives them.
// The help panel's text keeps its size relative to the panel through the
// look the menu build gives it (such a size once came out as none).
TEST_P(GameLayoutFitTest, TheCardsHintAndHelpWindowsKeepTheSizesTheGameGivesThemUnderTheirLooks)
{
    Ashgrave::CPlayerHUD hud;
    Core::CEventable clicks;
    TorvaneApi::IGUIWindow* hudSheet = MakeHud(hud, clicks);
    ASSERT_NE(hudSheet, nullptr);
    CCompanion sera("Sera", "Sera");
    hud.PartyPanel.AddPartyMember(&sera);

    const struct
    {
        const char* window;
        float width, height;
    } cases[] = {
        {"SeraTeammateSelBtn", 67, 67},  {"SeraTeammateTalkBtn", 28, 28}, {"SeraTeammateGotoBtn", 28, 28},
        {"SeraTeammateAttackBtn", 28, 28}, {"SeraTeammateRegroupBtn", 28, 28}, {"SeraTeammateHoldBtn", 28, 28},
        {"HintOpen", 48, 48},            {"HintClose", 32, 32},           {"HintNext", 32, 32},
        {"HintPrev", 32, 32},
    };
    for (const auto& row : cases)
    {
        TorvaneApi::IGUIWindow* window = facade->WindowGet(row.window);
        ASSERT_NE(window, nullptr) << row.window;
        const CEGUI::Sizef shown = TorvaneApi::CeguiWindowOf(window)->getPixelSize();
        EXPECT_EQ(row.width, shown.d_width) << row.window;
        EXPECT_EQ(row.height, shown.d_height) << row.window;
    }
    // The help panel's text keeps the layout's size relative to the panel,
    // 12 pixels clear of its sides and 40 of its top and bottom.
    CEGUI::Window* helpText = TorvaneApi::CeguiWindowOf(facade->WindowGet("HelpText"));
    ASSERT_NE(helpText, nullptr);
    const CEGUI::Sizef panel = helpText->getParent()->getUnclippedInnerRect().get().getSize();
    EXPECT_NEAR(panel.d_width - 24.0f, helpText->getPixelSize().d_width, 0.5f);
    EXPECT_NEAR(panel.d_height - 80.0f, helpText->getPixelSize().d_height, 0.5f);
    EXPECT_GT(helpText->getPixelSize().d_height, 200.0f) << "room for the topic's text";
    // CEGUI takes a format name it does not know as left aligned: the
    // centred texts name CEGUI 0.8's formats.
    for (const char* centred : {"SeraTeammateName_StaticImage", "HintTitle"})
    {
        TorvaneApi::IGUIWindow* window = facade->WindowGet(centred);
        ASSERT_NE(window, nullptr) << centred;
        EXPECT_EQ("WordWrapCentreAligned", TorvaneApi::CeguiWindowOf(window)->getProperty("HorzFormatting")) << centred;
        EXPECT_EQ("CentreAligned", TorvaneApi::CeguiWindowOf(window)->getProperty("VertFormatting")) << centred;
    }
}

TEST_P(GameLayoutFitTest, AClickOnAHudPanelLeavesTheWindowOpenedOverItInFront)
{
    // A window a key opens over the game takes the HUD's windows beside it
    // on its sheet; a click on the part of a bottom panel it leaves free
    // (a key slot, a counter) must not raise the panel over the window.
    Ashgrave::CPlayerHUD hud;
    Core::CEventable clicks;
    TorvaneApi::IGUIWindow* hudSheet = MakeHud(hud, clicks);
    ASSERT_NE(hudSheet, nullptr);
    CEGUI::Window& sheet = *TorvaneApi::CeguiWindowOf(hudSheet);
    Context().setRootWindow(&sheet);
    sheet.show();
    for (const char* name : {"LeftBottomWindow", "RightBottomWindow"})
    {
        SCOPED_TRACE(name);
        CEGUI::Window* panel = sheet.getChild(name);
        ASSERT_NE(panel, nullptr);
        const CEGUI::Rectf area = panel->getUnclippedOuterRect().get();
        // The opened window covers the panel's right half.
        CEGUI::Window* opened = Windows().createWindow("TaharezLook/FrameWindow", std::string("OpenedOver") + name);
        sheet.addChild(opened);
        opened->setArea(CEGUI::URect(CEGUI::UDim(0, area.left() + area.getWidth() / 2), CEGUI::UDim(0, area.top() - 100),
                                     CEGUI::UDim(0, area.right() + 100), CEGUI::UDim(0, area.bottom())));
        opened->activate();
        const CEGUI::Vector2f free(area.left() + area.getWidth() / 4, area.top() + area.getHeight() / 2);
        const CEGUI::Vector2f covered(area.left() + area.getWidth() * 3 / 4, area.top() + area.getHeight() / 2);
        const auto onTop = [&](const CEGUI::Vector2f& point, const CEGUI::Window& window) {
            const CEGUI::Window* hit = sheet.getTargetChildAtPosition(point);
            return hit == &window || (hit != nullptr && hit->isAncestor(&window));
        };
        ASSERT_TRUE(onTop(free, *panel)) << "the click lands on the panel";
        ASSERT_TRUE(onTop(covered, *opened));
        Context().injectMousePosition(free.d_x, free.d_y);
        Context().injectMouseButtonDown(CEGUI::LeftButton);
        Context().injectMouseButtonUp(CEGUI::LeftButton);
        EXPECT_TRUE(onTop(covered, *opened)) << "the clicked panel covers the window";
        Windows().destroyWindow(opened);
    }
}

std::string ScreenName(const ::testing::TestParamInfo<CEGUI::Sizef>& info)
{
    return Number(info.param.d_width) + "x" + Number(info.param.d_height);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameLayoutFitTest, ::testing::ValuesIn(kScreens), ScreenName);

}
