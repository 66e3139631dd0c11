// The game's GUI callback against the recording GUI: GUI events reach the
// current state through the game's queue, the fonts and cursor, the start
// of the menu build (tooltip, event ids, selection images, render area,
// window table), the set-up of a project load and of a second one, the
// window scaler, and every name the builder and the screens fetch.

#include "tests/game/support/GUICallbackFakes.h"
#include "tests/game/support/GameShellFakes.h"

#include "game/flow/GameManager.h"
#include "game/base/console/LogConsole.h"
#include "game/screens/gui/GUICallback.h"
#include "game/screens/gui/GraphicsCallback.h"
#include "game/screens/gui/menus/MenuSteps.h"
#include "game/flow/states/GameScreen.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/ShellGameState.h"
#include "game/flow/states/screens/GameScreens.h"
#include "game/flow/states/screens/KeyConfigScreen.h"
#include "game/flow/states/screens/OptionsScreen.h"

#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CGUICallback;
using CallbackFakes::CCallbackGUI;

/// A screen noting the GUI events its state hands it.
class CGuiEventScreen : public Ashgrave::IGameScreen
{
public:
    explicit CGuiEventScreen(std::vector<std::pair<int, int>>& theHeard) : heard(theHeard) {}
    void OnGUIEvent(int id, int widgetId) override { heard.emplace_back(id, widgetId); }

    std::vector<std::pair<int, int>>& heard;
};

/// The game singleton with the recording GUI and a game log.
class GUICallbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ashgrave::SModuleInterfaces found;
        found.gui = &gui;
        manager.SetInterfaces(found);
        manager.SetGameLog(&gameLog);
    }

    void TearDown() override
    {
        // The log console is the game's one record: it must not keep this test's windows.
        Ashgrave::GetLogConsole().SetWindows(nullptr, nullptr);
        GameShellFakes::ResetGameManager();
    }

    /// The game log's lines that name `text`.
    std::vector<std::string> LogLinesWith(const std::string& text) const
    {
        std::vector<std::string> found;
        for (const std::string& line : gameLog.Texts())
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }

    /// How many windows of each name were made with WindowAdd.
    std::map<std::string, int> MadeWindows() const
    {
        std::map<std::string, int> made;
        for (const std::string& line : gui.journal)
            if (line.size() > 10 && line.compare(line.size() - 10, 10, " WindowAdd") == 0)
                ++made[line.substr(0, line.size() - 10)];
        return made;
    }

    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    CCallbackGUI gui;
    /// GUIs of damaged layout copies a test set up, kept to the test's end.
    std::vector<std::unique_ptr<CCallbackGUI>> damagedGuis;
    TestSupport::CMemoryLog gameLog;
    CGUICallback callback{manager};
};

TEST_F(GUICallbackTest, AGuiEventReachesTheCurrentStateWithTheLowBitsOfItsDataAtTheNextUpdate)
{
    std::vector<std::pair<int, int>> heard;
    Core::CEvent event;
    event.SetID(44);
    event.SetData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(70000)));

    // No current state: the event is dropped, not kept for a later state.
    EXPECT_EQ(0, callback.RaiseEvent(&event));
    manager.Update(0);
    manager.GetGameStates().InitilizeStates(nullptr);
    manager.GetGameStates().SetScreen("MainMenu", std::make_unique<CGuiEventScreen>(heard));
    manager.GetGameStates().MoveToState("MainMenu");
    manager.Update(0);
    EXPECT_TRUE(heard.empty());

    EXPECT_EQ(0, callback.RaiseEvent(&event));
    EXPECT_TRUE(heard.empty()) << "the GUI's thread only queues";
    manager.Update(0);
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ(std::make_pair(44, 4464), heard[0]);

    // The ID's 16 bits are signed: 0xFFFF is -1.
    event.SetID(56);
    event.SetData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(0x1FFFF)));
    callback.RaiseEvent(&event);
    manager.Update(0);
    EXPECT_EQ(std::make_pair(56, -1), heard.back());
}

