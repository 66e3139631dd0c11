// The game modes' base life cycle and their tree: what each mode class
// starts with, the calls the base answers, the player death of the modes
// without rules of their own, and the played-dialog check.

#include "game/world/modes/GameModes.h"
#include "game/world/modes/PlayedDialog.h"
#include "game/rules/rpg/GameEvent.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/sound/StubSoundObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using Ashgrave::CGameMode;
using Ashgrave::NewGameMode;

/// The owning scene: records what the modes tell it and answers whether the
/// player's unit is dead.
class RecordingModeScene : public Ashgrave::IGameModeScene
{
public:
    void NotifyPlayerUnitDown() override { calls.push_back("PlayerUnitDown"); }
    bool IsPlayerUnitDead() override
    {
        calls.push_back("IsPlayerUnitDead");
        return playerUnitDead;
    }

    std::vector<std::string> calls;
    bool playerUnitDead = false;
};

/// The base with its EndGame recorded.
class EndRecordingMode : public CGameMode
{
public:
    explicit EndRecordingMode(Ashgrave::IGameModeScene* owner) : CGameMode(3, owner) {}
    void EndGame(bool defeated) override { ends.push_back(defeated); }

    std::vector<bool> ends;
};

/// Options of the test's own for the modes to read.
class GameModeTest : public ::testing::Test
{
protected:
    Ashgrave::CSettingsManager& Settings() { return options.settings; }

    GameFaceFakes::CHandedSettings options;
    RecordingModeScene scene;
};

TEST_F(GameModeTest, EachNumberMakesItsClassWithTheFlagsOfItsFamily)
{
    struct SRow
    {
        int number;
        const std::type_info& type;
        bool defendArea;
        bool prologue;
    };
    const SRow rows[] = {
        {0, typeid(Ashgrave::CGameModeStory), true, true},
        {1, typeid(Ashgrave::CGameModeDefendArea), true, false},
        {2, typeid(Ashgrave::CGameModeEscortScientist), false, false},
        {3, typeid(Ashgrave::CGameModeDefendSafeHeaven), false, false},
        {4, typeid(Ashgrave::CGameModeClearTheCity), false, false},
        {5, typeid(Ashgrave::CGameModeIntro), false, false},
        {6, typeid(Ashgrave::CGameModeTutorial), false, false},
        {7, typeid(Ashgrave::CGameModePrologue), true, true},
        {8, typeid(Ashgrave::CGameModeEpisode1), true, true},
        {9, typeid(Ashgrave::CGameModeSurvival), true, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.number);
        std::unique_ptr<CGameMode> mode = NewGameMode(row.number, &scene);
        ASSERT_NE(nullptr, mode);
        const CGameMode& made = *mode;
        EXPECT_EQ(row.type, typeid(made));
        EXPECT_EQ(row.number, mode->GetNumber());
        EXPECT_EQ(&scene, mode->GetScene());
        EXPECT_EQ(row.defendArea, dynamic_cast<Ashgrave::CGameModeDefendArea*>(mode.get()) != nullptr);
        EXPECT_EQ(row.prologue, dynamic_cast<Ashgrave::CGameModePrologue*>(mode.get()) != nullptr);
        // The defend-area family waits for a game event or its scene to run.
        EXPECT_EQ(!row.defendArea, mode->IsActive());
        EXPECT_FALSE(mode->GetPauseAfterEachStage());
        EXPECT_FALSE(mode->IsHardcore());
    }
    for (int number : {-1, 10, 35})
        EXPECT_EQ(nullptr, NewGameMode(number, &scene)) << number;
}

