// The fade screens and the cut scenes that prepare them: the fade's level
// over time, its delay and its spoken sound, the story pages turned by
// Space, the scene that follows them with its start code, the fade each
// cut scene sets up, and the pages and fades the game flow gives the quests.

#include "tests/game/support/ScreenGuiFakes.h"

#include "game/base/GameFlow.h"
#include "game/flow/states/screens/FadeScreen.h"
#include "game/flow/states/screens/GameScreens.h"

#include "tests/support/SoundDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

using Ashgrave::CFadeScreen;

// The tests set up the two fade screens directly, then drive them through the game's state flow
// with updates in milliseconds and key events, and read the result from the fades, the recorded
// GUI and the recorded sound calls.
class ScreenFadeTest : public ScreenFakes::CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        Ashgrave::SModuleInterfaces found;
        found.gui = &gui;
        found.sound = &sound;
        found.logic = &logic;
        manager.SetInterfaces(found);
        gui.Add({"StoryText", "StoryTextTitle", "StoryTextText", "StoryTextContinue", "MainMenu",
                 "PlayMenuMainWindow"});
        Ashgrave::PlugGameScreens(manager.GetGameStates());
        // The fades are looked up once the screens are plugged in. The fixture only borrows the
        // pointers, and a failed lookup ends the set-up before a test can use a null one.
        fadeIn = Ashgrave::FindFadeScreen("FadeIn");
        fadeOut = Ashgrave::FindFadeScreen("FadeOut");
        ASSERT_NE(nullptr, fadeIn);
        ASSERT_NE(nullptr, fadeOut);
    }

    void TearDown() override
    {
        GameShellFakes::ResetGameManager();
        CScreenTest::TearDown();
    }

    void Update(int ms) { manager.GetGameStates().UpdateStates(ms); }
    void Key(int code, int state) { manager.GetGameStates().OnKeyEvent(Ashgrave::SKeyEvent{state, 0, code, 0}); }
    Core::CLogicState* State(const char* name) { return manager.GetGameStates().GetState(name); }

    /// Prepares "FadeIn" with no delay, a one-second fade, no sound and two pages.
    void PrepareStory(const char* next)
    {
        // The three times are the delay before the fade, its duration and the hold before the
        // sound, all in seconds, while Update counts milliseconds.
        fadeIn->SetTimings(0.0f, 1.0f, 0.0f);
        fadeIn->SetSoundFile("");
        fadeIn->SetTitle("Awake");
        fadeIn->AddLine("Page one");
        fadeIn->AddLine("Page two");
        fadeIn->SetContinueText("Space");
        // A null name leaves the fade without a next state, which the page test needs to see where
        // the last page leads by itself.
        State("FadeIn")->SetNextState(next != nullptr ? State(next) : nullptr);
    }

    // Counts the recorded calls that contain the given text, so a test can ask for a bare call
    // name or for one with its arguments.
    size_t SoundCalls(const std::string& part) const
    {
        const auto& calls = sound.GetCalls();
        return std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& call) { return call.find(part) != std::string::npos; });
    }

    TestSupport::CSoundInterfaceDouble sound;
    std::vector<std::string> shellCalls;
    GameShellFakes::FakeLogic logic{shellCalls};
    GameShellFakes::FakeSceneActor scene{shellCalls};
    CFadeScreen* fadeIn = nullptr;
    CFadeScreen* fadeOut = nullptr;
};

TEST_F(ScreenFadeTest, AFadeInClearsOverItsDurationShowingTheStoryAndThenMovesOn)
{
    PrepareStory("GameRuntime");
    manager.GetGameStates().MoveToState("FadeIn");
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_FLOAT_EQ(1.0f, fadeIn->GetLevel());
    EXPECT_EQ(&gui.Window("StoryText"), gui.root);
    EXPECT_EQ("Awake", gui.Window("StoryTextTitle").text);
    // Centred on 1281 / 2 with six spaces after the title, 10 pixels a character.
    EXPECT_FLOAT_EQ(640.5f - 55.0f, gui.Window("StoryTextTitle").x);
    EXPECT_EQ("Page one", gui.Window("StoryTextText").text);
    EXPECT_EQ("Space", gui.Window("StoryTextContinue").text);

    // With delay 0 the level moves from the first update on.
    Update(500);
    // Half of the one-second fade has passed, and a fade in falls from 1 to 0: 1 - 500 / 1000 =
    // 0.5.
    EXPECT_NEAR(0.5f, fadeIn->GetLevel(), 1e-5f);
    EXPECT_EQ("FadeIn", Current());
    Update(500);
    EXPECT_FLOAT_EQ(0.0f, fadeIn->GetLevel());
    EXPECT_FALSE(fadeIn->IsFading());
    EXPECT_EQ("GameRuntime", Current());
    EXPECT_EQ(0u, SoundCalls("SoundStreamAdd")) << "no sound file: nothing plays";
}