TEST_F(GUICallbackTest, UntilTheFirstBuildTheTableIsEmptyAndTheAreaSquare)
{
    EXPECT_EQ(1280, callback.GetRenderAreaWidth());
    EXPECT_EQ(1280, callback.GetRenderAreaHeight());
    EXPECT_EQ(-1, callback.GetPendingGUIId());
    for (int index = 0; index < CGUICallback::GW_COUNT; ++index)
        EXPECT_EQ(nullptr, callback.GetWindow(static_cast<CGUICallback::EWindow>(index)));
    // The game singleton's own callback is the one the parts reach.
    EXPECT_EQ(&manager.GetGUICallback(), &Ashgrave::GetRPGGameManager().GetGUICallback());
}

TEST_F(GUICallbackTest, FontsAreCreatedInOrderThenTheCursorIsSet)
{
    callback.LoadGUIFonts();
    const std::vector<std::string> expected = {
        "Caption-8.font", "Scrawl-14.font", "LvlHealth.font", "SkillsAttrs.font", "hudLevel.font", "hudAmmo.font",
        "DedaroInfoWindow.font", "InventoryMenu.font", "InventoryAmmo.font", "optionsFont.font", "Logbook-13.font",
        "Logbook-13Bold.font", "Logbook-13Black.font", "Logbook-16.font", "Logbook-16Bold.font",
        "Logbook-16Black.font", "Logbook-20.font", "Logbook-20Bold.font", "StoryTitle-28.font",
        "StoryText-22.font", "StoryText-20.font", "Marquee.font", "MarqueeSmall.font", "Bookish-16.font",
        "Postface-13.font", "Postface-13Bold.font", "Postface-13Black.font", "Postface-16.font",
        "Postface-16Bold.font", "Postface-16Black.font", "Postface-20.font", "Postface-20Bold.font",
        "CharacterWindow-16Bold.font", "Journal-16.font", "Journal-16Bold.font", "Journal-20Bold.font",
        "Journal-13.font"};
    EXPECT_EQ(expected, gui.fonts);
    EXPECT_EQ("Dedaro_PlayerHUD/MouseArror", gui.cursorImage);
}

TEST_F(GUICallbackTest, EveryFontTheGamesRichTextsNameIsCreated)
{
    // The fonts the game's texts switch to in their markup ("[font='...']"):
    // the sheets' pages, the tooltips, the HUD's hints and messages. A text
    // naming a font the GUI lacks stops the drawing of the whole GUI.
    const char* const named[] = {"Journal-16",     "Journal-16Bold", "Journal-20Bold",  "Logbook-16",
                                 "Logbook-16Bold", "Logbook-20Bold", "MarqueeSmall",    "Postface-13Bold",
                                 "CharacterWindow-16Bold", "Journal-13"};
    callback.LoadGUIFonts();
    for (const char* font : named)
        EXPECT_NE(std::find(gui.fonts.begin(), gui.fonts.end(), std::string(font) + ".font"), gui.fonts.end())
            << font;
}

TEST_F(GUICallbackTest, AFontTheGuiRefusesLeavesTheFontsToTheCaller)
{
    gui.failingFont = "hudLevel.font";
    EXPECT_THROW(callback.LoadGUIFonts(), Core::CCoreException);
    EXPECT_EQ(5u, gui.fonts.size());
    EXPECT_TRUE(gui.cursorImage.empty());
}

