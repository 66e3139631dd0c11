/*
 * Turns one row of settings into a configured fade screen and at once moves the state machine into
 * that fade. Enter looks up the fade's screen and its state, copies the row onto them, adds the
 * story pages if the row asks for them, and settles the follow-up state last. All of this has to
 * happen before the move, because the fade reads its settings as it starts.
 */
#include "game/flow/states/screens/CutSceneScreen.h"

#include "game/flow/GameManager.h"
#include "game/base/GameScene.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/FadeScreen.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/screens/windows/GameMaps.h"

#include <initializer_list>

namespace Ashgrave
{

namespace
{

/// The story pages of one scene.
struct SStoryPages
{
    // Must equal the manager's current scene name in full, extension included.
    const char* scene;
    const char* title;
    std::initializer_list<const char*> pages;
};

// The narrative before each chapter.
const SStoryPages kStoryPages[] = {
    {"prologue.scs", "Brotherly instinct",
     {"The radio went silent three days ago. Somewhere beyond the burnt fields your brother is still holding out.",
      "You pack what little is left, take the old road east and do not look back at the town."}},
    {"dovo_1.scs", "Awakening",
     {"White light, the smell of disinfectant and silence. You wake in a hospital bed with no memory of how you came here.",
      "The corridors are empty, the doors hang open. Whatever happened here, it did not wait for you."}},
    {"dovo_2.scs", "Pitch-dark", {"The only way out runs through the sewers. Your torch will not last long down there."}},
    {"dovo_3.scs", "", {"", ""}},
};

/// The game modes whose outro leads nowhere: Story, Prologue and Episode1.
bool IsStoryCampaign(int mode) { return mode == 0 || mode == 7 || mode == 8; }

}

// Read through the row: the picture stays opaque for 30 seconds, clears over 5 and the game runs,
// unless Space ends the story earlier.
const SCutScene kStoryBoardCutScene = {"FadeIn", 30.0f, 5.0f, 0.0f, false, "", "PrologueStoryScreen1.png",
                                       true, "GameRuntime", false};
const SCutScene kEp1IntroCutScene = {"FadeIn", 0.0f, 1.0f, 0.0f, true, "", "BlackEmpty.bmp",
                                     false, "GameRuntime", false};
const SCutScene kPrologueOutroCutScene = {"FadeOut", 2.0f, 27.0f, 0.1f, false, "Discussion10.ogg", nullptr,
                                          false, nullptr, true};

void CCutSceneScreen::Enter(Core::CLogicState*)
{
    GameMaps().HideMinimap();
    CFadeScreen* fade = FindFadeScreen(scene.fadeState);
    CGameStates& states = GetRPGGameManager().GetGameStates();
    Core::CLogicState* fadeState = states.GetState(scene.fadeState);
    // Without both the state and its fade screen there is nothing to prepare, so the machine stays
    // where it is.
    if (fade == nullptr || fadeState == nullptr)
        return;
    fade->SetTimings(scene.delay, scene.fade, scene.hold);
    fade->SetUpdateScene(scene.updateScene);
    fade->SetSoundFile(scene.soundFile);
    if (scene.picture != nullptr)
        fade->SetPicture(scene.picture);
    if (scene.storyTexts)
    {
        fade->SetContinueText("Press Space to continue");
        SetStoryTexts(*fade);
    }
    const char* next = NextState();
    // Set on each entry, null included: the fade state outlives this visit and would otherwise
    // follow the target of an earlier cut scene.
    fadeState->SetNextState(next != nullptr ? states.GetState(next) : nullptr);
    states.MoveToState(fadeState);
}

void CCutSceneScreen::SetStoryTexts(CFadeScreen& fade) const
{
    CGameManager& manager = GetRPGGameManager();
    if (!manager.GetStoryBoardStart())
        return;
    // Cleared before the search, so one request is used up even when no entry matches the scene;
    // the fade then keeps the title and lines it had.
    manager.SetStoryBoardStart(false);
    for (const SStoryPages& story : kStoryPages)
        if (manager.GetCurrentSceneName() == story.scene)
        {
            // The title goes first because SetTitle also empties the fade's lines.
            fade.SetTitle(story.title);
            for (const char* page : story.pages)
                fade.AddLine(page);
            return;
        }
}

const char* CCutSceneScreen::NextState() const
{
    // With statisticsAfter set, the row's nextState is not consulted: mode 7 gives null and the
    // fade ends without moving on, while mode 3 gives the statistics.
    if (!scene.statisticsAfter)
        return scene.nextState;
    IGameScene* gameScene = GetRPGGameManager().GetGameScene();
    if (gameScene == nullptr || !gameScene->HasGameMode() || IsStoryCampaign(gameScene->GetGameModeType()))
        return nullptr;
    return "GameEndStatistics";
}

}