TEST_F(ScreenFadeTest, TheDelayHoldsTheLevelAndAFadeOutRisesToOpaque)
{
    fadeOut->SetTimings(1.0f, 2.0f, 0.0f);
    fadeOut->SetSoundFile("");
    State("FadeOut")->SetNextState(nullptr);
    manager.GetGameStates().MoveToState("FadeOut");
    EXPECT_FLOAT_EQ(0.0f, fadeOut->GetLevel());
    Update(600);
    // This frame ends at 1200 ms, past the one-second delay, but it began at 600 ms. The level
    // does not move in it, and the 200 ms beyond the delay are not carried into the fade.
    Update(600);
    EXPECT_FLOAT_EQ(0.0f, fadeOut->GetLevel()) << "both frames inside the delay";
    Update(1000);
    // 1000 ms of the two-second fade give 1000 / 2000 = 0.5, counted from the first frame after
    // the delay.
    EXPECT_NEAR(0.5f, fadeOut->GetLevel(), 1e-5f);
    // Another 1500 ms would bring the level to 1.25; it is held at 1.
    Update(1500);
    EXPECT_FLOAT_EQ(1.0f, fadeOut->GetLevel());
    EXPECT_EQ("FadeOut", Current()) << "no next state";
}

TEST_F(ScreenFadeTest, TheSoundStartsAfterItsHoldPlaysOnceAndGoesWhenTheFadeIsLeft)
{
    // The fade lasts 100 seconds so that it cannot end and move on while the sound is being
    // followed; the sound's hold is half a second, reached by two updates of 250 ms.
    fadeIn->SetTimings(0.0f, 100.0f, 0.5f);
    fadeIn->SetSoundFile("Speech.ogg");
    manager.GetGameStates().MoveToState("FadeIn");
    Update(250);
    EXPECT_FALSE(fadeIn->IsSoundPlaying());
    Update(250);
    EXPECT_TRUE(fadeIn->IsSoundPlaying());
    EXPECT_EQ(1u, SoundCalls("SoundStreamAdd('FadeInSound', 'Speech.ogg'"));
    ASSERT_NE(nullptr, sound.SoundStreamGet("FadeInSound"));
    // Stopping the stream is how the test lets the sound run out; the next update notices it and
    // removes the stream.
    sound.SoundStreamGet("FadeInSound")->Stop();
    Update(250);
    EXPECT_FALSE(fadeIn->IsSoundPlaying());
    EXPECT_EQ(nullptr, sound.SoundStreamGet("FadeInSound"));
    // Twenty more frames make five seconds, ten times the hold, so a sound that could start again
    // would have done so.
    for (int frame = 0; frame < 20; ++frame)
        Update(250);
    EXPECT_EQ(1u, SoundCalls("SoundStreamAdd")) << "played once";

    // Left early: the sound goes and the fade reaches its end.
    fadeIn->SetTimings(0.0f, 100.0f, 0.25f);
    // Entering the fade again makes its sound ready again: the limit of one playing holds for a
    // visit, not for the screen's lifetime.
    manager.GetGameStates().MoveToState("FadeIn");
    Update(250);
    Update(250);
    ASSERT_TRUE(fadeIn->IsSoundPlaying());
    manager.GetGameStates().MoveToState("GameRuntime");
    EXPECT_FALSE(fadeIn->IsSoundPlaying());
    EXPECT_EQ(nullptr, sound.SoundStreamGet("FadeInSound"));
    // For a fade in the end is level 0, so leaving after half a second of 100 must not keep the
    // picture dark.
    EXPECT_FLOAT_EQ(0.0f, fadeIn->GetLevel());
    EXPECT_FALSE(fadeIn->IsFading());
}

