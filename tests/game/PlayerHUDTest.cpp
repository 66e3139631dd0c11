// The HUD record: empty when made; its update drives the icon pulses only
// on a built screen and hides the banners when their timers run out; a
// scene unload hides the doctrine windows and the leaving-area banner and
// keeps the rest; the doctrine slots reset to five free ones; and the game
// singleton builds, updates and unloads it on the GUI it has.

#include "tests/game/GameShellFakes.h"
#include "tests/game/PlayerHUDFixture.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include "game/GameManager.h"
#include "game/console/LogConsole.h"
#include "game/gui/GUICallback.h"
#include "game/gui/fader/GUIFader.h"
#include "game/hud/PlayerHUD.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Ashgrave::CPlayerHUD;
using Ashgrave::SHUDNewHint;
using Ashgrave::SHUDSubtitleLine;
using MenuFakes::CWindowRecord;
using PlayerHUDFixture::CHUDGui;

// The record has to be usable before a screen exists: each call here runs without a GUI and must
// neither fail nor change the state.
TEST(PlayerHUDTest, ANewRecordHoldsNoWindowAndIdleState)
{
    CPlayerHUD hud;
    for (int kind = 0; kind < CPlayerHUD::HW_COUNT; ++kind)
        EXPECT_EQ(nullptr, hud.GetWindow(static_cast<CPlayerHUD::EHUDWindow>(kind))) << kind;
    EXPECT_FALSE(hud.IsBuilt());
    EXPECT_EQ(nullptr, hud.GetGUI());
    EXPECT_TRUE(hud.DoctrineIconSlots.empty());
    // The first number handed out for windows made at run time; the unload test relies on the
    // count going on from where it stands.
    EXPECT_EQ(3001, hud.NextWindowId);
    for (const Ashgrave::CGUIFader& pulse : hud.IconPulses)
        EXPECT_FALSE(pulse.IsActive());
    EXPECT_FALSE(hud.ResearchPointsPulse.IsActive());
    // A timer at rest counts as done, so the first update doesn't mistake it for one that has just
    // run out.
    EXPECT_TRUE(hud.LevelUpImageTimer.done);
    EXPECT_TRUE(hud.PressAndHoldImageTimer.done);
    // Nothing to drive and nothing to hide yet.
    hud.Update(1000);
    // An unload may come before any screen was built, so it has to cope with all window references
    // being null.
    hud.OnSceneUnloaded();
    EXPECT_FALSE(hud.IsBuilt());
}

TEST(PlayerHUDTest, PulsesAdvanceOnlyOnceTheScreenIsBuilt)
{
    // The same steps run with and without a build, so the alpha difference can only come from the
    // built state.
    for (bool built : {false, true})
    {
        CHUDGui screen(1280.0f, 1024.0f);
        if (built)
            screen.Build();
        TorvaneApi::IGUIWindow* icon = screen.gui.Make("TaharezLook/StaticImage", "PulsedIcon");
        TorvaneApi::IGUIWindow* points = screen.gui.Make("TaharezLook/StaticImage", "PulsedPoints");
        // The pulses are started directly on windows made for this test. That works on an unbuilt
        // record too, which leaves Update as the only place that can hold them back.
        ASSERT_TRUE(screen.hud.IconPulses[CPlayerHUD::HP_HEAL_IMAGE].Start(icon, 1.0f, 1.0f, -1, 0.0f));
        ASSERT_TRUE(screen.hud.ResearchPointsPulse.Start(points, 1.0f, 1.0f, -1, 0.0f));
        screen.hud.Update(500);
        // Half a second into a fade that takes one second, the alpha has gone from 1 to 0.5. On
        // the unbuilt screen the time isn't passed on and the alpha stays at 1.
        const float expected = built ? 0.5f : 1.0f;
        EXPECT_NEAR(expected, screen.gui.Record("PulsedIcon").alpha, 1e-4) << "built " << built;
        EXPECT_NEAR(expected, screen.gui.Record("PulsedPoints").alpha, 1e-4) << "built " << built;
        // Stopped by hand so that neither pulse still holds a window when the screen goes out of
        // scope at the end of the pass.
        screen.hud.IconPulses[CPlayerHUD::HP_HEAL_IMAGE].Stop();
        screen.hud.ResearchPointsPulse.Stop();
    }
}