TEST_F(GUICallbackTest, TheBuildStartsWithTheSharedStateOfTheWholeGui)
{
    callback.SetupGUI();

    EXPECT_EQ((std::vector<std::pair<std::string, int>>{
                  {"PushButton", 44}, {"ListBox", 56}, {"CheckBox", 46}, {"Slider", 72}}),
              gui.eventIds);
    auto* tooltip = dynamic_cast<CallbackFakes::CFakeTooltip*>(gui.defaultTooltip);
    ASSERT_NE(nullptr, tooltip);
    EXPECT_EQ("TaharezLook/Tooltip", tooltip->record.type);
    EXPECT_EQ("Logbook-16Black", tooltip->record.font);
    EXPECT_FLOAT_EQ(360.0f, tooltip->display);
    EXPECT_FLOAT_EQ(0.0f, tooltip->hover);
    // The GUI hangs it under the root sheet: a project save passes it over.
    EXPECT_FALSE(tooltip->IsSerializable());

    ASSERT_EQ(1u, gui.imageSets.count("SelectionImage"));
    const CallbackFakes::CFakeImageSet& images = *gui.imageSets.at("SelectionImage");
    EXPECT_EQ("SelectionImage.PNG", images.file);
    EXPECT_EQ("Default", images.group);
    const std::vector<std::pair<std::string, float>> lefts = {
        {"SelectionItemImage", 0.0f},        {"SelectionItemImageGrey", 10.0f},  {"SelectionItemImageGreen", 18.0f},
        {"SelectionItemImageYellow", 26.0f}, {"SelectionItemImageOrange", 34.0f}, {"SelectionItemImageRed", 42.0f}};
    ASSERT_EQ(lefts.size(), images.images.size());
    for (size_t index = 0; index < lefts.size(); ++index)
    {
        const CallbackFakes::CImageRecord& image = images.images[index];
        EXPECT_EQ(lefts[index].first, image.name);
        EXPECT_FLOAT_EQ(lefts[index].second, image.x);
        EXPECT_FLOAT_EQ(0.0f, image.y);
        EXPECT_FLOAT_EQ(5.0f, image.width);
        EXPECT_FLOAT_EQ(5.0f, image.height);
        EXPECT_FLOAT_EQ(0.0f, image.offsetX + image.offsetY);
    }

    // Truncated toward zero: 1280.9 x 1024.0 is 1280 x 1024.
    EXPECT_EQ(1280, callback.GetRenderAreaWidth());
    EXPECT_EQ(1024, callback.GetRenderAreaHeight());
    for (int index = 0; index < CGUICallback::GW_COUNT; ++index)
    {
        const auto window = static_cast<CGUICallback::EWindow>(index);
        const std::string name = CGUICallback::GetWindowName(window);
        EXPECT_EQ(gui.WindowGet(name), callback.GetWindow(window)) << name;
        EXPECT_EQ(gui.WindowGet(name), callback.GetWindow(name)) << name;
    }
    EXPECT_EQ(gui.WindowGet("MainMenu"), callback.GetMainMenu());
    EXPECT_EQ(nullptr, callback.GetWindow("MainMenuWindow")) << "not a table window";

    // The tooltip, event ids and redraw come before the image set; the
    // sections after the table; and the build runs clean on the sample.
    EXPECT_LT(gui.JournalIndex("RenderGUI"), gui.JournalIndex("ImageSetAdd SelectionImage"));
    EXPECT_LT(gui.JournalIndex("ImageSetAdd SelectionImage"), gui.JournalIndex("ProfileMainWindow WindowAdd"));
    EXPECT_EQ(std::vector<std::string>{"LoadScheme Dedaro.scheme ''"}, gui.JournalStarting("LoadScheme"));
    EXPECT_TRUE(gameLog.Texts().empty()) << gameLog.Texts().front();
    EXPECT_EQ(&callback, gui.receiver);
    EXPECT_EQ(gui.WindowGet("LogConsoleWindow"), Ashgrave::GetLogConsole().GetFrameWindow());
}

TEST_F(GUICallbackTest, ALayoutWithoutATableWindowLeavesItsFieldEmptyAndTheBuildGoesOn)
{
    gui.skippedLayouts.insert("Exchange.layout");
    callback.SetupGUI();

    EXPECT_EQ(nullptr, callback.GetWindow(CGUICallback::GW_EXCHANGE));
    EXPECT_EQ(gui.WindowGet("Credits"), callback.GetWindow(CGUICallback::GW_CREDITS));
    EXPECT_EQ(gui.WindowGet("StoryText"), callback.GetWindow(CGUICallback::GW_STORY_TEXT));
    EXPECT_EQ(1u, LogLinesWith("\"Exchange.layout\" is not loaded").size());
    EXPECT_EQ(1u, LogLinesWith("\"Exchange\" is missing").size());
    // The menu controls section wires "ExchangeOk": it stops there, and the later sections run.
    EXPECT_EQ(1u, LogLinesWith("\"ExchangeOk\" is missing").size());
    EXPECT_TRUE(gui.IsWindowPresent("PlayMenuMainWindow"));
    EXPECT_EQ(std::vector<std::string>{"click"}, gui.KindsOf("KC_Forward"));
    EXPECT_EQ(gui.WindowGet("LogConsoleWindow"), Ashgrave::GetLogConsole().GetFrameWindow());
}