TEST_F(ScreenFadeTest, SpaceTurnsThePagesAndOnTheLastGoesToTheGameWithoutANextScene)
{
    PrepareStory(nullptr);
    manager.GetGameStates().MoveToState("FadeIn");
    Key(57, 1);
    Key(57, 0);
    EXPECT_EQ("Page one", gui.Window("StoryTextText").text) << "held and released do nothing";
    // The text is emptied by hand, so its return shows that turning a page writes the continue
    // line again.
    gui.Window("StoryTextContinue").text.clear();
    Key(57, 2);
    EXPECT_EQ("Page two", gui.Window("StoryTextText").text);
    EXPECT_EQ("Space", gui.Window("StoryTextContinue").text);
    EXPECT_EQ("FadeIn", Current());
    // On the last page with neither a next scene nor a next state, Space falls back to the running
    // game and requests no scene.
    Key(57, 2);
    EXPECT_EQ("GameRuntime", Current());
    EXPECT_TRUE(RequestedScenes().empty());
}

TEST_F(ScreenFadeTest, TheNextSceneAfterTheLastPageLoadsWithItsStartCodeStoredFirst)
{
    struct SCase
    {
        const char* scene;
        int codeBefore;
        int code;
    };
    // The code depends on the scene and sometimes on the code before it: "dovo_1.scs" turns 3 into
    // 5 and "intro2.scs" turns 7 into 0, while "dovo_2.scs" keeps a 7 but turns a 2 into 6.
    const SCase cases[] = {{"dovo_1.scs", 3, 5}, {"intro2.scs", 7, 0}, {"dovo_2.scs", 7, 7}, {"dovo_2.scs", 2, 6}};
    for (const SCase& one : cases)
    {
        fadeIn->SetTimings(0.0f, 1.0f, 0.0f);
        fadeIn->SetTitle("");
        fadeIn->SetNextScene(one.scene);
        manager.SetSceneStartMode(one.codeBefore);
        notifiable.codes.clear();
        manager.GetGameStates().MoveToState("FadeIn");
        // This test adds no pages, so the first press already counts as the one on the last page.
        Key(57, 2);
        EXPECT_EQ(std::vector<int>{one.code}, notifiable.codes) << one.scene << " after " << one.codeBefore;
        // The requests of earlier cases stay in the list, so the newest is the one to compare.
        EXPECT_EQ(folder + "/Game/Scenes/" + one.scene, RequestedScenes().back());
        EXPECT_EQ("InGameMenu", Current());
        // The fade forgets its next scene once it has asked for it; otherwise a later fade would
        // load it again.
        EXPECT_TRUE(fadeIn->GetNextScene().empty());
        EXPECT_EQ(nullptr, gui.root);
        EXPECT_FALSE(gui.Window("PlayMenuMainWindow").visible);
    }
}

TEST_F(ScreenFadeTest, TheStoryBoardAfterANewStoryShowsItsPagesOnTheFadeIn)
{
    logic.scene = &scene;
    // Start code 5 is the one a new story stores for its first scene, and loading that scene with
    // it leads through the story board to the fade.
    manager.SetSceneStartMode(5);
    manager.OnSceneLoaded(false, "C:/Game/Scenes/Dovo_1.scs");
    EXPECT_EQ("FadeIn", Current());
    EXPECT_EQ("Awakening", fadeIn->GetTitle());
    EXPECT_EQ(2u, fadeIn->GetLines().size());
    EXPECT_EQ("Press Space to continue", gui.Window("StoryTextContinue").text);
    EXPECT_EQ(State("GameRuntime"), State("FadeIn")->GetNextState());
    EXPECT_FALSE(manager.GetStoryBoardStart()) << "read once";

    // Without the loader's flag the story board keeps the fade's texts.
    fadeIn->SetTitle("Kept");
    manager.GetGameStates().MoveToState("StoryBoard");
    EXPECT_EQ("Kept", fadeIn->GetTitle());
}

