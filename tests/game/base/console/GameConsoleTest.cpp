// The developer console's history, message filters and line colours, and
// the on-screen log console's windows.

#include "game/base/console/GameConsole.h"
#include "game/base/console/LogConsole.h"

#include "tests/game/support/GameGuiFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CGameConsole;
using TorvaneApi::CColourValue;

/// A console whose window calls are counted inside the GUI's context.
class CContextConsole : public CGameConsole
{
public:
    GameFakes::CProfileGUI* gui = nullptr;

protected:
    // Replaces the console's way of finding its GUI, so the tests need no running engine and can
    // read the context depth from the fake.
    TorvaneApi::IGUIInterface* GetGUI() const override { return gui; }
};

class GameConsoleTest : public ::testing::Test
{
protected:
    // The windows are attached before the messages are added. The kinds sit on both sides of each
    // range edge (149 and 150, 200 and 201), and kind 0 comes last, so a list sorted by kind would
    // differ from one in order of arrival.
    void SetUp() override
    {
        console.gui = &gui;
        console.SetListWindow(&list);
        console.SetInputWindow(&input);
        for (int kind : { 5, 100, 149, 150, 151, 152, 200, 201, 0 })
            console.AddMessage(kind, "kind " + std::to_string(kind));
    }

    /// The texts the list shows.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const auto& item : list.items)
            texts.push_back(item->text);
        return texts;
    }

    GameFakes::CProfileGUI gui;
    GameFakes::CFakeListbox list;
    GameFakes::CFakeTextWindow input;
    CContextConsole console;
};

TEST_F(GameConsoleTest, TheFilterCommandPicksTheMessagesTheListShows)
{
    struct SCase
    {
        std::vector<std::string> arguments;
        std::vector<std::string> shown;
    };
    // "rpg" covers 100 to 149 and "console" 150 to 200, both ends included; the words match in any
    // case. Given numbers, the list walks the messages in order of arrival and shows each once for
    // every time its kind was named, which is why 151 appears twice and ahead of kind 0 in the
    // fourth row.
    const SCase cases[] = {
        { { "rpg" }, { "kind 100", "kind 149" } },
        { { "CONSOLE" }, { "kind 150", "kind 151", "kind 152", "kind 200" } },
        { { "151", "152" }, { "kind 151", "kind 152" } },
        // A word that is no number reads as kind 0, as atoi reads it.
        { { "151", "x", "151" }, { "kind 151", "kind 151", "kind 0" } },
        { { "None" }, { "kind 0" } },
        { { "200" }, { "kind 200" } },
        { { "All" }, { "kind 5", "kind 100", "kind 149", "kind 150", "kind 151", "kind 152", "kind 200", "kind 201",
                       "kind 0" } },
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.arguments.front());
        console.Execute("Filter", test.arguments);
        EXPECT_EQ(test.shown, Shown());
        // The list scrolls to its last line.
        EXPECT_EQ(list.scrollbar.documentSize, list.scrollbar.position);
    }
    // Depth 0 after all the refreshes means that each entry into the GUI's context was matched by
    // an exit.
    EXPECT_EQ(0, gui.depth);
}

TEST_F(GameConsoleTest, FiltersWithoutAUsableKindChangeNothing)
{
    console.Execute("filter", { "rpg" });
    // The reset count tells a refresh that rebuilds the same lines from no refresh at all; the
    // shown texts alone could not.
    const int resets = list.resets;
    // No argument, numbers out of range on either side, and one too long for an integer. The last
    // row has two unusable kinds, so no kind is left over to filter by.
    const std::vector<std::vector<std::string>> ignored = {
        {}, { "5000" }, { "-3" }, { "99999999999999999999" }, { "5000", "-1" },
    };
    for (const std::vector<std::string>& arguments : ignored)
        console.Execute("filter", arguments);
    // Words other than "filter" are ignored even with an argument that "filter" would accept.
    console.Execute("", { "all" });
    console.Execute("say", { "all" });
    EXPECT_EQ(resets, list.resets);
    // The range that "rpg" set is still in force, and no single kinds were collected along the
    // way.
    EXPECT_EQ(100, console.GetLowestShownKind());
    EXPECT_EQ(149, console.GetHighestShownKind());
    EXPECT_TRUE(console.GetFilterKinds().empty());
}