TEST_F(GameModeTest, TheBaseEndsEveryFrameAndFinishesOnlyOnTheFinishGameEvent)
{
    EndRecordingMode mode(&scene);
    mode.Init();
    mode.Start();
    for (int frame = 0; frame < 3; ++frame)
    {
        mode.OnUnitDied(nullptr);
        mode.OnUnitRemoved(nullptr);
        mode.Update(40);
        EXPECT_TRUE(mode.CheckEnd());
    }
    mode.PausedUpdate(40);
    mode.SetSceneState("default");
    mode.ClearGameOver();
    mode.ApplyVolumes();
    mode.OnPlayerDead();
    EXPECT_TRUE(mode.ends.empty());

    // The defend-area events mean nothing to the base; "Finish game" ends
    // the game, not defeated, whatever its value.
    for (int type : {12, 17, 18, 34, 36, 46, 47})
        mode.OnGameEvent(Ashgrave::CGameEvent(type));
    EXPECT_TRUE(mode.ends.empty());
    Ashgrave::CGameEvent finish(35);
    finish.value = 7;
    mode.OnGameEvent(finish);
    EXPECT_EQ(std::vector<bool>{false}, mode.ends);

    EXPECT_TRUE(scene.calls.empty()) << "the base asks its scene nothing";
    EXPECT_FALSE(mode.IsHardcore());
    mode.Release();
    EXPECT_EQ(nullptr, mode.GetScene());
}

TEST_F(GameModeTest, ThePlainModesPlayerDeathSetsHardcoreOnlyForExactlyOnAndTellsThePlayer)
{
    for (int number : {2, 3, 4, 5})
    {
        for (const char* setting : {"On", "Off", "on", ""})
        {
            SCOPED_TRACE(std::to_string(number) + " " + setting);
            Settings().SetHardcore(setting);
            RecordingModeScene owner;
            std::unique_ptr<CGameMode> mode = NewGameMode(number, &owner);
            mode->OnPlayerDead();
            EXPECT_EQ(std::string(setting) == "On", mode->IsHardcore());
            EXPECT_EQ(std::vector<std::string>{"PlayerUnitDown"}, owner.calls);
            // Nothing else reacts: the game still ends every frame and nothing is counted.
            EXPECT_TRUE(mode->CheckEnd());
            EXPECT_EQ(std::vector<std::string>{"PlayerUnitDown"}, owner.calls);
        }
    }
}

TEST_F(GameModeTest, AHardcoreDeathStaysHardcoreAndAReleasedModeTellsNoScene)
{
    std::unique_ptr<CGameMode> mode = NewGameMode(2, &scene);
    Settings().SetHardcore("On");
    mode->OnPlayerDead();
    Settings().SetHardcore("Off");
    mode->OnPlayerDead();
    EXPECT_TRUE(mode->IsHardcore()) << "the flag is set, never cleared, by a death";

    mode->Release();
    mode->OnPlayerDead();
    EXPECT_EQ(2u, scene.calls.size());
}

TEST_F(GameModeTest, TheTutorialEndsOnceThePlayersUnitIsDead)
{
    std::unique_ptr<CGameMode> mode = NewGameMode(6, &scene);
    EXPECT_FALSE(mode->CheckEnd());
    scene.playerUnitDead = true;
    EXPECT_TRUE(mode->CheckEnd());
    // Without its scene the mode cannot find the unit, which counts as alive.
    mode->Release();
    EXPECT_FALSE(mode->CheckEnd());
    EXPECT_EQ(2u, scene.calls.size());
}

/// A stream in a chosen state.
class StateStream : public CStubSoundStream
{
public:
    TorvaneApi::SOUND_STREAM_STATE GetState() override { return state; }
    TorvaneApi::SOUND_STREAM_STATE state = TorvaneApi::GSSS_PLAYING;
};

TEST(PlayedDialogTest, ADialogIsFinishedWithoutAStreamOrOnceItsStreamStopped)
{
    EXPECT_TRUE(Ashgrave::CPlayedDialog().IsFinished());
    StateStream stream;
    const Ashgrave::CPlayedDialog dialog(&stream);
    EXPECT_FALSE(dialog.IsFinished());
    stream.state = TorvaneApi::GSSS_PAUSED;
    EXPECT_FALSE(dialog.IsFinished());
    stream.state = TorvaneApi::GSSS_STOPED;
    EXPECT_TRUE(dialog.IsFinished());
}

}
