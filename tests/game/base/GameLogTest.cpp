// The game's log: every line of the file names the game, whoever wrote it
// and however the text was cut into writes; and a note a frame or an object
// repeats is written once, its copies counted and told in one line.

#include "game/base/GameLog.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace GameLogTests
{

using namespace Ashgrave;

class GameLogFileTest : public TestSupport::TempFolderTest
{
protected:
    std::string Read() const
    {
        std::ifstream in(folder + "/Ashgrave.log");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(GameLogFileTest, EveryLineBeginsWithTheGamesNameOnce)
{
    struct SCase
    {
        std::vector<std::string> writes;
        std::string file;
    };
    const SCase cases[] = {
        {{"A line\n"}, "Ashgrave - A line\n"},
        {{"Ashgrave - Already named\n"}, "Ashgrave - Already named\n"},
        {{"First\nSecond\n"}, "Ashgrave - First\nAshgrave - Second\n"},
        // A line written in pieces is named once, at its start.
        {{"Half ", "and the rest\n", "Next\n"}, "Ashgrave - Half and the rest\nAshgrave - Next\n"},
        {{"No end"}, "Ashgrave - No end"},
        {{"\n"}, "Ashgrave - \n"},
    };
    for (const SCase& row : cases)
    {
        const std::string path = folder + "/Ashgrave.log";
        {
            CGameLogFile log(path);
            ASSERT_TRUE(log.IsOpen());
            for (const std::string& text : row.writes)
                EXPECT_EQ(0, log.Write(text, Core::LMT_INFO));
        }
        EXPECT_EQ(row.file, Read()) << row.writes.front();
    }
}

TEST_F(GameLogFileTest, TheLevelStillFiltersAndAFolderThatIsNoFileWritesNothing)
{
    {
        CGameLogFile log(folder + "/Ashgrave.log");
        log.SetLogLevel(1);
        log.Write("A warning\n", Core::LMT_WARNING);
        log.Write("An error\n", Core::LMT_ERROR);
    }
    EXPECT_EQ("Ashgrave - An error\n", Read());
    CGameLogFile nowhere(folder + "/no/such/folder/Ashgrave.log");
    EXPECT_FALSE(nowhere.IsOpen());
    EXPECT_NE(0, nowhere.Write("Lost\n", Core::LMT_ERROR));
}

TEST(GameLogNotesTest, ANoteIsWrittenOnceAndItsCopiesAreToldWithTheirCount)
{
    TestSupport::CMemoryLog log;
    CGameLogNotes notes;
    for (int frame = 0; frame < 5; ++frame)
    {
        notes.Write(&log, "tint", "The tint is not shown", Core::LMT_WARNING);
        // One kind whose text differs per object: the first text stands for them.
        notes.Write(&log, "colours", "The template \"T" + std::to_string(frame) + "\" gives no colour",
                    Core::LMT_WARNING);
    }
    notes.Write(&log, "once", "Seen once", Core::LMT_INFO);
    ASSERT_EQ((std::vector<std::string>{"The tint is not shown\n", "The template \"T0\" gives no colour\n",
                                        "Seen once\n"}),
              log.Texts());
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);

    log.Clear();
    notes.WriteRepeatCounts(&log);
    EXPECT_EQ("The template \"T0\" gives no colour (repeated 4 more times)\n"
              "The tint is not shown (repeated 4 more times)\n",
              log.Text());

    // Counted again from there; a note told already is not written anew.
    log.Clear();
    notes.WriteRepeatCounts(&log);
    notes.Write(&log, "tint", "The tint is not shown", Core::LMT_WARNING);
    EXPECT_EQ("", log.Text());
    notes.WriteRepeatCounts(&log);
    EXPECT_EQ("The tint is not shown (repeated 1 more times)\n", log.Text());
}

TEST(GameLogNotesTest, PastItsBoundANoteIsWrittenEachTimeAndTheLogSaysSoOnce)
{
    TestSupport::CMemoryLog log;
    CGameLogNotes notes(2);
    notes.Write(&log, "a", "A", Core::LMT_INFO);
    notes.Write(&log, "b", "B", Core::LMT_INFO);
    notes.Write(&log, "a", "A", Core::LMT_INFO);
    for (int i = 0; i < 3; ++i)
        notes.Write(&log, "c", "C", Core::LMT_INFO);
    const std::vector<std::string> texts = log.Texts();
    ASSERT_EQ(6u, texts.size()) << log.Text();
    EXPECT_EQ("C\n", texts[2]);
    EXPECT_NE(std::string::npos, texts[3].find("no more than 2 kinds")) << texts[3];
    EXPECT_EQ("C\n", texts[4]);
    EXPECT_EQ("C\n", texts[5]);
    log.Clear();
    notes.WriteRepeatCounts(&log);
    EXPECT_EQ("A (repeated 1 more times)\n", log.Text());
}

TEST(GameLogNotesTest, WithoutALogTheNoteIsStillCountedAsWritten)
{
    // Before the game's log exists, a note must not be held back to flood it later.
    TestSupport::CMemoryLog log;
    CGameLogNotes notes;
    notes.Write(nullptr, "early", "Early", Core::LMT_INFO);
    notes.Write(&log, "early", "Early", Core::LMT_INFO);
    EXPECT_EQ("", log.Text());
}

}
