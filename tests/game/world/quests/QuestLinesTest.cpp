// The quest log's active-quest lines: which line is selected when quests
// start and end, children ordered under their parent, the selected quest's
// marker on the maps, the track button's echo, and the HUD's five tracked
// quests.

#include "tests/game/support/QuestManagerFakes.h"

#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Ashgrave::CQuest;
using Ashgrave::RPG_QUEST_STATE_ACTIVE;

namespace
{

// Each test runs on a fixture object of its own, so no quest, line or recorded call carries over
// to the next test. The tests drive `game.quests` and then read what its fakes hold or recorded.
class QuestLinesTest : public ::testing::Test
{
protected:
    using Strings = std::vector<std::string>;

    /// An active quest of a new template; it ends only when the player enters "Nowhere".
    CQuest* Start(const std::string& name, const std::map<std::string, int>& ints = {}, const std::string& parent = "")
    {
        // The properties are set before Activate because that call already makes the line, and its
        // text and its place under a parent are asserted straight afterwards.
        Ashgrave::CRPGQuestsTemplate& made = game.QuestTemplate(name, ints);
        // Replaces the alias QuestTemplate gave, so that a line reads "First" and not "First
        // alias".
        made.SetPropertyValue("Alias", name);
        made.SetPropertyValue("Parent_quest", parent);
        made.AddFinishCondition("Enter location,Nowhere,");
        return game.Activate(made);
    }
    /// The text of the selected line; "" without one.
    std::string Selected() const
    {
        // Asks the manager, where ListSelection asks the list itself; a test that checks both
        // shows that the two agree. A child's text comes with its " - " prefix.
        TorvaneApi::IGUIListboxItem* line = game.quests.GetSelectedQuestLine();
        return line != nullptr ? line->GetText() : std::string();
    }
    /// The texts of the lines the list shows selected.
    Strings ListSelection() const
    {
        // Collects every selected item in list order, so a result of one text also proves that the
        // previous line was unselected.
        Strings texts;
        for (const auto& item : game.questList.items)
            if (item->selected)
                texts.push_back(item->text);
        return texts;
    }

