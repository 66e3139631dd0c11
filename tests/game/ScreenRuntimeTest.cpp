// The running game's screen ("GameRuntime"), entered when the story's pages
// are turned: the game resumes with no sheet over the scene, each frame
// updates the scene, and keys steer the player except Return (the quest
// reward window's).

#include "tests/game/ScreenGuiFakes.h"

#include "game/states/GameStateScene.h"
#include "game/states/screens/GameScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

/// A loaded scene with a player that writes down what reaches it.
class RecordingScene : public Ashgrave::IGameStateScene
{
public:
    explicit RecordingScene(std::vector<std::string>& theJournal) : journal(theJournal) {}

    bool HasPlayer() const override { return true; }
    void PlayerMouseEvent(const Ashgrave::SMouseEvent&) override { journal.push_back("Mouse"); }
    void PlayerKeyEvent(const Ashgrave::SKeyEvent& event) override
    {
        journal.push_back("Key " + std::to_string(event.code));
    }
    int GetWeaponSlot() const override { return 1; }
    void SetWeaponSlot(int) override {}
    void Update(int elapsed) override { journal.push_back("Update " + std::to_string(elapsed)); }
    void PausedUpdate(int elapsed) override { journal.push_back("Paused " + std::to_string(elapsed)); }

private:
    std::vector<std::string>& journal;
};

class ScreenRuntimeTest : public ScreenFakes::CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        gui.Add({"StoryText", "PlayerDefaultHUD", "InGameMenu"});
        Ashgrave::CGameStates& states = manager.GetGameStates();
        Ashgrave::PlugGameScreens(states);
        states.SetScene(std::make_unique<RecordingScene>(journal));
    }

    void Key(int code) { manager.GetGameStates().OnKeyEvent(Ashgrave::SKeyEvent{1, 0, code, 0}); }

    std::vector<std::string> journal;
};

TEST_F(ScreenRuntimeTest, TheRunningGameResumesUpdatesTheSceneAndPassesEveryKeyButReturnToThePlayer)
{
    Ashgrave::CGameStates& states = manager.GetGameStates();
    manager.PauseGame(true);
    gui.SetRootSheet(&gui.Window("StoryText"));
    states.MoveToState("GameRuntime");
    EXPECT_EQ("GameRuntime", Current());
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_EQ(nullptr, gui.root) << "no HUD yet: the story's sheet goes and none takes its place";

    states.UpdateStates(40);
    Key(17); // W
    Key(28); // Return: the reward window's, never the player's
    Key(42); // Shift
    EXPECT_EQ((std::vector<std::string>{"Update 40", "Key 17", "Key 42"}), journal);
}

}
