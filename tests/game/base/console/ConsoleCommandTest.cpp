// Console lines split into a command and its arguments, handed to their
// executor or dropped while there is none; colours packed into integers.

#include "game/base/console/Colour.h"
#include "game/base/console/CommandExecutor.h"
#include "game/base/console/ConsoleCommand.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CConsoleCommand;

/// Records every command it is given.
class CRecordingCommandTarget : public Ashgrave::CCommandExecutor
{
public:
    // Both vectors grow together, so one index in each belongs to the same command; a second
    // execution lands at index 1.
    void Execute(std::string name, std::vector<std::string> arguments) override
    {
        names.push_back(name);
        argumentLists.push_back(arguments);
    }

    std::vector<std::string> names;
    std::vector<std::vector<std::string>> argumentLists;
};

TEST(ConsoleCommandTest, ALineSplitsAtSpacesIntoANameAndNonEmptyArguments)
{
    struct SCase
    {
        const char* line;
        const char* name;
        std::vector<std::string> arguments;
    };
    // Only the space character separates: runs of spaces give no empty argument, a tab stays
    // inside its word, and quotes group nothing, so the "say" row hands on two arguments that keep
    // their quote marks. The name is what stands before the first space, hence empty when the line
    // starts with one, and "teleport" then becomes an argument.
    const SCase cases[] = {
        { "god", "god", {} },
        { "spawn  zombie 3", "spawn", { "zombie", "3" } },
        { "give medkit   ", "give", { "medkit" } },
        { " teleport 10 20", "", { "teleport", "10", "20" } },
        { "say \"two words\"", "say", { "\"two", "words\"" } },
        { "tabs\tstay inside", "tabs\tstay", { "inside" } },
        { "trailing ", "trailing", {} },
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.line);
        CRecordingCommandTarget target;
        CConsoleCommand command(test.line);
        // Construction does not split the line; that happens in ExecuteOn, so the name stays empty
        // until then.
        EXPECT_EQ("", command.GetName());
        command.ExecuteOn(&target);
        EXPECT_EQ(test.name, command.GetName());
        EXPECT_EQ(test.arguments, command.GetArguments());
        EXPECT_EQ(test.line, command.GetLine());
        ASSERT_EQ(1u, target.names.size());
        EXPECT_EQ(test.name, target.names[0]);
        EXPECT_EQ(test.arguments, target.argumentLists[0]);
        // Executing again parses afresh rather than adding to the arguments.
        command.ExecuteOn(&target);
        EXPECT_EQ(test.arguments, target.argumentLists[1]);
    }
}

TEST(ConsoleCommandTest, AnEmptyLineDoesNothingAndWithoutASceneActorCommandsAreDroppedWithOneLogLine)
{
    TestSupport::CMemoryLog log;
    const GameFaceFakes::CHandedLog handedLog(&log);
    CRecordingCommandTarget target;
    CConsoleCommand(std::string()).ExecuteOn(&target);
    EXPECT_TRUE(target.names.empty());

    // Execute finds no executor here, just as ExecuteOn(nullptr) is given none. The three dropped
    // commands leave a single log line between them, and it names the first, "god".
    CConsoleCommand("god").Execute();
    CConsoleCommand("spawn zombie").Execute();
    CConsoleCommand("give medkit").ExecuteOn(nullptr);
    EXPECT_EQ(1u, log.Lines().size()) << log.Text();
    EXPECT_EQ(1, log.Count("' god '"));
}

TEST(ColourTest, PackingTruncatesEachComponentAndHoldsItToOneByte)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct SCase
    {
        float red, green, blue;
        int packed;
    };
    // Red fills the lowest byte, green the next, blue the third. A component is scaled by 255 and
    // cut, not rounded: 0.5 gives 127.5 and so 127, 0.999 gives 254.7 and so 254. Negative values
    // and NaN pack as 0, values above 1 as 255.
    const SCase cases[] = {
        { 1.0f, 0.5f, 0.0f, 255 + 127 * 256 },
        { 0.0f, 0.0f, 1.0f, 0xFF0000 },
        { 1.0f, 1.0f, 1.0f, 0xFFFFFF },
        { 0.999f, 0.004f, 0.0f, 254 + 1 * 256 },
        // Out of range: each component stays in its own byte.
        { 2.0f, 0.0f, 0.0f, 0xFF },
        { 0.0f, 1.5f, 0.0f, 0xFF00 },
        { 0.0f, 0.0f, 7.0f, 0xFF0000 },
        { -1.0f, 0.5f, -0.5f, 127 << 8 },
        { nan, 0.0f, 1e30f, 0xFF0000 },
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.red << " " << test.green << " " << test.blue);
        EXPECT_EQ(test.packed, Ashgrave::PackColour(test.red, test.green, test.blue));
    }
}

TEST(ColourTest, UnpackingReadsTheThreeLowBytesWithAlphaOne)
{
    TorvaneApi::CColourValue colour(0.3f, 0.3f, 0.3f, 0.2f);
    // 0x7FFF8000 holds 0x00 for red, 0x80 for green and 0xFF for blue. The top byte 0x7F is
    // ignored, so alpha goes from 0.2 to 1 and not to 127/255. The answer is the passed object,
    // filled in place.
    TorvaneApi::CColourValue& answered = Ashgrave::UnpackColour(colour, 0x7FFF8000);
    EXPECT_EQ(&colour, &answered);
    EXPECT_EQ(0.0f, colour.r);
    EXPECT_FLOAT_EQ(128.0f / 255.0f, colour.g);
    EXPECT_EQ(1.0f, colour.b);
    EXPECT_EQ(1.0f, colour.a);
    // A packed colour unpacks to the bytes it was packed from.
    Ashgrave::UnpackColour(colour, Ashgrave::PackColour(0.2f, 0.4f, 0.6f));
    // Because packing truncates, a component that came back slightly too small would pack one
    // lower, so 0.2 has to stay at 51 on the second trip.
    EXPECT_EQ(Ashgrave::PackColour(0.2f, 0.4f, 0.6f), Ashgrave::PackColour(colour.r, colour.g, colour.b));
}

}
