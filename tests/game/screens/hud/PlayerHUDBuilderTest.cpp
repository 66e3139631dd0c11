// The in-game screen's builder on windows made from the sample's layouts:
// its sections in their order, every layout window it fetches present, the
// places from the render area, what each window shows after the build, the
// record's references, and the sections a missing layout window skips.

#include "tests/game/support/PlayerHUDFixture.h"
#include "tests/support/BuildTree.h"

#include "game/screens/hud/PlayerHUD.h"

#include <Core/CoreException.h>
#include <Core/Eventable.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CPlayerHUD;
using PlayerHUDFixture::CHUDGui;
using MenuFakes::CWindowRecord;

// Each test gets its own screen, already built at 1280 x 1024, so the tests read the finished
// state and may change it without touching one another.
class PlayerHUDBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override { screen.Build(); }

    CWindowRecord& W(const std::string& name) { return screen.gui.Record(name); }

    CHUDGui screen{1280.0f, 1024.0f};
};

TEST_F(PlayerHUDBuilderTest, SectionsRunInTheirOrderAndTheDoctrineSlotsAreResetLast)
{
    // The first window of each section, in the order the sections run.
    const char* const firsts[] = {"NPCTradeDirectAmmo1", "TopCenterWindow", "RightBottomWindow", "HintWindow",
                                  "MainCharacterAvatar_StaticImage", "OngoingDoctrine1",
                                  "CurrentTimeBackgroundImage_StaticImage", "QuestLine1GeneralImage_StaticImage",
                                  "InfoWindow1_StaticImage", "TutorialWindowBig", "SubtitlesIcon",
                                  "Scavange_StaticImage", "ActionInfo1"};
    // Starting at -1 lets the first window stand at index 0. Each later section must then begin at
    // a higher index than the one before it.
    int previous = -1;
    for (const char* name : firsts)
    {
        const int index = screen.IndexOf(name);
        EXPECT_GT(index, previous) << name;
        previous = index;
    }
    const std::vector<std::string> made = screen.Made();
    // A fixed total catches a window added or lost anywhere. A builder change that alters the
    // number must also adjust the counts worked out from 157 in the guard test.
    ASSERT_EQ(157u, made.size());
    EXPECT_EQ("ActionInfo5", made.back());
    // A set drops repeats, so equal sizes mean that no window name was made twice.
    EXPECT_EQ(std::set<std::string>(made.begin(), made.end()).size(), made.size());

    // Lines come line by line; doctrine icons before their timers; the
    // equipment in its stated order.
    const char* const runs[][4] = {
        {"QuestLine1GeneralImage_StaticImage", "QuestLineBtn1", "QuestLine1BackgroundImage_StaticImage",
         "QuestWindow1_StaticImage"},
        {"QuestWindow1_StaticImage", "QuestLine2GeneralImage_StaticImage", "QuestLineBtn2", "QuestWindow5_StaticImage"},
        {"InfoWindow1_StaticImage", "InfoWindow1BackgroundImage_StaticImage", "InfoWindow2_StaticImage",
         "InfoWindow5BackgroundImage_StaticImage"},
        {"OngoingDoctrine5", "OngoingDoctrineTimer1", "MainCharacterLevel_StaticImage", "HealthPackIcon_StaticImage"},
        {"HealthPackIcon_StaticImage", "HealthPackBtn", "CurrentHealthPack_StaticImage", "Health_ProgressBar"},
        {"Lantern_ProgressBar", "DefendAreaIcon_StaticImage", "MainCharacterWeaponAvatar_StaticImage",
         "MainCharacterGrenadeAvatar_StaticImage"},
        {"AcccuracyPenaltyIconBorder", "AcccuracyPenaltyIcon", "NoAmmoIconBorder", "SlowRegenIcon"},
        {"SubtitlesIcon", "SubtitlesWin", "SubtitlesNext", "SubtitlesBackgroundImage"},
    };
    for (const auto& run : runs)
        for (int step = 1; step < 4; ++step)
            EXPECT_LT(screen.IndexOf(run[step - 1]), screen.IndexOf(run[step])) << run[step];

    // The menu buttons move into the panel's frame before section 3, and
    // the doctrine reset hides the doctrine windows after the last window.
    const auto line = [this](const std::string& text) { return screen.gui.JournalIndex(text); };
    EXPECT_LT(line("TopCenterWindow WindowAdd"), line("PanelCharacter SetPosition"));
    EXPECT_LT(line("PanelCharacter SetPosition"), line("RightBottomWindow WindowAdd"));
    // The timer may be hidden once when it is made and again by the reset. The loop therefore
    // keeps the last matching journal entry, and that one must come after the last window was
    // added.
    int lastHide = -1;
    for (size_t index = 0; index < screen.gui.journal.size(); ++index)
        if (screen.gui.journal[index] == "OngoingDoctrineTimer5 Hide")
            lastHide = static_cast<int>(index);
    EXPECT_GT(lastHide, line("ActionInfo5 WindowAdd"));
}

