// The console's words on the game's own side, typed at a scene with a main
// character and a teammate: "resistant" sets what the role-playing rules
// read, so a resistant unit's stamina no longer falls; "quests" counts the
// quest manager's lists and "quest" moves a quest between them; "wbonus"
// sets a stat of the weapon in the player's hands and of the slot it came from.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/QuestManagerFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/support/MemoryLog.h"

#include "game/base/console/ConsoleCommand.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/SceneRpgWorld.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/inventory/InventoryItem.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using Ashgrave::CQuest;

/// The quest manager of the test as the game's.
class CQuestAccess : public Ashgrave::IQuestManagerAccess
{
public:
    explicit CQuestAccess(Ashgrave::CQuestManager& theQuests) : quests(theQuests) {}
    Ashgrave::CQuestManager* GetQuestManager() override { return &quests; }

    Ashgrave::CQuestManager& quests;
};

class SceneConsoleGameTest : public ::testing::Test
{
protected:
    SceneConsoleGameTest()
    {
        EXPECT_EQ(0, scene.ComponentAdd(&player));
        player.SetControlledUnit(&hero);
        hero.BindRpgRecord();
        mate.BindRpgRecord();
        scene.AddUnit(&hero);
        scene.AddUnit(&mate);
        current.scene = &scene;
    }
    ~SceneConsoleGameTest() override { scene.ComponentRemove(&player); }

    /// A line typed into the console and entered.
    static void Type(const std::string& line) { Ashgrave::CConsoleCommand(line).Execute(); }

    /// Whether the unit's stamina stays full when the rules lower it.
    static bool KeepsStamina(Ashgrave::CBaseUnit& unit)
    {
        Ashgrave::CRPGAttribute* stamina = unit.GetRpgRecord().GetSecondaryAttribute(Ashgrave::RPG_STAMINA);
        stamina->SetCurrent(stamina->maximum);
        stamina->Decrease(5.0f);
        return stamina->current == stamina->maximum;
    }

    /// The last counts line "quests" posted to the HUD's log.
    std::string LastCounts() const
    {
        std::string found;
        for (const std::string& text : log.Texts())
            if (text.find("HUD log 0: ") != std::string::npos)
                found = text.substr(text.find("Total: "), text.find('\n') - text.find("Total: "));
        return found;
    }

    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    QuestManagerFakes::CQuestManagerGame questGame;
    CQuestAccess access{questGame.quests};
    Ashgrave::CHandedFace<Ashgrave::IQuestManagerAccess> handedQuests{access};
    // The rules read the scene's world, handed after the quest game's own.
    Ashgrave::CSceneRpgWorld world;
    RpgFakes::CHandedRpgGame rules{world};
    GameFaceFakes::CHandedScene current;
    Ashgrave::CActorScene scene{"Scene", nullptr, "Scene", nullptr};
    Ashgrave::CActorPlayer player{"Player", nullptr, "Player", nullptr};
    Ashgrave::CMainCharacterUnit hero{"Hero", nullptr, "MainCharacterUnit", nullptr};
    Ashgrave::CTeammateUnit mate{"Mate", nullptr, "TeammateUnit", nullptr};
};

TEST_F(SceneConsoleGameTest, ResistantSetsWhatTheRulesReadSoTheStaminaOfAResistantUnitDoesNotFall)
{
    struct SCase
    {
        const char* line;
        bool heroKeeps;
        bool mateKeeps;
    };
    // Each line runs on what the lines before it left.
    const SCase cases[] = {
        {"", false, false},
        {"resistant", true, false},
        {"RES", false, false},
        {"res on", true, false},
        {"res on", true, false},
        {"resistant allies", true, true},
        {"resistant maybe", true, true},
        {"res off", false, true},
        {"resistant teammates", false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.line);
        Type(c.line);
        EXPECT_EQ(c.heroKeeps, KeepsStamina(hero));
        EXPECT_EQ(c.mateKeeps, KeepsStamina(mate));
    }
    // Resistance keeps the stamina only: the health still falls.
    Type("resistant");
    Ashgrave::CRPGAttribute* health = hero.GetRpgRecord().GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
    const float full = health->current;
    health->Decrease(5.0f);
    EXPECT_FLOAT_EQ(full - 5.0f, health->current);
}

TEST_F(SceneConsoleGameTest, QuestsCountsTheQuestManagersListsAndQuestMovesAQuestBetweenThem)
{
    Ashgrave::CRPGQuestsTemplate& well = questGame.QuestTemplate("Well");
    well.AddFinishCondition("Enter location,Well,");
    CQuest* quest = questGame.File(questGame.QuestTemplate("Mill"), Ashgrave::RPG_QUEST_STATE_WAITING);
    questGame.File(well, Ashgrave::RPG_QUEST_STATE_WAITING);
    questGame.File(questGame.QuestTemplate("Board"), Ashgrave::RPG_QUEST_STATE_BOARD);

    Type("quests");
    EXPECT_EQ("Total: 3, Waiting: 2, Active: 0, Finished: 0, Failed: 0, Board waiting: 1, Board ready: 0",
              LastCounts());

    // The state word in any case; the name exactly as the quest has it.
    Type("quest Well ACTIVE");
    Type("quest mill active");
    Type("quest Mill done");
    Type("quests");
    EXPECT_EQ("Total: 3, Waiting: 1, Active: 1, Finished: 0, Failed: 0, Board waiting: 1, Board ready: 0",
              LastCounts());
    EXPECT_EQ(Ashgrave::RPG_QUEST_STATE_WAITING, quest->State);
    CQuest* active = questGame.quests.GetQuest(0, Ashgrave::RPG_QUEST_STATE_ACTIVE);
    ASSERT_NE(nullptr, active);
    EXPECT_EQ("Well", active->GetName());
    EXPECT_TRUE(active->Tracked);
    EXPECT_EQ(1, questGame.quests.GetFinishConditionCount()) << "the active quest listens to its finish";

    Type("quest Mill failed");
    Type("quest Well finished");
    Type("quests");
    EXPECT_EQ("Total: 3, Waiting: 0, Active: 0, Finished: 1, Failed: 1, Board waiting: 1, Board ready: 0",
              LastCounts());
}

TEST_F(SceneConsoleGameTest, WbonusSetsTheStatOfTheWeaponInThePlayersHandsAndOfItsSlot)
{
    Type("wbonus damage 7");   // bare-handed: nothing to set
    hero.CurrentWeapon = std::make_unique<Ashgrave::CWeapon>();
    hero.ActiveWeaponSlot = 1;
    Ashgrave::CInventoryItem* slot = hero.Inventory.GetWeaponSlot(1);
    ASSERT_NE(nullptr, slot);
    const Ashgrave::CItemStats& stats = hero.CurrentWeapon->itemStats;

    Type("wbonus DAMAGE 7");
    Type("wbonus rarity RARE");
    Type("wbonus crit 2.5");
    Type("wbonus sharpness 9");   // a key of no stat
    Type("wbonus asp");            // no value
    EXPECT_FLOAT_EQ(7.0f, stats.GetValue("damage"));
    EXPECT_EQ(2, stats.rarity);
    EXPECT_FLOAT_EQ(2.5f, stats.GetValue("crit"));
    EXPECT_FLOAT_EQ(0.0f, stats.GetValue("asp"));
    EXPECT_FLOAT_EQ(7.0f, slot->stats.GetValue("damage")) << "the slot keeps what its weapon got";
    EXPECT_EQ(2, slot->stats.rarity);
}

}
