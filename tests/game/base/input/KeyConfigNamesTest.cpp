// The names the player reads for key codes and mouse buttons: every named
// key, the codes between and past them, and the mouse codes.

#include "game/base/input/KeyConfigNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace
{

TEST(KeyCodeNameTest, NamesTheKeysAndMouseButtonsAndNothingElse)
{
    const std::pair<int, const char*> cases[] = {
        {2, "1"}, {11, "0"}, {12, "-"}, {14, "BACKSPACE"}, {15, "TAB"}, {16, "Q"}, {26, "["}, {29, "LEFT_CONTROL"},
        {30, "A"}, {39, ";"}, {40, "'"}, {41, "`"}, {42, "LEFT SHIFT"}, {43, "\\"}, {44, "Z"}, {50, "M"},
        {53, "/"}, {54, "RIGHT SHIFT"}, {55, "* (NUMPAD)"}, {56, "LEFT ALT"}, {57, "SPACE"}, {58, "CAPS LOCK"},
        {59, "F1"}, {68, "F10"}, {69, "NUM LOCK"}, {70, "SCROLL LOCK"}, {71, "7 (NUMPAD)"}, {74, "- (NUMPAD)"},
        {78, "+ (NUMPAD)"}, {82, "0 (NUMPAD)"}, {83, ". (NUMPAD)"}, {87, "F11"}, {88, "F12"},
        {156, "ENTER (NUMPAD)"}, {157, "RIGHT CONTROL"}, {181, "/ (NUMPAD)"}, {184, "RIGHT ALT"},
        {197, "PAUSE/BREAK"}, {199, "HOME"}, {200, "UP ARROW"}, {201, "PAGE UP"}, {203, "LEFT ARROW"},
        {205, "RIGHT ARROW"}, {207, "END"}, {208, "DOWN ARROW"}, {209, "PAGE DOWN"}, {210, "INSERT"},
        {211, "DELETE"}, {1001, "LBC"}, {1002, "RBC"}, {1005, "MBC"},
        // Escape, the gaps, the codes past the key table and the unnamed mouse codes.
        {0, "N/A"}, {1, "N/A"}, {84, "N/A"}, {86, "N/A"}, {89, "N/A"}, {155, "N/A"}, {182, "N/A"}, {198, "N/A"},
        {202, "N/A"}, {204, "N/A"}, {206, "N/A"}, {212, "N/A"}, {237, "N/A"}, {238, "N/A"}, {1000, "N/A"},
        {1003, "N/A"}, {1004, "N/A"}, {1006, "N/A"}, {1007, "N/A"}, {-1, "N/A"}};
    for (const auto& test : cases)
        EXPECT_EQ(test.second, Ashgrave::KeyCodeName(test.first)) << test.first;

    // 99 keys and 3 mouse buttons have names, each its own.
    std::set<std::string> names;
    int named = 0;
    for (int code = -10; code < 1100; ++code)
    {
        const std::string name = Ashgrave::KeyCodeName(code);
        if (name != "N/A")
        {
            ++named;
            names.insert(name);
        }
    }
    EXPECT_EQ(102, named);
    EXPECT_EQ(102u, names.size());
}

}