TEST_F(PlayerHUDBuilderTest, EveryWindowItFetchesComesFromTheLayouts)
{
    // The sets are compared whole, so a fetch that is new fails as much as one that is gone. The
    // list holds four containing windows and the eight menu buttons.
    const std::set<std::string> expected = {"InventoryWindow", "NPCTradeWindow",   "InGameMenuPanel",
                                            "PanelTogglePause", "PanelDoctrines",  "PanelAchievements",
                                            "PanelMap",         "PanelJournal",    "PlayerDefaultHUD",
                                            "PanelQuests",      "PanelInventory",  "PanelCharacter"};
    EXPECT_EQ(expected, screen.gui.fetched);
    for (const std::string& name : screen.gui.fetched)
        EXPECT_EQ(1u, screen.gui.layoutOf.count(name)) << name << " is no layout window";
    EXPECT_TRUE(screen.gui.duplicates.empty());
    // The eight menu buttons now hang in the panel's frame, 89 pixels apart.
    TorvaneApi::IGUIWindow* frame = screen.gui.WindowGet("TopCenterWindow");
    // First and last of the eight buttons are checked: 55 + 7 * 89 = 678. Places count from the
    // frame they hang in, not from the screen.
    EXPECT_EQ(frame, W("PanelCharacter").parent);
    EXPECT_EQ(frame, W("PanelTogglePause").parent);
    EXPECT_FLOAT_EQ(55.0f, W("PanelCharacter").x);
    EXPECT_FLOAT_EQ(678.0f, W("PanelTogglePause").x);
    EXPECT_FLOAT_EQ(14.0f, W("PanelMap").y);
}

TEST_F(PlayerHUDBuilderTest, TheRecordKeepsEveryWindowUnderItsName)
{
    // Walks the enum by number, so its values must run without gaps from 0 up to HW_COUNT. A new
    // value needs both a name and a window made or laid out under that name.
    for (int kind = 0; kind < CPlayerHUD::HW_COUNT; ++kind)
    {
        const auto window = static_cast<CPlayerHUD::EHUDWindow>(kind);
        const std::string name = CPlayerHUD::GetWindowName(window);
        ASSERT_TRUE(screen.gui.IsWindowPresent(name)) << name;
        EXPECT_EQ(screen.gui.WindowGet(name), screen.hud.GetWindow(window)) << name;
    }
    EXPECT_TRUE(screen.hud.IsBuilt());
    for (auto bar : {CPlayerHUD::HW_HEALTH_BAR, CPlayerHUD::HW_LANTERN_BAR, CPlayerHUD::HW_SCAVENGE_BAR,
                     CPlayerHUD::HW_ONGOING_DOCTRINE_TIMER_1})
        EXPECT_NE(nullptr, screen.hud.GetProgressBar(bar));
    // Asking for a progress bar under a window that is not one gives null, not a wrongly typed
    // pointer.
    EXPECT_EQ(nullptr, screen.hud.GetProgressBar(CPlayerHUD::HW_PLAYER_NAME));

    // The target's background is made but looked up by name.
    TorvaneApi::IGUIWindow* background = screen.gui.WindowGet("Monster_WindowBck_StaticImage");
    for (int kind = 0; kind < CPlayerHUD::HW_COUNT; ++kind)
        EXPECT_NE(background, screen.hud.GetWindow(static_cast<CPlayerHUD::EHUDWindow>(kind)));

    // The build ends with five free doctrine slots over the hidden doctrine windows.
    ASSERT_NE(nullptr, screen.hud.GetStatus());
    const std::vector<Ashgrave::HUDDoctrineSlot>& slots = screen.hud.GetStatus()->GetDoctrineIconSlots();
    // Stops here on a wrong count, as the loop below indexes the slots directly.
    ASSERT_EQ(5u, slots.size());
    for (int number = 1; number <= 5; ++number)
    {
        // Window names count from 1 and slots from 0, so slot 0 holds OngoingDoctrine1 with its
        // timer.
        const Ashgrave::HUDDoctrineSlot& slot = slots[number - 1];
        const std::string digit = std::to_string(number);
        EXPECT_EQ(screen.gui.WindowGet("OngoingDoctrine" + digit), slot.icon);
        EXPECT_EQ(screen.gui.WindowGet("OngoingDoctrineTimer" + digit), slot.timer);
        // A free slot is marked in two ways, by the id -1 and by the flag, and the reset has to
        // set both.
        EXPECT_EQ(-1, slot.doctrineId);
        EXPECT_FALSE(slot.inUse);
        EXPECT_FALSE(W("OngoingDoctrine" + digit).visible);
    }
}

