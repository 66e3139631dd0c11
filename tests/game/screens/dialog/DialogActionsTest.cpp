// What a chosen dialog line does, one row per kind of line: the game event
// of the choice, the line's action on the scene, the party and the player's
// record, then the next template or the end of the talk.

#include "tests/game/support/DialogFakes.h"

#include "game/rules/rpg/RPGSkill.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Strings = std::vector<std::string>;

// Drives a choice from start to end: a template is written, opened and answered, and the results
// are read from world.calls, events and the player's record.
class DialogActionsTest : public DialogFakes::CDialogTest
{
protected:
    /// Opens a template with the one line and chooses it.
    void Choose(int id, const std::string& text, const std::string& next)
    {
        // The id selects the line's action. Lines are numbered from 1, so the single line is
        // choice 1.
        Template("Talk", {text}, {id}, {next});
        dialog.AddDialogOption("Talk");
        // A failed ASSERT_EQ leaves Choose but not the test that called it, so the caller's own
        // checks still run.
        ASSERT_EQ(1u, dialog.OfferedOptions.size()) << "the line is offered";
        dialog.ChooseOption(1);
    }
    // Returns the record's own skill, so tests can prepare it in place. The kind must be one the
    // record has, since the pointer is dereferenced directly.
    Ashgrave::CRPGSkill& Skill(int kind) { return *player.RpgRecord.GetSkill(kind); }

    // Both units live for the whole test, so what one table row changes carries into the next
    // unless the loop puts it back.
    DialogFakes::CDialogUnit partner{game.templates, "Maren"};
    DialogFakes::CDialogUnit medic{game.templates, "Medic"};
};

