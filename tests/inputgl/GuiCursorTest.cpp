// CEGUI's cursor under the real X pointer: it starts where the pointer is
// and follows it from the first small move on, whether the pointer is
// shared with the desktop or grabbed by the window, and whether it stays
// where the input's start put it or is moved into the window first.

#include <gtest/gtest.h>
#include "tests/support/EngineWindowTest.h"
#include "tests/support/ProcessWatchdog.h"

#include <chrono>
#include <cmath>
#include <cstdio>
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
    bool movedIntoWindow;   ///< moved to (200, 150) of the window before the small move
};

void PrintTo(const SCursorCase& c, std::ostream* out)
{
    *out << c.mouseMode << (c.movedIntoWindow ? ", pointer moved into the window" : ", pointer where the start put it");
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

    /// Waits until CEGUI's cursor stands within 2 pixels of the pointer.
    void ExpectCursorAtPointer(const char* when)
    {
        const CEGUI::Vector2f pointer = PointerInWindow();
        ASSERT_TRUE(pointer.d_x >= 0 && pointer.d_x < 320 && pointer.d_y >= 0 && pointer.d_y < 240)
            << "the pointer is not in the window " << when << ": " << pointer.d_x << ", " << pointer.d_y;
        CEGUI::Vector2f at;
        const bool there = WaitFor(
            [&] {
                at = Cursor();
                return std::abs(at.d_x - pointer.d_x) <= 2 && std::abs(at.d_y - pointer.d_y) <= 2;
            },
            TestSupport::kWaitLimit);
        EXPECT_TRUE(there) << when << ", CEGUI's cursor is at " << at.d_x << ", " << at.d_y << ", the pointer at "
                           << pointer.d_x << ", " << pointer.d_y;
    }
};

TEST_P(GuiCursorTest, StartsAtThePointerAndFollowsItFromTheFirstSmallMove)
{
    TestSupport::ProcessWatchdog watchdog("GUI cursor test", std::chrono::seconds(240));
    const SCursorCase& c = GetParam();
    StartModule({{"MouseMode", c.mouseMode}});
    if (IsSkipped() || HasFatalFailure())
        return;
    if (c.movedIntoWindow)
        Xdotool("mousemove --window %w 200 150");
    else
        ExpectCursorAtPointer("at the start");
    Xdotool("mousemove_relative 3 2");
    ExpectCursorAtPointer("after the small move");
}

INSTANTIATE_TEST_SUITE_P(MouseModes, GuiCursorTest,
                         ::testing::Values(SCursorCase{"Shared", false}, SCursorCase{"Shared", true},
                                           SCursorCase{"Exclusive", false}, SCursorCase{"Exclusive", true}),
                         [](const ::testing::TestParamInfo<SCursorCase>& row) {
                             return std::string(row.param.mouseMode) +
                                    (row.param.movedIntoWindow ? "MovedIntoTheWindow" : "WhereTheStartPutIt");
                         });

}