// The values passed here differ from what the build leaves behind (full bars, level "1", a hidden
// partner picture), so a call that reached no window would show.
TEST_F(PlayerHUDBuilderTest, EachScreenPartWorksOnTheWindowsTheBuildKept)
{
    // A call through each part lands on the window the record keeps, not on
    // one looked up afresh (the fake counts only what reaches the window).
    screen.hud.GetStatus()->SetHealth(25.0f, 100.0f);
    // The bar takes the share of the maximum: 25 of 100 gives 0.25, and 30 of 60 gives 0.5 for
    // stamina.
    EXPECT_FLOAT_EQ(0.25f, W("Health_ProgressBar").progress);
    screen.hud.GetStatus()->SetStamina(30.0f, 60.0f);
    EXPECT_FLOAT_EQ(0.5f, W("Stamina_ProgressBar").progress);
    screen.hud.GetStatus()->SetPlayerLevel(7);
    EXPECT_EQ("7", W("MainCharacterLevel_StaticImage").text);

    screen.hud.GetQuestLines()->ShowQuestLines(true);
    for (int line = 1; line <= 5; ++line)
        EXPECT_TRUE(W("QuestWindow" + std::to_string(line) + "_StaticImage").visible) << line;

    screen.hud.GetPartnerPicture()->ShowPartnerPicture(Ashgrave::HUDPartnerInfo{nullptr, "Mira", "Dedaro_PlayerHUD/Mira", true});
    EXPECT_TRUE(W("NPC_StaticImage").visible);
    EXPECT_EQ("Mira", W("NPCName_StaticImage").text);
    screen.hud.GetScavengeIndicators()->ShowBodyScavengeState(Ashgrave::CHUDScavengeIndicators::SCAVENGE_RUNNING, 0.25f);
    // This bar shows the remainder: the 0.25 passed in leaves 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(0.75f, W("Revive_ProgressBar").progress);
}

/// One window's place (and size, where w > 0) at a render area.
struct SPlaceCase
{
    float areaWidth, areaHeight;
    const char* name;
    // Counted from the parent window: HintClose at 360 lies inside the 400 wide hint window, where
    // 360 + 32 leaves 8 pixels at the right.
    float x, y, w, h;
};