TEST_F(DialogActionsTest, EachKindOfLineDoesItsActionThenGoesOnOrEnds)
{
    // The calls expected when a talk closes. Rows whose action makes calls of its own put those in
    // front.
    const Strings ended = {"no trade partner", "state GameRuntime"};
    // Takes the first list by value and appends to that copy, so the shared lists stay as they
    // are.
    auto then = [](Strings calls, const Strings& more) {
        calls.insert(calls.end(), more.begin(), more.end());
        return calls;
    };
    // A row runs in a fixed order: the loop's defaults, setUp, the choice, the comparisons, and
    // check last. A setUp can therefore override any default.
    struct SCase
    {
        const char* what;
        int id;
        const char* text;
        const char* next;
        std::function<void()> setUp;
        // The exact calls in their order; an empty list means the scene must not have been
        // touched.
        Strings calls;
        Strings events;   ///< after the choice's own event 7
        std::function<void()> check;
    };
    const SCase cases[] = {
        {"a plain line opens its next template", 5, "Hi.", "Talk", [] {}, {}, {},
         [this] {
             EXPECT_EQ("Talk", dialog.CurrentDialog);
             // One update for the whole of Choose, although "Talk" is opened twice, first by the
             // helper and then as the line's own next template.
             EXPECT_EQ(1, quests.updates);
         }},
        {"a line whose next is None ends the talk", 5, "Bye.", "None", [] {}, ended, {},
         [this] { EXPECT_EQ("None", partner.DialogText) << "the partner starts from its template again"; }},
        {"the trade line opens the inventory and nothing else", -1, "Trade.", "None", [] {}, {"state Inventory"}, {},
         [this] { EXPECT_EQ("Deal", partner.DialogText); }},
        {"a recruit line takes the partner into the party", -500, "Join us.", "None",
         [this] { partner.PlayerControlled = false; }, then({"join Maren", "regroup Maren"}, ended), {"84 Maren 0"},
         [this] { EXPECT_TRUE(partner.PlayerControlled); }},
        {"a dismiss line lets the partner go", -600, "Leave us.", "None", [] {}, then({"hold Maren", "leave Maren"}, ended),
         {"85 Maren 0"}, [this] { EXPECT_FALSE(partner.PlayerControlled); }},
        {"a skill-rank line raises the rank for its price", -703, "Rank.", "None", [] {}, ended, {},
         [this] {
             EXPECT_EQ(2, Skill(Ashgrave::RPG_RIFLES).rank);
             // The price is 20, taken from the 100 serum that the loop gives the player before the
             // row.
             EXPECT_FLOAT_EQ(80.0f, player.RpgRecord.serum);
         }},
        {"a rank-3 line of the sixth skill", -715, "Rank.", "None",
         [this] { Skill(Ashgrave::RPG_MEDICAL).rank = 2; }, ended, {},
         [this] { EXPECT_EQ(3, Skill(Ashgrave::RPG_MEDICAL).rank); }},
        {"a skill-rank id past the sub-ranges does nothing", -750, "Rank.", "None", [] {}, ended, {},
         [this] { EXPECT_FLOAT_EQ(100.0f, player.RpgRecord.serum); }},
        {"a training line trains its skill", -802, "Train.", "None",
         [this] {
             // The loop resets rank and value but not these three fields, so the row sets them
             // itself; the price depends on level and step.
             Skill(Ashgrave::RPG_SMALL_ARMS).level = 1;
             Skill(Ashgrave::RPG_SMALL_ARMS).step = 100.0f;
             Skill(Ashgrave::RPG_SMALL_ARMS).experience = 0.0f;
         },
         ended, {},
         [this] {
             // Level 1 times the step of 100, over 50.
             EXPECT_FLOAT_EQ(98.0f, player.RpgRecord.serum);
             EXPECT_FLOAT_EQ(100.0f, Skill(Ashgrave::RPG_SMALL_ARMS).experience);
         }},
        {"a fighter line revives the downed teammate for the shown price", -150, "Medic, Level: 3, Serum: 8.", "None",
         [this] {
             // The line's text says 8, but reviving a downed teammate has its own price, 7 at
             // level 3, so a player with exactly 7 ends at 0.
             world.teammates["Medic"] = &medic;
             medic.Down = true;
             medic.RpgRecord.characterLevel = 3;
             player.RpgRecord.serum = 7.0f;
         },
         then({"revive Medic", "to player Medic"}, ended), {"67 Medic 0"},
         [this] {
             EXPECT_FLOAT_EQ(0.0f, player.RpgRecord.serum) << "exactly enough serum suffices";
             EXPECT_FALSE(medic.Down);
         }},
        {"a revive the player cannot pay is refused and the talk still ends", -150, "Medic, Level: 3, Serum: 8.",
         "None",
         [this] {
             world.teammates["Medic"] = &medic;
             medic.Down = true;
             medic.RpgRecord.characterLevel = 3;
             // Half a unit below the price of 7. The refusal gives a notice and a message, but no
             // event besides the choice's own.
             player.RpgRecord.serum = 6.5f;
         },
         then({"notice You cannot afford the cost of revive this fighter.",
               "message 2 You cannot afford the cost of revive this fighter"},
              ended),
         {}, [this] { EXPECT_TRUE(medic.Down); }},
        {"a fighter line of nobody in the scene recruits a new fighter", -150, "Medic, Level: 3, Serum: 8.", "None",
         [this] { Skill(Ashgrave::RPG_LEADERSHIP).value = 5; }, then({"spawn Medic 3 party"}, ended), {"6  0"},
         [this] { EXPECT_FLOAT_EQ(92.0f, player.RpgRecord.serum); }},
        {"a second teammate needs Leadership 10", -150, "Medic, Level: 3, Serum: 8.", "None",
         [this] {
             // One below the required 10, with a party of two. The player has 100 serum, so the
             // refusal cannot come from the price.
             Skill(Ashgrave::RPG_LEADERSHIP).value = 9;
             world.partySize = 2;
         },
         then({"notice You may not recruit another fighter until you've increased your leadership skill."}, ended), {},
         [this] { EXPECT_FLOAT_EQ(100.0f, player.RpgRecord.serum); }},
        {"survival recruits whatever the Leadership", -150, "Medic, Level: 3, Serum: 8.", "None",
         [this] {
             // Leadership stays at the loop's 1 and the party is larger than in the row before,
             // which was refused with Leadership 9, so the mode alone lets this recruit through.
             world.mode = 9;
             world.partySize = 3;
         },
         then({"spawn Medic 3 party"}, ended), {"6  0"}, [] {}},
        {"a new fighter the player cannot pay", -150, "Medic, Level: 3, Serum: 8.", "None",
         [this] {
             // Leadership 20 takes that limit out of the way and leaves the price to decide: a new
             // fighter costs the 8 in the line's text, and the player has 7.
             Skill(Ashgrave::RPG_LEADERSHIP).value = 20;
             player.RpgRecord.serum = 7.0f;
         },
         then({"notice You cannot afford the cost of recruiting this fighter."}, ended), {}, [] {}},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        // Clear empties ChosenLines, on which the check for a single remembered id relies. It also
        // sets the partner's name back to "Any", so the name has to be set afterwards.
        dialog.Clear();
        dialog.SetPartnerName("Maren");
        // Assigning the whole map also drops the medic that a revive row put there.
        world.teammates = {{"Maren", &partner}};
        world.mode = 0;
        world.partySize = 1;
        partner.PlayerControlled = true;
        partner.DialogText = "Deal";
        medic.Down = false;
        player.RpgRecord.serum = 100.0f;
        // Counts through the skill kinds, so their enumerators must be consecutive from RPG_MELEE
        // to RPG_SURVIVAL.
        for (int kind = Ashgrave::RPG_MELEE; kind <= Ashgrave::RPG_SURVIVAL; ++kind)
        {
            Skill(kind).rank = 1;
            Skill(kind).value = 1;
        }
        quests.updates = 0;
        each.setUp();
        // Cleared after setUp, so that nothing the preparation caused is counted as an effect of
        // the choice.
        world.calls.clear();
        events.clear();

        Choose(each.id, each.text, each.next);
        EXPECT_EQ(each.calls, world.calls);
        // The choice's own event must come before those of its action.
        Strings expected = {"7 Maren " + std::to_string(each.id)};
        expected.insert(expected.end(), each.events.begin(), each.events.end());
        EXPECT_EQ(expected, events);
        // The line is remembered even when its action was refused or did nothing.
        EXPECT_EQ(std::vector<std::int32_t>{each.id}, dialog.ChosenLines);
        each.check();
    }
}

