// The HUD record: empty when made; its update drives the pulses of the
// screen parts it made at the build and hides the banners when their timers
// run out; releasing the GUI forgets the parts without a call to a window; a
// scene unload hides the doctrine windows and the leaving-area banner and
// keeps the rest; the doctrine slots reset to five free ones; the game
// singleton builds, updates and unloads it on the GUI it has; and the world
// reaches it through its views only while its screen is built.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/PlayerHUDFixture.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include "game/flow/GameManager.h"
#include "game/base/console/LogConsole.h"
#include "game/screens/gui/GUICallback.h"
#include "game/screens/gui/fader/GUIFader.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/views/PlayerHUDViewAccess.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Ashgrave::CPlayerHUD;
using Ashgrave::SHUDNewHint;
using Ashgrave::SHUDSubtitleLine;
using MenuFakes::CWindowRecord;
using PlayerHUDFixture::CHUDGui;

// A fresh record answers null for each window kind and each screen part asked here. Later callers
// rely on that null to tell an unbuilt screen from a built one.
TEST(PlayerHUDTest, ANewRecordHoldsNoWindowAndNoScreenParts)
{
    CPlayerHUD hud;
    // The kinds run from 0 to HW_COUNT without gaps, so the cast covers the whole enum and a newly
    // added kind is checked without touching this loop.
    for (int kind = 0; kind < CPlayerHUD::HW_COUNT; ++kind)
        EXPECT_EQ(nullptr, hud.GetWindow(static_cast<CPlayerHUD::EHUDWindow>(kind))) << kind;
    EXPECT_FALSE(hud.IsBuilt());
    EXPECT_EQ(nullptr, hud.GetGUI());
    EXPECT_EQ(nullptr, hud.GetStatus());
    EXPECT_EQ(nullptr, hud.GetQuestLines());
    EXPECT_EQ(nullptr, hud.GetPlayerPanel());
    EXPECT_EQ(nullptr, hud.GetTargets());
    EXPECT_EQ(nullptr, hud.GetPartnerPicture());
    EXPECT_EQ(nullptr, hud.GetScavengeIndicators());
    // Nothing to drive and nothing to hide yet.
    hud.Update(1000);
    // The unload and the doctrine reset both work through the status part, which is null here, so
    // each must cope with a record that was never built.
    hud.OnSceneUnloaded();
    hud.ResetDoctrineIcons();
    EXPECT_FALSE(hud.IsBuilt());
}

// The record's Update passes the frame time on to the parts. Two pulses owned by different parts
// are started, so an Update that served just one of them would fail here.
TEST(PlayerHUDTest, TheFrameDrivesThePulsesOfEveryScreenPart)
{
    CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    ASSERT_NE(nullptr, screen.hud.GetStatus());
    ASSERT_NE(nullptr, screen.hud.GetTargets());
    ASSERT_NE(nullptr, screen.hud.GetScavengeIndicators());
    // Each part works on the windows the builder handed it.
    ASSERT_TRUE(screen.hud.GetStatus()->PulseHealIcon(true));
    screen.hud.GetScavengeIndicators()->ShowContainerScavengeState(Ashgrave::CHUDScavengeIndicators::SCAVENGE_IN_RANGE,
                                                                  0.0f);
    ASSERT_TRUE(screen.hud.GetScavengeIndicators()->IsContainerPulsing());
    EXPECT_TRUE(screen.gui.Record("Scavange_StaticImage").visible);

    // One step of 250 ms has to move both alphas off 1.0. The bound is 0.99 rather than 1.0 so
    // that rounding noise can't count as a dimmed window.
    screen.hud.Update(250);
    EXPECT_LT(screen.gui.Record("Heal_Image").alpha, 0.99f);
    EXPECT_LT(screen.gui.Record("Scavange_StaticImage_Border").alpha, 0.99f);
    // Stopping needs no further Update: the call itself must write the alpha back, or the icon
    // would stay at whatever dimmed value the last frame left.
    screen.hud.GetStatus()->PulseHealIcon(false);
    EXPECT_FLOAT_EQ(1.0f, screen.gui.Record("Heal_Image").alpha) << "a stopped pulse puts the alpha back";
}

