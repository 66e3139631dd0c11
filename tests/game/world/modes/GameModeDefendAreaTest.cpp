// The defend-area wave machine and its variants against a fake clock (the
// elapsed milliseconds the scene hands over) with fake areas and spawners
// behind the scene's seams; and the score record with its top-10 file.

#include "game/world/actors/SceneDefendArea.h"
#include "game/world/actors/SceneEnemySpawner.h"
#include "game/world/modes/DefendTheAreaScore.h"
#include "game/world/modes/GameModes.h"
#include "game/base/profiles/GameProfiles.h"
#include "game/base/profiles/ProfilesManager.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/RecordingWindowFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/support/StubGUIInterface.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Ashgrave::CDefendTheAreaScore;
using Ashgrave::CGameModeDefendArea;

/// A defend area: its stage, times and every call, named.
class FakeArea : public Ashgrave::ISceneDefendArea
{
public:
    // The list of calls is held by reference and shared by all areas of a scene. The calls
    // therefore stand in the order in which they came, across areas, and each begins with the
    // area's name.
    FakeArea(std::string theName, int theStage, std::vector<std::string>& theCalls)
        : name(std::move(theName)), areaStage(theStage), calls(theCalls)
    {
    }
    // The stage is the one given at construction. SetActiveStage is just noted and does not change
    // it, so an area still belongs to its stage after the mode has sent it -1.
    int GetActiveInGameStage() override { return areaStage; }
    float GetOccupiedTimeMax() override { return maximum; }
    // With the starting 120 s, three checks with a dead player leave 120 - 3 x 20 = 60 s.
    float GetPlayerDiedDecreaseTime() override { return 20.0f; }
    float GetRemainingTime() override { return remaining; }
    void EnterStage(std::int16_t gameStage) override { Note("EnterStage " + std::to_string(gameStage)); }
    void SetActiveStage(std::int16_t gameStage) override { Note("SetActiveStage " + std::to_string(gameStage)); }
    // Refills the area as well as noting the call, so a test that wants an area to stay overrun
    // has to set `remaining` back to 0 after the mode has reset it.
    void ResetHealth() override
    {
        remaining = maximum;
        Note("ResetHealth");
    }
    // Keeps the time between 0 and the maximum: taking 20 s from an area with 10 s left gives 0,
    // and adding to a full area changes nothing.
    void AddHealth(float seconds) override { remaining = std::max(0.0f, std::min(maximum, remaining + seconds)); }
    void ShowIndicator(bool show) override { Note(show ? "ShowIndicator" : "HideIndicator"); }

    std::string name;
    int areaStage;
    float maximum = 120.0f;
    float remaining = 120.0f;

private:
    void Note(const std::string& what) { calls.push_back(name + " " + what); }
    std::vector<std::string>& calls;
};

/// A monster spawner: whether it is held, and the waves in which it grew.
class FakeSpawner : public Ashgrave::ISceneEnemySpawner
{
public:
    int CountSpawnedUnits() override { return 0; }
    TorvaneApi::IActor* GetBoundActor() override { return nullptr; }
    int UpdateActive() override { return 0; }
    // Keeps the last flag alone, so `held` tells the present state and not how often the mode
    // called.
    void ResetWaves(bool idle) override { held = idle; }
    // Writes down the mode's wave number at the moment of the call. This also checks the order
    // inside the mode: growing the spawner before counting the wave up would record a number that
    // is one too low. Without a mode it records -1.
    void AdvanceWave() override { grownIn.push_back(mode != nullptr ? mode->GetWaveNumber() : -1); }
    void SendSpawnedUnitsAtPlayer() override { ++sentAtPlayer; }
    void DestroyAllSpawnedUnits() override { ++destroyed; }

    // Not owned. It has to be set before the mode starts its first wave.
    const CGameModeDefendArea* mode = nullptr;
    bool held = false;
    std::vector<int> grownIn;
    int sentAtPlayer = 0;
    int destroyed = 0;
};

/// The owning scene: its areas and spawners, and what the mode tells it.
class FakeModeScene : public Ashgrave::IGameModeScene
{
public:
    void NotifyPlayerUnitDown() override { calls.push_back("PlayerUnitDown"); }
    bool IsPlayerUnitDead() override { return playerDead; }
    void ForEachDefendArea(const std::function<void(Ashgrave::ISceneDefendArea&)>& visit) override
    {
        for (auto& area : areas)
            visit(*area);
    }
    int CountDefendAreas() override { return static_cast<int>(areas.size()); }
    void ForEachWaveSpawner(const std::function<void(const Ashgrave::SWaveSpawner&)>& visit) override
    {
        for (const Ashgrave::SWaveSpawner& spawner : spawners)
            visit(spawner);
    }
    // The unit is ignored, so tests may report the death of a null unit. The type comes from the
    // front of the queue, one for each call, and an empty queue gives 0, a type that the score
    // does not count.
    int GetKillType(Ashgrave::CBaseUnit*) override
    {
        const int type = killTypes.empty() ? 0 : killTypes.front();
        if (!killTypes.empty())
            killTypes.pop_front();
        return type;
    }
    void RaiseGameEvent(int type, int value) override { events.emplace_back(type, value); }
    void PostNotice(const std::string& text) override { notices.push_back(text); }
    // The kind is put in front of the text, so a kill notice of kind 2 is found as "2 You have
    // been killed.".
    void PostLogText(const std::string& text, int kind) override
    {
        logTexts.push_back(std::to_string(kind) + " " + text);
    }
    void PostQuestNotice(const std::string& text) override { questNotices.push_back(text); }
    void ShowProgress(bool visible, float value, float maximum, const std::string& label) override
    {
        // The maximum is not kept; tests can look at the label, the value and whether the progress
        // is shown.
        progressShown = visible;
        progressValue = value;
        progressLabel = label;
    }
    void ShowScoreLabel(bool visible) override { calls.push_back(visible ? "ScoreLabel shown" : "ScoreLabel hidden"); }
    void ShowPlayerDeadScreen() override { calls.push_back("PlayerDeadScreen"); }
    void ShowSceneState(const std::string& name) override { calls.push_back("SceneState " + name); }
    void SetMeshInstanceMaterial(const std::string& mesh, const std::string& material) override
    {
        calls.push_back("Material " + mesh + " " + material);
    }
    void TurnPlayerUnitAround() override { calls.push_back("TurnAround"); }
    void ReplaceGameHints(const std::vector<std::string>& hints) override
    {
        calls.push_back("Hints " + std::to_string(hints.size()));
    }