// The corner windows keep a margin of 1/70 of the width and 1/50 of the height. At 1280 x 1024
// that is 18.2857 and 20.48, so RightBottomWindow (270 x 274) stands at 1280 - 270 - 18.2857 =
// 991.7143 and 1024 - 274 - 20.48 = 729.52. Rows at other sizes prove that the margin scales while
// the window sizes stay fixed.
TEST(PlayerHUDBuilderPlaces, WindowsStandWhereTheRenderAreaPutsThem)
{
    const SPlaceCase cases[] = {
        // bottom panels, hint window, banners, status images, doctrines
        {1280, 1024, "RightBottomWindow", 991.7143f, 729.52f, 270, 274},
        {1280, 1024, "LeftBottomWindow", 18.2857f, 783.52f, 442, 220},
        {1280, 1024, "ResearchPointsBtn", 460.2857f, 955.52f, 96, 42},
        {1280, 1024, "HintWindow", 837.7143f, 120.48f, 400, 250},
        {1280, 1024, "HintOpen", 1213.7143f, 221.48f, 48, 48},
        // The hint window's buttons along its top, inside it: next and close at the right.
        {1280, 1024, "HintClose", 360, 10, 32, 32},
        {1280, 1024, "HintNext", 324, 10, 32, 32},
        {1280, 1024, "HintPrev", 12, 10, 32, 32},
        {1280, 1024, "LevelUpImage", 274.2857f, 220.48f, 768, 154},
        {1280, 1024, "LeavingAreaImage", 168.2857f, 220.48f, 980, 90},
        {1280, 1024, "PressAndHoldImage", 168.2857f, 220.48f, 980, 70},
        {1024, 768, "LeavingAreaImage", 36.6286f, 215.36f, 980, 90},
        {1280, 1024, "Heal_Image", 178.2857f, 798.52f, 32, 32},
        {1280, 1024, "Drink_Image", 213.2857f, 798.52f, 32, 32},
        {1280, 1024, "Resting_Image", 248.2857f, 798.52f, 32, 32},
        {1280, 1024, "OngoingDoctrine1", 1190, 40, 40, 40},
        {1280, 1024, "OngoingDoctrine5", 1030, 40, 40, 40},
        {1280, 1024, "OngoingDoctrineTimer1", 1187, 80, 46, 1},
        {1280, 1024, "OngoingDoctrineTimer4", 1067, 60, 46, 1},
        {1280, 1024, "OngoingDoctrineTimer5", 1027, 80, 46, 1},
        {1280, 1024, "NPCTradeDirectAmmo5", 374, 197, 24, 24},
        {1024, 768, "TopCenterWindow", 110.5f, 15.36f, 803, 103},
        {1024, 768, "LeftBottomWindow", 14.6286f, 532.64f, 442, 220},
        {1024, 768, "RightBottomWindow", 739.3714f, 478.64f, 270, 274},
        // target window, NPC, quest and message lines, subtitles, indicators
        {1280, 720, "Monster_WindowBck_StaticImage", 507, 14.4f, 267, 82},
        {1280, 720, "Monster_StaticImage", 699, 22.4f, 67, 67},
        {1280, 720, "HealthMonster_ProgressBar", 513, 55.4f, 183, 10},
        {1280, 720, "MonsterTextBackground_StaticImage", 590, 64.4f, 24, 24},
        {1280, 720, "MonsterLevel_StaticImage", 590, 64.4f, 24, 24},
        {1280, 720, "MonsterName_StaticImage", 540, 28.4f, 200, 22},
        {1280, 720, "Monster_Boss_StaticImage", 550, 30.4f, 18, 18},
        {1280, 720, "Monster_Damage_StaticImage", 615, 68.4f, 18, 18},
        {1280, 720, "Monster_Health_StaticImage", 635, 68.4f, 18, 18},
        {1280, 720, "Monster_Defense_StaticImage", 655, 68.4f, 18, 18},
        {1280, 720, "Monster_Run_StaticImage", 675, 68.4f, 18, 18},
        {1280, 720, "NPC_StaticImage", 607, 20, 67, 67},
        {1280, 720, "NPCName_StaticImage", 540, 0, 200, 22},
        {1280, 720, "CurrentTime_StaticImage", 10, 228, 56, 22},
        {1280, 720, "QuestLineBtn1", 10, 324.4f, 20, 20},
        {1280, 720, "QuestLine5GeneralImage_StaticImage", 10, 444.4f, 20, 20},
        {1280, 720, "QuestWindow1_StaticImage", 30, 319.4f, 590, 25},
        {1280, 720, "QuestWindow5_StaticImage", 30, 439.4f, 590, 25},
        {1280, 720, "QuestLine3BackgroundImage_StaticImage", 30, 384.4f, 1000, 25},
        {1024, 768, "QuestLine1BackgroundImage_StaticImage", 30, 325.36f, 872, 25},
        {1280, 720, "InfoWindow1_StaticImage", 710, 331.6f, 560, 18},
        {1280, 720, "InfoWindow5_StaticImage", 710, 411.6f, 560, 18},
        {1280, 720, "InfoWindow3BackgroundImage_StaticImage", 610, 371.6f, 670, 18},
        // At 1024 wide the notice lines, the help line on its strip and the
        // defend area's text end inside the screen.
        {1024, 768, "InfoWindow1_StaticImage", 454, 378.64f, 560, 18},
        {1024, 768, "InfoWindow1BackgroundImage_StaticImage", 354, 378.64f, 670, 18},
        {1024, 768, "HelpMessage", 100, 100, 874, 32},
        {1024, 768, "HelpBackgroundImage_StaticImage", 50, 100, 924, 32},
        {1024, 768, "DefendAreaInfo_StaticImage", 838, 55, 176, 40},
        {1280, 720, "TutorialWindowBig", 50, 450, 1180, 32},
        {1024, 768, "TutorialLineBackgroundImage_StaticImage", 50, 498, 924, 32},
        {1280, 720, "SubtitlesIcon", 470.29f, 535.6f, 50, 50},
        {1280, 720, "SubtitlesWin", 525.29f, 535.6f, 436.43f, 174.4f},
        {1280, 720, "SubtitlesNext", 936.71f, 535.6f, 32, 32},
        {1280, 720, "SubtitlesBackgroundImage", 460.29f, 431.6f, 531.43f, 288.4f},
        {1280, 720, "Scavange_StaticImage", 640, 590, 41, 40},
        {1280, 720, "Revive_StaticImage_Border", 636, 586, 49, 48},
        {1280, 720, "Space_InteractScavenge", 591, 635, 137, 33},
        {1280, 720, "Scavange_StaticText", 672, 620, 70, 12},
        {1280, 720, "Revive_StaticText", 674, 620, 70, 12},
        {1280, 720, "Scavange_ProgressBar", 679, 605, 60, 15},
        {1280, 720, "ActionInfo1", 15, 190, 32, 32},
        {1280, 720, "ActionInfo5", 15, 54, 32, 32},
        {1920, 1080, "SubtitlesWin", 534.43f, 888.4f, 1058.14f, 181.6f},
        {1920, 1080, "SubtitlesBackgroundImage", 469.43f, 784.4f, 1153.14f, 295.6f},
    };
    // Kept outside the loop so that neighbouring rows share one build and the last screen is still
    // there for the checks after it.
    std::unique_ptr<CHUDGui> screen;
    for (const SPlaceCase& place : cases)
    {
        // Builds anew only when the render area differs from that of the row before. Rows of one
        // size may stand apart in the table; that merely costs another build.
        if (!screen || screen->gui.areaWidth != place.areaWidth || screen->gui.areaHeight != place.areaHeight)
        {
            screen = std::make_unique<CHUDGui>(place.areaWidth, place.areaHeight);
            screen->Build();
        }
        const CWindowRecord& record = screen->gui.Record(place.name);
        const std::string where = std::string(place.name) + " at " + std::to_string(int(place.areaWidth)) + " x " +
                                  std::to_string(int(place.areaHeight));
        // The expected places are rounded, some to two decimals: 470.29 stands for 470.2857. The
        // tolerance of 0.01 covers this and still catches a shift of a tenth of a pixel.
        EXPECT_NEAR(place.x, record.x, 0.01) << where;
        EXPECT_NEAR(place.y, record.y, 0.01) << where;
        EXPECT_NEAR(place.w, record.width, 0.01) << where;
        EXPECT_NEAR(place.h, record.height, 0.01) << where;
    }
    // Only the subtitle background may grow past a new window's limit.
    EXPECT_FLOAT_EQ(1920.0f, screen->gui.Record("SubtitlesBackgroundImage").maxWidth);
    // These limits are the render area of the last row, so the 1920 x 1080 rows must stay at the
    // end of the table.
    EXPECT_FLOAT_EQ(1080.0f, screen->gui.Record("SubtitlesBackgroundImage").maxHeight);
    // The record still reads -1 here: the build sets no maximum for the subtitle text.
    EXPECT_FLOAT_EQ(-1.0f, screen->gui.Record("SubtitlesWin").maxWidth);
}