TEST(PlayerHUDTest, ABannerGoesWhenItsTimerRunsOutAndStopsTheCentrePulse)
{
    // The member function pointer lets one loop run the same steps for both banners. The duration
    // is the time after which the status part hides the window by itself.
    struct SBanner
    {
        const char* name;
        void (Ashgrave::CHUDStatusIndicators::*show)();
        int milliseconds;
    };
    const SBanner banners[] = {{"LevelUpImage", &Ashgrave::CHUDStatusIndicators::ShowLevelUpImage, 8000},
                               {"PressAndHoldImage", &Ashgrave::CHUDStatusIndicators::ShowPressAndHold, 2000}};
    for (const SBanner& banner : banners)
    {
        // Each banner gets its own screen, so a timer or centre pulse left by the first can't
        // decide the result of the second.
        CHUDGui screen(1280.0f, 1024.0f);
        screen.Build();
        Ashgrave::CHUDStatusIndicators& status = *screen.hud.GetStatus();
        (status.*banner.show)();

        // The two steps bracket the duration. For the level-up banner they sum to 7900 ms, still
        // visible, and then 8100 ms, past 8000; for the other they sum to 1900 and 2100 around
        // 2000.
        screen.hud.Update(banner.milliseconds - 100);
        EXPECT_TRUE(screen.gui.Record(banner.name).visible) << banner.name;
        EXPECT_TRUE(status.IsCentrePulseActive()) << banner.name;
        screen.hud.Update(200);
        EXPECT_FALSE(screen.gui.Record(banner.name).visible) << banner.name;
        EXPECT_FALSE(status.IsCentrePulseActive()) << banner.name;
        // The pulse dims the banner's own window, so when the timer ends it the alpha must be put
        // back, or the next showing would start half faded.
        EXPECT_FLOAT_EQ(1.0f, screen.gui.Record(banner.name).alpha) << banner.name;

        // A done timer hides nothing.
        screen.gui.WindowGet(banner.name)->Show();
        screen.hud.Update(10000);
        EXPECT_TRUE(screen.gui.Record(banner.name).visible) << banner.name;
    }
}

TEST(PlayerHUDTest, ASceneUnloadHidesTheDoctrineWindowsAndTheLeavingBannerAndKeepsTheRest)
{
    CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    Ashgrave::CHUDStatusIndicators& status = *screen.hud.GetStatus();
    // The five icons and their five timers are separate windows, and the unload has to hide both
    // sets.
    const std::string doctrineWindows[] = {
        "OngoingDoctrine1",      "OngoingDoctrine2",      "OngoingDoctrine3",      "OngoingDoctrine4",
        "OngoingDoctrine5",      "OngoingDoctrineTimer1", "OngoingDoctrineTimer2", "OngoingDoctrineTimer3",
        "OngoingDoctrineTimer4", "OngoingDoctrineTimer5"};
    // The windows are shown directly, not through slots, so the unload must hide them by reference
    // whether or not a doctrine occupies the slot.
    for (const std::string& name : doctrineWindows)
        screen.gui.WindowGet(name)->Show();
    // Doctrine 7 goes into the first free slot, index 0, and serves below to show that hiding the
    // windows leaves the slot's contents alone.
    status.SetDoctrineIcon(Ashgrave::HUDDoctrineIcon{7, "Seven", "Dedaro_Doctrines/Seven", true});
    status.ShowLeavingArea();
    screen.gui.WindowGet("HintWindow")->Show();
    // The leaving-area banner starts the centre pulse. Without this check the later expectation
    // that the pulse is off could pass because it had never run.
    ASSERT_TRUE(status.IsCentrePulseActive());

    screen.hud.OnSceneUnloaded();

    for (const std::string& name : doctrineWindows)
        EXPECT_FALSE(screen.gui.Record(name).visible) << name;
    EXPECT_FALSE(screen.gui.Record("LeavingAreaImage").visible);
    EXPECT_FALSE(status.IsCentrePulseActive());
    // The hints go with the scene, and their window with them.
    EXPECT_FALSE(screen.gui.Record("HintWindow").visible);
    // The rest stays: other windows, the slots, the references, the parts.
    EXPECT_TRUE(screen.gui.Record("PlayerName").visible);
    // Unloading and resetting differ: the unload hides the icons but keeps id 7 and the in-use
    // flag, while ResetDoctrineIcons frees the slots. The size is asserted first because the next
    // lines index the list.
    ASSERT_EQ(5u, status.GetDoctrineIconSlots().size());
    EXPECT_EQ(7, status.GetDoctrineIconSlots()[0].doctrineId);
    EXPECT_TRUE(status.GetDoctrineIconSlots()[0].inUse);
    EXPECT_TRUE(screen.hud.IsBuilt());
    // The address is compared, not just null, so a part that was destroyed and rebuilt during the
    // unload would be noticed.
    EXPECT_EQ(&status, screen.hud.GetStatus());
    EXPECT_EQ(screen.gui.WindowGet("HintWindow"), screen.hud.GetWindow(CPlayerHUD::HW_HINT_WINDOW));
}