TEST_F(DialogActionsTest, ARepeatedChoiceIsRememberedEachTimeAndARecruitTwiceOnlyTalks)
{
    world.teammates["Maren"] = &partner;
    partner.PlayerControlled = false;
    // The line leads back to its own template, so the first choice fills the window again, and by
    // then the partner is in the party and is no longer offered the recruit line.
    Template("Talk", {"Join us."}, {-500}, {"Talk"});
    dialog.AddDialogOption("Talk");
    // The line stays on offer, as a template reopened from elsewhere would show it.
    const std::vector<Ashgrave::CDialogOption> offered = dialog.OfferedOptions;
    dialog.ChooseOption(1);
    // Brings back the options copied before the first choice, so the second one reaches the action
    // with nobody left to recruit.
    dialog.OfferedOptions = offered;
    dialog.ChooseOption(1);
    // A choice is appended without a search for duplicates, unlike MarkLineChosen, which keeps an
    // id once.
    EXPECT_EQ((std::vector<std::int32_t>{-500, -500}), dialog.ChosenLines);
    EXPECT_EQ((Strings{"7 Maren -500", "84 Maren 0", "7 Maren -500"}), events);
    EXPECT_EQ((Strings{"join Maren", "regroup Maren"}), world.calls);
}

TEST_F(DialogActionsTest, ADeferredLineWaitsWithOnlyItsWindowShownUntilTheGameCarriesItOut)
{
    Template("Talk", {"Hi.", "Bye."}, {5, 6}, {"None", "None"});
    dialog.AddDialogOption("Talk");
    // This text makes the choice wait: ChooseOption(2) stores the number 2 and blanks the other
    // lines, but neither the event nor the action happens yet.
    dialog.OfferedOptions[1].DeferredText = "bye.ogg";
    dialog.ChooseOption(2);
    EXPECT_EQ(2, dialog.PendingChoice);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ((Strings{"", "2) Bye.", "", "", ""}), ShownLines());
    dialog.ChooseOption(1);
    EXPECT_EQ(2, dialog.PendingChoice) << "the pending choice holds the next off";
    // Carries out the stored choice 2 and not the refused 1, as the id 6 in the event shows, and
    // sets the pending number back to 0.
    dialog.ExecuteChoice();
    EXPECT_EQ(Strings{"7 Maren 6"}, events);
    EXPECT_EQ((Strings{"no trade partner", "state GameRuntime"}), world.calls);
    EXPECT_EQ(0, dialog.PendingChoice);
}

}