TEST_F(PlayerHUDBuilderTest, OnlyTheStatedWindowsAreVisibleAndNoneIsSaved)
{
    // What the build leaves visible; the hint window's two texts are left
    // alone and show with their hidden frame.
    const std::set<std::string> visible = {
        "NPCTradeDirectAmmo1", "NPCTradeDirectAmmo2", "NPCTradeDirectAmmo3", "NPCTradeDirectAmmo4",
        "NPCTradeDirectAmmo5", "NPCTradeDirectAmmo6", "NPCTradeDirectGrenades", "NPCTradeDirectMines",
        "NPCTradeDirectFlares", "TopCenterWindow", "RightBottomWindow", "LeftBottomWindow", "TirednessProgressImage",
        "HintTitle", "HintMessages", "MainCharacterAvatar_StaticImage", "PlayerName", "PlayerSelBtn",
        "MainCharacterLevel_StaticImage", "CurrentSerum_StaticImage", "HealthPackIcon_StaticImage", "HealthPackBtn",
        "CurrentHealthPack_StaticImage", "StaminaDrinksIcon_StaticImage", "StaminaDrinksBtn",
        "CurrentStaminaDrinks_StaticImage", "Health_ProgressBar", "Stamina_ProgressBar", "Experience_ProgressBar",
        "Lantern_ProgressBar", "MainCharacterWeaponAvatar_StaticImage", "MainCharacterWeaponRarity_StaticImage",
        "MainCharacterWeaponEnhanceAmmo_StaticImage", "MainCharacterWeaponAmmo_StaticImage",
        "MainCharacterWeaponMaxAmmo_StaticImage", "MainCharacterGrenadeAvatar_StaticImage", "GrenadeBtn",
        "MainCharacterGrenadeAmmo_StaticImage", "MainCharacterMineAvatar_StaticImage", "MinesBtn",
        "MainCharacterMineAmmo_StaticImage", "MainCharacterFlareAvatar_StaticImage", "FlaresBtn",
        "MainCharacterFlareAmmo_StaticImage", "CurrentTimeBackgroundImage_StaticImage", "CurrentTime_StaticImage",
        "CurrentQuest_StaticImage", "QuestWindow1_StaticImage", "QuestWindow2_StaticImage", "QuestWindow3_StaticImage",
        "QuestWindow4_StaticImage", "QuestWindow5_StaticImage", "InfoWindow1_StaticImage", "InfoWindow2_StaticImage",
        "InfoWindow3_StaticImage", "InfoWindow4_StaticImage", "InfoWindow5_StaticImage", "TutorialWindowBig",
        "HelpMessage", "SubtitlesWin"};
    // Goes through the windows the build made, so a new one must be added to the set above if it
    // is to start visible, and is expected hidden otherwise.
    for (const std::string& name : screen.Made())
    {
        EXPECT_EQ(visible.count(name) != 0, W(name).visible) << name;
        EXPECT_FALSE(screen.gui.WindowGet(name)->IsSerializable()) << name;
    }
    // Both hint texts are in the visible set without a call that shows them: a new window starts
    // visible in the fake. The journal proves that the build neither showed nor hid the title.
    EXPECT_EQ(-1, screen.gui.JournalIndex("HintTitle Show"));
    EXPECT_EQ(-1, screen.gui.JournalIndex("HintTitle Hide"));
}