TEST(PlayerHUDTest, ResettingTheDoctrineSlotsTwiceLeavesFiveFreeOnes)
{
    CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    Ashgrave::CHUDStatusIndicators& status = *screen.hud.GetStatus();
    status.SetDoctrineIcon(Ashgrave::HUDDoctrineIcon{12, "Twelve", "Dedaro_Doctrines/Twelve", true});
    ASSERT_TRUE(screen.gui.Record("OngoingDoctrine1").visible);
    screen.hud.ResetDoctrineIcons();
    // The second call is the point of the test. A reset that appended slots without clearing the
    // list first would leave ten of them here.
    screen.hud.ResetDoctrineIcons();
    ASSERT_EQ(5u, status.GetDoctrineIconSlots().size());
    for (int number = 1; number <= 5; ++number)
    {
        // Window names count from 1 and slots from 0, so slot 0 must hold OngoingDoctrine1 and
        // OngoingDoctrineTimer1, and slot 4 the pair numbered 5.
        const Ashgrave::HUDDoctrineSlot& slot = status.GetDoctrineIconSlots()[number - 1];
        EXPECT_EQ(screen.gui.WindowGet("OngoingDoctrine" + std::to_string(number)), slot.icon);
        EXPECT_EQ(screen.gui.WindowGet("OngoingDoctrineTimer" + std::to_string(number)), slot.timer);
        // An id of -1 together with a cleared in-use flag marks a free slot; the window references
        // above stay filled in.
        EXPECT_EQ(-1, slot.doctrineId);
        EXPECT_FALSE(slot.inUse);
    }
    EXPECT_FALSE(screen.gui.Record("OngoingDoctrine1").visible);
}

// The GUI may already be tearing its windows down at a release, so the record must drop its
// pointers without restoring anything. This differs from stopping a pulse, which does write the
// alpha back.
TEST(PlayerHUDTest, ReleasedWindowsAreForgottenWithoutACallToThem)
{
    CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    screen.hud.GetScavengeIndicators()->ShowBodyScavengeState(Ashgrave::CHUDScavengeIndicators::SCAVENGE_IN_RANGE, 0.0f);
    ASSERT_TRUE(screen.hud.GetStatus()->PulseHealIcon(true));
    screen.hud.Update(250);
    const float border = screen.gui.Record("Revive_StaticImage_Border").alpha;
    const float heal = screen.gui.Record("Heal_Image").alpha;
    // Both windows must be visibly dimmed before the release. If they stood at 1.0, a forbidden
    // restoring call could not be told from no call at all.
    ASSERT_LT(border, 0.99f);
    ASSERT_LT(heal, 0.99f);
    // The journal grows with the calls made on the recording GUI, so an equal size before and
    // after proves that the release made none.
    const size_t calls = screen.gui.journal.size();
    screen.hud.ReleaseWindows();
    // The pulses let go of their windows at their dimmed alpha: no call put it back.
    EXPECT_EQ(calls, screen.gui.journal.size());
    EXPECT_FLOAT_EQ(border, screen.gui.Record("Revive_StaticImage_Border").alpha);
    EXPECT_FLOAT_EQ(heal, screen.gui.Record("Heal_Image").alpha);
    EXPECT_FALSE(screen.hud.IsBuilt());
    EXPECT_EQ(nullptr, screen.hud.GetGUI());
    EXPECT_EQ(nullptr, screen.hud.GetWindow(CPlayerHUD::HW_HUD_SHEET));
    EXPECT_EQ(nullptr, screen.hud.GetStatus());
    EXPECT_EQ(nullptr, screen.hud.GetTargets());
    EXPECT_EQ(nullptr, screen.hud.GetPartnerPicture());
    EXPECT_EQ(nullptr, screen.hud.GetScavengeIndicators());
    // A frame may still arrive after the release, when the parts are null, and it has to pass
    // without touching them.
    screen.hud.Update(500);
}