    /// Adds an area of that stage.
    FakeArea& AddArea(const std::string& name, int stage)
    {
        // The areas are held by pointer, so the reference returned here stays good when a later
        // area makes the vector grow. Tests keep such references while they add more areas.
        areas.push_back(std::make_unique<FakeArea>(name, stage, areaCalls));
        return *areas.back();
    }

    std::vector<std::unique_ptr<FakeArea>> areas;
    std::vector<Ashgrave::SWaveSpawner> spawners;
    std::deque<int> killTypes;
    std::vector<std::pair<int, int>> events;
    std::vector<std::string> notices;
    std::vector<std::string> logTexts;
    std::vector<std::string> questNotices;
    std::vector<std::string> calls;
    std::vector<std::string> areaCalls;
    bool playerDead = false;
    bool progressShown = false;
    float progressValue = 0.0f;
    std::string progressLabel;
};

/// The current profile the score's rows are named after.
class HandedProfiles : public Ashgrave::IGameProfiles
{
public:
    HandedProfiles()
    {
        // The score takes the names of its rows from the current profile, so a row is called "Ann"
        // until a test switches to another profile.
        profiles.AddProfile("Ann", "", "", false, false);
        profiles.SetCurrentProfile("Ann");
    }
    Ashgrave::CProfilesManager& GetProfiles() override { return profiles; }

    Ashgrave::CProfilesManager profiles;

private:
    // Stands after `profiles`, so it is built later and destroyed earlier, and the manager exists
    // for as long as this object is handed out.
    Ashgrave::CHandedFace<Ashgrave::IGameProfiles> handed{*this};
};

/// The game around a mode: a project folder of the test's own with the
/// scene "arena.scs", its options, rule records, profile and log.
class WaveModeTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because the paths below are built from its folder.
        TempFolderTest::SetUp();
        place.folder = folder + "/Bin";
        current.name = "arena.scs";
        std::filesystem::create_directories(folder + "/Scenes/arena");
        std::filesystem::create_directories(folder + "/Scenes/plain");
    }

    /// The scene's settings record, made on first use.
    TorvaneApi::IRpgSettingsScene& SceneSettings()
    {
        // The record is made for "arena.scs" whatever the current scene is. A test that never
        // calls this runs on the built-in lengths, and so does a scene of another name.
        return *rpg.templates.GetGameSettings().GetOrCreateSceneSettings("arena.scs");
    }
    /// The top-10 file of the current scene.
    std::string TablePath() const
    {
        // Cuts the last four characters, so "arena.scs" gives the folder "arena". The name of the
        // current scene must therefore end in a dot and three letters.
        return folder + "/Scenes/" + current.name.substr(0, current.name.size() - 4) + "/DefendTheArea_Scores.dat";
    }

    /// One frame as the scene runs it: the mode's step, then its end check.
    static void Frame(Ashgrave::CGameMode& mode, int milliseconds)
    {
        // The step comes before the end check, so a wave that is due in this frame has raised its
        // events before the game can end in the same frame.
        mode.Update(milliseconds);
        if (mode.CheckEnd())
            mode.EndGame(true);
    }
    /// `seconds` of 100 ms frames; the times (ms since `start`) at which events arrived are noted.
    void Run(Ashgrave::CGameMode& mode, float seconds)
    {
        // The half is added so that a product just below a whole number does not lose a frame:
        // 29.9 s has to give 299 steps, also when the float lies slightly under it.
        for (int step = 0; step < static_cast<int>(seconds * 10.0f + 0.5f); ++step)
        {
            // Only events raised inside these frames get a time, and all events of one frame get
            // the same one. The events that Start raises have none, so a test that matches the two
            // lists by index has to clear both together.
            const std::size_t before = scene.events.size();
            clock += 100;
            Frame(mode, 100);
            for (std::size_t index = before; index < scene.events.size(); ++index)
                eventTimes.push_back(clock);
        }
    }
    /// A new mode of that number (of the defend-area family) of `owner`.
    static std::unique_ptr<CGameModeDefendArea> MakeMode(int number, Ashgrave::IGameModeScene& owner)
    {
        // The cast is unchecked, so the number must belong to a mode derived from
        // CGameModeDefendArea. Ownership passes from the base pointer to the new one by way of
        // release().
        std::unique_ptr<Ashgrave::CGameMode> made = Ashgrave::NewGameMode(number, &owner);
        return std::unique_ptr<CGameModeDefendArea>(static_cast<CGameModeDefendArea*>(made.release()));
    }
    /// Sets the mode up as its scene does: Init, the two flags, Start.
    static void Begin(CGameModeDefendArea& mode, bool active, bool pause)
    {
        // Both flags are set between Init and Start because Start already opens the first stage:
        // event 18 is there before any frame has run.
        mode.Init();
        mode.SetActive(active);
        mode.SetPauseAfterEachStage(pause);
        mode.Start();
    }
    /// A started mode of that number of the fixture's scene.
    std::unique_ptr<CGameModeDefendArea> StartMode(int number, bool active, bool pause)
    {
        std::unique_ptr<CGameModeDefendArea> mode = MakeMode(number, scene);
        Begin(*mode, active, pause);
        return mode;
    }

    // The order of these members matters: the log is given the address of `memory` and the rpg
    // game a reference to `world`, so each has to stand after what it uses.
    TestSupport::CMemoryLog memory;
    GameFaceFakes::CHandedLog log{&memory};
    GameFaceFakes::CHandedPlace place;
    GameFaceFakes::CHandedScene current;
    GameFaceFakes::CHandedSettings options;
    GameFaceFakes::CHandedDifficulty difficulty;
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame rpg{world};
    HandedProfiles profiles;
    FakeModeScene scene;
    int clock = 0;
    std::vector<int> eventTimes;
};

using Events = std::vector<std::pair<int, int>>;

// --- the waves ---------------------------------------------------------------------