TEST_F(PlayerHUDBuilderTest, LooksFontsAndStatesAreSetAsEachClassTakesThem)
{
    // Frames: look-and-feel, frame parts off, size after the look.
    for (const char* name : {"TopCenterWindow", "RightBottomWindow", "LeftBottomWindow", "HintWindow"})
    {
        // These parts come with the frame's look. Each has to be switched off by name, or the
        // panel would carry a title bar and a close button.
        for (const char* part : {"Close_button", "Frame", "Titlebar"})
            EXPECT_EQ("False", W(name).properties.at(part)) << name << " " << part;
        EXPECT_LT(screen.gui.JournalIndex(std::string(name) + " SetLookAndFeel"),
                  screen.gui.JournalIndex(std::string(name) + " SetPosition"));
    }
    EXPECT_EQ("Dedaro/MainHud/LeftBottom", W("LeftBottomWindow").look);
    EXPECT_TRUE(W("TopCenterWindow").alwaysOnTop);
    EXPECT_TRUE(W("HintWindow").alwaysOnTop);
    EXPECT_FALSE(W("LeftBottomWindow").alwaysOnTop);

    // Buttons take their look before their place and size too: a look set
    // after them would give each button the look's own size.
    for (const char* name : {"InfectedBtn", "ResearchPointsBtn", "QuestLineBtn3", "GrenadeBtn", "SubtitlesNext"})
    {
        const int look = screen.gui.JournalIndex(std::string(name) + " SetPropertyValue LookNFeel");
        // The journal search answers -1 for an entry that is not there, and -1 would pass the
        // "comes before" check that follows. So the entry must first be shown to exist.
        EXPECT_GE(look, 0) << name;
        EXPECT_LT(look, screen.gui.JournalIndex(std::string(name) + " SetPosition")) << name;
    }

    // Static windows: an image text, frame and background off; buttons: "LookNFeel" and an ID.
    EXPECT_EQ("set:hud_main image:InfectedFill", W("InfectedProgressImage").properties.at("Image"));
    EXPECT_EQ("False", W("PlayerName").properties.at("FrameEnabled"));
    EXPECT_EQ("False", W("ActionInfo3").properties.at("BackgroundEnabled"));
    // The frame and background switches are for static windows; a button must not be given them.
    EXPECT_EQ(0u, W("HintClose").properties.count("FrameEnabled"));
    EXPECT_EQ("Dedaro/CharacterSheet/CloseButton", W("HintClose").properties.at("LookNFeel"));
    // Its look draws the window's text, of which it has none: it shows the close symbol.
    EXPECT_EQ("set:Dedaro_Looks image:Close", W("HintClose").properties.at("NormalImage"));
    // A button's look brings the button class's 96 x 32: the look comes
    // before the place and size, which stay the row's.
    for (const char* name : {"HintOpen", "HintClose", "HintNext", "HintPrev", "InfectedBtn", "QuestLineBtn1"})
    {
        const int look = screen.gui.JournalIndex(std::string(name) + " SetPropertyValue LookNFeel");
        // Looked up before the order is compared, since an absent entry would count as an early
        // one.
        EXPECT_GE(look, 0) << name;
        EXPECT_LT(look, screen.gui.JournalIndex(std::string(name) + " SetPosition")) << name;
    }
    EXPECT_EQ("Dedaro/PlayerHUD/StaminaProgressBar", W("Stamina_ProgressBar").look);

    // Progress bars start full but for the experience bar, after their visibility.
    EXPECT_FLOAT_EQ(0.0f, W("Experience_ProgressBar").progress);
    for (const char* bar : {"Health_ProgressBar", "Lantern_ProgressBar", "OngoingDoctrineTimer3",
                            "DefendArea_ProgressBar", "HealthMonster_ProgressBar", "Revive_ProgressBar"})
        EXPECT_FLOAT_EQ(1.0f, W(bar).progress) << bar;
    // The order counts: the bar is hidden first and filled second.
    EXPECT_LT(screen.gui.JournalIndex("Scavange_ProgressBar Hide"),
              screen.gui.JournalIndex("Scavange_ProgressBar SetProgress"));

    // The fills are drawn with no height; the icons over them are dimmed.
    for (const char* fill : {"InfectedProgressImage", "TirednessProgressImage"})
    {
        // A minimum height of 0 goes with the height of 0, so the fill can be truly flat. The
        // minimum width of 42 keeps its full breadth. The health bar further down has no minimum
        // set and reads -1.
        EXPECT_FLOAT_EQ(42.0f, W(fill).minWidth);
        EXPECT_FLOAT_EQ(0.0f, W(fill).minHeight);
        EXPECT_FLOAT_EQ(0.0f, W(fill).height);
    }
    EXPECT_FLOAT_EQ(0.4f, W("InfectedIcon").alpha);
    EXPECT_FLOAT_EQ(-1.0f, W("Health_ProgressBar").minHeight);

    // Texts: the level starts at "1", set after it is shown; key labels
    // carry their key in markup; the tooltips as stated.
    EXPECT_EQ("1", W("MainCharacterLevel_StaticImage").text);
    // The text must come after the window is shown, so the order of the two journal entries is
    // checked as well as the final "1".
    EXPECT_LT(screen.gui.JournalIndex("MainCharacterLevel_StaticImage Show"),
              screen.gui.JournalIndex("MainCharacterLevel_StaticImage SetText"));
    // The font and colour stand inside the text as markup, and the key letter "Q" follows them.
    // The font check at the end of this test therefore has to look into the text too.
    EXPECT_EQ("[font='MarqueeSmall'][colour='FF004080']Q", W("HealthPackBtn").text);
    EXPECT_EQ("True", W("HealthPackBtn").properties.at("Mouse_pass_trough"));
    EXPECT_EQ("You can use research points to learn or upgrade doctrines\n \n(Click to open the doctrines window)",
              W("ResearchPointsBtn").tooltip);
    EXPECT_EQ("Miniboss", W("Monster_MiniBoss_StaticImage").tooltip);
    EXPECT_EQ("FFCE9A63", W("HintTitle").properties.at("TextColours"));
    // This window is given no font of its own, so the font check below passes over it.
    EXPECT_EQ("", W("TutorialWindowBig").font);

    // Every font the build names, also inside text markup, is one of the game's font files.
    const std::string folder = TestSupport::SampleFolder() + "/Media/GUI/";
    for (const std::string& name : screen.Made())
    {
        const CWindowRecord& record = W(name);
        // Starts with the window's own font; a font named in the text's markup takes its place.
        std::string font = record.font;
        // The searched tag opening is 7 characters long, hence the 7s below. For
        // "[font='MarqueeSmall'][colour=..." the tag is at 0, the name starts at 7 and the closing
        // quote is at 19, so 19 - 0 - 7 = 12 characters are cut out: MarqueeSmall.
        const size_t markup = record.text.find("[font='");
        if (markup != std::string::npos)
            font = record.text.substr(markup + 7, record.text.find('\'', markup + 7) - markup - 7);
        // A window with no font in either place has no file to look for.
        if (!font.empty())
        {
            EXPECT_TRUE(std::filesystem::exists(folder + font + ".font")) << name << ": " << font;
        }
    }
}

