// A quest's event texts: how a text is taken apart, the game events they
// raise, and what each family of kinds asks of the game (journal and HUD
// texts from the project's files, fades and storyboards, the scene, the
// player and the units); names that would leave their folder and numbers
// that would make the game allocate without limit are refused.

#include "tests/game/support/QuestFakes.h"

#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestEvents.h"
#include "game/rules/rpg/GameEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Ashgrave::CGameEvent;
using Ashgrave::CQuest;

namespace
{

// Runs a quest's event texts against a fake game and compares what came out as short strings. A
// text given to RunEvent can leave traces in two places: the calls made on the fake quest world,
// and the game events raised for the quest manager, which the constructor's listener writes into
// events. Run clears both lists before each text, so a row sees only its own effects.
class QuestEvents : public ::testing::Test
{
protected:
    QuestEvents()
    {
        quest.Template = &game.Template("Bridge", "Old bridge");
        quest.Manager = &game.manager;
        game.rpgWorld.onEvent = [this](const std::string& listener, const CGameEvent& event) {
            // Only what is addressed to the quests is recorded, so the same event told to another
            // listener would not appear in the list.
            if (listener == "quests")
                events.push_back(Describe(event));
        };
    }

    /// A raised game event as the tests compare it: "24 25", "22 Bandage 3", "23 Crate | True".
    static std::string Describe(const CGameEvent& event)
    {
        // Empty texts and a value of 0 are left out, so "24" means event 24 with value 0 or none.
        // An expected row cannot tell those two apart.
        std::string text = std::to_string(event.type);
        if (!event.name.empty())
            text += " " + event.name;
        if (event.value != 0)
            text += " " + std::to_string(event.value);
        if (!event.second.empty())
            text += " | " + event.second;
        return text;
    }
    /// The world's calls the event text asked for, after running it on a fresh record.
    std::vector<std::string> Run(const std::string& text)
    {
        game.questWorld.calls.clear();
        events.clear();
        quest.RunEvent(text);
        // Returned by value, so a caller may keep the list after the next Run has cleared the
        // world's calls.
        return game.questWorld.calls;
    }

