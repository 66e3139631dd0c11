// The dialog window: which choices it takes, the memory lists the quests
// save and restore, and how a template fills the window (title, main text,
// picture, the lines that pass their filters, their numbers and colours,
// the quest board's offers).

#include "tests/game/support/DialogFakes.h"
#include "tests/support/MemoryLog.h"

#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/base/text/TextFunctions.h"

#include <Core/ApiError.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CDialogWindow;
using Ashgrave::DialogLinePair;
using Strings = std::vector<std::string>;

class DialogWindowTest : public DialogFakes::CDialogTest
{
};

TEST_F(DialogWindowTest, OnlyALineOfferedInTheOpenTemplateIsChosenAndOnlyWhenNoChoiceIsPending)
{
    Template("Greeting", {"Hello.", "Bye."}, {11, 12}, {"Greeting", "Greeting"});
    Template("Earlier", {"Old line."}, {21}, {"Greeting"});
    dialog.AddDialogOption("Earlier");
    // Copied by value, because opening the next template fills OfferedOptions anew and a reference
    // into it could not be relied on.
    const Ashgrave::CDialogOption earlier = dialog.OfferedOptions.front();
    dialog.AddDialogOption("Greeting");
    // A line left from the template before, found first.
    dialog.OfferedOptions.insert(dialog.OfferedOptions.begin(), earlier);

    struct SCase
    {
        const char* what;
        int number;
        // Set before the call and expected back unchanged: a refused number neither clears nor
        // replaces a waiting choice.
        int pending;
        bool windowMissing;
    };
    // There are five line windows, so 6 lies outside them, while 3 has a window but no line, as
    // the open template offers two.
    const SCase cases[] = {
        {"a number below the lines", 0, 0, false},
        {"a number past the lines", 6, 0, false},
        {"a choice still pending", 1, 2, false},
        {"a line window the build did not give", 1, 0, true},
        {"a number no line of the open template has", 3, 0, false},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        dialog.PendingChoice = each.pending;
        // The pointer is kept and put back after the call, so the row without a window does not
        // disturb the rows after it.
        TorvaneApi::IGUIWindow* line = dialog.LineWindows[0];
        if (each.windowMissing)
            dialog.LineWindows[0] = nullptr;
        dialog.ChooseOption(each.number);
        dialog.LineWindows[0] = line;
        // The list is not cleared inside the loop, so an event raised by one row would make the
        // later rows fail as well.
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(each.pending, dialog.PendingChoice);
    }
    // Line 1 of the earlier template and line 1 of this one share the
    // number: the open template's is taken.
    dialog.PendingChoice = 0;
    // The earlier template's option stands first in the list with id 21, so a search by number
    // alone would report 21 instead of 11.
    dialog.ChooseOption(1);
    EXPECT_EQ(Strings{"7 Maren 11"}, events);
    EXPECT_EQ(0, dialog.PendingChoice) << "carried out at once";
}