TEST_F(PlayerHUDBuilderTest, ButtonsCarryTheirIdsAndSendTheirClicksToTheCallback)
{
    struct SButton
    {
        const char* name;
        unsigned int id;
    };
    const SButton buttons[] = {
        {"NPCTradeDirectAmmo1", 1159}, {"NPCTradeDirectAmmo5", 1163}, {"NPCTradeDirectFlares", 1167},
        {"ResearchPointsBtn", 1181},   {"InfectedBtn", 1158},         {"HintOpen", 1177},
        {"HintClose", 1176},           {"HintNext", 1174},            {"HintPrev", 1175},
        {"PlayerSelBtn", 3000},        {"QuestLineBtn1", 1153},       {"QuestLineBtn3", 1155},
        {"QuestLineBtn5", 1157},       {"SubtitlesNext", 1173},
    };
    for (const SButton& button : buttons)
    {
        EXPECT_EQ(button.id, W(button.name).id) << button.name;
        // The whole list is compared, so a button subscribed twice, or to another kind of event,
        // fails as well.
        EXPECT_EQ(std::vector<std::string>{"click"}, screen.gui.KindsOf(button.name)) << button.name;
    }
    // Clicks go to the one callback object given to the screen. It has to tell the buttons apart
    // by the ids checked above.
    EXPECT_EQ(&screen.callback, screen.gui.receiver);
    // 9 direct-buy, research points, infection, 4 hint, avatar, 5 quest lines, next subtitle.
    EXPECT_EQ(22u, screen.gui.subscriptions.size());
    for (const char* label : {"GrenadeBtn", "MinesBtn", "FlaresBtn", "HealthPackBtn", "StaminaDrinksBtn"})
    {
        // Despite their names these five are key labels: they have no subscription, and their id
        // stays 0.
        EXPECT_TRUE(screen.gui.KindsOf(label).empty()) << label;
        EXPECT_EQ(0u, W(label).id) << label;
    }
    // Relies on the direct-buy section running first: its nine windows are therefore the first
    // nine made, and n - 1 turns the count into an index.
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ("Buy ammo", W(screen.Made()[n - 1]).tooltip);
    // One of the five lines stands for all, as the button is made once per quest line.
    EXPECT_EQ("Click to hide quest's info", W("QuestLineBtn3").tooltip);
}