TEST(PlayerHUDTest, ABannerGoesWhenItsTimerRunsOutAndStopsTheCentrePulse)
{
    // The pointer to member lets one body test both timers, each with the window it belongs to.
    struct SBanner
    {
        const char* name;
        Ashgrave::CEaseRamp CPlayerHUD::*timer;
    };
    const SBanner banners[] = {{"LevelUpImage", &CPlayerHUD::LevelUpImageTimer},
                               {"PressAndHoldImage", &CPlayerHUD::PressAndHoldImageTimer}};
    for (const SBanner& banner : banners)
    {
        CHUDGui screen(1280.0f, 1024.0f);
        screen.Build();
        TorvaneApi::IGUIWindow* window = screen.gui.WindowGet(banner.name);
        window->Show();
        // Both banners share this one pulse, so whichever timer runs out has to stop it.
        Ashgrave::CGUIFader& centre = screen.hud.IconPulses[CPlayerHUD::HP_CENTRE_BANNERS];
        ASSERT_TRUE(centre.Start(window, 0.5f, 0.5f, -1, 0.2f));
        // The ramp is set in seconds while Update counts milliseconds. After 1500 the two seconds
        // aren't over; the next 600 bring the total to 2100 and end them.
        Ashgrave::StartLinearRamp(screen.hud.*banner.timer, 2.0f);

        screen.hud.Update(1500);
        EXPECT_TRUE(screen.gui.Record(banner.name).visible) << banner.name;
        EXPECT_TRUE(centre.IsActive()) << banner.name;
        screen.hud.Update(600);
        EXPECT_FALSE(screen.gui.Record(banner.name).visible) << banner.name;
        EXPECT_FALSE(centre.IsActive()) << banner.name;
        // Stopping the pulse puts the window back to full alpha. Without that the banner would
        // come up dimmed the next time it is shown.
        EXPECT_FLOAT_EQ(1.0f, screen.gui.Record(banner.name).alpha) << banner.name;
        EXPECT_TRUE((screen.hud.*banner.timer).done) << banner.name;

        // A done timer hides nothing.
        window->Show();
        // The hiding happens once, as the timer runs out. If it depended on the done state alone,
        // a banner shown without a timer would vanish at the next update.
        screen.hud.Update(5000);
        EXPECT_TRUE(screen.gui.Record(banner.name).visible) << banner.name;
    }
}

TEST(PlayerHUDTest, ASceneUnloadHidesTheDoctrineWindowsAndTheLeavingBannerAndKeepsTheRest)
{
    CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    const std::string doctrineWindows[] = {
        "OngoingDoctrine1",      "OngoingDoctrine2",      "OngoingDoctrine3",      "OngoingDoctrine4",
        "OngoingDoctrine5",      "OngoingDoctrineTimer1", "OngoingDoctrineTimer2", "OngoingDoctrineTimer3",
        "OngoingDoctrineTimer4", "OngoingDoctrineTimer5"};
    // All of them are shown first, as a window that was hidden from the start would prove nothing.
    for (const std::string& name : doctrineWindows)
        screen.gui.WindowGet(name)->Show();
    TorvaneApi::IGUIWindow* leaving = screen.gui.WindowGet("LeavingAreaImage");
    leaving->Show();
    screen.gui.WindowGet("HintWindow")->Show();
    ASSERT_TRUE(screen.hud.IconPulses[CPlayerHUD::HP_CENTRE_BANNERS].Start(leaving, 0.5f, 0.5f, -1, 0.2f));
    // Index 2 belongs to OngoingDoctrine3. Its window gets hidden, but the slot must still
    // remember doctrine 7.
    screen.hud.DoctrineIconSlots[2].doctrineId = 7;
    screen.hud.DoctrineIconSlots[2].inUse = true;
    // Moved on from the starting 3001, so a count that the unload wrongly reset would be noticed.
    screen.hud.NextWindowId = 3004;

    screen.hud.OnSceneUnloaded();

    for (const std::string& name : doctrineWindows)
        EXPECT_FALSE(screen.gui.Record(name).visible) << name;
    EXPECT_FALSE(screen.gui.Record("LeavingAreaImage").visible);
    EXPECT_FALSE(screen.hud.IconPulses[CPlayerHUD::HP_CENTRE_BANNERS].IsActive());
    // The hints go with the scene, and their window with them.
    EXPECT_FALSE(screen.gui.Record("HintWindow").visible);
    // The rest stays: other windows, the slots, the references, the window IDs.
    EXPECT_TRUE(screen.gui.Record("PlayerName").visible);
    // An ASSERT, because the next lines index into the list and must not run on a shorter one.
    ASSERT_EQ(5u, screen.hud.DoctrineIconSlots.size());
    EXPECT_EQ(7, screen.hud.DoctrineIconSlots[2].doctrineId);
    EXPECT_TRUE(screen.hud.DoctrineIconSlots[2].inUse);
    EXPECT_TRUE(screen.hud.IsBuilt());
    // The hint window is hidden but not forgotten; the record still points to it for the next
    // scene.
    EXPECT_EQ(screen.gui.WindowGet("HintWindow"), screen.hud.GetWindow(CPlayerHUD::HW_HINT_WINDOW));
    EXPECT_EQ(3004, screen.hud.NextWindowId);
}