TEST_F(WaveModeTest, ADefaultStageRunsThreeAttacksWithRestsGrowingByFiveSecondsAndEndsWithoutALastRest)
{
    scene.AddArea("A", 0);
    scene.AddArea("B", 1);
    // The arguments are the mode's number, whether it is active, and whether it pauses after each
    // stage.
    auto mode = StartMode(1, true, false);
    EXPECT_EQ(2, mode->GetStageCount());
    // Event 18 carries the index of the stage, counted from 0, while events 12 and 13 carry the
    // number of the wave, counted from 1.
    EXPECT_EQ((Events{{18, 0}}), scene.events);
    Run(*mode, 0.1f);
    EXPECT_EQ((Events{{18, 0}, {12, 1}}), scene.events) << "the first wave starts at the first step";
    // Events and times are cleared together, so that index n means the same event in both lists
    // from here on.
    scene.events.clear();
    eventTimes.clear();

    Run(*mode, 359.9f);
    // attack 90 s, rest 35 s, attack 90 s, rest 40 s, attack 90 s, then the stage ends.
    const Events expected = {{13, 1}, {12, 2}, {13, 2}, {12, 3}, {13, 3}, {19, 0}, {18, 1}};
    // Running sums of the lengths above: 90, 90 + 35 = 125, 125 + 90 = 215, 215 + 40 = 255 and 255
    // + 90 = 345 s. Events 19 and 18 follow one frame after the last attack ends.
    const int at[] = {90000, 125000, 215000, 255000, 345000, 345100, 345100};
    // This has to be an ASSERT, as the loop below reads both lists by the index of the expected
    // events.
    ASSERT_EQ(expected, scene.events);
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_NEAR(at[index], eventTimes[index], 600) << index;
    EXPECT_EQ(1, mode->GetStage());
    EXPECT_EQ(0, mode->GetWaveNumber());
    EXPECT_FLOAT_EQ(50.0f, mode->GetRestSeconds(0)) << "30 and 5 for each of four wave starts";

    // The next stage's first wave waits for the rest begun after the last
    // attack (45 s: the stage's rest when it began).
    scene.events.clear();
    // The rest began at about 345 s and lasts 45 s, so it ends at about 390 s. The runs so far
    // come to 360 s: 29 s more reach 389 s and show nothing, and another 2 s reach 391 s and show
    // the wave.
    Run(*mode, 29.0f);
    EXPECT_TRUE(scene.events.empty());
    Run(*mode, 2.0f);
    EXPECT_EQ((Events{{12, 1}}), scene.events);

    // The number of waves to go is the stage's count less the current wave, 3 - 1 = 2 at first,
    // and the last wave has a text of its own. The end of a stage adds no notice to the list.
    EXPECT_EQ((std::vector<std::string>{"Defend the area! Wave number 1 started, 2 more waves to go",
                                        "Wave number 1 finished!",
                                        "Defend the area! Wave number 2 started, 1 more waves to go",
                                        "Wave number 2 finished!", "Defend the area! Last dedaro wave started!",
                                        "Wave number 3 finished!", "Defend the area! Wave number 1 started, 2 more waves to go"}),
              scene.notices);
}

TEST_F(WaveModeTest, ReturnShortensARunningRestAndLeavesAnAttackAlone)
{
    scene.AddArea("A", 0);
    auto mode = StartMode(1, true, false);
    Run(*mode, 60.0f);
    mode->ShortenRest(1.0f);   // during the attack: nothing
    // 60 + 29.9 s stays just short of the 90 s attack, and the next 0.3 s goes past its end. Had
    // the first call of ShortenRest cut the attack, the mode would already be resting here.
    Run(*mode, 29.9f);
    EXPECT_FALSE(mode->IsResting());
    Run(*mode, 0.3f);
    ASSERT_TRUE(mode->IsResting());
    scene.events.clear();
    mode->ShortenRest(1.0f);   // 35 s of rest left
    // Without the call, the next wave would come after about 35 s. With it, nothing happens at 0.9
    // s and wave 2 has started by 1.2 s.
    Run(*mode, 0.9f);
    EXPECT_TRUE(scene.events.empty());
    Run(*mode, 0.3f);
    EXPECT_EQ((Events{{12, 2}}), scene.events);
}

TEST_F(WaveModeTest, SpawnersTakePartInTheWavesTheirNumbersNameAndAreHeldOtherwise)
{
    // Seven waves of one second with one-second rests, from the scene's settings record.
    SceneSettings().SetPropertyValue("WpS1", "7");
    // The keys count stages from 1, so WpS1 is what GetStageWaves(0) returns. The mode reads the
    // record when it is constructed, so these values have to be in place before MakeMode.
    SceneSettings().SetPropertyValue("WD1", "1");
    SceneSettings().SetPropertyValue("PD1", "1");
    scene.AddArea("A", 0);
    struct SRow
    {
        int eachNWave;
        int startingWave;
        int stage;
        std::vector<int> waves;
    };
    // With 2 as the starting wave, a step of 0 gives all waves from 2 on, a step of 2 gives 2, 4
    // and 6, and -1 gives the waves between them: 3, 5 and 7. A starting wave of 0 with a step of
    // 1 takes part from the first wave.
    const SRow rows[] = {
        {0, 2, 0, {2, 3, 4, 5, 6, 7}},
        {-1, 2, 0, {3, 5, 7}},
        {2, 2, 0, {2, 4, 6}},
        {1, 0, 0, {1, 2, 3, 4, 5, 6, 7}},
        {0, 0, 1, {}},    // another stage's spawner is never touched
        {0, 0, -1, {}},   // nor one without a stage
    };
    // The vector gets its full size at once, because the scene stores the addresses of its
    // elements; growing it later would leave those pointers dangling.
    std::vector<FakeSpawner> spawners(std::size(rows));
    for (std::size_t index = 0; index < std::size(rows); ++index)
        scene.spawners.push_back({&spawners[index], rows[index].stage, rows[index].eachNWave, rows[index].startingWave});
    // The mode is made and started in separate steps, so that the spawners can be given its
    // address before the first wave asks them for the wave number.
    std::unique_ptr<CGameModeDefendArea> mode = MakeMode(1, scene);
    for (FakeSpawner& spawner : spawners)
        spawner.mode = mode.get();
    Begin(*mode, true, false);
    EXPECT_EQ(7, mode->GetStageWaves(0));
    bool heldInEveryRest = true;
    // The limit of 2000 frames, or 200 s of game time, lets the test fail instead of hanging if
    // the stage never ends.
    for (int frame = 0; frame < 2000 && mode->GetStage() == 0; ++frame)
    {
        Frame(*mode, 100);
        // Looks at the first four rows alone, the ones of stage 0. The flag is gathered over all
        // rests, so a single rest with a spawner let loose is enough to fail.
        if (mode->IsResting())
            for (std::size_t index = 0; index < 4; ++index)
                heldInEveryRest = heldInEveryRest && spawners[index].held;
    }
    EXPECT_TRUE(heldInEveryRest);
    for (std::size_t index = 0; index < std::size(rows); ++index)
    {
        EXPECT_EQ(rows[index].waves, spawners[index].grownIn) << "row " << index;
        // The stage is completed once, so its spawners send their units at the player once, even
        // the ones that sat out some of the waves.
        EXPECT_EQ(rows[index].stage == 0 ? 1 : 0, spawners[index].sentAtPlayer) << "row " << index;
    }
}