TEST_F(GUICallbackTest, ASecondProjectLoadReusesTheWindowsAndDressesNothingTwice)
{
    callback.SetupGUI();
    const std::map<std::string, int> madeOnce = MadeWindows();
    const MenuFakes::CWindowRecord menuOnce = gui.Record("MainMenuWindow");
    const MenuFakes::CWindowRecord buttonOnce = gui.Record("Profiles");
    const float titleOnce = dynamic_cast<MenuFakes::CMenuFrame&>(*gui.WindowGet("OptionsWindow")).titlebar.record.height;
    TorvaneApi::IGUITooltip* tooltipOnce = gui.defaultTooltip;
    const size_t layoutsOnce = gui.JournalStarting("LoadWindowLayout").size();
    const size_t subscriptionsOnce = gui.subscriptions.size();

    callback.SetupGUI();
    EXPECT_TRUE(gameLog.Texts().empty()) << gameLog.Texts().front();
    EXPECT_EQ(madeOnce, MadeWindows()) << "no window is made twice";
    EXPECT_EQ(layoutsOnce, gui.JournalStarting("LoadWindowLayout").size()) << "no layout is loaded twice";
    EXPECT_EQ(1u, gui.JournalStarting("LoadScheme").size());
    EXPECT_EQ(1u, gui.JournalStarting("ImageSetAdd").size());
    EXPECT_EQ(6u, gui.imageSets.at("SelectionImage")->images.size());
    EXPECT_EQ(tooltipOnce, gui.defaultTooltip);
    EXPECT_EQ(subscriptionsOnce, gui.subscriptions.size());
    // Scaled, enlarged and moved once only.
    EXPECT_FLOAT_EQ(menuOnce.width, gui.Record("MainMenuWindow").width);
    EXPECT_FLOAT_EQ(menuOnce.height, gui.Record("MainMenuWindow").height);
    EXPECT_FLOAT_EQ(buttonOnce.y, gui.Record("Profiles").y);
    EXPECT_FLOAT_EQ(titleOnce,
                    dynamic_cast<MenuFakes::CMenuFrame&>(*gui.WindowGet("OptionsWindow")).titlebar.record.height);
    EXPECT_EQ(gui.WindowGet("MainMenu"), callback.GetMainMenu());
}

TEST_F(GUICallbackTest, ALayoutLoadedAgainIsDressedAgainBesideTheWindowsTheBuilderMadeBefore)
{
    callback.SetupGUI();
    // The story screen's layout is gone (its windows with it) and comes back.
    for (const char* name : {"StoryText", "StoryTextTitle", "StoryTextText", "StoryTextContinue"})
        gui.windows.erase(name);
    callback.SetupGUI();

    EXPECT_TRUE(gameLog.Texts().empty()) << gameLog.Texts().front();
    for (const auto& [name, count] : MadeWindows())
        EXPECT_EQ(1, count) << name << ": taken again, not made twice";
    EXPECT_EQ("StoryTitle-28", gui.Record("StoryTextTitle").font);
    EXPECT_EQ(gui.WindowGet("StoryText"), callback.GetWindow(CGUICallback::GW_STORY_TEXT));
    // A window taken again is placed as asked: the main menu's title stays on the main menu.
    EXPECT_EQ(gui.WindowGet("MainMenu"), gui.Record("MainMenuTitle").parent);
}