TEST_F(DialogWindowTest, TheMemoryListsKeepEachPairOnceAndClearKeepsTheBoardAndThePicture)
{
    Template("Greeting", {"Hello.", "Bye."}, {11, 12});
    dialog.AddDialogOption("Greeting");
    dialog.OfferedOptions[1].IsFlagged = true;

    // A pair is a line id and a partner's name, and both must match. Closing {12, "Maren"} twice
    // stores it once, and {11, "Ann"} makes the second entry.
    dialog.CloseLine({12, "Maren"});
    dialog.CloseLine({12, "Maren"});
    dialog.CloseLine({11, "Ann"});
    EXPECT_EQ(Strings{"1:11"}, Offered()) << "Ann's pair leaves Maren's line 11 offered";
    ASSERT_EQ(2u, dialog.ClosedLines.size());
    EXPECT_EQ((std::vector<DialogLinePair>{{12, "Maren"}}), dialog.ClosedFlaggedLines)
        << "a flagged line is remembered as flagged too";
    dialog.RemoveDialogOption({12, "Ann"});
    EXPECT_EQ(2u, dialog.ClosedLines.size()) << "an absent pair changes nothing";
    dialog.RemoveDialogOption({12, "Maren"});
    EXPECT_EQ((std::vector<DialogLinePair>{{11, "Ann"}}), dialog.ClosedLines);

    // A hide event takes the line off the offer at once; its window keeps the text.
    dialog.OnGameEvent(Ashgrave::CGameEvent::Value(Ashgrave::GAME_EVENT_HIDE_DIALOG_LINE, 11));
    EXPECT_TRUE(dialog.OfferedOptions.empty());
    EXPECT_EQ("1) Hello.", gui.Record("Line1").text);
    dialog.OnGameEvent(Ashgrave::CGameEvent::Value(Ashgrave::GAME_EVENT_SHOW_DIALOG_LINE, 11));
    dialog.OnGameEvent(Ashgrave::CGameEvent::Value(Ashgrave::GAME_EVENT_NEXT_GAME_STAGE, 12));
    // 1 stands for a line shown by an event, and 0 is the answer for a line without a stored
    // state.
    EXPECT_EQ(1, dialog.GetLineState(11)) << "the later event wins";
    EXPECT_EQ(0, dialog.GetLineState(12));
    EXPECT_EQ(1u, dialog.LineStates.size());

    dialog.MarkLineChosen(5);
    dialog.MarkLineChosen(5);
    EXPECT_EQ(std::vector<std::int32_t>{5}, dialog.ChosenLines);

    // These fields get recognisable values first, so the checks after Clear can tell a kept field
    // from a reset one.
    dialog.IsBoard = 1;
    dialog.PictureImage = "set:Portraits image:Maren";
    dialog.PendingChoice = 3;
    dialog.Clear();
    EXPECT_EQ("Any", dialog.PartnerName);
    EXPECT_EQ("", dialog.CurrentDialog);
    EXPECT_EQ(0, dialog.PendingChoice);
    EXPECT_TRUE(dialog.ClosedLines.empty() && dialog.ClosedFlaggedLines.empty() && dialog.LineStates.empty() &&
                dialog.SeenDialogs.empty() && dialog.ChosenLines.empty());
    EXPECT_EQ(1, dialog.IsBoard);
    EXPECT_EQ("set:Portraits image:Maren", dialog.PictureImage);
    // Clear must leave the line windows in place, since a choice whose window is null is refused.
    EXPECT_NE(nullptr, dialog.LineWindows[0]);
}

