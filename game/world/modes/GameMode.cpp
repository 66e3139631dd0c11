/*
 * Supplies the fallback behaviour of a game mode, so a derived mode overrides just the hooks it
 * needs. Most hooks are empty; the finish event is routed to EndGame, and ReportPlayerDown passes
 * a death on to the scene. The scene pointer is borrowed and never deleted here.
 */
#include "game/world/modes/GameMode.h"

#include "game/world/modes/GameModeScene.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"

namespace Ashgrave
{

namespace
{

/// The game event every mode answers: the game is finished.
constexpr std::int32_t kFinishGameEvent = 35;

}

CGameMode::CGameMode(std::int32_t theNumber, IGameModeScene* owner) : number(theNumber), scene(owner) {}

bool CGameMode::CheckEnd() { return true; }

void CGameMode::Update(int) {}

void CGameMode::OnUnitDied(CBaseUnit*) {}

void CGameMode::OnUnitRemoved(CBaseUnit*) {}

void CGameMode::Init() {}

void CGameMode::Start() {}

void CGameMode::Release() { scene = nullptr; }

void CGameMode::EndGame(bool) {}

void CGameMode::ClearGameOver() {}

void CGameMode::OnPlayerDead() {}

void CGameMode::PausedUpdate(int) {}

void CGameMode::OnGameEvent(const CGameEvent& event)
{
    // EndGame is virtual, so the derived mode's own ending runs from here.
    if (event.type == kFinishGameEvent)
        EndGame(false);
}

void CGameMode::SetSceneState(const std::string&) {}

void CGameMode::ApplyVolumes() {}

void CGameMode::ReportPlayerDown()
{
    // The flag is only ever raised here; turning the setting off later does not clear it.
    if (GameSettings().GetHardcore() == "On")
        hardcore = true;
    // A released mode has no scene left to tell.
    if (scene != nullptr)
        scene->NotifyPlayerUnitDown();
}

}
