// The quest log window: switching between the active and the resolved
// quests, the title and pages either view shows, the looks of the lines,
// the difficulty rating against the player's level, and the quest reward
// window with the notices waiting for it.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/QuestManagerFakes.h"
#include "tests/support/StubLogicInterface.h"

#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

using Ashgrave::CQuest;
using Ashgrave::RPG_QUEST_STATE_ACTIVE;
using Ashgrave::RPG_QUEST_STATE_FAILED;
using Ashgrave::RPG_QUEST_STATE_FINISHED;
using TorvaneApi::CColourValue;

namespace QuestLogTests
{

// Compares the floats exactly, which is enough because the looks are fixed colours and not
// computed ones.
bool SameColour(const CColourValue& a, const CColourValue& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Black is the plain text colour and also the selection colour of an unselected line.
const CColourValue kBlack(0.0f, 0.0f, 0.0f, 1.0f);
// The selection colour of a selected line.
const CColourValue kWhite(1.0f, 1.0f, 1.0f, 1.0f);
// The text colour of a top-level active quest, and of colour codes that carry the offset of 100.
const CColourValue kDimmed(0.8f, 0.6f, 0.38f, 1.0f);

// The three windows below are members so that they stay alive as long as the test body, since the
// game holds only their addresses.
class QuestLogTest : public ::testing::Test
{
protected:
    QuestLogTest()
    {
        // The windows are registered before any quest is filed, because filing the first quest of
        // a list already selects it and fills its page.
        game.managerWorld.windows["QuestMultilineEditHidden"] = &resolvedText;
        game.managerWorld.windows["QuestState"] = &viewLabel;
        game.managerWorld.windows["QuestToggleActive"] = &toggle;
    }

    /// A quest of a new template in the list.
    CQuest* Quest(const std::string& name, int list, const std::map<std::string, int>& ints = {})
    {
        // Files the quest straight under the given state, with no condition to meet. The alias
        // comes from QuestTemplate, so "Hunt" is shown as "Hunt alias".
        return game.File(game.QuestTemplate(name, ints), list);
    }
    /// The x a label of that text takes when centred on `centre` (10 pixels per character).
    static float CentredX(const std::string& text, float centre) { return centre - 5.0f * text.size(); }
    /// The x a label button of that text takes: its end caps keep 12 pixels beside the text.
    static float LabelX(const std::string& text, float centre) { return CentredX(text, centre) - 12.0f; }

    QuestManagerFakes::CQuestManagerGame game;
    QuestManagerFakes::CQuestTextWindow resolvedText;
    QuestManagerFakes::CQuestLabel viewLabel;
    QuestManagerFakes::CQuestLabel toggle;
};

TEST_F(QuestLogTest, TheViewSwitchShowsTheOtherListWithItsSelectedQuest)
{
    Quest("Hunt", RPG_QUEST_STATE_ACTIVE);
    ASSERT_EQ("Hunt alias", game.title.text) << "the first active quest is selected and titled";
    EXPECT_TRUE(game.title.visible);
    // "Hunt alias" has 10 characters, so it is 100 pixels wide: 700 - 50 - 12 puts the label at
    // 638, and the two end caps make it 100 + 24 = 124 wide.
    EXPECT_EQ(LabelX("Hunt alias", 700.0f), game.title.x);
    EXPECT_EQ(124.0f, game.title.width);
    // Kept to compare with the page shown after switching there and back.
    const std::string huntPage = game.questText.text;
    EXPECT_EQ(0u, huntPage.find("Objective:\n"));

    // Nothing is selected among the resolved quests: the title goes empty.
    toggle.text = "Switch";
    // The switch hides the active list, its page and the track button, shows the resolved pair,
    // and takes the title from the selection of the list now shown.
    game.quests.ToggleQuestView();
    EXPECT_FALSE(game.quests.GetQuestViewFlag());
    EXPECT_EQ("", game.title.text);
    EXPECT_FALSE(game.title.visible) << "a blank title would stand over the page";
    EXPECT_EQ("", toggle.text);
    EXPECT_EQ("Completed quests", viewLabel.text);
    EXPECT_EQ("Completed quests", viewLabel.tooltip);
    // 16 characters make 160 pixels: 210 - 80 - 12 = 118 for the position, and 160 + 24 = 184 for
    // the width.
    EXPECT_EQ(LabelX("Completed quests", 210.0f), viewLabel.x);
    EXPECT_EQ(184.0f, viewLabel.width);
    EXPECT_FALSE(game.questList.visible);
    EXPECT_FALSE(game.questText.visible);
    EXPECT_FALSE(game.trackButton.visible);
    EXPECT_TRUE(game.resolvedList.visible);
    EXPECT_TRUE(resolvedText.visible);

    // Back: the selected active quest's page and title again; the track button stays hidden.
    game.questText.text.clear();
    // The page was cleared just before, so it can match huntPage only if the switch fills it in
    // again.
    game.quests.ToggleQuestView();
    EXPECT_TRUE(game.quests.GetQuestViewFlag());
    EXPECT_EQ("Hunt alias", game.title.text);
    EXPECT_TRUE(game.title.visible);
    EXPECT_EQ(huntPage, game.questText.text);
    EXPECT_EQ("Active quests", viewLabel.text);
    EXPECT_TRUE(game.questList.visible);
    EXPECT_TRUE(game.questText.visible);
    EXPECT_FALSE(game.resolvedList.visible);
    EXPECT_FALSE(resolvedText.visible);
    EXPECT_FALSE(game.trackButton.visible);
}

TEST_F(QuestLogTest, EachViewTitlesOnlyItsOwnQuests)
{
    CQuest* hunt = Quest("Hunt", RPG_QUEST_STATE_ACTIVE);
    // Each list has its own selection and its own page, but both views share one title. Filing the
    // quest may therefore fill the resolved page at any time, while the title changes only if the
    // resolved view is shown.
    CQuest* done = Quest("Done", RPG_QUEST_STATE_FINISHED);
    ASSERT_EQ(1u, game.resolvedList.items.size());
    EXPECT_TRUE(game.resolvedList.items[0]->selected) << "the first resolved line is selected at once";
    EXPECT_NE("", resolvedText.text) << "its page is filled in the active view";
    EXPECT_EQ("Hunt alias", game.title.text) << "but the active view keeps its title";

    game.quests.ToggleQuestView();
    EXPECT_EQ("Done alias", game.title.text);
    game.questText.text.clear();
    // The same rule the other way round: the active page is refilled behind the resolved view, and
    // the shared title stays with Done.
    game.quests.ShowActiveQuestInfo(hunt->Id);
    EXPECT_NE("", game.questText.text) << "the active page is filled in the resolved view";
    EXPECT_EQ("Done alias", game.title.text) << "but the resolved view keeps its title";

    // Ids of no quest of the searched lists change nothing.
    resolvedText.text = "kept";
    // Each call gets the id of a quest that exists, but in the other view's list. A lookup over
    // all quests would find it and overwrite the page or the title.
    game.quests.ShowResolvedQuestInfo(hunt->Id);
    game.quests.ShowActiveQuestInfo(done->Id);
    EXPECT_EQ("kept", resolvedText.text);
    EXPECT_EQ("Done alias", game.title.text);
}

TEST_F(QuestLogTest, AQuestThatEndsInPlayMovesToTheCompletedViewWhereAQuestWithoutAliasTakesNoLine)
{
    // Needed before the Update further down, which carries the ended quest over.
    ASSERT_TRUE(game.quests.InitQuestManager());
    // A quest the player has no name for, in each list that shows lines: none.
    for (int list : {RPG_QUEST_STATE_ACTIVE, RPG_QUEST_STATE_FINISHED, RPG_QUEST_STATE_FAILED})
        game.File(game.Template("Unnamed " + std::to_string(list)), list);
    EXPECT_TRUE(game.questList.items.empty());
    EXPECT_TRUE(game.resolvedList.items.empty());

    // The errand the player took ends as the game runs.
    Ashgrave::CRPGQuestsTemplate& house = game.QuestTemplate("House");
    // The condition is met by Enter("House") below, so this quest ends through play and not by
    // being filed as finished.
    house.AddFinishCondition("Enter location,House,");
    game.Activate(house);
    ASSERT_EQ(std::vector<std::string>{"House alias"}, game.questList.Texts());
    game.Enter("House");
    // This Update does the whole move: the line leaves the active list, appears in the resolved
    // one, is selected as the first there, and has its page filled while the active view is still
    // shown.
    game.quests.Update(10);
    EXPECT_TRUE(game.questList.Texts().empty()) << "it leaves the active list";
    ASSERT_EQ(std::vector<std::string>{"House alias"}, game.resolvedList.Texts());
    EXPECT_TRUE(game.resolvedList.items[0]->selected) << "the completed view's first line is selected";
    EXPECT_EQ(0u, resolvedText.text.find("Objective:\n"));

    game.quests.ToggleQuestView();
    EXPECT_EQ("House alias", game.title.text);
    EXPECT_EQ("Completed quests", viewLabel.text);
}

TEST_F(QuestLogTest, AResolvedLineShowsItsOutcomeAndTheLastOneGetsItsPlainLookBack)
{
    Quest("Done", RPG_QUEST_STATE_FINISHED);
    CQuest* lost = Quest("Lost", RPG_QUEST_STATE_FAILED);
    game.quests.ToggleQuestView();
    // Both references are taken after the last quest was filed; index 0 is the finished quest and
    // index 1 the failed one, in the order of filing.
    GameFakes::CFakeListItem& doneLine = *game.resolvedList.items[0];
    GameFakes::CFakeListItem& lostLine = *game.resolvedList.items[1];
    // The outcome picks the image of a selected line: grey for a finished quest, red for a failed
    // one.
    EXPECT_EQ("SelectionImage/SelectionItemImageGrey", doneLine.brush);
    EXPECT_TRUE(SameColour(kWhite, doneLine.selectionColour));
    EXPECT_TRUE(SameColour(kBlack, lostLine.selectionColour)) << "added unselected";

    // As in the active list, the click only moves the list's selection. The handler then gives the
    // new line its look and turns the line selected before it back to black.
    game.resolvedList.Click(static_cast<unsigned int>(lost->Id));
    game.quests.OnResolvedQuestSelected();
    EXPECT_EQ("SelectionImage/SelectionItemImageRed", lostLine.brush);
    EXPECT_TRUE(SameColour(kWhite, lostLine.selectionColour));
    EXPECT_TRUE(SameColour(kBlack, doneLine.selectionColour)) << "the previous line's plain look";
    EXPECT_EQ("Lost alias - Failed", game.title.text);
    // The suffix makes the text 19 characters long, so the label starts at 700 - 95 - 12 = 593.
    // Measured without it, the position would be 638.
    EXPECT_EQ(LabelX("Lost alias - Failed", 700.0f), game.title.x) << "measured with the suffix";

    // Without a selection nothing changes.
    lostLine.selected = false;
    game.title.text = "kept";
    game.quests.OnResolvedQuestSelected();
    EXPECT_EQ("kept", game.title.text);
}

TEST_F(QuestLogTest, ALineTakesTheLookOfItsColourCode)
{
    // One case: the colour code passed in, the image expected once the line is selected, and
    // whether the text is dimmed.
    struct SRow
    {
        int code;
        const char* image;
        bool dimmed;
    };
    // Codes 0 to 4 choose an image. Adding 100 keeps the image and dims the text, so 104 gives the
    // red image of 4. Everything else, such as 5, -1 and 99, gets the default image and black
    // text.
    const SRow rows[] = {{0, "SelectionItemImageGrey", false},   {1, "SelectionItemImageGreen", false},
                         {2, "SelectionItemImageYellow", false}, {3, "SelectionItemImageOrange", false},
                         {4, "SelectionItemImageRed", false},    {5, "SelectionItemImage", false},
                         {-1, "SelectionItemImage", false},      {100, "SelectionItemImageGrey", true},
                         {104, "SelectionItemImageRed", true},   {99, "SelectionItemImage", false}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.code);
        GameFakes::CFakeListItem line("Errand", 1);
        // A marker value that shows whether the brush was written.
        line.brush = "before";
        // The unselected call has to come first, since the selected one replaces the brush and the
        // marker would be lost. The text colour depends on the code alone and is the same in both
        // calls.
        game.quests.ColourQuestLine(&line, false, row.code);
        EXPECT_TRUE(SameColour(row.dimmed ? kDimmed : kBlack, line.textColour));
        EXPECT_TRUE(SameColour(kBlack, line.selectionColour));
        EXPECT_EQ("before", line.brush) << "an unselected line keeps its brush";
        game.quests.ColourQuestLine(&line, true, row.code);
        EXPECT_TRUE(SameColour(row.dimmed ? kDimmed : kBlack, line.textColour));
        EXPECT_TRUE(SameColour(kWhite, line.selectionColour));
        EXPECT_EQ(std::string("SelectionImage/") + row.image, line.brush);
    }
    // A null line must be ignored. There is nothing to compare afterwards; returning from the call
    // is the check.
    game.quests.ColourQuestLine(nullptr, true, 3);
}

TEST_F(QuestLogTest, TheActiveListsLinesAreColouredByLevelAndDimmedAtTheTop)
{
    game.PlayerRecord().characterLevel = 5;
    // Level 8 against the player's 5 is three above, which rates 4, the red image. The quest has
    // no parent, so its text is dimmed as well. Filed first, it is selected, and only then does a
    // line get its brush.
    CQuest* parent = Quest("Parent", RPG_QUEST_STATE_ACTIVE, {{"Suggested_level", 8}});
    // Level 4 is one below the player's, which rates 1, the green image. The parent is set before
    // filing so that the line is made as a child, with black text.
    Ashgrave::CRPGQuestsTemplate& child = game.QuestTemplate("Child", {{"Suggested_level", 4}});
    child.SetPropertyValue("Parent_quest", "Parent");
    CQuest* kid = game.File(child, RPG_QUEST_STATE_ACTIVE);
    GameFakes::CFakeListItem* parentLine = game.questList.Line(static_cast<unsigned int>(parent->Id));
    GameFakes::CFakeListItem* childLine = game.questList.Line(static_cast<unsigned int>(kid->Id));
    ASSERT_NE(nullptr, childLine);
    EXPECT_EQ("SelectionImage/SelectionItemImageRed", parentLine->brush) << "selected, insane";
    EXPECT_TRUE(SameColour(kDimmed, parentLine->textColour)) << "a top-level quest";
    EXPECT_TRUE(SameColour(kBlack, childLine->textColour));

    // The child's brush can be checked only after it is selected, because an unselected line keeps
    // the brush it had.
    game.questList.Click(static_cast<unsigned int>(kid->Id));
    game.quests.SelectQuestLine();
    EXPECT_EQ("SelectionImage/SelectionItemImageGreen", childLine->brush);
    EXPECT_TRUE(SameColour(kBlack, parentLine->selectionColour)) << "the previous line unselected";
    // Recolouring goes over lines whose selection is already settled: it must keep the child's
    // selected look and must not give the parent's back.
    game.quests.RecolourQuestLines();
    EXPECT_TRUE(SameColour(kWhite, childLine->selectionColour));
    EXPECT_TRUE(SameColour(kBlack, parentLine->selectionColour));
}

TEST_F(QuestLogTest, TheAutoselectLineIsTheFirstOfAnActiveAutoselectQuest)
{
    CQuest* first = Quest("First", RPG_QUEST_STATE_ACTIVE);
    Quest("Second", RPG_QUEST_STATE_ACTIVE);
    CQuest* third = Quest("Third", RPG_QUEST_STATE_ACTIVE);
    // Set only after the quest was filed, so that it does not take the selection or the first
    // place on arrival. First is still selected when its line is removed.
    third->Template->SetPropertyValue("Autoselect", "1");
    // A line whose quest has left the active list does not count, whatever its template says.
    CQuest* gone = Quest("Gone", RPG_QUEST_STATE_FINISHED, {{"Autoselect", 1}});
    // The line of a finished quest is put into the active list by hand, ahead of Second, as the
    // list would not get one by itself.
    game.questList.InsertItem("Gone", gone->Id, game.questList.items[0].get());
    ASSERT_EQ("First alias", game.quests.GetSelectedQuestLine()->GetText());

    // Gone stands before Third and its template has Autoselect, yet it is passed over because its
    // quest is not active.
    game.quests.RemoveQuestLine(first->Id);
    EXPECT_EQ("Third alias", game.quests.GetSelectedQuestLine()->GetText());
    // Gone and Second remain. Neither belongs to an active autoselect quest, so the first line is
    // taken, even though its quest is finished.
    game.quests.RemoveQuestLine(third->Id);
    EXPECT_EQ("Gone", game.quests.GetSelectedQuestLine()->GetText()) << "no line qualifies: the first line";
}

TEST_F(QuestLogTest, TheLevelColourRatesTheSuggestedLevelAgainstThePlayers)
{
    game.PlayerRecord().characterLevel = 5;
    // Suggested level to colour, for a player of level 5: two or more below gives 0, one below 1,
    // equal or one above 2, two above 3, three or more above 4. A suggested level of 0 is not
    // rated as far below the player but gets the middle colour 2.
    const std::map<int, int> colours = {{0, 2}, {1, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {8, 4}, {20, 4}};
    for (const auto& row : colours)
    {
        SCOPED_TRACE(row.first);
        CQuest* quest = Quest("Level" + std::to_string(row.first), RPG_QUEST_STATE_ACTIVE,
                              {{"Suggested_level", row.first}});
        EXPECT_EQ(row.second, game.quests.GetQuestLevelColour(quest->Id));
    }
    // Level 8 would rate 4 for an active quest with a player present, so each 2 below can only be
    // the fallback value.
    CQuest* hard = Quest("Hard", RPG_QUEST_STATE_ACTIVE, {{"Suggested_level", 8}});
    CQuest* done = Quest("Done", RPG_QUEST_STATE_FINISHED, {{"Suggested_level", 8}});
    EXPECT_EQ(2, game.quests.GetQuestLevelColour(done->Id)) << "not an active quest";
    EXPECT_EQ(2, game.quests.GetQuestLevelColour(-7)) << "no quest";
    game.rpgWorld.player = nullptr;
    EXPECT_EQ(2, game.quests.GetQuestLevelColour(hard->Id)) << "no player unit";
}

TEST_F(QuestLogTest, TheRewardNoticePausesTheGameOnlyWithItsTextWindow)
{
    QuestManagerFakes::CQuestLabel rewardWindow;
    QuestManagerFakes::CQuestTextWindow rewardText;
    QuestManagerFakes::CQuestLabel rewardTitle;
    // Hidden by hand, so that the checks below show whether the call made it visible.
    rewardWindow.visible = false;
    game.managerWorld.windows["QuestRewardWindow"] = &rewardWindow;
    game.managerWorld.windows["QuestRewTitle"] = &rewardTitle;

    // The text window is not registered yet. The title is set and the cursor shown all the same,
    // but the window stays hidden and the game runs on.
    game.quests.ShowQuestRewardWindow({"Well done", "50 serum"});
    EXPECT_TRUE(game.managerWorld.pauses.empty());
    EXPECT_FALSE(rewardWindow.visible);
    EXPECT_EQ("Well done", rewardTitle.text);
    // This title is a plain label without end caps: 9 characters are 90 pixels wide, so it starts
    // at 250 - 45 = 205.
    EXPECT_EQ(CentredX("Well done", 250.0f), rewardTitle.x);
    EXPECT_EQ(1, game.managerWorld.cursorShows);

    // From here on the text window can be found, and the same call also fills the text, shows the
    // window and pauses the game.
    game.managerWorld.windows["QuestRewardMultilineEdit"] = &rewardText;
    game.quests.ShowQuestRewardWindow({"Thanks", "A rifle"});
    EXPECT_EQ(std::vector<bool>{true}, game.managerWorld.pauses);
    EXPECT_TRUE(rewardWindow.visible);
    EXPECT_EQ("A rifle", rewardText.text);
    EXPECT_EQ("FF000000", rewardText.properties["NormalTextColour"]);
    EXPECT_EQ("Thanks", rewardTitle.text);
    EXPECT_EQ(2, game.managerWorld.cursorShows);
}

TEST_F(QuestLogTest, RewardNoticesShowOneAtATimeAndTheOthersWaitOldestFirst)
{
    QuestManagerFakes::CQuestLabel rewardWindow;
    QuestManagerFakes::CQuestTextWindow rewardText;
    QuestManagerFakes::CQuestLabel rewardTitle;
    // The window's visibility decides whether a queued notice shows at once or waits, so it must
    // start hidden.
    rewardWindow.visible = false;
    game.managerWorld.windows["QuestRewardWindow"] = &rewardWindow;
    game.managerWorld.windows["QuestRewardMultilineEdit"] = &rewardText;
    game.managerWorld.windows["QuestRewTitle"] = &rewardTitle;

    game.quests.QueueQuestReward({"Well", "50 serum"});
    EXPECT_TRUE(rewardWindow.visible) << "no notice on screen: it shows at once";
    EXPECT_EQ("50 serum", rewardText.text);
    EXPECT_EQ(0u, game.rewards.GetCount());
    // The window is still open, so both notices go to the waiting list, and neither touches the
    // title nor pauses the game again.
    game.quests.QueueQuestReward({"Mill", "A rifle"});
    game.quests.QueueQuestReward({"Bridge", "A knife"});
    EXPECT_EQ("Well", rewardTitle.text) << "the window keeps its notice while it shows";
    EXPECT_EQ(2u, game.rewards.GetCount());
    EXPECT_EQ(std::vector<bool>{true}, game.managerWorld.pauses);

    // Each time the window is closed the oldest waiting notice comes.
    for (const char* next : {"Mill", "Bridge"})
    {
        // Stands for the player closing the window. ShowNextQuestReward then takes the oldest
        // notice, so Mill comes before Bridge, and returns true because it had one to show.
        rewardWindow.visible = false;
        EXPECT_TRUE(game.quests.ShowNextQuestReward()) << next;
        EXPECT_TRUE(rewardWindow.visible) << next;
        EXPECT_EQ(next, rewardTitle.text);
    }
    EXPECT_EQ("A knife", rewardText.text);
    // One pause for each notice shown: Well, Mill and Bridge.
    EXPECT_EQ((std::vector<bool>{true, true, true}), game.managerWorld.pauses);
    rewardWindow.visible = false;
    // With nothing waiting the call returns false and must neither open the window nor pause the
    // game, so the number of pauses stays at three.
    EXPECT_FALSE(game.quests.ShowNextQuestReward());
    EXPECT_FALSE(rewardWindow.visible);
    EXPECT_EQ(3u, game.managerWorld.pauses.size());
}

/// The logic module's actors in the order the test lists them.
class CListedActors : public CStubLogicInterface
{
public:
    // Returns a copy of the list, so the caller gets the actors in the order the test chose, which
    // decides which of two equal names is found first.
    std::list<TorvaneApi::IActor*> ActorGetAll() override { return actors; }
    // The pointers are not owned; the test's own local actors stand behind them.
    std::list<TorvaneApi::IActor*> actors;
};

TEST(QuestLocationTest, TheGameFindsTheFirstLocationActorOfThatExactName)
{
    QuestManagerFakes::CLocationActor mill("Mill");
    QuestManagerFakes::CLocationActor secondMill("Mill");
    QuestManagerFakes::CLocationActor gate("Gate");
    // It has the right name but is no location actor, and it stands first in the list, so a search
    // by name alone would return it.
    LogicFakes::CStubActor notALocation("Mill", nullptr, "NPCSpawner", nullptr);
    for (QuestManagerFakes::CLocationActor* location : {&mill, &secondMill, &gate})
        location->SetPropertyValue("Name", location->GetName());
    notALocation.SetPropertyValue("Name", "Mill");
    CListedActors logic;
    // The order matters: the wrong kind of actor comes first and `mill` stands before
    // `secondMill`, so the expected result proves both the check of the kind and the choice of the
    // first match.
    logic.actors = {&notALocation, &gate, &mill, &secondMill};
    GameFaceFakes::CHandedApis apis;
    apis.logic = &logic;

    Ashgrave::CQuestManager quests;
    EXPECT_EQ(&mill, quests.FindLocationActor("Mill"));
    EXPECT_EQ(&gate, quests.FindLocationActor("Gate"));
    EXPECT_EQ(nullptr, quests.FindLocationActor("mill")) << "names compare exactly";
    EXPECT_EQ(nullptr, quests.FindLocationActor(""));
    // The same manager has just found "Mill", so getting nothing now shows that the lookup asks
    // for the logic module on each call and keeps no earlier result.
    apis.logic = nullptr;
    EXPECT_EQ(nullptr, quests.FindLocationActor("Mill")) << "no logic module";
}

}