TEST_F(DialogWindowTest, ATemplateFillsTheWindowAndNumbersOnlyTheOfferedLines)
{
    Core::CPropertiesCollection& greeting =
        Template("Greeting", {"Trade?", "Secret#$&words", "Farewell.", "", "Again."}, {1, 2, 3, 4, 5});
    // In a shown text "#$&" becomes a newline followed by a blank, which is why the expected text
    // has a blank before "Look?".
    greeting.SetPropertyValue("Main_text", "Goods for coin.#$&Look?");
    greeting.SetPropertyValue("Sound", "greeting.ogg");
    // The number in the property name is the line's place in the template, not the number the
    // player sees. The second line needs Intelligence 7, and Finit3 marks the third as a one-time
    // line.
    greeting.SetPropertyValueAsInt("Int_prereq_2", 7);
    greeting.SetPropertyValueAsInt("Finit3", 1);
    dialog.PartnerTitle = "Maren";
    dialog.PictureImage = "set:Portraits image:Maren";
    // Stale text in a window this template leaves unused, to show that filling the window also
    // empties the rest.
    gui.Record("Line4").text = "left over";

    // Written in lower case although the template is "Greeting", so the lookup must ignore case.
    dialog.AddDialogOption("greeting");
    EXPECT_EQ((Strings{"1) Trade?", "2) Farewell.", "3) Again.", "", ""}), ShownLines())
        << "the second line needs more Intelligence, the fourth has no text";
    EXPECT_EQ("", gui.Record("Line4").text);
    EXPECT_EQ("FF000000", gui.Record("Line1").properties.at("NormalTextColour"));
    // Window Line2 shows the template's third line, because the second is filtered out. The colour
    // goes with the template line and not with the window.
    EXPECT_EQ("FFCE9A63", gui.Record("Line2").properties.at("NormalTextColour")) << "a one-time line";
    EXPECT_EQ("FF408080", gui.Record("Line5").properties.at("HoverTextColour"));
    EXPECT_EQ("WordWrapLeftAligned", gui.Record("Line5").properties.at("HorzLabelFormatting"));
    // A skipped line uses up no number: ids 3 and 5 are offered as choices 2 and 3.
    EXPECT_EQ((Strings{"1:1", "2:3", "3:5"}), Offered());
    EXPECT_EQ("Goods for coin.\n Look?", gui.Record("DialogMultilineEdit").text);
    EXPECT_EQ("set:Portraits image:Maren", gui.Record("NPCPic_StaticImage").properties.at("Image"));
    // The replay control shows because the template has a sound; once the property is emptied, the
    // next opening hides it.
    EXPECT_TRUE(gui.Record("DialogReplay").visible);
    EXPECT_EQ("greeting.ogg", dialog.CurrentSound);
    // The fake font is 10 pixels a character: "Maren" is 50 wide around x 510.
    EXPECT_EQ("Maren", gui.Record("NPCDialogTitle").text);
    // Half the text's width is taken from the centre: 510 - 50 / 2 = 485.
    EXPECT_FLOAT_EQ(485.0f, gui.Record("NPCDialogTitle").x);
    EXPECT_FLOAT_EQ(50.0f, gui.Record("NPCDialogTitle").width) << "as wide as its text, within the window";

    // Exactly the required 7, so the comparison is inclusive. The filters run again at the next
    // opening, where id 2 becomes choice 2 and id 3 moves to choice 3.
    player.RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_INTELLIGENCE)->value = 7;
    greeting.SetPropertyValue("Sound", "");
    dialog.AddDialogOption("Greeting");
    EXPECT_EQ((Strings{"1:1", "2:2", "3:3", "4:5"}), Offered());
    EXPECT_EQ("2) Secret\n words", gui.Record("Line2").text);
    EXPECT_FALSE(gui.Record("DialogReplay").visible);
    EXPECT_EQ((Strings{"greeting", "Greeting"}), dialog.SeenDialogs) << "kept as first opened, once";

    // An unknown template leaves the window and the record as they were.
    dialog.AddDialogOption("No such dialog");
    EXPECT_EQ("Greeting", dialog.CurrentDialog);
    EXPECT_EQ(4u, dialog.OfferedOptions.size());
}

