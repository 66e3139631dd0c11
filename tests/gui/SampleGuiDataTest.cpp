// The game's GUI data in the sample's GUI.zip, loaded through the facade as
// the game loads it: its scheme, its 36 fonts, every layout, its cursor and
// selection images, and every "Dedaro/..." look on a window of the class the
// game gives it to; and the console's layer, which holds the HUD's windows
// where the sheet has them, behind the console's frame. CEGUI reports a bad file or a broken look in its log,
// which reaches the engine's log, so each test ends with none there.

#include "tests/support/BuildTree.h"
#include "tests/support/GuiFacadeScene.h"

#include <Core/Log.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIResources.h>

#include <CEGUI/falagard/WidgetLookManager.h>
#include <OGRE/OgreImage.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IGUIWindow;

/// The fonts the game creates on every project load, by name (file: name + ".font").
const char* const kGameFonts[] = {
    "Caption-8", "Scrawl-14", "LvlHealth", "SkillsAttrs", "hudLevel", "hudAmmo", "DedaroInfoWindow",
    "InventoryMenu", "InventoryAmmo", "optionsFont", "Logbook-13", "Logbook-13Bold", "Logbook-13Black",
    "Logbook-16", "Logbook-16Bold", "Logbook-16Black", "Logbook-20", "Logbook-20Bold", "StoryTitle-28",
    "StoryText-22", "StoryText-20", "Marquee", "MarqueeSmall", "Bookish-16", "Postface-13", "Postface-13Bold",
    "Postface-13Black", "Postface-16", "Postface-16Bold", "Postface-16Black", "Postface-20", "Postface-20Bold",
    "CharacterWindow-16Bold", "Journal-16", "Journal-16Bold", "Journal-20Bold"};

/// The images the game names ("set:X image:Y" in its code), as CEGUI names them.
const char* const kGameImages[] = {"Dedaro_Title/Background", "Dedaro_PlayerHUD/MouseArror",
                                   "Dedaro_PlayerHUD/DedaroCommonAvatar", "Dedaro_PlayerHUD/Teammate1Avatar",
                                   "Dedaro_Windows_Map/Background", "Dedaro_Inventory/Doctrine",
                                   // the HUD's, one of the looks' pictures and the clear image
                                   // the game adds to TaharezLook's set over that set's texture
                                   "hud_main/InfectedIcon", "Dedaro_Looks/Panel", "TaharezLook/Empty",
                                   // a party card's order badges
                                   "Dedaro_Looks/Talk", "Dedaro_Looks/Goto", "Dedaro_Looks/Attack",
                                   "Dedaro_Looks/Regroup", "Dedaro_Looks/Hold"};

/// The game's looks by the window type the game gives each of them to.
struct CLookUse
{
    const char* type;
    std::vector<const char*> looks;
};

