// The world map window's quest over the game's quest manager: the quest of
// the quest log's selected line, already when the selection asks the map to
// highlight the quest's scene, and none once that quest has ended or
// without a manager.

#include "tests/game/support/QuestManagerFakes.h"

#include "game/screens/windows/WorldMapWindow.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"

#include <gtest/gtest.h>

#include <string>

namespace WorldMapQuestGameTests
{

/// The game's quest manager as the test's, or none.
class CMapQuestManagerAccess : public Ashgrave::IQuestManagerAccess
{
public:
    Ashgrave::CQuestManager* GetQuestManager() override { return manager; }

    Ashgrave::CQuestManager* manager = nullptr;

private:
    Ashgrave::CHandedFace<Ashgrave::IQuestManagerAccess> handed{*this};
};

TEST(WorldMapQuestGameTest, TheMapNamesTheSelectedActiveQuestFromTheMomentItsSceneIsHighlighted)
{
    CMapQuestManagerAccess access;
    Ashgrave::IWorldMapQuest& face = Ashgrave::CFaceLookup<Ashgrave::IWorldMapQuest>::Get();
    std::string alias = "kept", description = "kept";
    EXPECT_FALSE(face.GetSelectedQuest(alias, description)) << "no quest manager";

    QuestManagerFakes::CQuestManagerGame game;
    access.manager = &game.quests;
    ASSERT_TRUE(game.quests.InitQuestManager());
    EXPECT_FALSE(face.GetSelectedQuest(alias, description)) << "no quest selected";

    Ashgrave::CRPGQuestsTemplate& house = game.QuestTemplate("House");
    house.SetPropertyValue("Scene", "dovo_1.scs");
    house.AddFinishCondition("Enter location,House,");
    // The map names its quest on the highlight's call: the selection answers already.
    bool namedAtHighlight = false;
    game.managerWorld.onHighlight = [&](const std::string&) {
        std::string shownAlias, shownDescription;
        namedAtHighlight = face.GetSelectedQuest(shownAlias, shownDescription) && shownAlias == "House alias";
    };
    Ashgrave::CQuest* quest = game.Activate(house);
    EXPECT_TRUE(namedAtHighlight);
    ASSERT_TRUE(face.GetSelectedQuest(alias, description));
    EXPECT_EQ("House alias", alias);
    EXPECT_EQ(game.quests.GetQuestInfoAsText(quest), description);

    game.Enter("House");
    game.quests.Update(10);
    EXPECT_FALSE(face.GetSelectedQuest(alias, description)) << "the quest has ended";
}

}
