// The game's GUI set-up on the sample's own GUI data and the real GUI: the
// fonts and cursor, the scheme, every layout and the menu build run without
// an error of the game's or of CEGUI's, and a second project load's set-up
// on the same GUI does too.

#include "tests/support/BuildTree.h"
#include "tests/support/GuiFacadeScene.h"

#include "game/base/console/LogConsole.h"
#include "game/screens/gui/GUICallback.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include "tests/game/support/GameFaceFakes.h"

#include <Core/Log.h>

#include <filesystem>
#include <string>

namespace
{

class GameGuiSetupTest : public TestSupport::CGuiFacadeTest
{
protected:
    void SetUp() override
    {
        // The game's looks, image sets and fonts are part of the sample's GUI data.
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

    /// The lines of both logs that report an error or a warning, run
    /// together; but for CEGUI's note on the process locale, which it repeats
    /// on every parse (the engine parses its numbers in the C locale itself).
    std::string Complaints() const
    {
        std::string lines;
        for (const TestSupport::CMemoryLog* one : {&log, &gameLog})
            for (const auto& line : one->Lines())
                if ((line.second == Core::LMT_ERROR || line.second == Core::LMT_WARNING) &&
                    line.first.find("The C locale for LC_NUMERIC") == std::string::npos)
                    lines += line.first;
        return lines;
    }

    TestSupport::CMemoryLog gameLog;
    GameFaceFakes::CHandedLog handedLog{&gameLog};
    GameFaceFakes::CHandedApis apis;   ///< the GUI the game's other parts (the log console) reach
    GameFaceFakes::CGUIHost host;      ///< the callback's GUI and log
};

TEST_F(GameGuiSetupTest, TheSetUpOnTheSampleDataRunsCleanAndAgainOnASecondProjectLoad)
{
    // What the GUI's own start-up said is not the game's.
    log.Clear();
    Ashgrave::CGUICallback callback(host);
    ASSERT_NO_THROW(callback.LoadGUIFonts());
    ASSERT_NO_THROW(callback.SetupGUI());
    EXPECT_EQ("", Complaints());
    for (int index = 0; index < Ashgrave::CGUICallback::GW_COUNT; ++index)
    {
        const auto window = static_cast<Ashgrave::CGUICallback::EWindow>(index);
        EXPECT_NE(nullptr, callback.GetWindow(window)) << Ashgrave::CGUICallback::GetWindowName(window);
    }
    EXPECT_TRUE(facade->IsWindowPresent("PlayMenuMainWindow"));
    EXPECT_NE(nullptr, facade->GetDefaultTooltip());
    RenderFrame();

    // The next project load: fonts, scheme and layouts are there already.
    ASSERT_NO_THROW(callback.LoadGUIFonts());
    ASSERT_NO_THROW(callback.SetupGUI());
    EXPECT_EQ("", Complaints());
    EXPECT_EQ(facade->WindowGet("MainMenu"), callback.GetMainMenu());
    RenderFrame();
}

// A look may bring a size of its own (TaharezLook's frame window does,
// {{0.3,0},{0.3,0}}): the menu build keeps the layout's, its share of the
// parent as well as its pixels, in either mode the wrapper reads in.
TEST_F(GameGuiSetupTest, AWindowKeepsItsSizeRelativeToTheParentThroughTheLookTheMenuBuildGivesIt)
{
    Ashgrave::CGUICallback callback(host);   // its set-up loads the game's looks
    ASSERT_NO_THROW(callback.LoadGUIFonts());
    ASSERT_NO_THROW(callback.SetupGUI());
    TorvaneApi::IGUIWindow* parent = facade->WindowAdd("DefaultWindow", "LookParent", "");
    struct SRow
    {
        const char* size;
        bool absolute;
        CEGUI::USize kept;
    } const rows[] = {
        {"{{1,-24},{1,-80}}", true, {{1.0f, -24.0f}, {1.0f, -80.0f}}},
        {"{{0.5,0},{0.25,0}}", true, {{0.5f, 0.0f}, {0.25f, 0.0f}}},
        {"{{0.4,10},{0.6,-5}}", false, {{0.4f, 10.0f}, {0.6f, -5.0f}}},
        {"{{0,120},{0,40}}", true, {{0.0f, 120.0f}, {0.0f, 40.0f}}},
    };
    int index = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.size) + (row.absolute ? " absolute" : " relative"));
        TorvaneApi::IGUIWindow* window =
            facade->WindowAdd("TaharezLook/FrameWindow", "Looked" + std::to_string(index++), "");
        parent->AddChildWindow(window);
        window->SetAbsolute(row.absolute);
        TorvaneApi::CeguiWindowOf(window)->setProperty("Size", row.size);
        Ashgrave::CMenuSteps::Look(window, "Dedaro/OptionsSheet/FrameWindow");
        EXPECT_EQ("Dedaro/OptionsSheet/FrameWindow", window->GetPropertyValue("LookNFeel"));
        using SizeText = CEGUI::PropertyHelper<CEGUI::USize>;
        EXPECT_EQ(SizeText::toString(row.kept), SizeText::toString(TorvaneApi::CeguiWindowOf(window)->getSize()));
    }
    EXPECT_EQ("", Complaints());
}

// An area that is not a number (or infinite), anywhere on the way to a
// menu's exit, leaves the player no place to click: CEGUI takes such an
// area (and puts it some 2^31 pixels away), and the set-up of the next
// project load names the window. CEGUI keeps such an area even when a good
// one is set again: the rows damage the windows from the exit up, so that
// each names the window it damaged.
TEST_F(GameGuiSetupTest, AnAreaThatIsNoNumberOnTheWayToAMenusExitIsNamed)
{
    Ashgrave::CGUICallback callback(host);
    ASSERT_NO_THROW(callback.LoadGUIFonts());
    ASSERT_NO_THROW(callback.SetupGUI());
    ASSERT_EQ("", callback.WayOutFault(Ashgrave::CGUICallback::WO_TITLE));
    ASSERT_EQ("", callback.WayOutFault(Ashgrave::CGUICallback::WO_IN_GAME_MENU));
    struct SRow
    {
        const char* window;
        const char* property;
        const char* value;
        Ashgrave::CGUICallback::EWayOut menu;
        const char* layout;
    };
    const SRow rows[] = {
        {"ExitGame", "Size", "{{0,200},{0,inf}}", Ashgrave::CGUICallback::WO_TITLE, "MainMenu.layout"},
        {"MainMenuWindow", "Position", "{{0,nan},{0,0}}", Ashgrave::CGUICallback::WO_TITLE, "MainMenu.layout"},
        {"MainMenu", "Area", "{{nan,0},{0,0},{1,0},{1,0}}", Ashgrave::CGUICallback::WO_TITLE, "MainMenu.layout"},
        {"InGameExit", "Position", "{{0,-nan},{0,180}}", Ashgrave::CGUICallback::WO_IN_GAME_MENU,
         "InGameMenu.layout"},
        {"InGameMenu", "Area", "{{0,0},{0,0},{nan,0},{1,0}}", Ashgrave::CGUICallback::WO_IN_GAME_MENU,
         "InGameMenu.layout"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.window) + " " + row.property + " " + row.value);
        TorvaneApi::CeguiWindowOf(facade->WindowGet(row.window))->setProperty(row.property, row.value);
        ASSERT_NO_THROW(callback.SetupGUI());
        EXPECT_EQ(std::string("the game's layout \"") + row.layout + "\" gives the window \"" + row.window +
                      "\" an area that is no place on the screen",
                  callback.WayOutFault(row.menu));
    }
}

}
