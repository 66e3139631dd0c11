// The defend-area wave machine: stages of waves, each wave a timed attack
// and a timed rest, the stage's spawners held and released by their wave
// numbers, the areas told their stage, the end rules and the score.

#include "game/world/modes/GameModes.h"

#include "game/base/CurrentScene.h"
#include "game/base/ProjectPlace.h"
#include "game/world/actors/SceneDefendArea.h"
#include "game/world/actors/SceneEnemySpawner.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

#include <cstdio>
#include <string>

namespace Ashgrave
{

namespace
{

/// The game events of the wave machine.
enum EWaveEvent : int
{
    kWaveStartEvent = 12,
    kWaveEndEvent = 13,
    kNextStageEvent = 17,
    kStageStartEvent = 18,
    kStageEndEvent = 19,
    kStageFailEvent = 20,
    kMoveToStageEvent = 46,
    kEndStagesEvent = 47
};

/// HUD log kinds.
constexpr int kWaveLogKind = 0;
constexpr int kDeathLogKind = 2;

/// A timer this fast is over at its first step.
constexpr float kInstantSpeed = 1.0e30f;

// Text beyond 159 characters is cut, and the result is always terminated. A format with a single
// %d simply ignores `second`, which is why callers with one number pass 0.
std::string FormatWaveText(const char* format, int first, int second)
{
    char text[160];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

}

// The mode begins inactive: unless it is activated before Start, Start holds every stage and the
// waves wait for a stage event. The timers begin as done, so none counts down before it is first
// started, and the first occupation sample is taken at once.
CGameModeDefendArea::CGameModeDefendArea(std::int32_t theNumber, IGameModeScene* owner) : CGameMode(theNumber, owner)
{
    active = false;
    restTimer.done = true;
    attackTimer.done = true;
    musicFadeTimer.done = true;
    secondTimer.done = true;
    if (TorvaneApi::IRpgSettingsScene* settings = FindSceneSettings())
    {
        for (int index = 0; index < kMaxStages; ++index)
        {
            // Setting names count stages from 1 while the arrays count from 0: index 0 reads
            // "WpS1", "WD1" and "PD1". Without scene settings the loop is skipped and the arrays
            // are left untouched.
            const std::string place = std::to_string(index + 1);
            wavesPerStage[index] = static_cast<std::int16_t>(settings->GetPropertyValueAsInt("WpS" + place));
            attackSeconds[index] = static_cast<float>(settings->GetPropertyValueAsInt("WD" + place));
            restSeconds[index] = static_cast<float>(settings->GetPropertyValueAsInt("PD" + place));
        }
    }
}

TorvaneApi::IRpgSettingsScene* CGameModeDefendArea::FindSceneSettings()
{
    return RpgGame().GetTemplates().GetGameSettings().FindSceneSettings(CurrentScene().GetCurrentSceneName());
}

void CGameModeDefendArea::StartTimer(CEaseRamp& timer, float seconds)
{
    // The ramp runs from 0 to 1, so its speed is the reciprocal of the duration: 20 seconds give
    // 0.05 per second. A duration of zero or less would divide by zero or run backwards, so it
    // becomes a timer that ends at its first step.
    timer.Start(0.0f, 1.0f, seconds > 0.0f ? 1.0f / seconds : kInstantSpeed, 0.0f, 0.0f, false);
}

// ---------------------------------------------------------------------------
// the mode's life

void CGameModeDefendArea::Init()
{
    gameOver = false;
    if (scene != nullptr)
        scene->EnableMapWindows();
}

void CGameModeDefendArea::HoldEveryStage()
{
    if (scene == nullptr)
        return;
    // Spawners with a negative stage belong to no stage and are left alone. Stage -1 then matches
    // no real stage, which takes every area out of play.
    scene->ForEachWaveSpawner([](const SWaveSpawner& spawner) {
        if (spawner.stage >= 0)
            spawner.spawner->ResetWaves(true);
    });
    scene->ForEachDefendArea([](ISceneDefendArea& area) { area.SetActiveStage(-1); });
}

void CGameModeDefendArea::Start()
{
    // The record has to be registered with itself before the table is loaded, because loading goes
    // through its registered object. BeginGame zeroes the counters but not the table.
    score.BeginGame();
    score.LoadTable();
    ShowScoreLabel();
    ComputeStageCount();
    // AdvanceStage adds one to the current stage, enters it and raises its start event. An
    // inactive mode skips that and stays held until ResumeNextStage or ResumeAtStage activates it.
    if (active)
        AdvanceStage();
    else
        HoldEveryStage();
    if (scene != nullptr)
        scene->AddDefendAreaMarkers();
}

void CGameModeDefendArea::Update(int elapsedMilliseconds)
{
    if (active)
        UpdateWaves(elapsedMilliseconds);
}

void CGameModeDefendArea::PausedUpdate(int) {}

void CGameModeDefendArea::ApplyVolumes() {}

void CGameModeDefendArea::Release()
{
    // The music is stopped while the scene pointer is still set; the base call clears it, and the
    // null checks throughout this class then turn later calls into no-ops.
    StopAttackMusic();
    CGameMode::Release();
}

void CGameModeDefendArea::OnUnitDied(CBaseUnit* unit)
{
    if (scene != nullptr)
        score.CountKill(scene->GetKillType(unit));
}

void CGameModeDefendArea::OnGameEvent(const CGameEvent& event)
{
    // The base goes first so that the finish event still reaches EndGame; the three stage events
    // are handled after it.
    CGameMode::OnGameEvent(event);
    if (event.type == kNextStageEvent)
        ResumeNextStage();
    else if (event.type == kMoveToStageEvent)
        ResumeAtStage(static_cast<std::int16_t>(event.value & 0xFFFF));
    else if (event.type == kEndStagesEvent)
        EndAllStages();
}

// ---------------------------------------------------------------------------
// stages

void CGameModeDefendArea::ComputeStageCount()
{
    // Stages count from 0, so the count is the highest area stage plus one, capped at kMaxStages:
    // areas in stages 0 and 2 give 3, even with no area in stage 1. Without areas the count stays
    // 1.
    stageCount = 1;
    if (scene != nullptr)
        scene->ForEachDefendArea([this](ISceneDefendArea& area) {
            const int areaStage = area.GetActiveInGameStage();
            if (areaStage >= stageCount)
                stageCount = static_cast<std::int16_t>(areaStage < kMaxStages ? areaStage + 1 : kMaxStages);
        });
}

void CGameModeDefendArea::SetStage(std::int16_t gameStage)
{
    // The stage and the wave counter are set before the areas and the event, so whatever reacts to
    // the stage start already sees the new stage with no wave begun.
    stage = gameStage;
    waveNumber = 0;
    if (scene == nullptr)
        return;
    scene->ForEachDefendArea([this](ISceneDefendArea& area) { area.EnterStage(stage); });
    scene->RaiseGameEvent(kStageStartEvent, stage);
}

// The qualified call always runs this class's SetStage, whatever a derived mode may define.
// Stepping past the last stage is allowed: stage then equals stageCount, which UpdateWaves and the
// end check treat as finished.
void CGameModeDefendArea::AdvanceStage() { CGameModeDefendArea::SetStage(static_cast<std::int16_t>(stage + 1)); }

void CGameModeDefendArea::ResumeNextStage()
{
    active = true;
    AdvanceStage();
}

void CGameModeDefendArea::ResumeAtStage(int gameStage)
{
    // An unknown stage is ignored without activating the mode, so a bad event cannot start waves
    // in a stage that is not there.
    if (gameStage < 0 || gameStage >= stageCount)
        return;
    active = true;
    SetStage(static_cast<std::int16_t>(gameStage));
}

// Returns whether the caller may go straight on to the next stage. With a pause after each stage
// it answers false and deactivates the mode, which then waits for a resume event with the stage
// number unchanged.
bool CGameModeDefendArea::EndStage()
{
    // A failed stage has already raised its fail event, so the end event is skipped once; the flag
    // clears itself for the next stage.
    if (skipStageEndEvent)
        skipStageEndEvent = false;
    else if (scene != nullptr)
        scene->RaiseGameEvent(kStageEndEvent, stage);
    ShowProgress(false, 1.0f, 1.0f, "");
    if (scene != nullptr)
        scene->ForEachWaveSpawner([this](const SWaveSpawner& spawner) {
            if (spawner.stage == stage)
                spawner.spawner->SendSpawnedUnitsAtPlayer();
        });
    if (!pauseAfterEachStage)
        return true;
    if (active && scene != nullptr)
        scene->ForEachDefendArea([](ISceneDefendArea& area) { area.SetActiveStage(-1); });
    active = false;
    return false;
}

void CGameModeDefendArea::EndAllStages()
{
    // Only a running mode that pauses between stages can be ended this way; in every other case
    // the event does nothing.
    if (!active || !pauseAfterEachStage)
        return;
    if (scene != nullptr)
    {
        scene->ForEachDefendArea([](ISceneDefendArea& area) {
            area.ResetHealth();
            area.SetActiveStage(-1);
        });
        scene->ForEachWaveSpawner([this](const SWaveSpawner& spawner) {
            if (spawner.stage != stage)
                return;
            spawner.spawner->ResetWaves(true);
            spawner.spawner->DestroyAllSpawnedUnits();
        });
    }
    // The spawners and the wave count are looked up by the current stage, so both must be handled
    // before stage moves to stageCount below.
    HoldStageSpawners();
    musicFadeTimer.Start(0.0f, 1.0f, 0.2f, 0.0f, 0.0f, false);
    StopAttackMusic();
    restTimer.done = true;
    resting = true;
    waveNumber = GetStageWaves(stage);
    stage = stageCount;
    ShowProgress(false, 1.0f, 1.0f, "");
    gameOver = true;
    active = false;
}

// ---------------------------------------------------------------------------
// waves

void CGameModeDefendArea::UpdateWaves(int elapsedMilliseconds)
{
    // Past the last stage (or before the first) no stage runs, and no wave
    // may start in a stage the scene does not have.
    if (stage < 0 || stage >= stageCount)
        return;
    // At most one transition happens per step, and the timer of the resulting phase advances in
    // that same step. A wave started now therefore already loses this frame's time from its attack
    // timer.
    UpdateOccupationTotals(elapsedMilliseconds);
    if (ShouldStartWave())
        StartWave();
    else if (ShouldStartRest())
    {
        HoldStageSpawners();
        StartRest();
    }
    const float seconds = static_cast<float>(elapsedMilliseconds) * 0.001f;
    if (resting)
    {
        restTimer.Update(seconds);
        FadeAttackMusic(elapsedMilliseconds);
        if (active)
            ShowRestProgress();
    }
    else
        attackTimer.Update(seconds);
    // StartWave may have ended a stage and deactivated the mode during this step, so the bar is
    // hidden here; later steps no longer reach this function.
    if (!active)
        ShowProgress(false, 1.0f, 1.0f, "");
}

bool CGameModeDefendArea::ShouldStartWave() const
{
    // After the last wave the rest is not waited out. With 5 waves, the rest after wave 5 is cut
    // on the next step, and StartWave counts to 6 and ends the stage. A stage with 0 waves ends
    // the same way at its first step.
    return resting && (restTimer.done || waveNumber == GetStageWaves(stage));
}

bool CGameModeDefendArea::ShouldStartRest() const { return !resting && attackTimer.done; }

// Starts the next wave, or ends the stage when the count passes its last wave. Callers use that
// second path on purpose: CheckEndRules sets waveNumber to the last wave and calls this to close a
// failed stage.
void CGameModeDefendArea::StartWave()
{
    ++waveNumber;
    score.CountWaveStarted();
    // Each call lengthens the stage's stored rest by 5 seconds, so a stored 20 becomes 25 after
    // the first wave and 30 after the second. The call that ends the stage adds 5 as well.
    if (stage >= 0 && stage < kMaxStages)
        restSeconds[stage] += 5.0f;
    const std::int16_t waves = GetStageWaves(stage);
    if (waveNumber > waves)
    {
        if (EndStage())
            AdvanceStage();
        // The mode is still resting at this point, so a following stage begins with whatever is
        // left of the rest timer before its first wave.
        return;
    }
    resting = false;
    StartTimer(attackTimer, GetAttackSeconds(stage));
    if (number == kGameModeSurvival)
        PostWaveStartText("Survive the night! Last dedaro wave started!",
                          "Survive the night! Dedaro wave %d started, %d more waves to go!");
    else if (number != kGameModePrologue)
        PostWaveStartText("Defend the area! Last dedaro wave started!",
                          "Defend the area! Wave number %d started, %d more waves to go");
    if (scene == nullptr)
        return;
    scene->RaiseGameEvent(kWaveStartEvent, waveNumber);
    AttackMusicHook(false);
    const int wave = waveNumber;
    scene->ForEachWaveSpawner([this, wave](const SWaveSpawner& spawner) {
        if (spawner.stage != stage)
            return;
        // Every spawner of the stage is held first and released only if its pattern includes this
        // wave, so nothing carries over from the wave before.
        spawner.spawner->ResetWaves(true);
        const int each = spawner.eachNWave;
        if (wave < spawner.startingWave)
            return;
        const int since = wave - spawner.startingWave;
        // Positive eachNWave releases every Nth wave from the starting one: start 2 and 3 give
        // waves 2, 5, 8. Zero releases every wave from the start. Negative holds one wave and then
        // releases that many: start 2 and -2 hold wave 2, release 3 and 4, and hold 5. The sign
        // tests come first, so the remainder is never taken by zero.
        const bool released = (each > 0 && since % each == 0) || each == 0 || (each < 0 && since % (1 - each) != 0);
        if (!released)
            return;
        spawner.spawner->ResetWaves(false);
        spawner.spawner->AdvanceWave();
    });
}

void CGameModeDefendArea::PostWaveStartText(const char* last, const char* numbered)
{
    if (scene == nullptr)
        return;
    const int waves = GetStageWaves(stage);
    // In wave 2 of 5 the numbered text receives 2 and 3; in wave 5 the fixed last-wave text is
    // used instead of announcing 0 more waves.
    const std::string text = waveNumber == waves ? std::string(last) : FormatWaveText(numbered, waveNumber, waves - waveNumber);
    scene->PostNotice(text);
    scene->PostLogText(text, kWaveLogKind);
}

void CGameModeDefendArea::StartRest()
{
    // The finish notice and event go out before the phase changes, and UpdateWaves has already
    // held the spawners by then. The fade timer's speed of 0.2 makes it last five seconds.
    OnWaveFinished();
    resting = true;
    StartTimer(restTimer, GetRestSeconds(stage));
    musicFadeTimer.Start(0.0f, 1.0f, 0.2f, 0.0f, 0.0f, false);
}

void CGameModeDefendArea::OnWaveFinished()
{
    if (scene == nullptr)
        return;
    const std::string text = FormatWaveText("Wave number %d finished!", waveNumber, 0);
    scene->PostNotice(text);
    scene->PostLogText(text, kWaveLogKind);
    scene->RaiseGameEvent(kWaveEndEvent, waveNumber);
}

void CGameModeDefendArea::HoldStageSpawners()
{
    if (scene != nullptr)
        scene->ForEachWaveSpawner([this](const SWaveSpawner& spawner) {
            if (spawner.stage == stage)
                spawner.spawner->ResetWaves(true);
        });
}

void CGameModeDefendArea::ShortenRest(float seconds)
{
    // The new duration counts from now, not from when the rest began. A rest that is already over
    // is not started again.
    if (!restTimer.done)
        StartTimer(restTimer, seconds);
}

void CGameModeDefendArea::AttackMusicHook(bool) {}

void CGameModeDefendArea::StopAttackMusic() {}

void CGameModeDefendArea::FadeAttackMusic(int) {}

// ---------------------------------------------------------------------------
// the areas, the HUD and the score

void CGameModeDefendArea::UpdateOccupationTotals(int elapsedMilliseconds)
{
    // Samples the stage's areas about once a second instead of every frame, so the totals do not
    // depend on the frame rate. The step that finds the timer done restarts it and takes the
    // sample.
    if (!secondTimer.done)
    {
        secondTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        return;
    }
    secondTimer.Start(0.0f, 1.0f, 1.0f, 0.0f, 0.0f, false);
    float maximum = 0.0f;
    float remaining = 0.0f;
    if (scene != nullptr)
        scene->ForEachDefendArea([&](ISceneDefendArea& area) {
            if (area.GetActiveInGameStage() != stage)
                return;
            maximum += area.GetOccupiedTimeMax();
            remaining += area.GetRemainingTime();
        });
    score.AddOccupation(maximum, remaining);
}

void CGameModeDefendArea::AddStageAreasTime(float seconds)
{
    if (scene != nullptr)
        scene->ForEachDefendArea([this, seconds](ISceneDefendArea& area) {
            // An area with no time left is lost, and added time does not bring it back.
            if (area.GetActiveInGameStage() == stage && area.GetRemainingTime() != 0.0f)
                area.AddHealth(seconds);
        });
}

void CGameModeDefendArea::ShowAreaIndicators(bool show)
{
    if (scene != nullptr)
        scene->ForEachDefendArea([show](ISceneDefendArea& area) { area.ShowIndicator(show); });
}

void CGameModeDefendArea::ShowProgress(bool visible, float value, float maximum, const std::string& label)
{
    if (scene != nullptr)
        scene->ShowProgress(visible, value, maximum, label);
}

void CGameModeDefendArea::ShowRestProgress()
{
    const float seconds = GetRestSeconds(stage);
    // The bar counts down: with a quarter of a 40-second rest gone it shows 30 of 40.
    ShowProgress(true, seconds * (1.0f - TimerFraction(restTimer)), seconds, "Time to rest...");
}

void CGameModeDefendArea::ShowAttackProgress()
{
    // CheckEndRules calls this for each area still held, so the test keeps the attack text from
    // replacing the rest bar that UpdateWaves draws between waves.
    if (!active || resting)
        return;
    const float seconds = GetAttackSeconds(stage);
    ShowProgress(true, seconds * (1.0f - TimerFraction(attackTimer)), seconds,
                 FormatWaveText("Attack in progress... Wave %d", waveNumber, 0));
}

void CGameModeDefendArea::ShowScoreLabel()
{
    if (scene != nullptr)
        scene->ShowScoreLabel(true);
}

void CGameModeDefendArea::RecordScore()
{
    // Inserts the last computed total, so ComputeScore has to run first; EndGame keeps that order.
    score.InsertScore(score.GetTotal());
    score.SaveTable();
}

// ---------------------------------------------------------------------------
// the end

bool CGameModeDefendArea::CheckEnd()
{
    const bool over = CheckEndRules();
    // Once the check answers false, the next end is acted on again.
    if (!over)
        endHandled = false;
    return over;
}

bool CGameModeDefendArea::CheckEndRules()
{
    // A scene without any defend area has nothing to hold and nothing to
    // lose, and no defence to finish: its waves simply play, and only the
    // player's death ends the game.
    if (scene != nullptr && scene->CountDefendAreas() == 0)
        return scene->IsPlayerUnitDead();
    // Once all stages are done, a mode without pauses is over at once. One that pauses keeps the
    // scene running until the player dies.
    if (stage == stageCount)
        return !pauseAfterEachStage || (scene != nullptr && scene->IsPlayerUnitDead());
    if (scene == nullptr)
        return false;
    // The player's death ends the game in any stage, and the areas still holding lose their own
    // penalty time; areas already at zero are left as they are.
    if (scene->IsPlayerUnitDead())
    {
        scene->ForEachDefendArea([this](ISceneDefendArea& area) {
            if (area.GetActiveInGameStage() == stage && area.GetRemainingTime() != 0.0f)
                area.AddHealth(-area.GetPlayerDiedDecreaseTime());
        });
        return true;
    }
    int overrun = 0;
    bool anyHeld = false;
    scene->ForEachDefendArea([&](ISceneDefendArea& area) {
        if (area.GetActiveInGameStage() != stage)
            return;
        if (area.GetRemainingTime() == 0.0f)
            ++overrun;
        else
        {
            ShowAttackProgress();
            anyHeld = true;
        }
    });
    const int areas = scene->CountDefendAreas();
    if ((overrun == areas || stage > stageCount) && !pauseAfterEachStage)
    {
        scene->ForEachDefendArea([this](ISceneDefendArea& area) {
            if (area.GetActiveInGameStage() == stage)
                area.ResetHealth();
        });
        // EndGame reads this flag to tell lost areas from a killed player: it records the score,
        // and OnPlayerDead then counts no death.
        gameOver = true;
        scene->ForEachDefendArea([](ISceneDefendArea& area) { area.SetActiveStage(-1); });
        return true;
    }
    // With pauses, losing a stage does not end the game. The stage is closed instead, and its
    // player can go on once an event resumes the mode. The active test keeps this from repeating
    // every frame, since EndStage deactivates the mode.
    if (!anyHeld && active && pauseAfterEachStage)
    {
        scene->ForEachWaveSpawner([this](const SWaveSpawner& spawner) {
            if (spawner.stage == stage)
                spawner.spawner->SendSpawnedUnitsAtPlayer();
        });
        scene->ForEachDefendArea([](ISceneDefendArea& area) {
            area.ResetHealth();
            area.SetActiveStage(-1);
        });
        scene->RaiseGameEvent(kStageFailEvent, stage);
        // Must be set before StartWave below, which reaches EndStage and would otherwise raise the
        // stage-end event after the fail event.
        skipStageEndEvent = true;
        HoldStageSpawners();
        StopAttackMusic();
        restTimer.done = true;
        resting = true;
        // Puts the count on the last wave, so StartWave's increment passes it: with 5 waves, 5
        // becomes 6 and the stage closes without a new attack.
        waveNumber = GetStageWaves(stage);
        StartWave();
    }
    return false;
}

void CGameModeDefendArea::EndGame(bool defeated)
{
    // A defeat the end check keeps reporting frame after frame is acted on once.
    if (defeated)
    {
        if (endHandled)
            return;
        endHandled = true;
    }
    // After the last stage neither a score nor a message is produced here; a defeat still goes on
    // to OnPlayerDead.
    if (stage != stageCount)
    {
        if (gameOver && !pauseAfterEachStage)
        {
            // The total must be computed before it is recorded, and both must come before
            // ClearGameOver, while the flag still marks the areas as lost.
            score.ComputeScore();
            RecordScore();
        }
        else if (pauseAfterEachStage && !defeated)
        {
            if (scene != nullptr)
                scene->PostNotice("Game finished, congratulations!");
            ClearGameOver();
            return;
        }
        else if (scene != nullptr)
        {
            scene->PostNotice("You have been killed.");
            scene->PostLogText("You have been killed.", kDeathLogKind);
        }
    }
    // Runs before ClearGameOver because OnPlayerDead reads gameOver to decide whether this counts
    // as a death.
    if (defeated)
        OnPlayerDead();
    ClearGameOver();
}

void CGameModeDefendArea::ClearGameOver() { gameOver = false; }

void CGameModeDefendArea::OnPlayerDead()
{
    if (GameSettings().GetHardcore() == "On")
        hardcore = true;
    if (scene != nullptr)
        scene->ClearTargetInfo();
    // A game lost through its areas is not a death of the player, so the counter behind the
    // score's death penalty stays as it was.
    if (!gameOver)
        score.CountDeath();
    if (scene == nullptr)
        return;
    // The editor shows no death screen, but the scene is still told below that the player's unit
    // is down.
    if (!ProjectPlace().IsEditorMode())
        scene->ShowPlayerDeadScreen();
    scene->NotifyPlayerUnitDown();
}

}