/// The game singleton with the recording GUI over the sample's layouts and
/// the project in a folder of its own (a project load writes the profiles).
class PlayerHUDManagerTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because it prepares the folder that the project directory on
        // the next line is built from.
        TempFolderTest::SetUp();
        manager.SetProjectDirectory(folder + "/Game/Bin");
        gui.areaWidth = 1280.0f;
        gui.areaHeight = 1024.0f;
        Ashgrave::SModuleInterfaces found;
        // Only the GUI is filled in. The other interfaces keep their default values, so the
        // manager runs these tests without them.
        found.gui = &gui;
        manager.SetInterfaces(found);
        manager.SetGameLog(&gameLog);
    }

    void TearDown() override
    {
        // The manager and the log console outlive the fixture, while the GUI and the log are its
        // members. Both must let go of them here, before the members are destroyed, and the
        // directory is cleared before the base class cleans up its folder.
        Ashgrave::GetLogConsole().SetWindows(nullptr, nullptr);
        GameShellFakes::ResetGameManager();
        manager.SetProjectDirectory(std::string());
        TempFolderTest::TearDown();
    }

    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    CallbackFakes::CCallbackGUI gui;
    TestSupport::CMemoryLog gameLog;
};

TEST_F(PlayerHUDManagerTest, TheSingletonBuildsUpdatesAndUnloadsItsHUDOnTheGuiItHas)
{
    manager.Initialize(true);
    CPlayerHUD& hud = manager.GetPlayerHUD();
    ASSERT_TRUE(hud.IsBuilt()) << gameLog.Text();
    // The callback and the record must name the same sheet window; otherwise the callback would
    // show or hide a screen that the record does not drive.
    EXPECT_EQ(manager.GetGUICallback().GetPlayerDefaultHUD(), hud.GetWindow(CPlayerHUD::HW_HUD_SHEET));
    EXPECT_EQ(&manager.GetGUICallback(), gui.receiver);

    // A second project load keeps the screen the first one built.
    const size_t made = gui.windows.size();
    // Building again would create a second set of windows, so the window count is compared, and
    // the log is searched for a complaint about the screen.
    manager.Initialize(true);
    EXPECT_EQ(made, gui.windows.size());
    EXPECT_TRUE(hud.IsBuilt());
    EXPECT_TRUE(gameLog.Text().find("in-game screen") == std::string::npos) << gameLog.Text();

    // The frame drives the banner timer; a paused game does not.
    hud.GetStatus()->ShowLevelUpImage();
    manager.PauseGame(true);
    // The 9000 ms exceed the banner's 8000 ms on purpose: if paused time reached the timer, the
    // banner would already be gone here.
    manager.Update(9000);
    EXPECT_TRUE(gui.Record("LevelUpImage").visible);
    manager.PauseGame(false);
    manager.Update(9000);
    EXPECT_FALSE(gui.Record("LevelUpImage").visible);

    gui.WindowGet("OngoingDoctrine2")->Show();
    manager.OnSceneUnloaded(std::string());
    EXPECT_FALSE(gui.Record("OngoingDoctrine2").visible);

    // Without its GUI the record lets go of the screen before any step uses it.
    manager.SetInterfaces(Ashgrave::SModuleInterfaces());
    // The unload is the first step after the GUI was taken away, and it is what makes the record
    // release its screen.
    manager.OnSceneUnloaded(std::string());
    EXPECT_FALSE(hud.IsBuilt());
    EXPECT_EQ(nullptr, hud.GetGUI());
}

}