// --- the end rules -----------------------------------------------------------------

TEST_F(WaveModeTest, OverrunningEveryAreaLosesTheGameOnceAndRecordsTheScore)
{
    FakeArea& only = scene.AddArea("A", 0);
    auto mode = StartMode(1, true, false);
    // One type for each of the five deaths: a walker for 8, two busters for 30 each, and 0 and 11,
    // which add nothing.
    scene.killTypes = {1, 3, 3, 0, 11};
    for (int kill = 0; kill < 5; ++kill)
        mode->OnUnitDied(nullptr);
    // One second is enough for the first wave to start, and that wave is worth no points by
    // itself.
    Run(*mode, 1.0f);
    scene.areaCalls.clear();
    only.remaining = 0.0f;
    for (int frame = 0; frame < 5; ++frame)
    {
        // The loss has to be reported in every frame in which it lasts, while EndGame must act on
        // it the first time alone. A caller can therefore not take a true result as a new loss.
        ASSERT_TRUE(mode->CheckEnd()) << frame;
        mode->EndGame(true);
        // The mode has refilled the area through ResetHealth, so it is overrun again by hand for
        // the next round.
        only.remaining = 0.0f;
    }
    // The last two calls are compared with their order: the death screen is shown before the scene
    // hears that the player's unit is down.
    EXPECT_EQ((std::vector<std::string>{"PlayerDeadScreen", "PlayerUnitDown"}),
              std::vector<std::string>(scene.calls.end() - 2, scene.calls.end()))
        << "the loss is acted on once while it lasts";
    EXPECT_EQ(1, std::count(scene.calls.begin(), scene.calls.end(), "PlayerUnitDown"));
    EXPECT_EQ("A ResetHealth", scene.areaCalls.at(0));
    EXPECT_EQ("A SetActiveStage -1", scene.areaCalls.at(1));
    EXPECT_EQ(0, mode->GetScore().GetDeaths()) << "a lost defence is no death";
    // 8 + 2 x 30 for the kills, 0 for one wave started.
    EXPECT_EQ(68, mode->GetScore().GetTotal());
    ASSERT_EQ(1341u, TestSupport::ReadFile(TablePath()).size());
    // The table was empty before this game, so the score of 68 enters as its first row.
    EXPECT_EQ(0, mode->GetScore().GetNewRow());
}

TEST_F(WaveModeTest, ADeadPlayerDrainsTheHeldAreasEveryCheckButDiesOnce)
{
    FakeArea& held = scene.AddArea("A", 0);
    FakeArea& other = scene.AddArea("B", 1);
    auto mode = StartMode(1, true, false);
    scene.playerDead = true;
    // The drain and the death follow different rules: 20 s are taken in each of the three checks,
    // but the notice, the log text and the death are counted when the player goes from alive to
    // dead.
    for (int frame = 0; frame < 3; ++frame)
        Frame(*mode, 100);
    EXPECT_FLOAT_EQ(60.0f, held.remaining);
    EXPECT_FLOAT_EQ(120.0f, other.remaining) << "only the current stage's areas";
    EXPECT_EQ(1, std::count(scene.notices.begin(), scene.notices.end(), "You have been killed."));
    EXPECT_EQ(1, mode->GetScore().GetDeaths());
    EXPECT_EQ(1, std::count(scene.logTexts.begin(), scene.logTexts.end(), "2 You have been killed."));
    // Back on its feet and dead again: a second death.
    scene.playerDead = false;
    // One frame with a living player is needed for the mode to see the change; without it the next
    // frames would belong to the same death.
    Frame(*mode, 100);
    scene.playerDead = true;
    Frame(*mode, 100);
    EXPECT_EQ(2, mode->GetScore().GetDeaths());
}

TEST_F(WaveModeTest, TheLostDefenceCountsEveryAreaOfTheSceneAndASceneWithoutAreasLosesNothing)
{
    // Stage 0's areas overrun, stage 1's standing: the game goes on.
    scene.AddArea("A", 0).remaining = 0.0f;
    // Area B belongs to a stage that has not begun, yet its time counts: the defence is lost when
    // all areas of the scene are overrun, not just those of the current stage.
    scene.AddArea("B", 1);
    auto mode = StartMode(1, true, false);
    EXPECT_FALSE(mode->CheckEnd());
    EXPECT_FALSE(mode->IsGameOver());

    // No areas at all: nothing to lose and no defence to finish; the waves play on.
    FakeModeScene bare;
    // A plain test for "all areas overrun" is true of an empty list, so the mode has to treat a
    // scene without areas as a case of its own.
    std::unique_ptr<Ashgrave::CGameMode> made = Ashgrave::NewGameMode(0, &bare);
    made->SetActive(true);
    made->Start();
    // These 300 frames are 30 s: the attack ends at about 25 s with event 13, and the 20 s rest
    // lasts until about 45 s, so wave 2 is not in the list.
    for (int frame = 0; frame < 300; ++frame)
        Frame(*made, 100);
    EXPECT_EQ((Events{{18, 0}, {12, 1}, {13, 1}}), bare.events) << "a 25 s attack, then a 20 s rest";
    // A scene whose record gives no waves is through its only stage at once,
    // and still only the player's death ends its game.
    SceneSettings().SetPropertyValue("WpS1", "0");
    FakeModeScene empty;
    // The mode has to be made after the property is set, as it takes its wave counts when it is
    // constructed.
    std::unique_ptr<Ashgrave::CGameMode> story = Ashgrave::NewGameMode(0, &empty);
    story->SetActive(true);
    story->Start();
    for (int frame = 0; frame < 10; ++frame)
        Frame(*story, 100);
    EXPECT_EQ((Events{{18, 0}, {19, 0}, {18, 1}}), empty.events);
    for (const FakeModeScene* owner : {&bare, &empty})
        EXPECT_TRUE(std::find(owner->calls.begin(), owner->calls.end(), "PlayerUnitDown") == owner->calls.end());
    // Without areas, the player's death is what is left to end the game, and it is reported once.
    empty.playerDead = true;
    Frame(*story, 100);
    EXPECT_EQ(1, std::count(empty.calls.begin(), empty.calls.end(), "PlayerUnitDown"));
}