// The title's exit and the in-game menu's way back to the title: a layout
// or font the set-up could not use is named in the reason, which the module
// ends the game with (the title) or which sends Escape to the title (the
// in-game menu); the other menu is not concerned.
TEST_F(GUICallbackTest, AMenuThatCannotOfferItsWayOutIsNamedWithItsFile)
{
    using Edit = std::function<std::string(std::string)>;
    const auto replace = [](const std::string& from, const std::string& to) -> Edit {
        return [from, to](std::string text) {
            const std::string::size_type at = text.find(from);
            EXPECT_NE(std::string::npos, at) << from;
            return at == std::string::npos ? text : text.replace(at, from.size(), to);
        };
    };
    const auto cut = [](std::string text) { return text.substr(0, text.size() / 2); };
    const std::string sample = TestSupport::SampleFolder() + "/Media/GUI";
    const std::string inGameExit = [&] {
        const std::string text = TestSupport::ReadFile(sample + "/InGameMenu.layout");
        const std::string::size_type start = text.find("<Window type=\"TaharezLook/Button\" name=\"InGameExit\">");
        return text.substr(start, text.find("</Window>", start) + 9 - start);
    }();
    struct SRow
    {
        const char* damage;
        const char* file;        ///< the layout damaged; null for none
        Edit edit;               ///< the damage; null: the file removed
        const char* font;        ///< a font file the GUI refuses; "" for none
        CGUICallback::EWayOut menu;
        std::string fault;       ///< the start of the reason; "" for none
    };
    const SRow rows[] = {
        {"the sample", nullptr, nullptr, "", CGUICallback::WO_TITLE, ""},
        {"the sample", nullptr, nullptr, "", CGUICallback::WO_IN_GAME_MENU, ""},
        {"the title's layout missing", "MainMenu.layout", nullptr, "", CGUICallback::WO_TITLE,
         "the game's layout \"MainMenu.layout\" is not loaded: No layout MainMenu.layout"},
        {"the title's layout cut", "MainMenu.layout", cut, "", CGUICallback::WO_TITLE,
         "the game's layout \"MainMenu.layout\" is not loaded: "},
        {"the title's layout cut: the in-game menu", "MainMenu.layout", cut, "", CGUICallback::WO_IN_GAME_MENU, ""},
        {"the title's window of no width", "MainMenu.layout",
         replace("{{0,600},{0,540}}", "{{0,nan},{0,540}}"), "", CGUICallback::WO_TITLE,
         "the game's layout \"MainMenu.layout\" gives the window \"MainMenuWindow\" an area that is no place on the "
         "screen"},
        {"a font refused", nullptr, nullptr, "Postface-16.font", CGUICallback::WO_TITLE,
         "the game's font file \"Postface-16.font\" is not loaded: No font file Postface-16.font"},
        {"a font refused: the in-game menu", nullptr, nullptr, "Postface-16.font", CGUICallback::WO_IN_GAME_MENU, ""},
        {"the in-game menu's layout missing", "InGameMenu.layout", nullptr, "", CGUICallback::WO_IN_GAME_MENU,
         "the game's layout \"InGameMenu.layout\" is not loaded: No layout InGameMenu.layout"},
        {"the in-game menu's layout missing: the title", "InGameMenu.layout", nullptr, "", CGUICallback::WO_TITLE,
         ""},
        {"the in-game menu without its back button", "InGameMenu.layout", replace(inGameExit, ""), "",
         CGUICallback::WO_IN_GAME_MENU, "the game's layout \"InGameMenu.layout\" has no window \"InGameExit\""},
        {"the back button of another ID", "InGameMenu.layout",
         replace("<Property name=\"ID\" value=\"6\" />", "<Property name=\"ID\" value=\"7\" />"), "",
         CGUICallback::WO_IN_GAME_MENU,
         "the game's layout \"InGameMenu.layout\" gives the button \"InGameExit\" the ID 7, not the 6 its screen "
         "answers"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.damage);
        TestSupport::CScratchFolder copy;
        std::filesystem::copy(sample, copy.path, std::filesystem::copy_options::recursive);
        if (row.file != nullptr)
        {
            const std::string path = copy.path + "/" + row.file;
            if (row.edit)
                TestSupport::WriteFile(path, row.edit(TestSupport::ReadFile(path)));
            else
                std::filesystem::remove(path);
        }
        // The game's records keep the windows a build hands them until the test ends.
        damagedGuis.push_back(std::make_unique<CCallbackGUI>(copy.path));
        CCallbackGUI& damaged = *damagedGuis.back();
        damaged.failingFont = row.font;
        Ashgrave::SModuleInterfaces found;
        found.gui = &damaged;
        manager.SetInterfaces(found);
        CGUICallback judged(manager);
        EXPECT_EQ(std::string(), judged.WayOutFault(row.menu)) << "before a set-up";
        bool fontsRefused = false;
        try
        {
            judged.LoadGUIFonts();
        }
        catch (const Core::CCoreException&)
        {
            fontsRefused = true;
        }
        EXPECT_EQ(*row.font != '\0', fontsRefused);
        judged.SetupGUI();
        const std::string fault = judged.WayOutFault(row.menu);
        if (row.fault.empty())
            EXPECT_EQ(std::string(), fault);
        else
            EXPECT_EQ(0u, fault.find(row.fault)) << fault;
        // A title judged whole takes the clicks of its exit and its play button.
        if (judged.WayOutFault(CGUICallback::WO_TITLE).empty())
        {
            for (const char* button : {"ExitGame", "Tutorial"})
                EXPECT_EQ(std::vector<std::string>{"click"}, damaged.KindsOf(button)) << button;
        }
    }
}

