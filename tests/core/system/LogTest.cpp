// The file log: text written unchanged, level filter, message-type names.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <Core/Log.h>

#include "tests/support/TempFolder.h"

using namespace Core;

namespace
{

// Writes through CLog into a file in the test's temporary folder and compares the file's whole
// text with what was passed in. Each CLog built on the path starts the file afresh, which lets one
// test run several logs in turn on the same path.
class LogTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because path is built from its folder.
        TempFolderTest::SetUp();
        path = folder + "/Main.log";
    }

    std::string Contents() const { return TestSupport::ReadFile(path); }

    std::string path;
};

TEST_F(LogTest, WritesTextUnchangedIntoAFreshFile)
{
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the log opens the file.
    std::ofstream(path) << "left from an earlier run\n";
    CLog log(path);
    ASSERT_TRUE(log.IsOpen());
    EXPECT_EQ(3, log.GetLogLevel());
    EXPECT_EQ("", Contents());

    EXPECT_EQ(0, log.Write("Core - MainModule - EndModule\n", LMT_INFO));
    // No line break is added: the "\n" of the next call ends this line.
    EXPECT_EQ(0, log.Write("no line break", LMT_ERROR));
    EXPECT_EQ(0, log.Write("\n", LMT_WARNING));
    // Flushed at once: readable while the log is still open.
    EXPECT_EQ("Core - MainModule - EndModule\nno line break\n", Contents());
}

TEST_F(LogTest, LevelFiltersMessageTypes)
{
    struct Case
    {
        int level;
        const char* expected; // the letters of the types written: I(nfo) E(rror) W(arning) U(nknown type 7)
    };
    // Errors pass from level 1, warnings from 2, info and unknown types from 3. Level 4 adds
    // nothing, and -1 writes as little as 0.
    const Case cases[] = {{0, ""}, {1, "E"}, {2, "EW"}, {3, "IEWU"}, {4, "IEWU"}, {-1, ""}};
    for (const Case& c : cases)
    {
        {
            CLog log(path);
            log.SetLogLevel(c.level);
            log.Write("I", LMT_INFO);
            log.Write("E", LMT_ERROR);
            log.Write("W", LMT_WARNING);
            log.Write("U", 7);
        }
        EXPECT_EQ(c.expected, Contents()) << "level " << c.level;
    }
}

TEST_F(LogTest, MessageTypeNames)
{
    EXPECT_EQ("Info", CLog::GetStringFromLogMessageType(0));
    EXPECT_EQ("Error", CLog::GetStringFromLogMessageType(1));
    EXPECT_EQ("Warning", CLog::GetStringFromLogMessageType(2));
    EXPECT_EQ("", CLog::GetStringFromLogMessageType(3));
    EXPECT_EQ("", CLog::GetStringFromLogMessageType(-1));
}

TEST_F(LogTest, LogThatCannotOpenItsFileDropsWrites)
{
    CLog log(folder + "/no-such-folder/Main.log");
    EXPECT_FALSE(log.IsOpen());
    // The write is refused with a non-zero result, even for an error message.
    EXPECT_NE(0, log.Write("lost\n", LMT_ERROR));
    log.SetLogLevel(1);
    // Neither opening nor writing may create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(folder + "/no-such-folder"));
}

TEST_F(LogTest, ConcurrentWritersNeverInterleaveWithinAWrite)
{
    const int threads = 4;
    const int perThread = 2000;
    {
        CLog log(path);
        std::vector<std::thread> writers;
        for (int t = 0; t < threads; ++t)
        {
            // t is captured by value because the loop goes on changing it; log can be a reference
            // because the threads are joined before it is destroyed.
            writers.emplace_back([&log, t] {
                for (int i = 0; i < perThread; ++i)
                    log.Write("thread " + std::to_string(t) + " line " + std::to_string(i) + "\n", LMT_INFO);
            });
        }
        for (std::thread& writer : writers)
            writer.join();
    }
    std::istringstream lines(Contents());
    std::set<std::string> seen;
    std::string line;
    int count = 0;
    while (std::getline(lines, line))
    {
        ++count;
        seen.insert(line);
    }
    EXPECT_EQ(threads * perThread, count);
    // As many distinct lines as lines in total, 4 * 2000 = 8000, means that none was written
    // twice.
    EXPECT_EQ(static_cast<std::size_t>(threads * perThread), seen.size());
    EXPECT_EQ(1u, seen.count("thread 3 line 1999"));
}

}