TEST_F(WaveModeTest, WithAPauseAfterEachStageAFailedStageWaitsForTheNextStageEvent)
{
    FakeArea& first = scene.AddArea("A", 0);
    scene.AddArea("B", 1);
    FakeSpawner spawner;
    FakeSpawner later;
    scene.spawners.push_back({&spawner, 0, 0, 0});
    scene.spawners.push_back({&later, 1, 0, 0});
    auto mode = StartMode(1, true, true);
    Run(*mode, 0.1f);
    scene.events.clear();
    // Area B still stands, so this is a failed stage and not a lost defence. That is why CheckEnd
    // returns false although the stage is over.
    first.remaining = 0.0f;
    EXPECT_FALSE(mode->CheckEnd());
    EXPECT_EQ((Events{{20, 0}}), scene.events) << "a failed stage raises 20 and no 19";
    // The pause works through the active flag: the mode switches itself off and stays so until an
    // event starts the next stage.
    EXPECT_FALSE(mode->IsActive());
    EXPECT_EQ(2, spawner.sentAtPlayer) << "when the stage fails and when it ends";
    EXPECT_TRUE(spawner.held);
    Run(*mode, 200.0f);
    EXPECT_EQ(1u, scene.events.size()) << "nothing runs while waiting";

    // Out of range, event 46 does nothing; 17 starts the next stage with its first wave.
    for (int value : {2, -1, 9})
        mode->OnGameEvent(Ashgrave::CGameEvent::Value(46, value));
    // The scene has two stages, so 2 is already the first index past the end. The values have to
    // be checked from both sides.
    EXPECT_FALSE(mode->IsActive());
    mode->OnGameEvent(Ashgrave::CGameEvent(17));
    Frame(*mode, 100);
    EXPECT_EQ((Events{{20, 0}, {18, 1}, {12, 1}}), scene.events);

    // Event 47 ends the whole sequence; a later death posts no text.
    mode->OnGameEvent(Ashgrave::CGameEvent(47));
    // Each spawner is looked at by its stage: `later` belongs to stage 1, which is running now,
    // and `spawner` to stage 0, which is over.
    EXPECT_EQ(1, later.destroyed) << "the current stage's spawners take their units out";
    EXPECT_EQ(0, spawner.destroyed);
    // The finished sequence is told by a stage index one past the last one, here 2 with two
    // stages, so the current stage must not be used as an index without a check.
    EXPECT_EQ(mode->GetStageCount(), mode->GetStage());
    EXPECT_TRUE(mode->IsGameOver());
    EXPECT_FALSE(mode->IsActive());
    scene.notices.clear();
    scene.playerDead = true;
    Frame(*mode, 100);
    EXPECT_TRUE(scene.notices.empty());
    EXPECT_EQ("PlayerUnitDown", scene.calls.back());
}

// --- the variants ------------------------------------------------------------------

TEST_F(WaveModeTest, TheVariantsDifferInLengthsTextsScoreAndSceneSteps)
{
    struct SRow
    {
        int number;
        bool record;                 ///< the scene has a settings record (WpS 5, WD 40, PD 10)
        // The first three stages, index 0 first. The settings record counts the same stages from
        // 1.
        std::int16_t waves[3];
        float attack[3];
        float rest[3];               ///< as constructed, before any wave start
        bool waveStartText;
        int killsCounted;
        std::vector<std::string> initAndStart;   ///< the scene calls of Init and Start
        bool writesTable;
    };
    const std::vector<std::string> campaignInit = {"SceneState default", "ScoreLabel shown"};
    // The pairs with and without a record show which lengths a variant fixes itself. Mode 7 keeps
    // its waves and rests and takes just the third attack, 40 s, from the record. Mode 8 also
    // takes its wave counts from there but keeps its first two attacks and its rests. Modes 0 and
    // 1 follow the record throughout.
    const SRow rows[] = {
        {1, false, {3, 3, 4}, {90, 90, 90}, {30, 30, 30}, true, 1, {"ScoreLabel shown"}, true},
        {1, true, {5, 5, 5}, {40, 40, 40}, {10, 10, 10}, true, 1, {"ScoreLabel shown"}, true},
        {7, false, {2, 4, 0}, {25, 25, 90}, {20, 20, 20}, false, 1,
         {"Material equip_human_mr_helmet.mesh human_mr1_captain", "TurnAround", "ScoreLabel shown"}, false},
        {7, true, {2, 4, 0}, {25, 25, 40}, {20, 20, 20}, false, 1,
         {"Material equip_human_mr_helmet.mesh human_mr1_captain", "TurnAround", "ScoreLabel shown"}, false},
        {8, false, {3, 3, 4}, {60, 25, 90}, {15, 15, 15}, true, 1,
         {"Material equip_human_mr_helmet.mesh human_mr1_captain", "TurnAround", "SceneState default",
          "ScoreLabel shown"},
         false},
        {8, true, {5, 5, 5}, {60, 25, 40}, {15, 15, 15}, true, 1,
         {"Material equip_human_mr_helmet.mesh human_mr1_captain", "TurnAround", "SceneState default",
          "ScoreLabel shown"},
         false},
        {0, false, {3, 3, 4}, {25, 25, 90}, {15, 15, 15}, true, 1, campaignInit, false},
        {0, true, {5, 5, 5}, {40, 40, 40}, {10, 10, 10}, true, 1, campaignInit, false},
        {9, false, {3, 3, 4}, {90, 90, 90}, {30, 30, 30}, true, 0, {}, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.number) + (row.record ? " with a record" : " without"));
        // The scene "arena" has the settings record, "plain" none.
        current.name = row.record ? "arena.scs" : "plain.scs";
        if (row.record)
            for (int index = 1; index <= 10; ++index)
            {
                SceneSettings().SetPropertyValue("WpS" + std::to_string(index), "5");
                SceneSettings().SetPropertyValue("WD" + std::to_string(index), "40");
                SceneSettings().SetPropertyValue("PD" + std::to_string(index), "10");
            }
        // The rows share two scene folders, so a table written by mode 1 would still lie there
        // when mode 7 is checked and would pass for its own.
        std::filesystem::remove(TablePath());
        // The scene is declared before the mode, so the mode, which holds its address, is
        // destroyed first.
        FakeModeScene owner;
        owner.AddArea("A", 0);
        std::unique_ptr<Ashgrave::CGameMode> made = Ashgrave::NewGameMode(row.number, &owner);
        auto& mode = static_cast<CGameModeDefendArea&>(*made);
        for (int index = 0; index < 3; ++index)
        {
            // Read before Init and before any wave start, because a wave start adds to the rest.
            EXPECT_EQ(row.waves[index], mode.GetStageWaves(index)) << index;
            EXPECT_FLOAT_EQ(row.attack[index], mode.GetAttackSeconds(index)) << index;
            EXPECT_FLOAT_EQ(row.rest[index], mode.GetRestSeconds(index)) << index;
        }
        // The story's constructor already sets the scene state; the survival's the hints.
        owner.calls.clear();
        mode.Init();
        mode.SetActive(true);
        mode.Start();
        EXPECT_EQ(row.initAndStart, owner.calls);
        Frame(mode, 100);
        EXPECT_EQ(row.waveStartText, !owner.notices.empty());
        EXPECT_EQ((Events{{18, 0}, {12, 1}}), owner.events) << "every variant raises the wave events";

        // One kill of type 2 is enough to tell the variants apart: the survival mode leaves its
        // score untouched.
        owner.killTypes = {2};
        mode.OnUnitDied(nullptr);
        EXPECT_EQ(row.killsCounted, mode.GetScore().GetKills(2));

        // A lost defence: only the defend-area mode writes its table.
        owner.areas[0]->remaining = 0.0f;
        // The scene has a single area, so overrunning it loses the whole defence in all variants.
        ASSERT_TRUE(mode.CheckEnd());
        mode.EndGame(true);
        EXPECT_EQ(row.writesTable, std::filesystem::exists(TablePath()));
    }
}