TEST_F(GUICallbackTest, AControlTheGuiRefusesEndsOnlyItsSection)
{
    gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
    // Not a button: the GUI refuses its click subscription.
    gui.Record("ExitGame").type = "TaharezLook/StaticText";
    ASSERT_NO_THROW(callback.CreateMenuWindows());

    ASSERT_EQ(1u, gameLog.Texts().size()) << gameLog.Texts().front();
    EXPECT_EQ(1u, LogLinesWith("a section stopped: Invalid control type").size());
    EXPECT_EQ(std::vector<std::string>{"click"}, gui.KindsOf("Tutorial"));
    EXPECT_EQ(std::vector<std::string>{"click"}, gui.KindsOf("InventoryOk")) << "the next section runs";
    EXPECT_TRUE(gui.IsWindowPresent("PlayMenuMainWindow"));
}

TEST_F(GUICallbackTest, WithoutAGuiNothingIsSetUp)
{
    manager.SetInterfaces(Ashgrave::SModuleInterfaces());
    callback.SetupGUI();
    callback.LoadGUIFonts();
    EXPECT_TRUE(gui.journal.empty());
    EXPECT_TRUE(gui.fonts.empty());
}

TEST_F(GUICallbackTest, TheFrameCallbackLetsEveryFrameGoOnWithoutAScene)
{
    Ashgrave::GraphicsCallback frames;
    float seconds = 0.016f;
    EXPECT_TRUE(frames.CallPre(&seconds));
    EXPECT_TRUE(frames.CallPre(nullptr));
    EXPECT_TRUE(frames.CallPost(&seconds));
}

/// A window the scaler works on: its size and place.
class CScaledWindow : public MenuFakes::CMenuWindow
{
public:
    CScaledWindow(MenuFakes::CMenuGUI& theGui, float x, float y, float width, float height)
        : MenuFakes::CMenuWindow(theGui, "Scaled", "TaharezLook/StaticImage")
    {
        record.x = x, record.y = y, record.width = width, record.height = height;
    }
};