TEST(PlayerHUDTest, TheBuiltScreenCarriesTheMessagesHintsAndSubtitlesAndAnUnloadEmptiesThem)
{
    CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    CPlayerHUD& hud = screen.hud;

    // The builder hands the column its windows and makes its five slots.
    ASSERT_EQ(5u, hud.Messages.GetMessageSlots().size());
    EXPECT_EQ(hud.GetWindow(CPlayerHUD::HW_ACTION_INFO_1), hud.Messages.GetMessageSlots()[0].window);
    hud.Messages.ShowMessage(1, "Found a key");
    EXPECT_TRUE(screen.gui.Record("ActionInfo1").visible);
    hud.Subtitles.AddSubtitle(SHUDSubtitleLine{"Over here!", 2.0f, "Call", ""});
    EXPECT_EQ("Over here!", screen.gui.Record("SubtitlesWin").text);
    hud.Hints.AddHint(SHUDNewHint{"Doors", "Press E to open", 0.0f, true});
    EXPECT_TRUE(screen.gui.Record("HintWindow").visible);

    hud.OnSceneUnloaded();
    EXPECT_FALSE(screen.gui.Record("ActionInfo1").visible);
    // Besides hiding the window, the unload must empty the slot's stored contents, or the old
    // message would survive into the next scene.
    EXPECT_TRUE(hud.Messages.GetMessageSlots()[0].image.empty());
    EXPECT_TRUE(hud.Subtitles.GetSubtitleQueue().empty());
    EXPECT_TRUE(hud.Hints.GetHints().empty());
    EXPECT_FALSE(screen.gui.Record("HintWindow").visible);

    // With the GUI gone, nothing reaches a window any more.
    hud.ReleaseWindows();
    // The count is taken after the release, so it measures just the message and the frame that
    // follow.
    const std::size_t calls = screen.gui.journal.size();
    hud.Messages.ShowMessage(1, "After the GUI");
    hud.Update(100);
    EXPECT_EQ(calls, screen.gui.journal.size());
}

TEST(PlayerHUDTest, TheWorldReachesTheRecordThroughItsViewsOnlyWhileTheScreenIsBuilt)
{
    CHUDGui screen(1280.0f, 1024.0f);
    const PlayerHUDFixture::CHandedHUD handed(screen.hud);
    GameFaceFakes::CHandedApis apis;
    apis.gui = &screen.gui;
    Ashgrave::CBaseUnit ann("Ann", nullptr, "TeammateUnit", nullptr);
    ann.AddProperty("PlayerControlled")->SetValueAsBool(true);
    // The party list is global and stores the address of a local unit, so it has to be cleared
    // before this test returns.
    Ashgrave::GetPartyList().members = {&ann};
    std::vector<Ashgrave::IPlayerHUDView*> reached;
    // The callback runs only if there is a built screen to hand over. Collecting the addresses
    // shows both whether it ran and which record it received.
    const auto reach = [&reached] {
        Ashgrave::WithPlayerHUDView([&reached](Ashgrave::IPlayerHUDView& hud) { reached.push_back(&hud); });
    };

    reach();
    // Before the build the call must be harmless: the member is not held afterwards, and looking
    // up a button id gives -1, meaning no party member.
    Ashgrave::HUDPartyPanel().AddPartyMember(&ann);
    EXPECT_TRUE(reached.empty());
    EXPECT_FALSE(Ashgrave::HUDPartyPanel().HasPartyMember(&ann));
    EXPECT_EQ(-1, Ashgrave::HUDPartyPanel().GetPartyIndexBySelectButton(Ashgrave::CHUDPartyPanel::kFirstWindowId));

    screen.Build();
    reach();
    // Exactly one entry proves two things: the call made before the build was dropped rather than
    // run late, and the view is this record.
    EXPECT_EQ(std::vector<Ashgrave::IPlayerHUDView*>{&screen.hud}, reached);
    Ashgrave::HUDPartyPanel().AddPartyMember(&ann);
    ASSERT_TRUE(Ashgrave::HUDPartyPanel().HasPartyMember(&ann));
    // Selection works from the button's window id back to a party index; the first member gets
    // index 0.
    EXPECT_EQ(0, Ashgrave::HUDPartyPanel().GetPartyIndexBySelectButton(screen.gui.Record("AnnTeammateSelBtn").id));
    ann.Active = false;
    Ashgrave::HUDPartyPanel().UpdatePartyAlpha();
    EXPECT_FLOAT_EQ(Ashgrave::CHUDPartyPanel::kInactiveAlpha, screen.gui.Record("AnnAvatar_StaticImage").alpha);
    Ashgrave::HUDPartyPanel().RemovePartyMember(&ann);
    Ashgrave::GetPartyList().Clear();
}
