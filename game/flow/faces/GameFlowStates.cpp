// The game's own flow for the parts below it: the game states of the game
// manager, their fade screens and the manager's save.

#include "game/base/GameFlow.h"

#include "game/flow/GameManager.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/FadeScreen.h"
#include "game/flow/states/screens/ScreenFlow.h"

namespace Ashgrave
{

namespace
{
namespace GameFlowStatesParts
{

/// The game flow over the game manager's states.
class CGameFlowStates : public IGameFlow
{
public:
    void MoveToState(const std::string& stateName) override { MoveToGameState(stateName.c_str()); }

    void ShowStoryboard(const std::string& title, const std::string& nextScene,
                        const std::vector<std::string>& lines) override
    {
        CRPGGameManager& manager = GetRPGGameManager();
        CGameStates& states = manager.GetGameStates();
        CFadeScreen* fade = FindFadeScreen("FadeIn");
        // Both the fade screen and its state must exist before anything is changed. If either is
        // missing, the call ends with the title, the start flag and the current state as they
        // were.
        if (fade == nullptr || states.GetState("FadeIn") == nullptr)
            return;
        fade->SetTitle(title);
        fade->SetNextScene(nextScene);
        for (const std::string& line : lines)
            fade->AddLine(line);
        // The storyboard shows the quest's pages, not the chapter's own.
        manager.SetStoryBoardStart(false);
        // The move comes last, so the title, next scene and lines are already set when the state
        // changes.
        states.MoveToState("StoryBoard");
    }

    void StartFade(bool fadeIn, const std::string& sound, float seconds) override
    {
        // One name picks both the screen and the state, which keeps the two paired. For example,
        // StartFade(true, sound, 1.5f) works on "FadeIn" and sets the timings 0, 1.5 and 0, so the
        // whole length sits in the middle value.
        const char* name = fadeIn ? "FadeIn" : "FadeOut";
        CGameStates& states = GetRPGGameManager().GetGameStates();
        CFadeScreen* fade = FindFadeScreen(name);
        Core::CLogicState* state = states.GetState(name);
        if (fade == nullptr || state == nullptr)
            return;
        fade->SetSoundFile(sound);
        fade->SetPicture("BlackEmpty.bmp");
        fade->SetTimings(0.0f, seconds, 0.0f);
        // The follow-up state is set before the fade is entered, so that the fade already knows to
        // lead to "GameRuntime". It is set on the shared state object and stays there after this
        // call.
        state->SetNextState(states.GetState("GameRuntime"));
        states.MoveToState(state);
    }

    void SaveGame() override { GetRPGGameManager().SaveGame(true); }

    bool IsInState(const std::string& stateName) const override
    {
        const CGameStates& states = GetRPGGameManager().GetGameStates();
        CGameState* current = states.GetCurrentGameState();
        // States are compared by pointer, not by name. The null test matters: with no current
        // state, a lookup that also gave null would otherwise count as a match and return true.
        return current != nullptr && current == states.GetGameState(stateName);
    }
};

}
}

template <>
IGameFlow& CFaceLookup<IGameFlow>::Own()
{
    // A single object without fields, made on first use. The game manager is fetched inside each
    // method, so creating this face doesn't reach for it.
    static GameFlowStatesParts::CGameFlowStates own;
    return own;
}

}