TEST(WindowScalerTest, ScalesByTargetOverDesignOrFillsTheTargetWithoutADesignSize)
{
    struct SCase
    {
        int designWidth, designHeight, targetWidth, targetHeight;
        float x, y, width, height;   ///< expected
    };
    // The window starts at (100, 60), 400 x 300.
    const SCase cases[] = {
        {1920, 1080, 1920, 1080, 100.0f, 60.0f, 400.0f, 300.0f},
        {1920, 1080, 1280, 1024, 100.0f * 1280 / 1920, 60.0f * 1024 / 1080, 400.0f * 1280 / 1920,
         300.0f * 1024 / 1080},
        {1024, 768, 1280, 1024, 125.0f, 80.0f, 500.0f, 400.0f},
        {0, 768, 1280, 1024, 0.0f, 0.0f, 1280.0f, 1024.0f},
        {1024, 0, 800, 600, 0.0f, 0.0f, 800.0f, 600.0f},
        {1024, 768, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    MenuFakes::CMenuGUI gui;
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(testing::Message() << one.designWidth << "x" << one.designHeight << " to " << one.targetWidth
                                        << "x" << one.targetHeight);
        CScaledWindow window(gui, 100.0f, 60.0f, 400.0f, 300.0f);
        Ashgrave::CMenuSteps::ScaleWindow(&window, one.designWidth, one.designHeight, one.targetWidth,
                                          one.targetHeight);
        EXPECT_FLOAT_EQ(one.x, window.record.x);
        EXPECT_FLOAT_EQ(one.y, window.record.y);
        EXPECT_FLOAT_EQ(one.width, window.record.width);
        EXPECT_FLOAT_EQ(one.height, window.record.height);
    }
}

/// Enters each screen on the built GUI, so that every name it fetches is noted.
void OpenEveryScreen(Ashgrave::CRPGGameManager& manager)
{
    Ashgrave::CGameStates& states = manager.GetGameStates();
    states.InitilizeStates(nullptr);
    Ashgrave::PlugGameScreens(states);
    std::vector<std::unique_ptr<Ashgrave::IGameScreen>> own;
    own.push_back(std::make_unique<Ashgrave::COptionsScreen>(manager));
    own.push_back(std::make_unique<Ashgrave::CConfigKeysScreen>(manager));
    std::vector<Ashgrave::IGameScreen*> screens;
    for (const char* name : {"MainMenu", "PlayMenu", "FadeIn", "FadeOut", "StoryBoard", "Ep1Intro", "PrologueOutro",
                             "PlayerDead", "LoadSave", "GameEndStatistics", "Leaderboards", "YesNoState", "Credits"})
    {
        auto* state = dynamic_cast<Ashgrave::CShellGameState*>(states.GetGameState(name));
        ASSERT_NE(nullptr, state) << name;
        ASSERT_NE(nullptr, state->GetScreen()) << name;
        screens.push_back(state->GetScreen());
    }
    for (const auto& screen : own)
        screens.push_back(screen.get());
    for (Ashgrave::IGameScreen* screen : screens)
    {
        try
        {
            screen->Enter(nullptr);
            screen->Leave(nullptr);
        }
        catch (const Core::CCoreException& failure)
        {
            ADD_FAILURE() << "a screen stopped: " << failure.GetFullDescription();
        }
    }
}

TEST_F(GUICallbackTest, EveryNameTheBuilderAndTheScreensFetchIsInTheLayoutsOrMadeByTheBuilder)
{
    callback.SetupGUI();
    const std::set<std::string> builderFetched = gui.fetched;
    gui.fetched.clear();
    OpenEveryScreen(manager);
    const std::set<std::string> screensFetched = gui.fetched;

    MenuFakes::CMenuGUI layouts;
    layouts.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
    ASSERT_TRUE(layouts.layoutErrors.empty()) << layouts.layoutErrors.front();
    EXPECT_TRUE(layouts.duplicates.empty()) << layouts.duplicates.front();
    const std::map<std::string, int> made = MadeWindows();
    ASSERT_GT(builderFetched.size(), 250u);
    // The inventory section's first and last windows: the section runs in the builder.
    for (const char* name : {"Encumbrance_ProgressBar", "NpcSerumText", "PHFCancel"})
        EXPECT_EQ(1u, builderFetched.count(name)) << name;
    ASSERT_GT(screensFetched.size(), 20u);
    for (const std::set<std::string>* fetched : {&builderFetched, &screensFetched})
        for (const std::string& name : *fetched)
        {
            EXPECT_TRUE(layouts.windows.count(name) != 0 || made.count(name) != 0)
                << "\"" << name << "\" is fetched by the " << (fetched == &builderFetched ? "builder" : "screens")
                << " and neither in a layout nor made";
        }
}

}