// The GUI lays a text out glyph by glyph at each set and at each change of
// its formatting: a text longer than a shown text may be is left out with a
// line naming it (its answer line is then not offered), the main text is set
// once per template, and a line's formatting changes only once it is empty.
TEST_F(DialogWindowTest, AnOverlongTextIsLeftOutWithALineAndEachTextIsLaidOutOnce)
{
    TestSupport::CMemoryLog log;
    const GameFaceFakes::CHandedLog handedLog(&log);
    std::string tags;
    // A piece is 20 bytes long, so the loop stops after 820 pieces at 16400 bytes. That is just
    // 820 visible characters, which shows that the limit counts the markup too.
    while (tags.size() <= Ashgrave::kLongestShownText)
        tags += "[colour='FF00FF00']y";
    Core::CPropertiesCollection& tagged = Template("Tagged greeting", {tags, "Farewell."}, {1, 2});
    tagged.SetPropertyValue("Main_text", tags);
    gui.Record("Line1").text = "left over";
    // Cleared after the preparation, so the counts and positions below cover a single opening.
    gui.journal.clear();

    dialog.AddDialogOption("Tagged greeting");
    EXPECT_EQ("", gui.Record("DialogMultilineEdit").text);
    EXPECT_EQ((Strings{"1) Farewell.", "", "", "", ""}), ShownLines());
    // An overlong answer is treated like a filtered one and uses up no number, so id 2 becomes
    // choice 1.
    EXPECT_EQ((Strings{"1:2"}), Offered());
    const std::string tail = " holds " + std::to_string(tags.size()) +
                             " bytes, more than the 16384 a shown text may hold: it is not shown";
    // The logged size is that of the stored text, tags included, and the property name tells the
    // main text from an answer.
    EXPECT_EQ(1, log.Count("The dialog \"Tagged greeting\" text \"Main_text\"" + tail)) << log.Text();
    EXPECT_EQ(1, log.Count("The dialog \"Tagged greeting\" text \"Option1\"" + tail)) << log.Text();
    EXPECT_EQ(1, std::count(gui.journal.begin(), gui.journal.end(), "DialogMultilineEdit SetText"));
    // The window still holds "left over" at this point, and a change of format made first would
    // lay that old text out again.
    EXPECT_LT(gui.JournalIndex("Line1 SetText"), gui.JournalIndex("Line1 SetPropertyValue HorzLabelFormatting"));
    EXPECT_LT(gui.JournalIndex("Line1 SetText"), gui.JournalIndex("Line1 SetPropertyValue VertLabelFormatting"));

    // A text of the longest length is shown whole.
    tagged.SetPropertyValue("Main_text", std::string(Ashgrave::kLongestShownText, 'z'));
    // The limit itself is allowed: 16384 bytes are shown, while the 16400 before were not.
    dialog.AddDialogOption("Tagged greeting");
    EXPECT_EQ(std::string(Ashgrave::kLongestShownText, 'z'), gui.Record("DialogMultilineEdit").text);
}