    // The quest holds pointers to the template and the manager inside game, so game must be
    // declared before it: it is then built first and destroyed last.
    QuestFakes::CQuestGame game;
    CQuest quest;
    std::vector<std::string> events;   ///< the game events the quest manager heard
};

typedef std::vector<std::string> Texts;

// An unknown event name gives 0, the same as "None", while an unknown category gives -1 because 0
// already means "Dedaros". An unknown avatar gives an empty name.
TEST_F(QuestEvents, KindsAndCategoriesAreLookedUpByTheirExactNames)
{
    struct SRow
    {
        const char* name;
        int kind;
    };
    const SRow kinds[] = {
        {"None", 0},          {"Enter location", 1},          {"Add serum", 24},
        {"Goons are enemies(Confirm)", 64}, {"Set season", 92}, {"Show/Hide node", 48},
        {"add serum", 0},     {"Add serum ", 0},              {"", 0},
    };
    for (const SRow& row : kinds)
        EXPECT_EQ(Ashgrave::QuestEventKindFromName(row.name), row.kind) << row.name;

    const SRow categories[] = {{"Dedaros", 0}, {"Shops", 11}, {"Target", 21}, {"shops", -1}, {"", -1}};
    for (const SRow& row : categories)
        EXPECT_EQ(Ashgrave::MinimapCategoryFromName(row.name), row.kind) << row.name;

    EXPECT_EQ(Ashgrave::GetAvatarImageName("Halvard"), "CommanderAvatar");
    EXPECT_EQ(Ashgrave::GetAvatarImageName("Edda"), "Teammate3Avatar");
    EXPECT_EQ(Ashgrave::GetAvatarImageName("Nobody"), "");
}

// Checks events only and ignores the list that Run returns, since these kinds speak to the quest
// manager.
TEST_F(QuestEvents, RaisesTheGameEventOfItsKindWithTheParametersItSplitOff)
{
    struct SRow
    {
        const char* text;
        Texts raised;
    };
    // "Add serum@25@" gives the value 25, but "Add serum@25" has no second separator, so its
    // parameter stays empty and the event carries 0. "Change quest scene@a,b@c@d" splits into
    // "a,b" and "c@d". A number is read up to the first character that does not fit, so "12abc" is
    // 12.
    const SRow rows[] = {
        // Both parameters exist only once a second separator follows the first.
        {"Add serum@25@", {"24 25"}},
        {"Add serum@25", {"24"}},
        {"Add serum,25,", {"24 25"}},
        {"Remove serum@7@x", {"25 7"}},
        // A text with an "@" anywhere is split at "@" only; p2 keeps later separators.
        {"Change quest scene@a,b@c@d", {"69 a,b | c@d"}},
        {"Change quest location@Mill@", {"26 Mill"}},
        {"Use item as loot@Crate@True", {"23 Crate | True"}},
        {"Use enemy spawner@Pack@False", {"31 Pack | False"}},
        {"Change quest help@Go north@", {"65 Go north"}},
        // The dialog-line, item, serum and stage numbers read seven characters at most.
        {"Show dialog line@123456789@", {"15 1234567"}},
        {"Hide dialog line@12abc@", {"16 12"}},
        {"Move to game stage@3@", {"46 3"}},
        {"Add items in inventory@Bandage@3", {"22 Bandage 3"}},
        {"Remove items from inventory@Bandage@2", {"21 Bandage 2"}},
        {"Next game stage@@", {"17"}},
        {"End game stage@@", {"47"}},
        {"Finish game@@", {"35"}},
        {"Start game sound dialog@Talk1@", {"32 Talk1"}},
        {"Show minimap object@Shops@", {"27 11"}},
        {"Hide minimap object@Teammates@", {"28 1"}},
        // Nothing is raised for an unknown category, a kind the game raises
        // itself, an unknown kind, or a text without a separator.
        {"Show minimap object@shops@", {}},
        {"Kill enemy@Wolf@1", {}},
        {"Finish quest@Bridge@", {}},
        {"SH attacked@@", {}},
        {"Summon dragon@1@2", {}},
        {"Add serum", {}},
        {"", {}},
    };
    for (const SRow& row : rows)
    {
        Run(row.text);
        EXPECT_EQ(events, row.raised) << row.text;
    }
}

// A refused count raises no event at all; it is not cut down to the largest allowed one.
TEST_F(QuestEvents, TooManyItemsAddNoneAndNegativeCountsAreRefused)
{
    for (const char* text : {"Add items in inventory@Bandage@5000", "Add items in inventory@Bandage@-1"})
    {
        Run(text);
        EXPECT_TRUE(events.empty()) << text;
    }
    // 1000 still passes, so the limit lies at or above it and below the 5000 refused earlier.
    Run("Add items in inventory@Bandage@1000");
    EXPECT_EQ(events, Texts{"22 Bandage 1000"});
}

TEST_F(QuestEvents, SceneAndCameraKinds)
{
    struct SRow
    {
        const char* text;
        Texts calls;
    };
    // Words for on and off are matched without regard to case in these rows, and a word that is
    // not the expected one means off: "Inside shop@yes@" switches it off. "Scale time@inf@" makes
    // no call, because an endless factor is refused.
    const SRow rows[] = {
        {"Set season@Winter@", {"season Winter"}},
        {"Set preset@Storm@", {"preset Storm"}},
        {"Set time@1830@", {"time 1830"}},
        {"Scale time@2.5@", {"time factor 2.5"}},
        {"Scale time@inf@", {}},
        {"Show FOW@@", {"reveal maps"}},
        {"Zoom camera@IN@", {"zoom 500"}},
        {"Zoom camera@out@", {"zoom -500"}},
        {"Camera rotation@On@", {"auto turn 25"}},
        {"Camera rotation@off@", {"auto turn off"}},
        {"Save game@@", {"save"}},
        {"Inside shop@TRUE@", {"inside shop on"}},
        {"Inside shop@yes@", {"inside shop off"}},
        {"Goons are enemies@True@", {"goons on"}},
        {"Goons are enemies(Confirm)@@", {"ask goons"}},
        {"Revive teammates@@", {"revive"}},
        {"Explode object@Barrel 2@", {"explode Barrel 2"}},
        {"Activate obstacle@Gate@TRUE", {"obstacle Gate on"}},
        {"Activate obstacle@Gate@no", {"obstacle Gate off"}},
        {"Activate tank@T1@True", {"tank T1 on"}},
        // The node's switch is lower-cased; the NPC's symbol switch is not.
        {"Show/Hide node@Door@SHOW", {"nodes Door on"}},
        {"Show/Hide node@Door@hide", {"nodes Door off"}},
        {"Adjust music volume@50@", {}},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(Run(row.text), row.calls) << row.text;
}

TEST_F(QuestEvents, PlayerAndUnitKinds)
{
    // Three active teammates, so each group text has to give three calls, numbered from 0.
    game.questWorld.activeTeammates = 3;
    struct SRow
    {
        const char* text;
        Texts calls;
    };
    // For "Move teammates@5@7" the x values are 5 + 0.5, 5 + 1 and 5 + 1.5, and the second
    // coordinate stays 7. An unknown order such as "dance", a place that is not a number and a
    // teammate number of 500 or -2 make no call, not even a partial one. "player" is a reserved
    // name that leads to calls of its own.
    const SRow rows[] = {
        {"Player can run@FALSE@", {"can run off"}},
        {"Set teammates control@true@", {"teammates control on"}},
        {"Set accept input@True@", {"input on"}},
        {"Set NPC info symbol@Bob@on", {"info symbol Bob on"}},
        {"Set NPC info symbol@Bob@ON", {"info symbol Bob off"}},
        {"Teammate command@all@hold", {"order all 2"}},
        {"Teammate command@Mira@attack", {"order Mira 1"}},
        {"Teammate command@Mira@regroup", {"order Mira 3"}},
        {"Teammate command@Mira@dance", {}},
        // The n-th active teammate (from 1) stands 0.5 × n further along x.
        {"Move teammates@5@7", {"place 0 5.5 7", "place 1 6 7", "place 2 6.5 7"}},
        {"Travel teammates@5@7", {"walk 0 5.5 7", "walk 1 6 7", "walk 2 6.5 7"}},
        {"Move teammates@nan@7", {}},
        // "x#z": a part left out is 0, and so is the whole place without "#".
        {"Move unit@player@10#20", {"relocate player 10 20"}},
        {"Move unit@player@#20", {"relocate player 0 20"}},
        {"Move unit@player@10", {"relocate player 0 0"}},
        {"Move unit@Bob@1.5#-2", {"place Bob 1.5 -2"}},
        {"Show/Hide unit@player@SHOW", {"player on"}},
        {"Show/Hide unit@Bob@hide", {"unit Bob off"}},
        {"Validate unit@player@TRUE", {"valid player on"}},
        {"Create teammate@Gunner@3", {"teammate Gunner 3 controlled"}},
        {"Create teammate@Gunner@500", {}},
        {"Create teammate@Gunner@-2", {}},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(Run(row.text), row.calls) << row.text;
}

// Outside a shop these texts are dropped and not stored: once insideShop is set, the first Run
// gives only its own call and none from the loop before. With one teammate the place is 1 + 0.5 =
// 1.5.
TEST_F(QuestEvents, ShopMovesWaitForTheShop)
{
    game.questWorld.activeTeammates = 1;
    for (const char* text : {"Move teammates from shop@1@2", "Move unit from shop@player@3#4"})
        EXPECT_EQ(Run(text), Texts{}) << text;
    game.questWorld.insideShop = true;
    EXPECT_EQ(Run("Move teammates from shop@1@2"), Texts{"place 0 1.5 2"});
    EXPECT_EQ(Run("Move unit from shop@player@3#4"), Texts{"relocate player 3 4"});
}

TEST_F(QuestEvents, RelatedNpcMarkersSwitchOnTheNamedQuestOfTheirList)
{
    CQuest waiting;
    CQuest active;
    // Two quests share one name in different states, so the test can tell which list was searched:
    // "start" looks among the waiting quests and "end" among the active ones.
    game.manager.quests[{"Mill", Ashgrave::RPG_QUEST_STATE_WAITING}] = &waiting;
    game.manager.quests[{"Mill", Ashgrave::RPG_QUEST_STATE_ACTIVE}] = &active;

    quest.RunEvent("Activate related NPC@Mill@START");
    EXPECT_EQ(waiting.RelatedNpcStartActive, 1);
    EXPECT_EQ(active.RelatedNpcStartActive, 0);

    quest.RunEvent("Activate related NPC@Mill@end");
    EXPECT_EQ(active.RelatedNpcEndActive, 1);
    EXPECT_EQ(waiting.RelatedNpcEndActive, 0);

    quest.RunEvent("Activate related NPC@Nowhere@start");
    quest.RunEvent("Activate related NPC@Mill@middle");
    // The sum covers the two markers no text here should have switched; an unknown quest name or
    // an unknown word must leave them at 0.
    EXPECT_EQ(waiting.RelatedNpcEndActive + active.RelatedNpcStartActive, 0);
}

TEST_F(QuestEvents, HudAndJournalTexts)
{
    // The keys are the full paths the quest code has to build from a bare name: a folder for each
    // kind of text, and the ending .jrn.
    game.questWorld.files = {
        {"../Common/Journal/Entries/bridge.jrn", "The bridge is down."},
        {"../Common/Journal/Notes/wolves.jrn", "Wolves hunt at night."},
        {"../Common/Hints/run.jrn", "Hold Shift."},
    };
    struct SRow
    {
        const char* text;
        Texts calls;
    };
    // The second parameter of "Game info" picks the place: "HELP" gives a quest notice, "Big" a
    // log line, and an empty one a plain notice. For the hint sound, "0" means off.
    const SRow rows[] = {
        {"Add journal entry@Bridge@bridge", {"journal Bridge | The bridge is down."}},
        {"Add info entry@Wolves@wolves", {"info Wolves | Wolves hunt at night."}},
        {"Add hint@Running@run", {"hint Running | Hold Shift. | 15 open"}},
        // A missing file, and a name that would leave its folder, give an empty page.
        {"Add journal entry@Bridge@missing", {"journal Bridge | "}},
        {"Add journal entry@Bridge@../../../etc/passwd", {"journal Bridge | "}},
        {"Add hint@Running@..", {"hint Running |  | 15 open"}},
        {"Select journal entry@Bridge@", {"select journal Bridge"}},
        {"Select info entry@Wolves@", {"select info Wolves"}},
        {"Play hint sound@TRUE@", {"hint sound on"}},
        {"Play hint sound@0@", {"hint sound off"}},
        {"Game info@Find the key@HELP", {"quest notice Find the key"}},
        {"Game info@Chapter 2@Big", {"log 0 Chapter 2"}},
        {"Game info@Saved@", {"notice Saved"}},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(Run(row.text), row.calls) << row.text;
    // A missing file gives an empty page as well, so the page alone does not prove that the name
    // was refused. The list of reads does: no path with the forbidden name may have been asked
    // for. Run does not clear this list, so one check after the loop covers the rows.
    for (const std::string& path : game.questWorld.reads)
        EXPECT_EQ(path.find("etc"), std::string::npos) << path;
}

TEST_F(QuestEvents, StoryboardsShowThePiecesBeforeEachEndMark)
{
    // "###" closes a piece, so the file gives "A" and "B#$&b", and the "C" without an end mark is
    // dropped. Inside a piece "#$&" becomes a line break and a space, which makes "B\n b".
    game.questWorld.files = {{"../Common/Storyboard/ch2.jrn", "A###B#$&b###C"}};
    // The first parameter is the title, then "#" and the scene to load afterwards; without "#" the
    // scene is empty.
    EXPECT_EQ(Run("Show storyboard@Chapter two#dovo_2.scs@ch2"),
              Texts{"storyboard Chapter two | dovo_2.scs | A | B\n b"});
    EXPECT_EQ(Run("Show storyboard@Chapter two@ch2"), Texts{"storyboard Chapter two |  | A | B\n b"});
    // The scene loaded afterwards comes from the quest data: it may not leave the scenes' folder.
    EXPECT_EQ(Run("Show storyboard@Chapter two#../../x.scs@ch2"),
              Texts{"storyboard Chapter two |  | A | B\n b"});
    // A missing file still opens the storyboard, with its title and no pieces.
    EXPECT_EQ(Run("Show storyboard@Empty@missing"), Texts{"storyboard Empty | "});
}

TEST_F(QuestEvents, FadesTakeFiveSecondsAndNoSoundWhenLeftOut)
{
    struct SRow
    {
        const char* text;
        Texts calls;
    };
    // An empty or blank length means 5 seconds, but a written 0 stays 0. A sound name that leaves
    // its folder costs only the sound and the fade still runs, whereas an endless length cancels
    // the whole fade.
    const SRow rows[] = {
        {"Start fade in@@ ", {"fade in 5 | "}},
        {"Start fade in@ @", {"fade in 5 | "}},
        {"Start fade out@2.5@Wind.ogg", {"fade out 2.5 | Wind.ogg"}},
        {"Start fade out@0@Wind.ogg", {"fade out 0 | Wind.ogg"}},
        {"Start fade in@1@../Wind.ogg", {"fade in 1 | "}},
        {"Start fade in@inf@", {}},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(Run(row.text), row.calls) << row.text;
}

// The text before "$" is the title. After it, each line ends with "#" and reads key, speaker and
// seconds, then "@" and the words, so "left over" without its "#" is dropped.
TEST_F(QuestEvents, SubtitlesShowEachLineAndWriteTheDiscussionToTheNotes)
{
    game.questWorld.files = {
        {"../Common/Discussions/gate.jrn",
         "At the gate$k1,Edda,4.5@\r\n[colour='FFFFFFFF']Open it.\r\n#k2,Bob,@Never.#left over"},
    };
    const Texts calls = Run("Add subtitle@gate@");
    // The journal keeps the line breaks that the subtitle loses, and the colour FFFFFFFF of the
    // file becomes FF000000 there.
    const std::string edda = "[font='Postface-16Bold'][colour='FF004080']Edda: [colour='FF000000']"
                             "[font='Postface-16']\r\n[colour='FF000000']Open it.\r\n";
    const std::string bob = "[font='Postface-16Bold'][colour='FF004080']Bob: [colour='FF000000']"
                            "[font='Postface-16']Never.";
    // Subtitles come first, in file order, and the journal page last. Bob's empty duration is 0
    // and he has no avatar. The parentheses around Texts keep the commas in the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(calls, (Texts{"subtitle [colour='FFFFFFFF']Open it. | 4.5 | k1 | Teammate3Avatar",
                            "subtitle Never. | 0 | k2 | ", "info At the gate | " + edda + "\n \n" + bob + "\n \n"}));

    // Without "$" the whole file is both the title and the lines.
    game.questWorld.files = {{"../Common/Discussions/short.jrn", "k,Bob,1@Hi#"}};
    // The journal call is the last one, so back() picks it and skips the subtitle before it.
    EXPECT_EQ(Run("Add subtitle@short@").back(),
              "info k,Bob,1@Hi# | [font='Postface-16Bold'][colour='FF004080']Bob: [colour='FF000000']"
              "[font='Postface-16']Hi\n \n");
}

TEST_F(QuestEvents, SubtitleLinesOfAnotherShapeShowNothing)
{
    // Three rows lack the "@" or one of the two commas that must come before it; the last is an
    // empty line.
    for (const char* line : {"k1,Edda,4.5 no text", "k1@text", "k1,Edda@text", ""})
    {
        // BuildSubtitleText is called directly and not through Run, so the calls must be cleared
        // by hand.
        game.questWorld.calls.clear();
        EXPECT_EQ(quest.BuildSubtitleText(line), "") << line;
        EXPECT_TRUE(game.questWorld.calls.empty()) << line;
    }
}

}