TEST(PlayerHUDTest, ResettingTheDoctrineSlotsTwiceLeavesFiveFreeOnes)
{
    CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    // One slot is dirtied and its window shown, so that the reset has something to undo.
    screen.hud.DoctrineIconSlots[0].inUse = true;
    screen.hud.DoctrineIconSlots[0].doctrineId = 12;
    screen.gui.WindowGet("OngoingDoctrine1")->Show();
    screen.hud.ResetDoctrineIcons();
    // The second call catches a reset that appends instead of rebuilding, which would leave ten
    // slots.
    screen.hud.ResetDoctrineIcons();
    ASSERT_EQ(5u, screen.hud.DoctrineIconSlots.size());
    for (int number = 1; number <= 5; ++number)
    {
        // Windows are numbered from 1 and slots from 0, so OngoingDoctrine1 is the icon of slot 0.
        const Ashgrave::HUDDoctrineSlot& slot = screen.hud.DoctrineIconSlots[number - 1];
        EXPECT_EQ(screen.gui.WindowGet("OngoingDoctrine" + std::to_string(number)), slot.icon);
        // A free slot has -1 as its doctrine and is not in use; both have to be reset together.
        EXPECT_EQ(-1, slot.doctrineId);
        EXPECT_FALSE(slot.inUse);
    }
    EXPECT_FALSE(screen.gui.Record("OngoingDoctrine1").visible);
}

// Releasing is meant for a GUI that is already gone, so the record may only drop its pointers and
// must not call a window through them.
TEST(PlayerHUDTest, ReleasedWindowsAreForgottenWithoutACallToThem)
{
    CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    TorvaneApi::IGUIWindow* border = screen.gui.WindowGet("Revive_StaticImage_Border");
    ASSERT_TRUE(screen.hud.IconPulses[CPlayerHUD::HP_REVIVE_BORDER].Start(border, 1.0f, 1.0f, -1, 0.0f));
    // Dims the border to 0.5 first. Stopping the pulse the usual way would restore 1, which would
    // give away a call to the window.
    screen.hud.Update(500);
    screen.hud.ReleaseWindows();
    // The pulse let go of the window at its dimmed alpha: no call put it back.
    EXPECT_NEAR(0.5f, screen.gui.Record("Revive_StaticImage_Border").alpha, 1e-4);
    EXPECT_FALSE(screen.hud.IconPulses[CPlayerHUD::HP_REVIVE_BORDER].IsActive());
    EXPECT_FALSE(screen.hud.IsBuilt());
    EXPECT_EQ(nullptr, screen.hud.GetGUI());
    EXPECT_EQ(nullptr, screen.hud.GetWindow(CPlayerHUD::HW_HUD_SHEET));
    // The slots hold window pointers of their own, so they have to go along with the references.
    EXPECT_TRUE(screen.hud.DoctrineIconSlots.empty());
}

/// The game singleton with the recording GUI over the sample's layouts and
/// the project in a folder of its own (a project load writes the profiles).
class PlayerHUDManagerTest : public TestSupport::TempFolderTest
{
protected:
    // The base makes the folder that the project path is built from, so it runs first. Only the
    // GUI is handed over; the other interfaces keep their default values.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        manager.SetProjectDirectory(folder + "/Game/Bin");
        gui.areaWidth = 1280.0f;
        gui.areaHeight = 1024.0f;
        Ashgrave::SModuleInterfaces found;
        found.gui = &gui;
        manager.SetInterfaces(found);
        manager.SetGameLog(&gameLog);
    }

    // The manager and the log console outlive this fixture, while the GUI and the log are its
    // members. Their pointers have to be dropped here, before the members are destroyed, or the
    // next test would reach into dead objects.
    void TearDown() override
    {
        Ashgrave::GetLogConsole().SetWindows(nullptr, nullptr);
        GameShellFakes::ResetGameManager();
        manager.SetProjectDirectory(std::string());
        TempFolderTest::TearDown();
    }

    // A reference to the one shared manager, not an instance of its own: whatever a test changes
    // stays until TearDown resets it.
    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    CallbackFakes::CCallbackGUI gui;
    TestSupport::CMemoryLog gameLog;
};

