// The scene's side of its game mode: the spawners it lists with the wave
// numbers their properties give, the kill type of a dead unit, the
// dead-unit path reaching the mode's kill count, the mode the units read,
// and the wave modes' time, score and hints on the built HUD and panel menu.

#include "game/world/actors/ActorScene.h"

#include "game/world/actors/SceneEnemySpawner.h"
#include "game/world/modes/GameModes.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/views/PanelMenuHints.h"

#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/PlayerHUDFixture.h"
#include "tests/game/support/RpgFakes.h"

#include <Core/CoreProperty.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorScene;
using Ashgrave::CBaseUnit;

/// The scene with its lists in reach.
class CModeScene : public CActorScene
{
public:
    CModeScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EnemySpawners;
};

/// A monster spawner's scene side; its wave numbers are custom properties.
class CWaveSpawnerActor : public Axilane::CActor, public Ashgrave::ISceneEnemySpawner
{
public:
    CWaveSpawnerActor() : Axilane::CActor("Spawner", nullptr, "EnemySpawner", nullptr) {}
    int CountSpawnedUnits() override { return 0; }
    TorvaneApi::IActor* GetBoundActor() override { return nullptr; }
    int UpdateActive() override { return 0; }
};

/// A unit of a side, with the template its "Template" names (none when empty).
class CTemplatedUnit : public CBaseUnit
{
public:
    CTemplatedUnit(int faction, const std::string& templateName) : CBaseUnit("Dedaro", nullptr, "EnemyUnit", nullptr)
    {
        Faction = faction;
        if (!templateName.empty())
            AddProperty("Template")->SetValue(templateName);
    }
};

class ActorSceneGameModeTest : public GameShellFakes::TLoadedSceneTest<CModeScene>
{
protected:
    ActorSceneGameModeTest() : TLoadedSceneTest("modes.scs") {}

    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame rpg{world};
};

TEST_F(ActorSceneGameModeTest, SpawnersShowTheirWaveNumbersAndOnlyHostileTemplatedUnitsHaveAKillType)
{
    CWaveSpawnerActor staged;
    staged.AddProperty("Spawn_in_game_stage")->SetValue("2");
    staged.AddProperty("Spawn_each_n_wave")->SetValue("-1.7");
    staged.AddProperty("Spawn_starting_wave_n")->SetValue("many");
    CWaveSpawnerActor unstaged;
    Axilane::CActor plain("Plain", nullptr, "EnemySpawner", nullptr);
    scene.EnemySpawners.Append(&staged);
    scene.EnemySpawners.Append(&plain);
    scene.EnemySpawners.Append(&unstaged);
    std::vector<Ashgrave::SWaveSpawner> seen;
    scene.ForEachWaveSpawner([&seen](const Ashgrave::SWaveSpawner& spawner) { seen.push_back(spawner); });
    ASSERT_EQ(2u, seen.size()) << "an actor without the spawner's side is passed over";
    EXPECT_EQ(&staged, dynamic_cast<CWaveSpawnerActor*>(seen[0].spawner));
    EXPECT_EQ(2, seen[0].stage);
    EXPECT_EQ(-1, seen[0].eachNWave) << "truncated toward zero";
    EXPECT_EQ(0, seen[0].startingWave) << "a text that is no number reads as none";
    EXPECT_EQ(-1, seen[1].stage) << "without the property: no stage";
    EXPECT_EQ(0, scene.CountDefendAreas());

    rpg.templates.GetOrCreateMonstersTemplate("Walker")->SetPropertyValue("Type", "1");
    rpg.templates.GetOrCreateMonstersTemplate("Fat")->SetPropertyValue("Type", "3");
    struct SRow
    {
        int faction;
        const char* templateName;
        int type;
    };
    const SRow rows[] = {{1, "Walker", 1}, {1, "Fat", 3}, {0, "Walker", 0}, {1, "", 0}, {1, "Unknown", 0}};
    for (const SRow& row : rows)
    {
        CTemplatedUnit unit(row.faction, row.templateName);
        EXPECT_EQ(row.type, scene.GetKillType(&unit)) << row.faction << " " << row.templateName;
    }
    EXPECT_EQ(0, scene.GetKillType(nullptr));

    // The dead-unit path reaches the defend-area mode's kill count.
    scene.CreateGameMode(Ashgrave::kGameModeDefendArea, false, false);
    auto* mode = dynamic_cast<Ashgrave::CGameModeDefendArea*>(scene.GetGameMode());
    ASSERT_NE(nullptr, mode);
    CTemplatedUnit fat(1, "Fat");
    scene.OnActorRemoved(&fat);
    EXPECT_EQ(1, mode->GetScore().GetKills(3));
    scene.EnemySpawners.Clear();
}