const CLookUse kLookUses[] = {
    {"TaharezLook/Button",
     {"Dedaro/Button", "Dedaro/MenuButton", "Dedaro/CharacterSheet/AchivemenetsButton",
      "Dedaro/CharacterSheet/ArrangeIcons", "Dedaro/CharacterSheet/CharacterButton",
      "Dedaro/CharacterSheet/CloseButton", "Dedaro/CharacterSheet/DoctrinesButton",
      "Dedaro/CharacterSheet/HelpButton", "Dedaro/CharacterSheet/InventoryButton",
      "Dedaro/CharacterSheet/JournalButton", "Dedaro/CharacterSheet/MapButton", "Dedaro/CharacterSheet/NextButton",
      "Dedaro/CharacterSheet/PlaySoundButton", "Dedaro/CharacterSheet/PrevButton",
      "Dedaro/CharacterSheet/QuestsButton", "Dedaro/CharacterSheet/SubwayTeleportButton",
      "Dedaro/ConfirmAmount/ButtonCancel", "Dedaro/ConfirmAmount/ButtonOk",
      "Dedaro/DoctrineSheet/UpgradeButton", "Dedaro/MenusSheet/CreditsButton", "Dedaro/MenusSheet/ExitButton",
      "Dedaro/MenusSheet/OptionsButton", "Dedaro/MenusSheet/PlayButton", "Dedaro/MenusSheet/ProfilesButton",
      "Dedaro/MenusSheet/ResumeButton", "Dedaro/OptionsSheet/CancelButton", "Dedaro/OptionsSheet/Keys",
      "Dedaro/OptionsSheet/KeysApply", "Dedaro/OptionsSheet/KeysDefault", "Dedaro/OptionsSheet/OkButton",
      "Dedaro/PlayWindow/Episode1Continue", "Dedaro/PlayWindow/Episode1New", "Dedaro/PlayWindow/PrologueContinue",
      "Dedaro/PlayWindow/PrologueNew", "Dedaro/PlayWindow/SurvivalContinue", "Dedaro/PlayWindow/SurvivalNew",
      "Dedaro/ProfilesSheet/CancelButton", "Dedaro/ProfilesSheet/DeleteButton", "Dedaro/ProfilesSheet/LoadButton",
      "Dedaro/ProfilesSheet/NewButton", "Dedaro/ProfilesSheet/NoButton", "Dedaro/ProfilesSheet/OkButton",
      "Dedaro/ProfilesSheet/YesButton", "Dedaro/QuestWindow/SwitchQuestCheck", "Dedaro/CharacterSheet/HintsLeft",
      "Dedaro/CharacterSheet/HintsRight", "Dedaro/CharacterSheet/HintsOpen", "Dedaro/CharacterSheet/TogglePlay",
      "Dedaro/InventoryWindow/FastBuy", "Dedaro/PartyCard/CommandButton"}},
    {"TaharezLook/FrameWindow",
     {"Dedaro/CharacterSheet/FrameWindow", "Dedaro/CharacterSheet/QuestWindow", "Dedaro/Dedaro_Windows/ReadLetter",
      "Dedaro/DefendTheAreaSheet/BestScoreWindow", "Dedaro/InventorySheet/FrameWindow",
      "Dedaro/InventorySheet/MenuWindow", "Dedaro/InventoryTradeSheet/FrameWindow",
      "Dedaro/NPCChatSheet/FrameWindow", "Dedaro/OptionsSheet/FrameWindow", "Dedaro/PlaySheet/FrameWindow",
      "Dedaro/ProfilesSheet/CreateWindow", "Dedaro/ProfilesSheet/DeleteWindow", "Dedaro/ProfilesSheet/ExistWindow",
      "Dedaro/ProfilesSheet/FrameWindow", "Dedaro/QuestAchievementsSheet/FrameWindow",
      "Dedaro/QuestRewardSheet/FrameWindow", "Dedaro/Panel", "Dedaro/Ring", "Dedaro/MainHud/LeftBottom",
      "Dedaro/MainHud/RightBottom", "Dedaro/MainHud/TopCenter", "Dedaro/CharacterSheet/HintWindow",
      "Dedaro/WorldMap/FrameWindow", "Dedaro/ChooseDoctrineSheet/FrameWindow"}},
    {"TaharezLook/ProgressBar",
     {"Dedaro/PlayerHUD/HealthProgressBar", "Dedaro/PlayerHUD/StaminaProgressBar",
      "Dedaro/PlayerHUD/ExperienceProgressBar", "Dedaro/CharacterSheet/ScavangeProgressBar",
      "Dedaro/CharacterSheet/LevelUpProgressBar", "Dedaro/CharacterSheet/SkillsProgressBar"}},
    {"TaharezLook/Listbox", {"Dedaro/ClearListbox", "Dedaro/Listbox"}},
    {"TaharezLook/MultiLineEditbox", {"Dedaro/ClearMultiLineEditbox"}},
    {"TaharezLook/Editbox", {"Dedaro/Editbox"}},
};

class SampleGuiDataTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        facade->LoadScheme("Dedaro.scheme", "");
    }

    /// The sample's layout files, in name order.
    static std::vector<std::string> SampleLayouts()
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SampleFolder() + "/Media/GUI"))
            if (entry.path().extension() == ".layout")
                names.insert(entry.path().filename().string());
        return {names.begin(), names.end()};
    }
};

TEST_F(SampleGuiDataTest, TheSchemeFontsLayoutsAndImagesLoadWithoutACeguiComplaint)
{
    EXPECT_TRUE(facade->IsSchemePresent("Dedaro"));
    for (const char* name : kGameFonts)
    {
        SCOPED_TRACE(name);
        TorvaneApi::IGUIFont* font = facade->CreateFont(std::string(name) + ".font");
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(facade->GetFont(name), font);
        EXPECT_GT(font->GetLineSpacing(1.0f), 0.0f);
    }

    const std::vector<std::string> layouts = SampleLayouts();
    EXPECT_EQ(layouts.size(), 25u);
    for (const std::string& layout : layouts)
    {
        SCOPED_TRACE(layout);
        IGUIWindow* root = facade->LoadWindowLayout(layout, false);
        ASSERT_NE(root, nullptr);
        sheet->AddChildWindow(root);
    }

    for (const char* image : kGameImages)
        EXPECT_TRUE(CEGUI::ImageManager::getSingleton().isDefined(image)) << image;
    facade->SetDefaultMouseCursor("Dedaro_PlayerHUD", "MouseArror");
    ASSERT_NE(facade->GetDefaultMouseCursor(), nullptr);
    EXPECT_EQ(facade->GetDefaultMouseCursor()->GetName(), "Dedaro_PlayerHUD/MouseArror");

    // The selection squares the menu builder cuts from its picture.
    TorvaneApi::IGUIImageSet* selection = facade->ImageSetAdd("SelectionImage", "SelectionImage.PNG", "Default");
    ASSERT_NE(selection, nullptr);
    for (float x : {0.0f, 10.0f, 18.0f, 26.0f, 34.0f, 42.0f})
        selection->AddImage("Square" + std::to_string(static_cast<int>(x)), x, 0.0f, 5.0f, 5.0f, 0.0f, 0.0f);
    ASSERT_NE(selection->GetTexture(), nullptr);
    EXPECT_GE(selection->GetTexture()->GetWidth(), 47.0f);
    EXPECT_GE(selection->GetTexture()->GetHeight(), 5.0f);

    RenderFrame();
    EXPECT_EQ(CeguiTroubles(), std::vector<std::string>());
}

TEST_F(SampleGuiDataTest, EveryGameLookWorksOnTheWindowTypeTheGameGivesItTo)
{
    std::set<std::string> tested;
    int count = 0;
    for (const CLookUse& use : kLookUses)
        for (const char* look : use.looks)
        {
            SCOPED_TRACE(look);
            IGUIWindow* window = Add<IGUIWindow>(use.type, "LookUse" + std::to_string(++count));
            ASSERT_NE(window, nullptr);
            window->SetSize(200.0f, 100.0f);
            EXPECT_NO_THROW(window->SetLookAndFeel(look));
            EXPECT_EQ(window->GetLookAndFeel(), look);
            if (auto* frame = dynamic_cast<TorvaneApi::IGUIFrameWindow*>(window))
            {
                EXPECT_NE(frame->GetTitlebar(), nullptr);
            }
            tested.insert(look);
        }
    RenderFrame();
    EXPECT_EQ(CeguiTroubles(), std::vector<std::string>());

    // The table holds every look the game's looknfeel defines.
    std::set<std::string> defined;
    for (const auto& entry : CEGUI::WidgetLookManager::getSingleton().getWidgetLookPointerMap())
        if (entry.first.find("Dedaro/") == 0)
            defined.insert(entry.first.c_str());
    EXPECT_EQ(defined, tested);
}