TEST_F(DialogWindowTest, EachFilterDecidesWhetherItsLineIsOffered)
{
    DialogFakes::CDialogUnit partner(game.templates, "Maren");
    DialogFakes::CDialogUnit medic(game.templates, "Medic");
    // Down and level 3 give the revive price of 7, which replaces the 8 in the line's text.
    // "Scout" is nobody in the scene, so that line keeps its own text.
    medic.Down = true;
    medic.RpgRecord.characterLevel = 3;
    // The training price is level times step over 50: 4 * 30 / 50 = 2.4, shown as "2.40 serum".
    player.RpgRecord.GetSkill(Ashgrave::RPG_SMALL_ARMS)->level = 4;
    player.RpgRecord.GetSkill(Ashgrave::RPG_SMALL_ARMS)->step = 30.0f;

    struct SCase
    {
        const char* what;
        int id;
        const char* text;
        int visible;
        const char* condition;
        // Says whether the scene lists the partner as a teammate, while partnerInParty says
        // whether the player controls the partner. A recruit line needs the first without the
        // second, and a dismiss line needs both.
        bool partnerIsTeammate;
        bool partnerInParty;
        // Sent as the number of a game event before the template is opened. It outweighs the
        // template's own visibility in both directions.
        int lineState;           ///< 0 none, 15 shown, 16 hidden by a quest event
        const char* shown;       ///< the line's text in "Line1"; "" not offered
    };
    const SCase cases[] = {
        {"a plain line", 9, "Hi.", 1, "", false, false, 0, "1) Hi."},
        {"a line its condition refuses", 9, "Hi.", 1, "y#scene#Town#x$", false, false, 0, ""},
        {"an invisible line", 9, "Hi.", 0, "", false, false, 0, ""},
        {"an invisible line a quest showed", 9, "Hi.", 0, "", false, false, 15, "1) Hi."},
        {"a visible line a quest hid", 9, "Hi.", 1, "", false, false, 16, ""},
        {"a recruit line to an NPC", -500, "Join us.", 1, "", false, false, 0, ""},
        {"a recruit line to a teammate outside the party", -500, "Join us.", 1, "", true, false, 0, "1) Join us."},
        {"a recruit line to a party member", -500, "Join us.", 1, "", true, true, 0, ""},
        {"a dismiss line to a party member", -600, "Leave us.", 1, "", true, true, 0, "1) Leave us."},
        {"a dismiss line to a teammate outside", -600, "Leave us.", 1, "", true, false, 0, ""},
        {"a training line", -802, "Train", 1, "", false, false, 0, "1) Increase Smalls arms skill (2.40 serum)"},
        {"a training line past the skills", -850, "Train", 1, "", false, false, 0, ""},
        {"a fighter line of a downed teammate", -150, "Medic, Level: 3, Serum: 8.", 1, "", false, false, 0,
         "1) Medic, Level: 3, Serum: 7"},
        {"a fighter line of nobody", -150, "Scout, Level: 2, Serum: 5.", 1, "", false, false, 0,
         "1) Scout, Level: 2, Serum: 5."},
    };
    world.teammates["Medic"] = &medic;
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        // Drops the line states and the open template of the row before; several rows share id 9,
        // so a state left behind could reach another row.
        dialog.Clear();
        dialog.SetPartnerName("Maren");
        // Removes the partner alone, because the row about the downed teammate needs Medic to stay
        // in the scene.
        world.teammates.erase("Maren");
        if (each.partnerIsTeammate)
            world.teammates["Maren"] = &partner;
        partner.PlayerControlled = each.partnerInParty;
        if (each.lineState != 0)
            dialog.OnGameEvent(Ashgrave::CGameEvent::Value(each.lineState, each.id));
        Core::CPropertiesCollection& line = Template("Line", {each.text}, {each.id});
        line.SetPropertyValueAsInt("Visible1", each.visible);
        // The line's condition is read from the property called SoundLine1.
        line.SetPropertyValue("SoundLine1", each.condition);
        dialog.AddDialogOption("Line");
        EXPECT_EQ(each.shown, ShownLines()[0]);
        // The window and the offer must agree: a line that is not shown must not be open to choice
        // either.
        EXPECT_EQ(each.shown[0] == '\0', dialog.OfferedOptions.empty());
    }

    // A template none of whose lines passes: every window hidden, the main text shown.
    Core::CPropertiesCollection& clever = Template("Riddle", {"a", "b", "c", "d", "e"}, {41, 42, 43, 44, 45});
    // The property names count from 1, like the lines. A requirement of 50 is above the player's
    // Intelligence, so no line passes.
    for (int line = 1; line <= 5; ++line)
        clever.SetPropertyValueAsInt("Int_prereq_" + std::to_string(line), 50);
    clever.SetPropertyValue("Main_text", "Only the wise answer.");
    dialog.AddDialogOption("Riddle");
    EXPECT_EQ((Strings{"", "", "", "", ""}), ShownLines());
    EXPECT_TRUE(dialog.OfferedOptions.empty());
    EXPECT_EQ("Only the wise answer.", gui.Record("DialogMultilineEdit").text);
}

TEST_F(DialogWindowTest, AKeyDialogIsWhereThePartnerResumes)
{
    DialogFakes::CDialogUnit partner(game.templates, "Maren");
    Template("Deal", {"Done."}, {1}).SetPropertyValueAsInt("Key_dialog", 1);
    Template("Chat", {"Hm."}, {2});
    dialog.AddDialogOption("Chat");
    EXPECT_EQ("None", partner.DialogText) << "no partner in the scene";
    world.teammates["Maren"] = &partner;
    // The partner can now be found, but "Chat" has no Key_dialog mark, so the resume point stays
    // at "None". Opening "Deal" then stores that template's name.
    dialog.AddDialogOption("Chat");
    EXPECT_EQ("None", partner.DialogText);
    dialog.AddDialogOption("Deal");
    EXPECT_EQ("Deal", partner.DialogText);
}

