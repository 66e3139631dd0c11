/*
 * Shows the player's death and settles what it costs. Enter starts the picture's ramp and Update
 * advances it while the scene keeps running. Escape either requests the survival scene again or
 * moves to "GameRuntime"; the respawn or the loss of a hardcore story is left to Leave.
 * StandDownedPlayerUp applies the same mode rules outside the screen, for a unit that is still
 * down.
 */
#include "game/flow/states/screens/PlayerDeadScreen.h"

#include "game/base/input/KeyCodes.h"
#include "game/base/SceneFace.h"
#include "game/flow/GameManager.h"
#include "game/base/GameScene.h"
#include "game/screens/windows/GameMaps.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerScene.h"
#include "game/world/units/BaseUnit.h"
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
/// The scene's pooled effect of the player's death.
constexpr int kDeathEffect = 119;

/// The loaded scene's game mode type; -1 without one.
int GameModeType()
{
    // The -1 equals neither mode constant, so without a game mode a death is handled as an
    // ordinary one: no story is lost and Leave respawns the player.
    IGameScene* scene = GetRPGGameManager().GetGameScene();
    return scene != nullptr && scene->HasGameMode() ? scene->GetGameModeType() : -1;
}

/// The running scene's player actor brings its unit back; nothing once the
/// scene is released (the game is ending) or without a player.
void RespawnPlayer()
{
    IPlayerScene* scene = SceneFace<IPlayerScene>();
    if (scene == nullptr || scene->IsReleased())
        return;
    if (auto* player = dynamic_cast<CActorPlayer*>(scene->GetHumanPlayer()))
        player->RespawnControlledUnit();
}

/// Whether a death now loses the story (a hardcore story).
bool DeathLosesStory()
{
    // Both must hold, and the setting is compared as text: only exactly "On" counts as hardcore.
    return GameModeType() == kStoryMode && GetRPGGameManager().GetSettings().GetHardcore() == "On";
}

}

// A finished ramp makes Check true and keeps Update off the overlay until Enter starts the ramp.
CPlayerDeadScreen::CPlayerDeadScreen() { ramp.done = true; }

void CPlayerDeadScreen::Enter(Core::CLogicState*)
{
    ramp.Start(0.0f, 1.0f, kDeathRampSpeed, 0.0f, 0.0f, false);
    // The opacity is set to zero before the picture is shown, so that it cannot appear at an
    // earlier opacity.
    overlays.SetAlpha(kDeadOverlay, 0.0f);
    overlays.Show(kDeadOverlay);
    if (IEffectScene* effects = SceneFace<IEffectScene>())
        effects->SpawnEffect(kDeathEffect, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), nullptr, false, 0);
    GameMaps().HideMinimap();
}

void CPlayerDeadScreen::Update(int elapsedMilliseconds)
{
    // The ramp counts in seconds, so 500 milliseconds go in as 0.5. Once it is done the opacity is
    // left alone, but the scene is still updated.
    if (!ramp.done)
        overlays.SetAlpha(kDeadOverlay, ramp.Update(static_cast<float>(elapsedMilliseconds) * 0.001f));
    UpdateLoadedScene(elapsedMilliseconds);
}

void CPlayerDeadScreen::OnKeyEvent(const SKeyEvent& event)
{
    if (event.state != ScreenCodes::kPressed || event.code != KeyCodes::Escape)
        return;
    // Outside survival nothing is hidden or respawned here, since Leave does both.
    if (GameModeType() != kSurvivalMode)
    {
        MoveToGameState("GameRuntime");
        return;
    }
    overlays.Hide(kDeadOverlay);
    // Reloads the scene being played, with start code 4; this replaces the respawn that Leave
    // skips in survival.
    RequestScene(GetRPGGameManager().GetCurrentSceneName(), 4);
    windows.HideSheet(ScreenCodes::kMainMenuSheet);
    windows.ShowMouseCursor(false);
}

void CPlayerDeadScreen::Leave(Core::CLogicState*)
{
    // Tested first, because a lost story must not respawn the player. LoseStory hides both
    // overlays itself, as the rest of Leave is skipped.
    if (DeathLosesStory())
    {
        LoseStory();
        return;
    }
    overlays.Hide(kLowHealthOverlay);
    // The survival game reloads its scene instead.
    if (GameModeType() != kSurvivalMode)
        RespawnPlayer();
    overlays.Hide(kDeadOverlay);
    GameMaps().ShowMinimap();
}

void CPlayerDeadScreen::LoseStory()
{
    CProfilesManager& profiles = GetRPGGameManager().GetProfiles();
    DeleteSaveFiles(kStorySaveFiles, kStorySaveFileCount);
    // The same reset as a confirmed new story, but the scene requested afterwards is the menu's,
    // with start code 0.
    profiles.SetProfileProgress(kStoryScene, std::string());
    profiles.SaveProfiles();
    RequestScene(kMenuScene, 0);
    overlays.Hide(kLowHealthOverlay);
    overlays.Hide(kDeadOverlay);
}

void StandDownedPlayerUp()
{
    if (GameModeType() == kSurvivalMode || DeathLosesStory())
        return;
    IPlayerScene* scene = SceneFace<IPlayerScene>();
    if (scene == nullptr || scene->IsReleased())
        return;
    auto* player = dynamic_cast<CActorPlayer*>(scene->GetHumanPlayer());
    CBaseUnit* unit = player != nullptr ? player->GetControlledUnit() : nullptr;
    // Unlike the respawn in Leave, this one asks whether the unit is down, so a player who is
    // still standing is not moved to a respawn point.
    if (unit != nullptr && unit->IsDown())
        player->RespawnControlledUnit();
}

}