    QuestManagerFakes::CQuestManagerGame game;
};

TEST_F(QuestLinesTest, TheFirstLineIsSelectedAtOnceLaterOnesOnlyWhenAutoselected)
{
    CQuest* first = Start("First");
    EXPECT_EQ("First", Selected());
    EXPECT_EQ(first->Id, game.quests.GetSelectedQuestId());
    Start("Second");
    EXPECT_EQ("First", Selected());
    // Autoselect also decides the place: started third, the quest stands first, which gives
    // Urgent, First, Second.
    Start("Urgent", {{"Autoselect", 1}});
    EXPECT_EQ((Strings{"Urgent", "First", "Second"}), game.questList.Texts());
    EXPECT_EQ("Urgent", Selected());
    EXPECT_EQ(Strings{"Urgent"}, ListSelection());
    Start("Hidden", {{"Hidden", 1}});
    EXPECT_EQ(3u, game.questList.items.size()) << "a hidden quest has no line";
}

TEST_F(QuestLinesTest, ChildrenStandUnderTheirParentInTheirOrder)
{
    Start("Parent");
    Start("Other");
    // The children start in the order 1, 3, 2, so the expected 1, 2, 3 can only come from
    // Child_order. "Other" started before them and still ends up below all three.
    Start("c1", {{"Child_order", 1}}, "Parent");
    Start("c3", {{"Child_order", 3}}, "Parent");
    Start("c2", {{"Child_order", 2}}, "Parent");
    EXPECT_EQ((Strings{"Parent", " - c1", " - c2", " - c3", "Other"}), game.questList.Texts());

    // A child of a parent that shows no line gets none either.
    Start("Secret", {{"Hidden", 1}});
    // Secret is active but hidden, so Clue has a parent without a line. The count stays at five:
    // Parent, its three children and Other.
    Start("Clue", {{"Child_order", 1}}, "Secret");
    EXPECT_EQ(5u, game.questList.items.size());
    // A child whose parent is not active stands alone at the end.
    Start("Stray", {{"Child_order", 1}}, "Nobody");
    // "Nobody" names no active quest, so the line is added as a top-level one, without the " - "
    // of a child. This differs from Clue, whose parent is active and merely hidden.
    EXPECT_EQ("Stray", game.questList.Texts().back());
}

TEST_F(QuestLinesTest, ARemovedLinePassesTheSelectionToASiblingElseTheAutoselectLine)
{
    Start("Parent");
    CQuest* c1 = Start("c1", {{"Child_order", 1}}, "Parent");
    CQuest* c2 = Start("c2", {{"Child_order", 2}}, "Parent");
    // Order 150 keeps c9 out of the choice of the next sibling, although it stands last under the
    // parent.
    Start("c9", {{"Child_order", 150}}, "Parent");
    // The click changes the list's selection; SelectQuestLine then makes the manager take it over.
    // Without the second call the manager would not have seen the change.
    game.questList.Click(static_cast<unsigned int>(c1->Id));
    game.quests.SelectQuestLine();
    ASSERT_EQ(" - c1", Selected());

    game.quests.RemoveQuestLine(c1->Id);
    EXPECT_EQ(" - c2", Selected()) << "the last sibling below order 100";
    EXPECT_EQ(Strings{" - c2"}, ListSelection());
    EXPECT_FALSE(game.abortButton.visible) << "the abort button went with the selected line";

    // RemoveQuestLine takes away the line and not the quest, so c1 is still active and is the
    // sibling chosen here. As it has no line, the choice falls through to the autoselect line, and
    // with no autoselect quest that is the first line, Parent.
    game.quests.RemoveQuestLine(c2->Id);
    EXPECT_EQ("Parent", Selected()) << "the chosen sibling c1 has no line any more";

    // Parent and c9 are the two lines left, and an unknown id must leave both alone.
    game.quests.RemoveQuestLine(-5);
    EXPECT_EQ(2u, game.questList.items.size()) << "no line of that id";
}

TEST_F(QuestLinesTest, TheLastLineGoneEmptiesTheTitleAndTheText)
{
    CQuest* only = Start("Only");
    // The title and text get known contents first, so that the empty strings below prove the
    // removal cleared them.
    game.title.text = "Only";
    game.questText.text = "Find it";
    game.quests.RemoveQuestLine(only->Id);
    EXPECT_EQ("", game.title.text);
    EXPECT_EQ("", game.questText.text);
    EXPECT_EQ(nullptr, game.quests.GetSelectedQuestLine());
}

TEST_F(QuestLinesTest, TheTrackButtonsEchoOfASelectionIsSwallowedOnce)
{
    // QuickInfo makes the quest tracked from its start. Selecting its line therefore switches the
    // button on, and the manager has to expect one change notice from that.
    CQuest* tracked = Start("Tracked", {{"QuickInfo", 1}});
    EXPECT_TRUE(tracked->Tracked);
    EXPECT_TRUE(game.trackButton.selected) << "the button shows the quest's flag";

    // The test makes this call by hand in place of the button's notice. The flag goes true, true,
    // false over the two calls: the first is ignored, the second toggles.
    game.quests.ToggleTracking();   // the change the selection raised
    EXPECT_TRUE(tracked->Tracked);
    game.quests.ToggleTracking();   // the player's click
    EXPECT_FALSE(tracked->Tracked);

    // A selection that finds the button right raises nothing to swallow.
    CQuest* plain = Start("Plain", {{"Autoselect", 1}});
    EXPECT_FALSE(plain->Tracked);
    // `sets` counts the writes to the button. The button already matches the untracked quest, so
    // SelectQuestLine writes nothing and expects no echo, and the next ToggleTracking counts as a
    // click and turns tracking on.
    const int sets = game.trackButton.sets;
    game.trackButton.selected = false;
    game.quests.SelectQuestLine();
    EXPECT_EQ(sets, game.trackButton.sets);
    game.quests.ToggleTracking();
    EXPECT_TRUE(plain->Tracked);
}

TEST_F(QuestLinesTest, TheSelectedQuestsLocationFallsBackToItsSecondLocation)
{
    QuestManagerFakes::CLocationActor mill("MillLocation");
    // Only this name can be found in the world, so "Gone" fails and the second location is marked
    // instead.
    game.managerWorld.locations["MillLocation"] = &mill;
    Ashgrave::CRPGQuestsTemplate& first = game.QuestTemplate("Mill");
    first.SetPropertyValue("Location", "Gone");
    first.SetPropertyValue("Second_location", "MillLocation");
    first.SetPropertyValue("Scene", "dovo");
    game.Activate(first);
    EXPECT_EQ(Strings{"MillLocation"}, game.managerWorld.marked);
    EXPECT_EQ(&mill, game.quests.GetMarkedLocation());
    EXPECT_EQ("dovo", game.managerWorld.highlights.back());

    // Autoselect is needed here: without it the line of Mill would keep the selection and its
    // marker would stay.
    Ashgrave::CRPGQuestsTemplate& second = game.QuestTemplate("Lost", {{"Autoselect", 1}});
    second.SetPropertyValue("Location", "Nowhere");
    CQuest* lost = game.Activate(second);
    // `marked` keeps a record of the markers set, so the old entry remains; the removal shows up
    // as the "unmark" call.
    EXPECT_EQ(Strings{"MillLocation"}, game.managerWorld.marked) << "neither location exists: no marker";
    EXPECT_EQ(Strings{"unmark"}, game.questWorld.CallsOf("unmark")) << "the mill's marker went";
    EXPECT_EQ(nullptr, game.quests.GetMarkedLocation());
    // The manager keeps the quest even when it has no location to mark, so the marked quest and
    // the marked location can differ.
    EXPECT_EQ(lost, game.quests.GetMarkedQuest());
    EXPECT_EQ("(none)", game.managerWorld.highlights.back());
}

TEST_F(QuestLinesTest, TheHUDShowsTheFirstFiveVisibleTrackedQuests)
{
    ASSERT_TRUE(game.quests.InitQuestManager());
    game.quests.Update(0);
    EXPECT_EQ(1, game.managerWorld.trackerShown) << "no active quests: the tracker shows with a scene";
    // An unused entry holds a single space, and there are five entries even with no quest to show.
    EXPECT_EQ(Strings(5, " "), game.managerWorld.Entries());
    EXPECT_EQ(nullptr, game.quests.GetTrackedQuest());

    // Each of these two quests fails one condition: the first is tracked but hidden, the second
    // visible but not tracked.
    Start("Hidden", {{"QuickInfo", 1}, {"Hidden", 1}});
    Start("Untracked");
    EXPECT_EQ(nullptr, game.quests.GetTrackedQuest()) << "neither shows among the tracked entries";
    // Six quests qualify for five entries, so F, the last one started, is left out.
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        Start(name, {{"QuickInfo", 1}});
    game.quests.Update(0);
    Strings lines;
    // Entries are compared as whole strings, so the font and colour tags and the four trailing
    // spaces must match too.
    for (const char* name : {"A", "B", "C", "D", "E"})
        lines.push_back(std::string("[font='Journal-13'][colour='FFFFFFFF']") + name +
                        "[font='hudAmmo'][colour='FFE0E0E0']    ");
    EXPECT_EQ(lines, game.managerWorld.Entries());
    // The player panel names the first of them.
    ASSERT_NE(nullptr, game.quests.GetTrackedQuest());
    EXPECT_EQ("A", game.quests.GetTrackedQuest()->Template->GetPropertyValue("Alias"));

    // A to E are still tracked; without the scene actor the next Update blanks all five entries
    // again.
    game.managerWorld.sceneActor = false;
    game.quests.Update(0);
    EXPECT_EQ(Strings(5, " "), game.managerWorld.Entries()) << "without a scene nothing is shown";
}

TEST_F(QuestLinesTest, ResolvedQuestsGetALineInTheSecondList)
{
    // File puts a quest straight into the list of the given state, without playing it to its end.
    // Finished and failed quests share the second list, and a hidden one gets no line there
    // either.
    game.File(game.QuestTemplate("Done"), Ashgrave::RPG_QUEST_STATE_FINISHED);
    game.File(game.QuestTemplate("Secret", {{"Hidden", 1}}), Ashgrave::RPG_QUEST_STATE_FINISHED);
    game.File(game.QuestTemplate("Lost"), Ashgrave::RPG_QUEST_STATE_FAILED);
    EXPECT_EQ((Strings{"Done alias", "Lost alias"}), game.resolvedList.Texts());
    EXPECT_TRUE(game.questList.Texts().empty());
}

TEST_F(QuestLinesTest, TheSurvivalModeKeepsItsQuestNotice)
{
    Start("First");
    // The count is taken after a start in the normal mode and must be above zero, or the
    // comparison below would also hold if notices never came at all.
    const std::size_t notices = game.managerWorld.notices.size();
    EXPECT_GT(notices, 0u);
    game.managerWorld.gameMode = Ashgrave::CQuestManager::kSurvivalGameMode;
    game.quests.SelectQuestLine();
    EXPECT_EQ(notices, game.managerWorld.notices.size());
}

TEST_F(QuestLinesTest, WindowsTheGUIDestroyedAreNoneToTheManager)
{
    // The list is held by pointer so that the test can destroy it while the manager still has it
    // set.
    auto list = std::make_unique<QuestManagerFakes::CQuestLogList>();
    // Set before the quest starts, so that the selected line belongs to the list that is destroyed
    // below.
    game.quests.SetQuestListWindow(list.get());
    Start("First");
    ASSERT_NE(nullptr, game.quests.GetSelectedQuestLine());
    list.reset();
    EXPECT_EQ(nullptr, game.quests.GetQuestListWindow());
    EXPECT_EQ(nullptr, game.quests.GetSelectedQuestLine());
    // None of these reaches the list or its lines any more.
    game.quests.ToggleTracking();
    // With no selected line there is no quest to abort or toggle, and each call must return
    // without using the old pointers. Clear must still empty the active quests.
    game.quests.AbortCurrentQuest();
    game.quests.SelectQuestLine();
    game.quests.Clear();
    EXPECT_EQ(0, game.quests.GetQuestCount(RPG_QUEST_STATE_ACTIVE));
}

}