/// A layout window that answers null and the windows its sections lose.
struct SMissingCase
{
    // The window still exists in the fake; the fetch alone answers null for it, as if the layout
    // did not hold it.
    const char* absent;
    std::vector<const char*> missing;   ///< windows the build no longer makes
    size_t made;                        ///< windows it still makes
};

TEST(PlayerHUDBuilderGuards, AMissingGuardWindowSkipsOnlyItsSections)
{
    // The counts are written as sums. Without the trade window the nine direct-buy buttons go,
    // leaving 148. Without the menu panel its frame goes, and with it a text and a background for
    // each of five notice lines, leaving 146.
    const SMissingCase cases[] = {
        {"NPCTradeWindow", {"NPCTradeDirectAmmo1", "NPCTradeDirectFlares"}, 157 - 9},
        {"InGameMenuPanel", {"TopCenterWindow", "InfoWindow1_StaticImage", "InfoWindow5BackgroundImage_StaticImage"},
         157 - 1 - 10},
    };
    for (const SMissingCase& missing : cases)
    {
        CHUDGui screen(1280.0f, 1024.0f);
        // Has to be set before the build, which does its fetching while it runs.
        screen.gui.absent.insert(missing.absent);
        screen.Build();
        for (const char* name : missing.missing)
            EXPECT_FALSE(screen.gui.IsWindowPresent(name)) << missing.absent << ": " << name;
        EXPECT_EQ(missing.made, screen.Made().size()) << missing.absent;
        // A skipped section is no failure: the build runs to its end, and the doctrine reset still
        // sets up its five slots.
        EXPECT_TRUE(screen.hud.IsBuilt()) << missing.absent;
        EXPECT_EQ(5u, screen.hud.GetStatus()->GetDoctrineIconSlots().size()) << missing.absent;
    }
    // Without the menu panel the menu buttons keep their layout places.
    CHUDGui screen(1280.0f, 1024.0f);
    screen.gui.absent.insert("InGameMenuPanel");
    screen.Build();
    // The layout's own place of 10 remains, where a full build moves the button to 55, and its
    // parent is still the menu panel.
    EXPECT_FLOAT_EQ(10.0f, screen.gui.Record("PanelCharacter").x);
    EXPECT_EQ(screen.gui.windows.at("InGameMenuPanel").get(), screen.gui.Record("PanelCharacter").parent);
    // The record holds null for a window that was not made, so users of these entries have to
    // expect that.
    EXPECT_EQ(nullptr, screen.hud.GetWindow(CPlayerHUD::HW_INFO_LINE_TEXT_1));
}

TEST(PlayerHUDBuilderGuards, AWindowTheGuiRefusesStopsTheBuildWithItsError)
{
    CHUDGui screen(1280.0f, 1024.0f);
    // A window of a name the build makes later is there already.
    screen.gui.Make("TaharezLook/StaticText", "PlayerName");
    // The exception leaves the build uncaught, and nothing is rolled back: windows made before it
    // stay.
    EXPECT_THROW(screen.Build(), Core::CCoreException);
    // HintPrev belongs to a section already finished and is there. PlayerScore would have come
    // after the refused window and is not.
    EXPECT_TRUE(screen.gui.IsWindowPresent("HintPrev"));
    EXPECT_FALSE(screen.gui.IsWindowPresent("PlayerScore"));
    EXPECT_FALSE(screen.hud.IsBuilt());
    // The slots are filled by the reset at the very end, which was never reached. The status part
    // itself exists even so.
    EXPECT_TRUE(screen.hud.GetStatus()->GetDoctrineIconSlots().empty());
    // The record is filled while the build runs and not at its end, so it already holds the hint
    // window. A kept window therefore does not prove a finished build; IsBuilt does.
    EXPECT_NE(nullptr, screen.hud.GetWindow(CPlayerHUD::HW_HINT_WINDOW));
}

}