TEST_F(GameConsoleTest, AShownMessageJoinsTheListAtOnceWhenTheFilterLetsItsKindThrough)
{
    // The console's own range (150 to 200) at the start: a typed line's echo
    // and an error show at once, coloured; a role-playing line waits unshown.
    console.ShowMessage(CGameConsole::kEchoKind, "> quests");
    console.ShowMessage(CGameConsole::kErrorKind, "refused");
    console.ShowMessage(100, "a hit");
    EXPECT_EQ((std::vector<std::string>{"> quests", "refused"}), Shown());
    // Red at 1 sets the error apart from the other console lines, whose red is 0.
    EXPECT_EQ(1.0f, list.items.back()->textColour.r);
    EXPECT_EQ(list.scrollbar.documentSize, list.scrollbar.position);
    EXPECT_EQ(0, gui.depth);

    // A kind listed twice shows twice, as a refresh shows it; an unlisted one not at all.
    console.Execute("filter", { "152", "152" });
    // Emptying the fake list by hand leaves only what ShowMessage itself adds, without the lines
    // of the refresh before it.
    list.items.clear();
    console.ShowMessage(CGameConsole::kAnswerKind, "Total: 3");
    console.ShowMessage(CGameConsole::kEchoKind, "> help");
    EXPECT_EQ((std::vector<std::string>{"Total: 3", "Total: 3"}), Shown());

    // Every shown message is kept: a refresh of the whole list has them all, in order.
    console.Execute("filter", { "all" });
    const std::vector<std::string> all = Shown();
    // The nine messages from SetUp come first, so only the last five are compared. "a hit" and ">
    // help" are among them although the filter kept them off the list when they arrived.
    const std::vector<std::string> last(all.end() - 5, all.end());
    EXPECT_EQ((std::vector<std::string>{"> quests", "refused", "a hit", "Total: 3", "> help"}), last);

    // Without a list the message is only kept.
    console.SetListWindow(nullptr);
    console.ShowMessage(CGameConsole::kEchoKind, "> save");
    // The detached list still holds its earlier lines, so an unchanged result shows that the
    // console no longer writes to it.
    EXPECT_EQ(all, Shown());
}

TEST_F(GameConsoleTest, LinesAreColouredByTheirKind)
{
    // A colour that no rule uses: kinds 99 and 201 lie just outside the coloured ranges and must
    // leave all four components alone.
    const CColourValue untouched(0.1f, 0.2f, 0.3f, 0.4f);
    struct SCase
    {
        int kind;
        CColourValue colour;
    };
    const SCase cases[] = {
        { 100, CColourValue(0.8f, 0.8f, 0.5f, 1.0f) }, { 149, CColourValue(0.8f, 0.8f, 0.5f, 1.0f) },
        { 150, CColourValue(0.0f, 1.0f, 0.0f, 1.0f) }, { 151, CColourValue(1.0f, 0.5f, 0.5f, 1.0f) },
        { 152, CColourValue(0.0f, 1.0f, 0.0f, 1.0f) }, { 200, CColourValue(0.0f, 1.0f, 0.0f, 1.0f) },
        { 99, untouched },                              { 201, untouched },
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.kind);
        GameFakes::CFakeListItem item("line", 0);
        item.textColour = untouched;
        CGameConsole::ColourLine(&item, test.kind);
        EXPECT_EQ(test.colour.r, item.textColour.r);
        EXPECT_EQ(test.colour.g, item.textColour.g);
        EXPECT_EQ(test.colour.b, item.textColour.b);
        EXPECT_EQ(test.colour.a, item.textColour.a);
    }
    // A null item is accepted and ignored.
    CGameConsole::ColourLine(nullptr, 150);
}

