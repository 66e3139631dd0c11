// The X display a windowed test draws on, chosen before the test starts.
//
// Windows of one display overlap, and GL reads back undefined pixels where
// another window covers them: a windowed test needs a display to itself
// while it runs. test.sh starts several virtual displays and lets CTest hand
// them out (ctest --resource-spec-file, resource "displays"): CTest sets
// CTEST_RESOURCE_GROUP_0_DISPLAYS to "id:<display number>,slots:1" for the
// test, and DISPLAY is pointed at that display here. Run without that file,
// CTest hands out nothing and would start windowed tests side by side on
// the one DISPLAY; then each waits here for its turn on that display (a
// lock file per display, held until the process ends), as they did before
// there were several.
//
// Only tests registered with TORVANE_WINDOWED_TEST=1 in their environment
// (tests/CMakeLists.txt) do either: the tests that need no display, and
// those with an X server of their own, keep DISPLAY as it is, and so does
// listing the tests while the build discovers them.
//
// It runs while static objects are built, before main and so before any
// test opens a connection to the display.

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/support/TestDisplay.h"

namespace
{

/// The display number in CTest's "id:<number>,slots:<n>" text, or "" when
/// the text names none (ids are the numbers test.sh wrote).
std::string DisplayNumberOf(const char* allocation)
{
    const char* id = std::strstr(allocation, "id:");
    if (id == nullptr)
        return {};
    std::string number;
    for (const char* c = id + 3; *c != '\0' && *c != ','; ++c)
    {
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            return {};
        number += *c;
    }
    return number;
}

} // namespace

namespace TestSupport
{

std::string DisplayTurnLockPath(const std::string& display)
{
    std::string path = "/tmp/torvane-x-display-";
    for (char c : display)
        path += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return path + ".lock";
}

} // namespace TestSupport

namespace
{

/// Waits until no other test holds `display`, and holds it until the
/// process ends (the lock goes with the process, however it ends).
void WaitForTurnOn(const std::string& display)
{
    const std::string path = TestSupport::DisplayTurnLockPath(display);
    // Close-on-exec: a host the test starts and leaves behind must not keep
    // every later test waiting.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
        std::fprintf(stderr, "[test display] could not take %s (%s); running without waiting for a turn\n",
                     path.c_str(), std::strerror(errno));
    // The descriptor stays open: closing it would release the turn.
}

struct CChooseTestDisplay
{
    CChooseTestDisplay()
    {
        const char* windowed = std::getenv("TORVANE_WINDOWED_TEST");
        if (windowed == nullptr || std::strcmp(windowed, "1") != 0)
            return;
        if (const char* allocation = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS"))
        {
            const std::string number = DisplayNumberOf(allocation);
            if (!number.empty())
            {
                ::setenv("DISPLAY", (":" + number).c_str(), 1);
                return;
            }
            // Running on another display than the one handed out would put
            // two tests' windows on one display: stop instead.
            std::fprintf(stderr, "[test display] CTest gave no display number in \"%s\"\n", allocation);
            std::_Exit(1);
        }
        if (const char* display = std::getenv("DISPLAY"))
            WaitForTurnOn(display);
    }
};

const CChooseTestDisplay chooseTestDisplay;

} // namespace
