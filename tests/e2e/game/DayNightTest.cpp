// The day's light in the running game, watched as a player would (see
// StoryWindow.h). The copy's story scene (dovo_1) starts at noon and its
// "Time_factor" runs a game day in a real minute; the game notes each new
// hour in its log ("The time of day is 13:00"). A grab of the window in the
// early afternoon and one late in the evening, each taken while the log
// says the clock stands in that part of the day, show the scene darkened:
// the evening sun is dim and red, and the ambient light lower.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace
{

using namespace GameWindow;

/// A game day in a real minute: 1440 game seconds a second.
const char* const kFastTimeFactor = "1440.000000";

/// The average brightness, 0..255, of the window's middle: the middle two
/// fifths of its width and three tenths of its height, where the camera
/// shows the ground about the player's cube (the black beyond the ground
/// stays black at any hour).
double MiddleBrightness(const SGrab& grab)
{
    double sum = 0.0;
    int count = 0;
    for (int y = grab.height * 7 / 20; y < grab.height * 13 / 20; ++y)
        for (int x = grab.width * 3 / 10; x < grab.width * 7 / 10; ++x)
        {
            const std::uint32_t pixel = grab.At(x, y);
            sum += ((pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff)) / 3.0;
            ++count;
        }
    return count == 0 ? 0.0 : sum / count;
}

/// The least brightness of the middle in the afternoon's sun (about 60 shows).
const double kLitMiddle = 30.0;

class DayNightTest : public CStoryWindowTest
{
protected:
    void SetUp() override
    {
        CStoryWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const std::string actorsFile = game + "/Scenes/dovo_1/AIScripting/actors.xml";
        std::string actors = HostRunner::ReadFile(actorsFile);
        const std::string factor = "<Time_factor Custom=\"False\" Value=\"12.000000\" />";
        const std::string::size_type at = actors.find(factor);
        ASSERT_NE(at, std::string::npos) << "the story scene's day/night has no time factor of 12";
        ASSERT_NE(actors.find("<Current_time Custom=\"False\" Value=\"1200\" />"), std::string::npos)
            << "the story scene no longer starts at noon";
        actors.replace(at, factor.size(), std::string("<Time_factor Custom=\"False\" Value=\"") + kFastTimeFactor +
                                              "\" />");
        HostRunner::WriteFile(actorsFile, actors);
        PromoteNobody();
    }

    /// The last time of day the game logged (hhmm): the hour the clock has
    /// reached; 1200 (the scene's start) before the first new hour.
    int LoggedTime() const
    {
        const std::string marker = "The time of day is ";
        const std::string log = HostRunner::ReadFile(bin + "/Ashgrave.log");
        const std::string::size_type at = log.rfind(marker);
        if (at == std::string::npos || log.size() < at + marker.size() + 5)
            return 1200;
        const std::string clock = log.substr(at + marker.size(), 5);
        return std::stoi(clock.substr(0, 2)) * 100 + std::stoi(clock.substr(3, 2));
    }

    /// Grabs the window while the logged clock stays within `inside` (before
    /// and after the grab); false when that does not come in time.
    template <class Inside>
    bool GrabWhile(Inside inside, SGrab& grab, int& time)
    {
        return TestSupport::WaitFor(
            [&] {
                time = LoggedTime();
                if (!inside(time))
                    return false;
                grab = GrabAll(window);
                return inside(LoggedTime());
            },
            HostRunner::ShowTimeLimit);
    }
};

TEST_F(DayNightTest, TheSceneDarkensFromTheAfternoonToTheEveningAsTheClockRuns)
{
    SGrab afternoon, evening;
    int afternoonTime = -1, eveningTime = -1;
    bool afternoonSeen = false, eveningSeen = false;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        // 12:00 to 16:59 in the full sun; 22:00 to 02:59 under the night's keys.
        afternoonSeen =
            GrabWhile([](int time) { return time >= 1200 && time < 1600; }, afternoon, afternoonTime);
        ASSERT_TRUE(afternoonSeen) << "the clock never stood in the afternoon" << GameDiagnostics();
        Keep(afternoon, "afternoon");
        eveningSeen = GrabWhile([](int time) { return time >= 2200 || time < 300; }, evening, eveningTime);
        ASSERT_TRUE(eveningSeen) << "the clock never reached the evening" << GameDiagnostics();
        Keep(evening, "evening");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(afternoonSeen && eveningSeen);
    const double bright = MiddleBrightness(afternoon), dark = MiddleBrightness(evening);
    EXPECT_GT(bright, kLitMiddle) << "the afternoon sun does not light the ground about the cube";
    EXPECT_LT(dark, bright * 0.75) << "the scene at " << afternoonTime << " has brightness " << bright << ", at "
                                   << eveningTime << " " << dark;
    EXPECT_EQ(std::string::npos, HostRunner::ReadFile(bin + "/Ashgrave.log").find("The scene's weather \""))
        << "the story scene's weather was refused" << GameDiagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

// The clock is the world's. A window that pauses as the player chose
// stops it in a new game, which is not in real time, until Space asks for
// real time; the panel menu always pauses, even then; the clock runs again
// once the panel closes.
TEST_F(DayNightTest, TheClockStopsUnderTheInventoryUntilRealTimeAndUnderThePanelMenuAlways)
{
    int openedAt = -1, underInventory = -1, realTimeAt = -1, underRealTime = -1, panelAt = -1, underPanel = -1;
    int afterPanel = -1;
    bool inventoryShown = false, ranInRealTime = false, inventoryClosed = false, panelShown = false;
    bool ranAgain = false;
    const auto shows = [this](const char* name, bool shown) {
        return TestSupport::WaitFor([&] { return Probe().Shows(name) == shown; }, HostRunner::ShowTimeLimit);
    };
    const auto changes = [this](int from, int& now) {
        return TestSupport::WaitFor(
            [&] {
                now = LoggedTime();
                return now != from;
            },
            HostRunner::ShowTimeLimit);
    };
    // Long enough for hours to pass on a running clock (one every 2.5 s);
    // a stopped clock shows none however busy the machine is.
    const auto stands = [this](int& at, int& after) {
        at = LoggedTime();
        std::this_thread::sleep_for(std::chrono::seconds(8));
        after = LoggedTime();
    };
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        PressKey("i");
        inventoryShown = shows("InventoryWindow", true);
        stands(openedAt, underInventory);
        PressKey("space");
        realTimeAt = LoggedTime();
        ranInRealTime = changes(realTimeAt, underRealTime);
        PressKey("i");
        inventoryClosed = shows("InventoryWindow", false);

        PressKey("Control_L");
        panelShown = shows("PanelInventory", true);
        stands(panelAt, underPanel);
        Snap("paused");
        PressKey("Control_L");
        ranAgain = shows("PanelInventory", false) && changes(underPanel, afterPanel);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_TRUE(inventoryShown) << "the inventory key showed no inventory" << GameDiagnostics();
    EXPECT_EQ(openedAt, underInventory) << "the clock ran under the inventory before real time" << GameDiagnostics();
    EXPECT_TRUE(ranInRealTime) << "the clock stood at " << realTimeAt << " in real time" << GameDiagnostics();
    EXPECT_TRUE(inventoryClosed) << "the inventory key did not close the inventory" << GameDiagnostics();
    EXPECT_TRUE(panelShown) << "the pause key showed no panel menu" << GameDiagnostics();
    EXPECT_EQ(panelAt, underPanel) << "the clock ran under the panel menu" << GameDiagnostics();
    EXPECT_TRUE(ranAgain) << "the clock stood at " << underPanel << " after the panel menu closed"
                          << GameDiagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