TEST_F(ActorSceneGameModeTest, UnitsReadTheRunningModeOverTheOneTheSceneNamesAndWhetherItIsActive)
{
    Ashgrave::IUnitScene& units = scene;
    scene.SetPropertyValue("Game_mode", "Survival");
    EXPECT_EQ(Ashgrave::kGameModeSurvival, units.GetSceneGameMode()) << "no mode runs: the one the scene names";
    EXPECT_FALSE(units.IsGameModeActive());
    scene.CreateGameMode(Ashgrave::kGameModeDefendArea, false, false);
    EXPECT_EQ(Ashgrave::kGameModeDefendArea, units.GetSceneGameMode());
    EXPECT_FALSE(units.IsGameModeActive());
    scene.GetGameMode()->SetActive(true);
    EXPECT_TRUE(units.IsGameModeActive());
    scene.DestroyGameMode();
    EXPECT_EQ(Ashgrave::kGameModeSurvival, units.GetSceneGameMode());
    EXPECT_FALSE(units.IsGameModeActive());
}

/// The panel menu's hints for the test's scope.
class CPanelHints : public Ashgrave::IPanelMenuHints
{
public:
    void ReplaceHints(std::vector<std::string> hints) override { list = std::move(hints); }
    const std::vector<std::string>& GetHints() const override { return list; }
    std::vector<std::string> list{"an older hint"};
};

TEST_F(ActorSceneGameModeTest, TheWaveModesShowTheirTimeAndScoreOnTheHUDAndSurvivalReplacesThePanelsHints)
{
    PlayerHUDFixture::CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    PlayerHUDFixture::CHandedHUD handed(screen.hud);
    CPanelHints panel;
    Ashgrave::CHandedFace<Ashgrave::IPanelMenuHints> handedHints(panel);
    const auto record = [&screen](const char* name) -> MenuFakes::CWindowRecord& { return screen.gui.Record(name); };
    ASSERT_FALSE(record("PlayerScore").visible);
    ASSERT_FALSE(record("DefendArea_ProgressBar").visible);

    scene.CreateGameMode(Ashgrave::kGameModeStory, true, false);
    auto* story = dynamic_cast<Ashgrave::CGameModeDefendArea*>(scene.GetGameMode());
    ASSERT_NE(nullptr, story);
    story->Start();
    EXPECT_TRUE(record("PlayerScore").visible) << "the story's start shows the score label";
    EXPECT_TRUE(record("PlayerScoreBackgroundImage_StaticImage").visible);
    story->Update(16);   // the first wave starts at once
    story->ShowAttackProgress();
    EXPECT_TRUE(record("DefendArea_ProgressBar").visible);
    EXPECT_TRUE(record("DefendAreaIcon_StaticImage").visible);
    EXPECT_EQ("Attack in progress... Wave 1", record("DefendAreaInfo_StaticImage").text);
    EXPECT_NEAR(1.0f, record("DefendArea_ProgressBar").progress, 0.01f) << "the attack has only begun";
    EXPECT_EQ(std::vector<std::string>{"an older hint"}, panel.list) << "only the survival mode has hints";

    scene.CreateGameMode(Ashgrave::kGameModeSurvival, true, false);
    ASSERT_EQ(12u, panel.list.size()) << "the survival hints replace the panel's, not extend them";
    EXPECT_EQ("SURVIVE game mode requires you to survive for as many NIGHTs as possible", panel.list.front());
    dynamic_cast<Ashgrave::CGameModeDefendArea&>(*scene.GetGameMode()).ShowScoreLabel();
    EXPECT_FALSE(record("PlayerScore").visible) << "survival counts no score";
    EXPECT_FALSE(record("PlayerScoreBackgroundImage_StaticImage").visible);
    scene.DestroyGameMode();
    EXPECT_FALSE(record("DefendArea_ProgressBar").visible) << "survival's release hides the bar";
}

TEST_F(ActorSceneGameModeTest, AWavesNoticeReachesTheHUDsMessageLinesAndAQuestNoticeItsHelpLine)
{
    PlayerHUDFixture::CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    PlayerHUDFixture::CHandedHUD handed(screen.hud);
    const auto record = [&screen](const char* name) -> MenuFakes::CWindowRecord& { return screen.gui.Record(name); };

    scene.CreateGameMode(Ashgrave::kGameModeStory, true, false);
    scene.GetGameMode()->Start();
    scene.GetGameMode()->Update(16);   // the first wave starts at once
    EXPECT_EQ(0u, record("InfoWindow5_StaticImage").text.find("Defend the area! Wave number 1 started"))
        << record("InfoWindow5_StaticImage").text;
    EXPECT_TRUE(record("InfoWindow5BackgroundImage_StaticImage").visible);
    EXPECT_EQ("", record("InfoWindow4_StaticImage").text);

    scene.PostQuestNotice("Kill all remaining dedaros to finish the night");
    EXPECT_EQ("Kill all remaining dedaros to finish the night", record("HelpMessage").text);
    EXPECT_TRUE(record("HelpBackgroundImage_StaticImage").visible);
    scene.PostQuestNotice("");
    EXPECT_EQ("", record("HelpMessage").text);
    EXPECT_FALSE(record("HelpBackgroundImage_StaticImage").visible);
    scene.DestroyGameMode();
}

}
