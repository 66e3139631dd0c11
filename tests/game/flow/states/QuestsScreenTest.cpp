// The quest log's window state hands the player's view switch and choice of
// a resolved quest to the game's quest manager.

#include "tests/game/flow/states/WindowScreenFakes.h"

#include "game/flow/GameManager.h"
#include "game/world/quests/QuestManager.h"
#include "game/flow/states/screens/QuestsScreen.h"

#include <gtest/gtest.h>

#include <memory>

namespace QuestsScreenTests
{

using Ashgrave::CQuestsScreen;

class QuestsScreenTest : public WindowFakes::CWindowScreenTest
{
protected:
    Ashgrave::CQuestManager& Quests() { return *Ashgrave::GetRPGGameManager().GetQuestManager(); }
};

TEST_F(QuestsScreenTest, TheViewSwitchAndTheResolvedListReachTheQuestManager)
{
    auto resolved = std::make_unique<ScreenFakes::CScreenListbox>("QuestListHidden", gui.calls);
    // The reference stays good after the move below: the unique_ptr hands over its pointer, and
    // the listbox itself stays where it is.
    ScreenFakes::CScreenListbox& list = *resolved;
    gui.windows["QuestListHidden"] = std::move(resolved);
    // The line is selected by hand before the screen opens, so the selection event further down
    // finds a chosen line.
    list.AddItem("Lost", 41)->SetSelected(true);
    Open("Quests");
    // The flag starts true, so the first switch makes it false and shows the resolved list, and
    // the second makes it true and hides the list again.
    ASSERT_TRUE(Quests().GetQuestViewFlag());

    Click(CQuestsScreen::kViewSwitch);
    EXPECT_FALSE(Quests().GetQuestViewFlag());
    EXPECT_TRUE(list.visible) << "the resolved list shows";
    EXPECT_EQ("Quests", Current()) << "the log stays open";

    States().OnGUIEvent(56, CQuestsScreen::kResolvedList);
    EXPECT_EQ("SelectionImage/SelectionItemImageRed", list.items[0]->brush)
        << "the chosen line of a quest that is not finished looks failed";

    Click(CQuestsScreen::kViewSwitch);
    EXPECT_TRUE(Quests().GetQuestViewFlag());
    EXPECT_FALSE(list.visible);
}

}
