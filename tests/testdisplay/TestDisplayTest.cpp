// Windowed tests run side by side only because each draws on a display of
// its own: these check, from inside a windowed test as the suite starts it,
// that the display CTest handed out is the one DISPLAY names, or, without
// the suite's displays, that the test holds the one display's turn.

#include "tests/support/TestDisplay.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

TEST(TestDisplayTest, ATestDrawsOnTheDisplayItWasGivenOrHoldsTheTurnOfTheOneDisplay)
{
    const char* windowed = std::getenv("TORVANE_WINDOWED_TEST");
    if (windowed == nullptr)
        GTEST_SKIP() << "started by hand, not as a windowed test of the suite";
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr);

    if (const char* allocation = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS"))
    {
        // "id:<number>,slots:1", the number being the display's.
        const std::string given = allocation;
        const std::size_t id = given.find("id:");
        ASSERT_NE(id, std::string::npos) << given;
        const std::size_t start = id + 3;
        EXPECT_EQ(std::string(display), ":" + given.substr(start, given.find(',', start) - start));
        return;
    }

    // Another open of the lock file cannot take it while this test holds it.
    const std::string path = TestSupport::DisplayTurnLockPath(display);
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0) << path << " does not exist: no turn was taken";
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);
    ::close(fd);
}