TEST_F(DialogWindowTest, ABoardRefillsALineWhoseOfferWasTakenWithAnotherBoardQuest)
{
    Core::CPropertiesCollection& board = Template("Notices", {"Clear the well.", "", ""}, {31, 32, 33});
    board.SetPropertyValueAsInt("Use_first", 1);
    dialog.IsBoard = 1;
    quests.board = {{quests.Quest(1), "Find the dog", "Dog quest"}, {quests.Quest(2), "Mend the fence", "Fence"}};

    dialog.AddDialogOption("Notices");
    EXPECT_EQ((Strings{"1) Clear the well.", "2) Find the dog", "3) Mend the fence", "", ""}), ShownLines());
    // The offer is written into the template itself and so is still there at the next opening. A
    // refill therefore depends on whether the quest behind the line is still waiting.
    EXPECT_EQ("Find the dog", board.GetPropertyValue("Option2"));
    EXPECT_EQ("Dog quest", board.GetPropertyValue("Option2_next"));
    EXPECT_EQ(quests.Quest(1), dialog.FindBoardQuest("Find the dog"));

    // The player took the dog quest: it left the waiting list.
    quests.waiting.erase(quests.Quest(1));
    quests.board = {{quests.Quest(3), "Guard the gate", "Gate"}};
    dialog.AddDialogOption("Notices");
    EXPECT_EQ((Strings{"1) Clear the well.", "2) Guard the gate", "3) Mend the fence", "", ""}), ShownLines());
    EXPECT_EQ("Gate", board.GetPropertyValue("Option2_next"));

    // An empty board leaves an emptied line out.
    quests.waiting.erase(quests.Quest(3));
    dialog.AddDialogOption("Notices");
    EXPECT_EQ((Strings{"1) Clear the well.", "2) Mend the fence", "", "", ""}), ShownLines());
    // The template's second line is empty now, so the fence offer keeps its id 33 but moves up to
    // choice 2.
    EXPECT_EQ((Strings{"1:31", "2:33"}), Offered());
}

/// A picture window that refuses every image but the GUI's own form.
class CChoosyPicture : public MenuFakes::CMenuWindow
{
public:
    using TMenuWindow::TMenuWindow;
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override
    {
        // Compares the first four characters; a shorter value simply counts as different and is
        // refused too.
        if (name == "Image" && value.compare(0, 4, "set:") != 0)
            Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Property not found", "SetPropertyValue", "fake", __LINE__);
        // Accepted images and all other properties are recorded by the base window, where the test
        // reads them back.
        MenuFakes::CMenuWindow::SetPropertyValue(name, value, collection);
    }
};

TEST_F(DialogWindowTest, APictureTheGUIRefusesIsLoggedAndTheConversationGoesOn)
{
    TestSupport::CMemoryLog log;
    const GameFaceFakes::CHandedLog handedLog(&log);
    CChoosyPicture picture(gui, "NPCPic_StaticImage", "TaharezLook/StaticImage");
    // Takes the place of the fixture's picture window, so the dialog sets its image on the choosy
    // one.
    dialog.PictureWindow = &picture;
    Template("Greeting", {"Hello."}, {11});
    dialog.PictureImage = "Teammate1Avatar";
    // The image name lacks the "set:" prefix, so setting it throws. The error has to be caught
    // inside this call, or it would end the test before the lines are checked.
    dialog.AddDialogOption("Greeting");
    EXPECT_EQ((Strings{"1) Hello.", "", "", "", ""}), ShownLines());
    EXPECT_EQ(1, log.Count("The dialog partner's picture \"Teammate1Avatar\" is not shown")) << log.Text();
    dialog.PictureImage = "set:Portraits image:Maren";
    // The refusal does not put the picture window out of use: the next opening sets a valid image
    // on it.
    dialog.AddDialogOption("Greeting");
    EXPECT_EQ("set:Portraits image:Maren", picture.record.properties.at("Image"));
}

}