TEST_F(WaveModeTest, SurvivalNightsPostTheirOwnTextsAndADeathOnlyShowsTheDeathScreen)
{
    FakeModeScene owner;
    owner.AddArea("A", 0);
    std::unique_ptr<Ashgrave::CGameMode> made = Ashgrave::NewGameMode(9, &owner);
    auto& mode = static_cast<CGameModeDefendArea&>(*made);
    // The hints are replaced by the constructor, as Init has not run yet.
    EXPECT_EQ((std::vector<std::string>{"Hints 12"}), owner.calls);
    EXPECT_EQ(12u, Ashgrave::CGameModeSurvival::Hints().size());
    mode.Init();
    mode.SetActive(true);
    mode.Start();
    EXPECT_EQ("0 Hold Ctrl to access the game hint window", owner.logTexts.at(0));
    Frame(mode, 100);
    EXPECT_EQ("Survive the night! Dedaro wave 1 started, 2 more waves to go!", owner.notices.at(0));
    EXPECT_EQ((std::vector<std::string>{"A EnterStage 0", "A HideIndicator"}), owner.areaCalls);
    // Called directly to get the label of a running attack; the rest writes a different label over
    // it later.
    mode.ShowAttackProgress();
    EXPECT_EQ("Night 1 in progress (dedaro wave 1)", owner.progressLabel);
    // Together with the frame above these are 902 frames, or 90.2 s, just past the end of the 90 s
    // attack.
    for (int frame = 0; frame < 901; ++frame)
        Frame(mode, 100);
    ASSERT_TRUE(mode.IsResting());
    EXPECT_EQ("You may press Enter to advance quickly to the next dedaro wave", owner.questNotices.back());
    EXPECT_EQ("Time between waves", owner.progressLabel);

    // Forgets the calls made so far, so that the list below holds what three frames with a dead
    // player cause: one death screen, and no word to the scene that the unit is down.
    owner.calls.clear();
    owner.playerDead = true;
    for (int frame = 0; frame < 3; ++frame)
        Frame(mode, 100);
    EXPECT_EQ((std::vector<std::string>{"PlayerDeadScreen"}), owner.calls);
    EXPECT_EQ(0, mode.GetScore().GetDeaths());
}

// --- the score -----------------------------------------------------------------------