// A menu button whose text the menus clear still shows what it does: its
// look draws a caption of its own, in the window's font, on TaharezLook's
// button inside a game frame window.
TEST_F(SampleGuiDataTest, AMenuButtonLookDrawsItsCaptionInTheWindowsFont)
{
    IGUIWindow* frame = Add<IGUIWindow>("TaharezLook/FrameWindow", "PlayMenu");
    frame->SetLookAndFeel("Dedaro/PlaySheet/FrameWindow");
    frame->SetPosition(10.0f, 10.0f);
    frame->SetSize(300.0f, 200.0f);
    IGUIWindow* button = facade->WindowAdd("TaharezLook/Button", "OptionsMenuButton", "");
    frame->AddChildWindow(button);
    button->SetPosition(40.0f, 60.0f);
    button->SetSize(200.0f, 60.0f);
    button->SetText("");
    facade->CreateFont("Marquee.font");
    button->SetFont("Marquee");
    facade->MouseCursorHide();

    button->SetLookAndFeel("TaharezLook/Button");
    // The windows draw straight to the screen: the first frame after they
    // are made still shades two pixels of the title bar's edge otherwise
    // than the frames after it, so the pair compared follows one frame.
    DrawnFrame();
    const Ogre::Image plain = DrawnFrame();
    button->SetLookAndFeel("Dedaro/MenusSheet/OptionsButton");
    const Ogre::Image captioned = DrawnFrame();
    // The frame and the button itself draw alike; the caption is what differs.
    EXPECT_GT(Changed(plain, captioned, 60, 80, 280, 150), 100);
    EXPECT_EQ(Changed(plain, captioned, 0, 0, 320, 70), 0);
    EXPECT_EQ(CeguiTroubles(), std::vector<std::string>());
}

TEST_F(SampleGuiDataTest, TheConsolesLayerKeepsAHudPanelsPlaceBehindTheFrameEvenWhenAClickRaisesIt)
{
    System().notifyDisplaySizeChanged(CEGUI::Sizef(1024.0f, 768.0f));
    Cegui(sheet).setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
    IGUIWindow* console = facade->LoadWindowLayout("ConsoleWindow.layout", false);
    ASSERT_NE(console, nullptr);
    sheet->AddChildWindow(console);
    console->Show();
    // A HUD panel placed on the sheet, then moved to the layer as the console
    // moves the HUD's shared windows; it lies partly under the frame.
    IGUIWindow* panel = Add<IGUIWindow>("TaharezLook/StaticImage", "HudPanel");
    panel->SetPosition(500.0f, 300.0f);
    panel->SetSize(200.0f, 200.0f);
    const CEGUI::Rectf onSheet = Cegui(panel).getUnclippedOuterRect().get();
    IGUIWindow* layer = facade->WindowGet("Console");
    ASSERT_NE(layer, nullptr);
    layer->AddChildWindow(panel);
    EXPECT_EQ(onSheet, Cegui(panel).getUnclippedOuterRect().get());
    EXPECT_EQ(onSheet, Cegui(panel).getOuterRectClipper()) << "the layer clips the panel";

    const CEGUI::Window& frame = Cegui(facade->WindowGet("ConsoleFrame"));
    const auto frameInFront = [&] {
        const CEGUI::Window* hit = Cegui(sheet).getTargetChildAtPosition(CEGUI::Vector2f(550.0f, 320.0f));
        return hit == &frame || (hit != nullptr && hit->isAncestor(&frame));
    };
    EXPECT_TRUE(frameInFront());
    // A click on the panel raises its parent, the layer, over its siblings.
    Context().injectMousePosition(650.0f, 450.0f);
    Context().injectMouseButtonDown(CEGUI::LeftButton);
    Context().injectMouseButtonUp(CEGUI::LeftButton);
    EXPECT_TRUE(frameInFront()) << "the panel on the raised layer covers the frame";
    EXPECT_EQ(CeguiTroubles(), std::vector<std::string>());
}

}