TEST_F(PlayerHUDManagerTest, TheSingletonBuildsUpdatesAndUnloadsItsHUDOnTheGuiItHas)
{
    manager.Initialize(true);
    CPlayerHUD& hud = manager.GetPlayerHUD();
    ASSERT_TRUE(hud.IsBuilt()) << gameLog.Text();
    // The callback and the record must agree on the sheet, since both refer to the same built
    // screen.
    EXPECT_EQ(manager.GetGUICallback().GetPlayerDefaultHUD(), hud.GetWindow(CPlayerHUD::HW_HUD_SHEET));
    EXPECT_EQ(&manager.GetGUICallback(), gui.receiver);

    // A second project load keeps the screen the first one built.
    const size_t made = gui.windows.size();
    manager.Initialize(true);
    // An unchanged window count shows that the second load made nothing new.
    EXPECT_EQ(made, gui.windows.size());
    EXPECT_TRUE(hud.IsBuilt());
    EXPECT_TRUE(gameLog.Text().find("in-game screen") == std::string::npos) << gameLog.Text();

    // The frame drives the banner timer; a paused game does not.
    gui.WindowGet("LevelUpImage")->Show();
    Ashgrave::StartLinearRamp(hud.LevelUpImageTimer, 1.0f);
    manager.PauseGame(true);
    // Two seconds would end the one-second ramp twice over, so the banner stays only because the
    // pause holds the time back. The same step after the pause then hides it.
    manager.Update(2000);
    EXPECT_TRUE(gui.Record("LevelUpImage").visible);
    manager.PauseGame(false);
    manager.Update(2000);
    EXPECT_FALSE(gui.Record("LevelUpImage").visible);

    gui.WindowGet("OngoingDoctrine2")->Show();
    // The manager passes the unload on to the record, whose hiding of the doctrine windows shows
    // that the call arrived.
    manager.OnSceneUnloaded(std::string());
    EXPECT_FALSE(gui.Record("OngoingDoctrine2").visible);

    // Without its GUI the record lets go of the screen before any step uses it.
    manager.SetInterfaces(Ashgrave::SModuleInterfaces());
    // The record still points to windows of the GUI that was taken away, so the manager has to
    // make it release them before the unload tries to hide any.
    manager.OnSceneUnloaded(std::string());
    EXPECT_FALSE(hud.IsBuilt());
    EXPECT_EQ(nullptr, hud.GetGUI());
}

}

// Checks that building the screen connects the messages, subtitles and hints to their windows, and
// that one unload call reaches all three.
TEST(PlayerHUDTest, TheBuiltScreenCarriesTheMessagesHintsAndSubtitlesAndAnUnloadEmptiesThem)
{
    CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    CPlayerHUD& hud = screen.hud;

    // The builder hands the column its windows and makes its five slots.
    ASSERT_EQ(5u, hud.Messages.GetMessageSlots().size());
    EXPECT_EQ(hud.GetWindow(CPlayerHUD::HW_ACTION_INFO_1), hud.Messages.GetMessageSlots()[0].window);
    // The message goes to the first slot, whose window is ActionInfo1, and shows at once without
    // an update in between.
    hud.Messages.ShowMessage(1, "Found a key");
    EXPECT_TRUE(screen.gui.Record("ActionInfo1").visible);
    hud.Subtitles.AddSubtitle(SHUDSubtitleLine{"Over here!", 2.0f, "Call", ""});
    EXPECT_EQ("Over here!", screen.gui.Record("SubtitlesWin").text);
    hud.Hints.AddHint(SHUDNewHint{"Doors", "Press E to open", 0.0f, true});
    EXPECT_TRUE(screen.gui.Record("HintWindow").visible);

    hud.OnSceneUnloaded();
    EXPECT_FALSE(screen.gui.Record("ActionInfo1").visible);
    // The slot itself survives the unload and is only emptied, so it can still be indexed here.
    EXPECT_TRUE(hud.Messages.GetMessageSlots()[0].image.empty());
    EXPECT_TRUE(hud.Subtitles.GetSubtitleQueue().empty());
    EXPECT_TRUE(hud.Hints.GetHints().empty());
    EXPECT_FALSE(screen.gui.Record("HintWindow").visible);

    // With the GUI gone, nothing reaches a window any more.
    hud.ReleaseWindows();
    // The journal grows with each recorded GUI call, so an equal size after the message and the
    // update means that neither touched the GUI.
    const std::size_t calls = screen.gui.journal.size();
    hud.Messages.ShowMessage(1, "After the GUI");
    hud.Update(100);
    EXPECT_EQ(calls, screen.gui.journal.size());
}