TEST_F(WaveModeTest, TheTotalWeighsKillsWavesAndPenaltiesByTheDifficulty)
{
    // The weight of type t stands at index t - 1, and the getters below are listed in the same
    // order.
    const int weights[] = {8, 10, 30, 25, 20, 40, 35, 12, 30, 11};
    CDefendTheAreaScore score;
    for (int type = 0; type <= 11; ++type)
        score.CountKill(type);
    EXPECT_EQ(8 + 10 + 30 + 25 + 20 + 40 + 35 + 12 + 30 + 11, score.ComputeScore()) << "0 and 11 count nowhere";
    const std::int32_t byType[] = {score.GetWalkerScore(),   score.GetHalfingScore(), score.GetBusterScore(),
                                   score.GetBersekerScore(), score.GetMantisScore(),  score.GetWardenScore(),
                                   score.GetInfesterScore(), score.GetCrawlerScore(), score.GetMarauderScore(),
                                   score.GetHoundScore()};
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(weights[index], byType[index]) << "type " << index + 1;

    struct SRow
    {
        int waves, deaths, packs, bottles;
        const char* difficulty;
        std::int32_t total;
    };
    // The points for waves fit 50 x (0 + 1 + ... ) up to one less than the waves started: 2 waves
    // give 50, and 5 give 50 x 10 = 500. A death takes 200, a health pack 100 and a bottle 50.
    // Hard doubles the sum, (500 - 100 - 50) x 2 = 700, Impossible triples it, Easy halves it,
    // (500 - 400 - 200) / 2 = -50, and an unknown name leaves it as it is.
    const SRow rows[] = {
        {0, 0, 0, 0, "Normal", 0},   {1, 0, 0, 0, "Normal", 0},      {2, 0, 0, 0, "Normal", 50},
        {5, 0, 0, 0, "Normal", 500}, {5, 3, 0, 0, "Normal", -100},   {5, 0, 1, 1, "Hard", 700},
        {5, 0, 0, 0, "Impossible", 1500}, {5, 0, 0, 0, "Dreadful", 500}, {5, 2, 2, 0, "Easy", -50},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.difficulty + std::string(" ") + std::to_string(row.waves));
        CDefendTheAreaScore counted;
        for (int wave = 0; wave < row.waves; ++wave)
            counted.CountWaveStarted();
        for (int death = 0; death < row.deaths; ++death)
            counted.CountDeath();
        for (int pack = 0; pack < row.packs; ++pack)
            counted.CountHealthPack();
        for (int bottle = 0; bottle < row.bottles; ++bottle)
            counted.CountWater();
        // Set after the counting: the difficulty weighs the total when it is computed and not the
        // single events.
        options.settings.SetDifficulty(row.difficulty);
        EXPECT_EQ(row.total, counted.ComputeScore());
    }
    // Easy halves toward zero: a hound and three marauders (101) give 50.
    options.settings.SetDifficulty("Easy");
    CDefendTheAreaScore easy;
    for (int type : {10, 9, 9, 9})
        easy.CountKill(type);
    EXPECT_EQ(50, easy.ComputeScore());
}


TEST_F(WaveModeTest, ANewScoreEntersBeforeTheFirstLowerRowAndTheTableKeepsTenRows)
{
    // Writes each row as "name:score", so that a whole table can be compared with one list, order
    // included.
    const auto names = [](const CDefendTheAreaScore& score) {
        std::vector<std::string> rows;
        for (const CDefendTheAreaScore::SEntry& entry : score.GetTable())
            rows.push_back(entry.name + ":" + std::to_string(entry.score));
        return rows;
    };
    CDefendTheAreaScore score;
    score.InsertScore(500);
    EXPECT_EQ(0, score.GetNewRow()) << "an empty table takes any score";
    // Fills the table up to ten rows with an empty name and a score of 0.
    score.PadTable();
    score.InsertScore(300);
    score.InsertScore(300);
    // An equal score does not count as lower, so the second 300 goes behind the first, to index 2.
    EXPECT_EQ(2, score.GetNewRow());
    profiles.profiles.AddProfile("Bob", "", "", false, false);
    // The name is read when a score is inserted, so the rows that are already there keep "Ann".
    profiles.profiles.SetCurrentProfile("Bob");
    score.InsertScore(300);
    EXPECT_EQ(3, score.GetNewRow()) << "after both older 300s";
    EXPECT_EQ((std::vector<std::string>{"Ann:500", "Ann:300", "Ann:300", "Bob:300", ":0", ":0", ":0", ":0", ":0",
                                        ":0"}),
              names(score));
    const std::vector<std::string> full = names(score);
    // The new row was 3 from the insertion before. It has to go back to -1, or a statistics screen
    // would highlight an old row.
    score.InsertScore(0);
    EXPECT_EQ(-1, score.GetNewRow()) << "0 beats none of the padded rows";
    EXPECT_EQ(full, names(score));

    // A short table: a score that beats no row stays out, one that does enters.
    CDefendTheAreaScore shortTable;
    // Without PadTable there are no rows of 0 to beat, so 60 stays out although nine places are
    // free, while 150 goes in ahead of 100. A table has to be padded before it can take such lower
    // scores.
    shortTable.InsertScore(100);
    shortTable.InsertScore(60);
    EXPECT_EQ(-1, shortTable.GetNewRow());
    shortTable.InsertScore(150);
    EXPECT_EQ(0, shortTable.GetNewRow());
    EXPECT_EQ((std::vector<std::string>{"Bob:150", "Bob:100"}), names(shortTable));
}

TEST_F(WaveModeTest, TheTableFileHoldsTenRowsIn1341BytesAndReadsBack)
{
    {
        // The inner block ends this score's life before the file is read, so the second half
        // depends on the bytes alone.
        CDefendTheAreaScore score;
        score.BeginGame();
        EXPECT_FALSE(score.LoadTable()) << "the scene's first game finds no file";
        score.InsertScore(120);
        ASSERT_TRUE(score.SaveTable());
    }
    const std::string bytes = TestSupport::ReadFile(TablePath());
    // 5 bytes of tag, 4 of version and 4 of count make a head of 13. Ten rows of 132 bytes make
    // 1320, and two closing values of 4 bytes each give 13 + 1320 + 8 = 1341.
    ASSERT_EQ(1341u, bytes.size());
    // Copied with memcpy because the offsets, such as 9, are not aligned for a 4-byte read.
    const auto int32At = [&bytes](std::size_t offset) {
        std::int32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    };
    const auto floatAt = [&bytes](std::size_t offset) {
        float value = 0;
        std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    };
    EXPECT_EQ("chunk", bytes.substr(0, 5));
    EXPECT_FLOAT_EQ(0.1f, floatAt(5));
    EXPECT_EQ(10, int32At(9));
    EXPECT_STREQ("Ann", bytes.c_str() + 13);
    // A row is 128 bytes of name, ended by a zero byte, and 4 bytes of score. The second row thus
    // begins at 13 + 132 = 145, and its zero first byte means an empty name.
    EXPECT_EQ(120, int32At(13 + 128));
    EXPECT_EQ('\0', bytes[13 + 132]);
    // The rows end at 13 + 1320 = 1333; the closing float lies there and the closing integer 4
    // bytes later, at 1337.
    EXPECT_FLOAT_EQ(0.1f, floatAt(13 + 1320));
    EXPECT_EQ(1, int32At(17 + 1320));

    CDefendTheAreaScore read;
    read.BeginGame();
    ASSERT_TRUE(read.LoadTable());
    // Just one score was inserted, but the file has ten rows, so the table comes back with nine
    // empty ones.
    ASSERT_EQ(10u, read.GetTable().size());
    EXPECT_EQ("Ann", read.GetTable()[0].name);
    EXPECT_EQ(120, read.GetTable()[0].score);
    EXPECT_EQ("", read.GetTable()[9].name);

    // Inside the editor no file is read or written.
    place.editor = true;
    CDefendTheAreaScore editing;
    editing.BeginGame();
    editing.InsertScore(999);
    EXPECT_FALSE(editing.SaveTable());
    // Comparing the whole file also shows that the refused save did not shorten or touch it.
    EXPECT_EQ(bytes, TestSupport::ReadFile(TablePath()));
}