TEST_F(ScreenFadeTest, TheGameFlowShowsAQuestsPagesAndFadesBackToTheRunningGame)
{
    // In the story's first scene, whose chapter has pages of its own.
    logic.scene = &scene;
    manager.OnSceneLoaded(false, "C:/Game/Scenes/Dovo_1.scs");
    // The flag is raised by hand to show that ShowStoryboard lowers it; left up, it would let the
    // chapter's own pages replace the quest's.
    manager.SetStoryBoardStart(true);
    Ashgrave::GameFlow().ShowStoryboard("Letter", "dovo_2.scs", {"Dear friend", "Farewell"});
    EXPECT_EQ("FadeIn", Current());
    EXPECT_EQ("Letter", fadeIn->GetTitle());
    EXPECT_EQ((std::vector<std::string>{"Dear friend", "Farewell"}), fadeIn->GetLines());
    EXPECT_EQ("dovo_2.scs", fadeIn->GetNextScene());
    EXPECT_FALSE(manager.GetStoryBoardStart()) << "the quest's pages, not the chapter's";

    for (const bool in : {false, true})
    {
        const char* name = in ? "FadeIn" : "FadeOut";
        // The next state is cleared first, so finding the running game there afterwards shows that
        // StartFade set it.
        State(name)->SetNextState(nullptr);
        Ashgrave::GameFlow().StartFade(in, "", 2.0f);
        EXPECT_EQ(name, Current());
        EXPECT_EQ(State("GameRuntime"), State(name)->GetNextState()) << name;
    }
}

TEST_F(ScreenFadeTest, ThePrologueOutroGoesToTheStatisticsOnlyOutsideTheStoryCampaigns)
{
    logic.scene = &scene;
    manager.SetSceneStartMode(-1);
    manager.OnSceneLoaded(false, "mapsurvival.scs");
    // Mode type 9 is the one here that goes on to the statistics; for 7, 8 and 0 the fade must end
    // up with no next state, even though the pass before may have set one.
    const std::pair<int, Core::CLogicState*> modes[] = {
        {9, State("GameEndStatistics")}, {7, nullptr}, {8, nullptr}, {0, nullptr}};
    for (const auto& mode : modes)
    {
        scene.modeType = mode.first;
        manager.GetGameStates().MoveToState("PrologueOutro");
        EXPECT_EQ("FadeOut", Current()) << mode.first;
        EXPECT_EQ(mode.second, State("FadeOut")->GetNextState()) << mode.first;
    }
    // Its fade waits two seconds, then opens over 27.
    Update(2000);
    EXPECT_FLOAT_EQ(0.0f, fadeOut->GetLevel());
    // Half of the 27 seconds is 13500 ms. The update before it used up exactly the two-second
    // delay and left the level at 0.
    Update(13500);
    EXPECT_NEAR(0.5f, fadeOut->GetLevel(), 1e-4f);
}

TEST_F(ScreenFadeTest, AFadeOfNoDurationEndsAtItsFirstStep)
{
    // None of these can serve as a divisor for the elapsed time. A NaN also makes every ordered
    // comparison false, so a test for "zero or less" would let it through.
    for (float duration : {0.0f, -1.0f, std::nanf("")})
    {
        fadeIn->SetTimings(0.0f, duration, 0.0f);
        State("FadeIn")->SetNextState(nullptr);
        manager.GetGameStates().MoveToState("FadeIn");
        EXPECT_FLOAT_EQ(1.0f, fadeIn->GetLevel()) << duration;
        Update(16);
        EXPECT_FLOAT_EQ(0.0f, fadeIn->GetLevel()) << duration;
        EXPECT_FALSE(fadeIn->IsFading()) << duration;
    }
}

TEST_F(ScreenFadeTest, TheEpisodeIntroFadesInAtOnceOverOneSecondIntoTheGame)
{
    manager.GetGameStates().MoveToState("Ep1Intro");
    EXPECT_EQ("FadeIn", Current());
    // One millisecond short of the second the fade is still on; the next two bring it to 1001 ms
    // and over the end, which leaves no room for a delay.
    Update(999);
    EXPECT_EQ("FadeIn", Current());
    Update(2);
    EXPECT_EQ("GameRuntime", Current());
}

}
