/*
 * Turns a quest's request into a move of the game's state machine. Both screen functions look up
 * the screen and its state first and give up before changing anything when either is missing. They
 * fill the screen and move last, so its values are in place when the state is entered.
 */
#include "game/flow/states/QuestEventFlow.h"

#include "game/flow/GameManager.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/FadeScreen.h"

namespace Ashgrave
{

void ShowQuestStoryboard(const std::string& title, const std::string& nextScene,
                         const std::vector<std::string>& lines)
{
    CRPGGameManager& manager = GetRPGGameManager();
    CGameStates& states = manager.GetGameStates();
    CFadeScreen* fade = FindFadeScreen("FadeIn");
    if (fade == nullptr || states.GetState("FadeIn") == nullptr)
        return;
    fade->SetTitle(title);
    fade->SetNextScene(nextScene);
    for (const std::string& line : lines)
        fade->AddLine(line);
    // The storyboard shows the quest's pages, not the chapter's own.
    manager.SetStoryBoardStart(false);
    states.MoveToState("StoryBoard");
}

void StartQuestFade(bool fadeIn, const std::string& sound, float seconds)
{
    const char* name = fadeIn ? "FadeIn" : "FadeOut";
    CGameStates& states = GetRPGGameManager().GetGameStates();
    CFadeScreen* fade = FindFadeScreen(name);
    Core::CLogicState* state = states.GetState(name);
    if (fade == nullptr || state == nullptr)
        return;
    fade->SetSoundFile(sound);
    fade->SetPicture("BlackEmpty.bmp");
    fade->SetTimings(0.0f, seconds, 0.0f);
    // The next state is set anew at each call, so the fade returns to the running game whatever it
    // led to before.
    state->SetNextState(states.GetState("GameRuntime"));
    states.MoveToState(state);
}

void SaveGameForQuest() { GetRPGGameManager().SaveGame(true); }

}