TEST_F(WaveModeTest, AnEntryCountOutsideZeroToTenIsRefusedAndTheTableStartsEmpty)
{
    // 11 and -1 lie just outside the range at either end. 2000000000 rows of 132 bytes would be
    // about 264 GB, so the count has to be refused before memory is sized by it.
    for (std::int32_t count : {11, -1, 2000000000})
    {
        SCOPED_TRACE(count);
        // Builds the 13-byte head by hand, with the right tag and version, so that the count is
        // the one part that gives a reason to refuse. Two rows of filler follow it.
        std::string bytes = "chunk";
        const float version = 0.1f;
        bytes.append(reinterpret_cast<const char*>(&version), 4);
        bytes.append(reinterpret_cast<const char*>(&count), 4);
        bytes.append(std::string(132 * 2, 'x'));
        TestSupport::WriteFile(TablePath(), bytes);
        // Forgets the lines of earlier rounds, so that exactly the two lines of this load are
        // counted.
        memory.Clear();
        CDefendTheAreaScore score;
        score.BeginGame();
        // Puts a row into memory first; without it, an empty table after the load would prove
        // nothing.
        score.InsertScore(5);
        score.LoadTable();
        EXPECT_TRUE(score.GetTable().empty()) << "the rows in memory go too";
        const std::vector<TestSupport::CMemoryLog::Line> lines = memory.Lines();
        // The refused count, then the file kept aside from the next save.
        ASSERT_EQ(2u, lines.size());
        EXPECT_EQ(Core::LMT_WARNING, lines[0].second);
        EXPECT_NE(std::string::npos, lines[0].first.find("claims " + std::to_string(count) + " entries"));
        EXPECT_NE(std::string::npos, lines[1].first.find("it is kept as ' " + TablePath() + ".damaged"));
        EXPECT_EQ(bytes, TestSupport::ReadFile(TablePath() + ".damaged"));
        // Removed so that the next round can find no copy but its own.
        std::filesystem::remove(TablePath() + ".damaged");
    }
}


/// A statistics window: its text and the properties set on it.
class CStatWindow : public GameFakes::TRecordingWindow<TorvaneApi::IGUIWindow>
{
public:
    using Core::CPropertiesCollection::SetPropertyValue;
    // Records the value under its name instead of handing it to the base, and ignores the
    // collection. The base's other overloads stay callable through the using declaration above, as
    // this one would hide them.
    void SetPropertyValue(const std::string& name, const std::string& value, Core::CPropertiesCollection*) override
    {
        properties[name] = value;
    }
    std::map<std::string, std::string> properties;
};

/// A GUI whose every window exists and is kept by name.
class CStatGUI : public CStubGUIInterface
{
public:
    TorvaneApi::IGUIWindow* WindowGet(const std::string& name) override
    {
        // The first request for a name makes an empty entry, which is filled below; later requests
        // get the same window. The GUI keeps ownership, and the returned pointer stays good while
        // other windows are added.
        std::unique_ptr<CStatWindow>& window = windows[name];
        if (window == nullptr)
            window = std::make_unique<CStatWindow>();
        return window.get();
    }
    std::map<std::string, std::unique_ptr<CStatWindow>> windows;
};

TEST_F(WaveModeTest, TheStatisticsScreenShowsCountsScoresPenaltiesAndTheHighlightedRow)
{
    CStatGUI gui;
    GameFaceFakes::CHandedApis apis;
    apis.gui = &gui;
    options.settings.SetDifficulty("Hard");
    CDefendTheAreaScore score;
    // After these three lines the table is 500, 300 and eight rows of 0, and the new row is index
    // 1. The windows count from 1, so it is the row shown as number 2.
    score.InsertScore(500);
    score.PadTable();
    score.InsertScore(300);
    score.CountKill(1);
    score.CountKill(1);
    for (int death = 0; death < 3; ++death)
        score.CountDeath();
    score.ShowStatistics();
    // at() throws for a window that the screen never asked for, so a misspelt or skipped name
    // fails and is not taken for an empty text.
    const auto text = [&gui](const std::string& window) { return gui.windows.at(window)->text; };
    EXPECT_EQ("2", text("GEST_WALKER_COUNT"));
    // Two walkers at 8 points. The single scores are shown before the difficulty is applied; the
    // 200% has a window of its own.
    EXPECT_EQ("16", text("GEST_WALKER_SCORE"));
    EXPECT_EQ("0", text("GEST_WARDEN_COUNT"));
    EXPECT_EQ("-1", text("GEST_WAVE_COUNT")) << "no wave started";
    EXPECT_EQ("0", text("GEST_HP_SCORE")) << "no minus sign without a pack used";
    EXPECT_EQ("-600", text("GEST_DEATHS_SCORE"));
    EXPECT_EQ("200%", text("GEST_TOTAL_PERCENT"));
    EXPECT_EQ("0", text("GEST_TOTAL")) << "a negative total shows as 0";
    // (2 x 8 - 3 x 200) x 2 = -1168. The cut to 0 belongs to the display, and the stored total
    // stays negative.
    EXPECT_EQ(-1168, score.GetTotal());
    EXPECT_EQ("Hard", text("GEST_DIFF_LEVEL"));
    EXPECT_EQ("Ann", text("Leaderboard_Name_2"));
    EXPECT_EQ("300", text("Leaderboard_Score_2"));
    // The colour marks the row that the latest insertion filled, and the other row looked at here
    // is white.
    EXPECT_EQ("FFCE9A63", gui.windows.at("Leaderboard_Name_2")->properties["NormalTextColour"]);
    EXPECT_EQ("FFFFFFFF", gui.windows.at("Leaderboard_Score_1")->properties["NormalTextColour"]);
    EXPECT_EQ("", text("Leaderboard_Score_3")) << "an empty row shows no score";
    EXPECT_EQ("", text("Leaderboard_Name_10"));
}

}
