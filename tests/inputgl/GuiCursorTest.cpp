// CEGUI's cursor under the real X pointer: it starts where the pointer is
// and follows it from the first small move on, whether the pointer is
// shared with the desktop or grabbed by the window, and whether the pointer
// was over the window before the engine started or is put there after.

#include <gtest/gtest.h>
#include "tests/support/EngineWindowTest.h"
#include "tests/support/ProcessWatchdog.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace
{

using TestSupport::WaitFor;

struct SCursorCase
{
    const char* mouseMode;
    bool pointerBeforeStart;   ///< placed on the screen's middle before the window opens, else in the window after
};

void PrintTo(const SCursorCase& c, std::ostream* out)
{
    *out << c.mouseMode << (c.pointerBeforeStart ? ", pointer placed before the start" : ", pointer placed after");
}

class GuiCursorTest : public TestSupport::CEngineWindowTest, public ::testing::WithParamInterface<SCursorCase>
{
protected:
    /// The NAME=value lines xdotool prints for the arguments ("%w" is the window).
    std::map<std::string, int> XdotoolShell(std::string arguments)
    {
        for (std::size_t at = arguments.find("%w"); at != std::string::npos; at = arguments.find("%w"))
            arguments.replace(at, 2, window);
        std::map<std::string, int> values;
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("xdotool " + arguments).c_str(), "r"), pclose);
        char line[128];
        char name[64];
        int value = 0;
        while (pipe && std::fgets(line, sizeof line, pipe.get()))
            if (std::sscanf(line, "%63[A-Z]=%d", name, &value) == 2)
                values[name] = value;
        return values;
    }

    /// The pointer's place in the engine's window, as the X server has it.
    CEGUI::Vector2f PointerInWindow()
    {
        std::map<std::string, int> pointer = XdotoolShell("getmouselocation --shell");
        std::map<std::string, int> geometry = XdotoolShell("getwindowgeometry --shell %w");
        return CEGUI::Vector2f(float(pointer["X"] - geometry["X"]), float(pointer["Y"] - geometry["Y"]));
    }
};

TEST_P(GuiCursorTest, StartsAtThePointerAndFollowsItFromTheFirstSmallMove)
{
    TestSupport::ProcessWatchdog watchdog("GUI cursor test", std::chrono::seconds(240));
    const SCursorCase& c = GetParam();
    // The connection held from here on keeps the server from resetting,
    // which would put the pointer back in the screen's middle.
    TORVANE_REQUIRE_X_DISPLAY();
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    int placedX = 0, placedY = 0;
    if (c.pointerBeforeStart)
    {
        // The engine's window opens in the screen's middle.
        std::map<std::string, int> screen = XdotoolShell("getdisplaygeometry --shell");
        placedX = screen["WIDTH"] / 2 + 17;
        placedY = screen["HEIGHT"] / 2 - 11;
        Xdotool("mousemove " + std::to_string(placedX) + " " + std::to_string(placedY));
    }
    StartModule({{"MouseMode", c.mouseMode}});
    if (IsSkipped() || HasFatalFailure())
        return;
    if (!c.pointerBeforeStart)
        Xdotool("mousemove --window %w 200 150");
    Xdotool("mousemove_relative 3 2");
    if (c.pointerBeforeStart)
    {
        // Opening the input leaves the player's pointer where it was.
        std::map<std::string, int> screenPointer = XdotoolShell("getmouselocation --shell");
        ASSERT_EQ(placedX + 3, screenPointer["X"]);
        ASSERT_EQ(placedY + 2, screenPointer["Y"]);
    }
    const CEGUI::Vector2f pointer = PointerInWindow();
    ASSERT_TRUE(pointer.d_x > 10 && pointer.d_x < 310 && pointer.d_y > 10 && pointer.d_y < 230)
        << "the pointer is not well inside the window: " << pointer.d_x << ", " << pointer.d_y;
    CEGUI::Vector2f at;
    const bool follows = WaitFor(
        [&] {
            at = Cursor();
            return std::abs(at.d_x - pointer.d_x) <= 2 && std::abs(at.d_y - pointer.d_y) <= 2;
        },
        TestSupport::kWaitLimit);
    EXPECT_TRUE(follows) << "CEGUI's cursor is at " << at.d_x << ", " << at.d_y << ", the pointer at "
                         << pointer.d_x << ", " << pointer.d_y;
}

INSTANTIATE_TEST_SUITE_P(MouseModes, GuiCursorTest,
                         ::testing::Values(SCursorCase{"Shared", true}, SCursorCase{"Shared", false},
                                           SCursorCase{"Exclusive", true}, SCursorCase{"Exclusive", false}),
                         [](const ::testing::TestParamInfo<SCursorCase>& row) {
                             return std::string(row.param.mouseMode) +
                                    (row.param.pointerBeforeStart ? "PointerBeforeStart" : "PointerAfterStart");
                         });

}