TEST_F(GameConsoleTest, TheHistoryKeepsTheLastThirtyCommandsAndBrowsesRoundThem)
{
    // With no history, browsing either way neither moves the read position nor writes to the input
    // window.
    console.BrowseHistory(false);
    console.BrowseHistory(true);
    EXPECT_EQ(0, console.GetHistoryReadPosition());
    EXPECT_EQ(0, input.textSets);

    // The history has 30 places, used in turn. Command 31 wraps to place 0 and replaces command 1,
    // so the oldest one left is command 2 at place 1. The empty command added afterwards takes no
    // place.
    for (int index = 1; index <= 31; ++index)
        console.AddNewCommand("command " + std::to_string(index));
    console.AddNewCommand(std::string());
    EXPECT_EQ("command 31", console.GetHistory(0));
    EXPECT_EQ("command 2", console.GetHistory(1));

    console.BrowseHistory(false);
    EXPECT_EQ("command 31", input.text);
    // The first step back gave command 31 at place 0; these 29 go from command 30 at place 29 down
    // to command 2 at place 1. One more wraps round to the newest, and a step forward returns to
    // the oldest.
    for (int step = 0; step < 29; ++step)
        console.BrowseHistory(false);
    EXPECT_EQ("command 2", input.text);
    console.BrowseHistory(false);
    EXPECT_EQ("command 31", input.text);
    console.BrowseHistory(true);
    EXPECT_EQ("command 2", input.text);
}

TEST_F(GameConsoleTest, BrowsingStopsAtEmptyPlacesAndTakingTheLineRemembersIt)
{
    console.AddNewCommand("first");
    console.AddNewCommand("second");
    console.BrowseHistory(true);
    // The two commands fill places 0 and 1. Place 2 is still empty, so browsing forward leaves the
    // position there and the input text unset.
    EXPECT_EQ(2, console.GetHistoryReadPosition());
    EXPECT_EQ(0, input.textSets);

    input.text = "spawn zombie";
    // Taking the line empties the input but keeps it active for the next one, and stores the text
    // at the next free place, 2.
    EXPECT_EQ("spawn zombie", console.TakeInputLine());
    EXPECT_EQ("", input.text);
    EXPECT_TRUE(input.active);
    EXPECT_EQ("spawn zombie", console.GetHistory(2));
    console.ShowInput(false);
    EXPECT_FALSE(input.active);
    console.ShowInput(true);
    EXPECT_TRUE(input.active);
    EXPECT_EQ("", input.text);
}

TEST(LogConsoleTest, TheWindowsGetTheirLookAndSizeAndTheFrameItsParent)
{
    GameFakes::CFakeTextWindow frame;
    GameFakes::CFakeListbox list;
    GameFakes::CFakeTextWindow sheet;
    Ashgrave::CLogConsole console;
    // Size and parent may be given before the windows exist; the early calls attach nothing, so
    // both are repeated below.
    console.SetSize(100.0f, 50.0f);
    console.AttachTo(&sheet);
    EXPECT_TRUE(sheet.children.empty());

    console.SetWindows(&frame, &list);
    EXPECT_FALSE(list.sorting);
    EXPECT_FALSE(frame.visible);
    // The frame is fully transparent, so the list must not inherit its alpha, or its own 0.5 would
    // be lost.
    EXPECT_FALSE(list.inheritsAlpha);
    EXPECT_EQ(0.0f, frame.alpha);
    EXPECT_EQ(0.5f, list.alpha);
    console.SetSize(640.0f, 300.0f);
    EXPECT_EQ(640.0f, frame.width);
    EXPECT_EQ(300.0f, frame.height);
    // The list is 24 narrower and 10 lower than its frame: 640 gives 616 and 300 gives 290.
    EXPECT_EQ(616.0f, list.width);
    EXPECT_EQ(290.0f, list.height);
    console.AttachTo(&sheet);
    ASSERT_EQ(1u, sheet.children.size());
    EXPECT_EQ(&frame, sheet.children.front());
    EXPECT_EQ(&Ashgrave::GetLogConsole(), &Ashgrave::GetLogConsole());
}

}
