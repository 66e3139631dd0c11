// The role-playing rules' world over the current scene: the player's unit
// and the unit list come from the scene the game plays now, and from none
// once it has gone; the HUD's calls land on the windows of the built HUD
// and on nothing before it is built; game events reach the quest manager
// once it has built a scene's quests.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/PlayerHUDFixture.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/modes/GameModes.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/SceneRpgWorld.h"
#include "game/world/units/BaseUnit.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Ashgrave::CBaseUnit;

// The same world object answers for both rows, first without a scene and then with one, so the
// test also shows that it asks for the current scene on each call and keeps none from an earlier
// one.
TEST(SceneRpgWorldTest, ThePlayerUnitAndTheUnitListAreTheCurrentScenesAndNoneWithoutOne)
{
    GameFaceFakes::CHandedScene current;
    Ashgrave::CSceneRpgWorld world;
    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    Ashgrave::CActorPlayer player("Player", nullptr, "Player", nullptr);
    CBaseUnit hero("Hero", nullptr, "BaseUnit", nullptr);
    CBaseUnit mate("Mate", nullptr, "BaseUnit", nullptr);
    ASSERT_EQ(0, scene.ComponentAdd(&player));
    player.SetControlledUnit(&hero);
    // The mate goes in before the hero, so the player's unit is at index 1. A world that simply
    // took the first unit of the list as the player's would fail here.
    scene.AddUnit(&mate);
    scene.AddUnit(&hero);

    struct SRow
    {
        const char* name;
        TorvaneApi::IActor* current;
        Ashgrave::IRpgUnit* player;
        int count;
        // Slot 0 holds the answer for index -1, so each index is looked up one slot higher: index
        // 1 is at[2], the hero in the second row.
        std::vector<Ashgrave::IRpgUnit*> at;   ///< at -1, 0, 1, 2
    };
    const SRow rows[] = {
        {"no scene", nullptr, nullptr, 0, {nullptr, nullptr, nullptr, nullptr}},
        {"the scene", &scene, &hero, 2, {nullptr, &mate, &hero, nullptr}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        current.scene = row.current;
        EXPECT_EQ(row.player, world.GetPlayerUnit());
        EXPECT_EQ(row.count, world.GetUnitCount());
        // The loop runs one step past both ends of the two-unit list. Indexes -1 and 2 must give
        // null rather than a neighbour or a crash.
        for (int index = -1; index <= 2; ++index)
            EXPECT_EQ(row.at[std::size_t(index + 1)], world.GetUnitAt(index)) << "at " << index;
    }
    // The player is a local declared after the scene and so is destroyed before it. Taking it out
    // here keeps the scene from holding a pointer to a dead component.
    scene.ComponentRemove(&player);
}

// One event is sent three times, and it can only have an effect once there is both a scene and a
// game mode. The first two calls just have to return quietly.
TEST(SceneRpgWorldTest, GameEventsReachTheCurrentScenesGameMode)
{
    GameFaceFakes::CHandedScene current;
    Ashgrave::CSceneRpgWorld world;
    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    const Ashgrave::CGameEvent nextStage(17);
    world.PassEventToGameMode(nextStage);   // no scene: nothing
    current.scene = &scene;
    world.PassEventToGameMode(nextStage);   // no mode: nothing
    scene.CreateGameMode(Ashgrave::kGameModeDefendArea, false, true);
    // The cast also checks that the scene made the kind of mode asked for, and the assertion stops
    // the test before a null mode is used.
    auto* mode = dynamic_cast<Ashgrave::CGameModeDefendArea*>(scene.GetGameMode());
    ASSERT_NE(nullptr, mode);
    world.PassEventToGameMode(nextStage);
    EXPECT_TRUE(mode->IsActive()) << "the next stage runs";
    EXPECT_EQ(0, mode->GetStage());
}

TEST(SceneRpgWorldTest, TheHUDCallsLandOnTheBuiltHUDsWindows)
{
    using World = Ashgrave::CSceneRpgWorld;
    using Screen = PlayerHUDFixture::CHUDGui;
    // A call on the world paired with a check on the windows it should change. The table is run
    // twice, once before the build and once after it.
    struct SCall
    {
        const char* what;
        std::function<void(World&)> call;
        std::function<bool(Screen&)> shown;
    };
    // Progress is the current value over the maximum: 25 of 100 gives 0.25, and 30 of 60 gives
    // 0.5. Both are exact in binary, so comparing floats with == is sound. The timer row must stay
    // behind the icon row, which shows the doctrine under the same number 4. That number is not a
    // window's number: both rows look at the windows ending in 1.
    const SCall calls[] = {
        {"level", [](World& w) { w.SetPlayerLevel(7); },
         [](Screen& s) { return s.gui.Record("MainCharacterLevel_StaticImage").text == "7"; }},
        {"health", [](World& w) { w.ShowHealth(25.0f, 100.0f); },
         [](Screen& s) { return s.gui.Record("Health_ProgressBar").progress == 0.25f; }},
        {"stamina", [](World& w) { w.ShowStamina(30.0f, 60.0f); },
         [](Screen& s) { return s.gui.Record("Stamina_ProgressBar").progress == 0.5f; }},
        {"level-up flash", [](World& w) { w.StartLevelUpFlash(); },
         [](Screen& s) { return s.gui.Record("LevelUpImage").visible; }},
        {"doctrine icon", [](World& w) { w.SetDoctrineIcon(4, "Rage", "Dedaro_Doctrines/Rage", true); },
         [](Screen& s) { return s.gui.Record("OngoingDoctrine1").visible; }},
        {"doctrine timer", [](World& w) { w.SetDoctrineIconProgress(4, 0.5f); },
         [](Screen& s) { return s.gui.Record("OngoingDoctrineTimer1").progress == 0.5f; }},
        {"target", [](World& w) { w.ShowTargetInfo("Rat", "Dedaro_PlayerHUD/Rat", 3, 5.0f, 10.0f, 0, true); },
         [](Screen& s) {
             return s.gui.Record("Monster_StaticImage").visible &&
                    s.gui.Record("HealthMonster_ProgressBar").progress == 0.5f;
         }},
        {"level message", [](World& w) { w.ShowLevelMessage(2, "Level 3 reached"); },
         [](Screen& s) { return s.gui.Record("ActionInfo1").visible; }},
    };
    Screen screen(1280.0f, 1024.0f);
    PlayerHUDFixture::CHandedHUD handed(screen.hud);
    World world;
    // Before the build no call reaches the HUD (and none builds it).
    for (const SCall& call : calls)
        call.call(world);
    // The calls above must leave no window behind, or one of them would have built the HUD by
    // itself.
    EXPECT_FALSE(screen.gui.IsWindowPresent("PlayerName"));
    screen.Build();
    for (const SCall& call : calls)
    {
        // Each check follows its own call at once, so a later row cannot cover up for an earlier
        // one.
        call.call(world);
        EXPECT_TRUE(call.shown(screen)) << call.what;
    }
}

/// The game's quest manager as a test's own.
class CSceneQuestManager : public Ashgrave::IQuestManagerAccess
{
public:
    // The manager is a member, so the pointer is valid as long as this object lives and nobody
    // else may delete it.
    Ashgrave::CQuestManager* GetQuestManager() override { return &quests; }

    Ashgrave::CQuestManager quests;
};

TEST(SceneRpgWorldTest, GameEventsReachTheQuestManagerOnceItBuiltTheScenesQuests)
{
    GameFaceFakes::CHandedScene current;
    current.name = "defaultscene.scs";
    CSceneQuestManager access;
    Ashgrave::CHandedFace<Ashgrave::IQuestManagerAccess> handed{access};
    Ashgrave::CSceneRpgWorld world;
    Ashgrave::CRPGQuestsTemplate well;
    well.SetPropertyValue("Name", "Well");
    // The activator waits for the location Well, which the event below carries as its first text.
    // The two must match for the activator to be fulfilled.
    well.AddActivator("Enter location,Well,");
    const Ashgrave::CGameEvent entered = Ashgrave::CGameEvent::TwoTexts(1, "Well", "");

    Ashgrave::CQuest* early = access.quests.CreateQuest(&well);
    world.PassEventToQuestManager(entered);
    EXPECT_FALSE(early->GetActivator(0)->Fulfilled) << "no scene's quests yet";
    // This quest was created but never added to the manager, so it still belongs to the test.
    delete early;

    ASSERT_TRUE(access.quests.InitQuestManager());
    Ashgrave::CQuest* quest = access.quests.CreateQuest(&well);
    ASSERT_TRUE(access.quests.AddQuest(quest, Ashgrave::RPG_QUEST_STATE_WAITING));
    world.PassEventToQuestManager(entered);
    EXPECT_TRUE(quest->GetActivator(0)->Fulfilled);

    // The fulfilled activator alone does not make the quest active. It was added as waiting and
    // stays so until it is moved.
    EXPECT_FALSE(world.IsQuestActive("Well"));
    access.quests.MoveQuestToState("Well", Ashgrave::RPG_QUEST_STATE_ACTIVE, true);
    EXPECT_TRUE(world.IsQuestActive("Well"));
    // The quest was made from the template, which is declared after the manager's owner and so is
    // destroyed first. Clearing here empties the manager while the template still exists.
    access.quests.Clear();
}

}
