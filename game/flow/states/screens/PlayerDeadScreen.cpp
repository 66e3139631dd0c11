#include "game/flow/states/screens/PlayerDeadScreen.h"

#include "game/base/input/KeyCodes.h"
#include "game/flow/GameManager.h"
#include "game/base/GameScene.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"

namespace Ashgrave
{

namespace
{

const char* const kDeadOverlay = "Dedaro/PlayerDead";
const char* const kLowHealthOverlay = "Dedaro/LowHealth";
/// The death picture's ramp: five seconds.
constexpr float kDeathRampSpeed = 0.2f;
constexpr int kSurvivalMode = 9;
constexpr int kStoryMode = 0;

/// The loaded scene's game mode type; -1 without one.
int GameModeType()
{
    IGameScene* scene = GetRPGGameManager().GetGameScene();
    return scene != nullptr && scene->HasGameMode() ? scene->GetGameModeType() : -1;
}

}

CPlayerDeadScreen::CPlayerDeadScreen() { ramp.done = true; }

void CPlayerDeadScreen::Enter(Core::CLogicState*)
{
    ramp.Start(0.0f, 1.0f, kDeathRampSpeed, 0.0f, 0.0f, false);
    overlays.SetAlpha(kDeadOverlay, 0.0f);
    overlays.Show(kDeadOverlay);
    // The scene's death effect and the minimap are not in the game yet.
}

void CPlayerDeadScreen::Update(int elapsedMilliseconds)
{
    if (!ramp.done)
        overlays.SetAlpha(kDeadOverlay, ramp.Update(static_cast<float>(elapsedMilliseconds) * 0.001f));
    UpdateLoadedScene(elapsedMilliseconds);
}

void CPlayerDeadScreen::OnKeyEvent(const SKeyEvent& event)
{
    if (event.state != ScreenCodes::kPressed || event.code != KeyCodes::Escape)
        return;
    if (GameModeType() != kSurvivalMode)
    {
        MoveToGameState("GameRuntime");
        return;
    }
    overlays.Hide(kDeadOverlay);
    RequestScene(GetRPGGameManager().GetCurrentSceneName(), 4);
    windows.HideSheet(ScreenCodes::kMainMenuSheet);
    windows.ShowMouseCursor(false);
}

void CPlayerDeadScreen::Leave(Core::CLogicState*)
{
    CGameManager& manager = GetRPGGameManager();
    if (GameModeType() == kStoryMode && manager.GetSettings().GetHardcore() == "On")
    {
        LoseStory();
        return;
    }
    overlays.Hide(kLowHealthOverlay);
    // The player actor that brings its unit back is not in the game yet.
    overlays.Hide(kDeadOverlay);
}

void CPlayerDeadScreen::LoseStory()
{
    CProfilesManager& profiles = GetRPGGameManager().GetProfiles();
    DeleteSaveFiles(kStorySaveFiles, kStorySaveFileCount);
    profiles.SetProfileProgress(kStoryScene, std::string());
    profiles.SaveProfiles();
    RequestScene(kMenuScene, 0);
    overlays.Hide(kLowHealthOverlay);
    overlays.Hide(kDeadOverlay);
}

}
