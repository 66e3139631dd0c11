// The four modes that play the defend-area waves with other numbers, texts
// and a few steps of their own: the prologue, episode 1 and the story (the
// campaign, with scene states) and the survival nights.

#include "game/world/modes/GameModes.h"

#include "game/base/ProjectPlace.h"
#include "game/world/actors/SceneDefendArea.h"
#include "game/world/actors/SceneEnemySpawner.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

#include <cstdio>
#include <string>

namespace Ashgrave
{

namespace
{

/// The waves per stage of a campaign scene without settings of its own.
const std::int16_t kCampaignWaves[CGameModeDefendArea::kMaxStages] = {3, 3, 4, 4, 5, 5, 6, 0, 0, 0};
/// The survival's minimap kind of the game-mode markers.
constexpr int kGameModeMarkerKind = 12;
/// The scene state the campaign scenes start in.
const char* const kDefaultSceneState = "default";

}

// ---------------------------------------------------------------------------
// prologue

CGameModePrologue::CGameModePrologue(std::int32_t theNumber, IGameModeScene* owner)
    : CGameModeDefendArea(theNumber, owner)
{
    // Two waves in the first stage, four in the second, none in the next five. Entries from index
    // 7 on keep what the base constructor gave them.
    const std::int16_t waves[7] = {2, 4, 0, 0, 0, 0, 0};
    for (int index = 0; index < 7; ++index)
        wavesPerStage[index] = waves[index];
    // Just the first two stages get an attack time here; later ones keep the base class's values.
    attackSeconds[0] = 25.0f;
    attackSeconds[1] = 25.0f;
    // The first three rests last 20 seconds, the others 5.
    for (int index = 0; index < kMaxStages; ++index)
        restSeconds[index] = index < 3 ? 20.0f : 5.0f;
}

void CGameModePrologue::Init()
{
    CGameModeDefendArea::Init();
    if (scene == nullptr)
        return;
    scene->SetMeshInstanceMaterial("equip_human_mr_helmet.mesh", "human_mr1_captain");
    scene->TurnPlayerUnitAround();
}

// The base step runs first and the indicators are hidden after it, so the hiding has the last
// word. AdvanceStage follows the same order.
void CGameModePrologue::SetStage(std::int16_t gameStage)
{
    CGameModeDefendArea::SetStage(gameStage);
    ShowAreaIndicators(false);
}

void CGameModePrologue::AdvanceStage()
{
    CGameModeDefendArea::AdvanceStage();
    ShowAreaIndicators(false);
}

// ---------------------------------------------------------------------------
// episode 1

CGameModeEpisode1::CGameModeEpisode1(IGameModeScene* owner) : CGameModePrologue(kGameModeEpisode1, owner)
{
    // Runs after the prologue's constructor and replaces its wave counts and rests for every
    // stage. Without scene settings the wave counts come from kCampaignWaves.
    TorvaneApi::IRpgSettingsScene* settings = FindSceneSettings();
    for (int index = 0; index < kMaxStages; ++index)
    {
        // The property names count from 1 while the arrays count from 0: index 0 reads "WpS1" and
        // index 9 reads "WpS10".
        wavesPerStage[index] = settings != nullptr ? static_cast<std::int16_t>(settings->GetPropertyValueAsInt(
                                                         "WpS" + std::to_string(index + 1)))
                                                   : kCampaignWaves[index];
        restSeconds[index] = 15.0f;
    }
    // These two are fixed even when the scene has settings; the attack times from index 2 on stay
    // as inherited.
    attackSeconds[0] = 60.0f;
    attackSeconds[1] = 25.0f;
}

// Goes through the prologue's Init, so the helmet material and the turned player unit apply here
// too.
void CGameModeEpisode1::Init()
{
    CGameModePrologue::Init();
    SetSceneState(kDefaultSceneState);
}

// The scene returns to its starting state before the base class clears the game-over condition.
void CGameModeEpisode1::ClearGameOver()
{
    SetSceneState(kDefaultSceneState);
    CGameModeDefendArea::ClearGameOver();
}

void CGameModeEpisode1::SetSceneState(const std::string& name)
{
    if (scene != nullptr)
        scene->ShowSceneState(name);
}

// ---------------------------------------------------------------------------
// story

CGameModeStory::CGameModeStory(IGameModeScene* owner) : CGameModePrologue(kGameModeStory, owner)
{
    // Unlike episode 1, the story also takes its attack and rest times from the scene settings:
    // stage 1 reads "WpS1", "WD1" and "PD1".
    TorvaneApi::IRpgSettingsScene* settings = FindSceneSettings();
    for (int index = 0; index < kMaxStages; ++index)
    {
        const std::string place = std::to_string(index + 1);
        if (settings != nullptr)
        {
            wavesPerStage[index] = static_cast<std::int16_t>(settings->GetPropertyValueAsInt("WpS" + place));
            attackSeconds[index] = static_cast<float>(settings->GetPropertyValueAsInt("WD" + place));
            restSeconds[index] = static_cast<float>(settings->GetPropertyValueAsInt("PD" + place));
        }
        else
        {
            wavesPerStage[index] = kCampaignWaves[index];
            // Without settings the first two stages attack for 25 seconds and the later ones for
            // 90.
            attackSeconds[index] = index < 2 ? 25.0f : 90.0f;
            restSeconds[index] = 15.0f;
        }
    }
    // Named with its class because a virtual call made in a constructor would not reach a further
    // derived class anyway.
    CGameModeStory::SetSceneState(kDefaultSceneState);
}

// Calls the defend-area Init directly and so skips the prologue's helmet material and player turn.
// The state is set last, after the base setup.
void CGameModeStory::Init()
{
    CGameModeDefendArea::Init();
    SetSceneState(kDefaultSceneState);
}

void CGameModeStory::ClearGameOver()
{
    SetSceneState(kDefaultSceneState);
    CGameModeDefendArea::ClearGameOver();
}

void CGameModeStory::SetSceneState(const std::string& name)
{
    if (scene != nullptr)
        scene->ShowSceneState(name);
}

// ---------------------------------------------------------------------------
// survival

const std::vector<std::string>& CGameModeSurvival::Hints()
{
    static const std::vector<std::string> hints = {
        "SURVIVE game mode requires you to survive for as many NIGHTs as possible",
        "After each NIGHT theres a down time when you can recharge, hire teammates or buy weapons and ammo from the "
        "NPCs in the town",
        "You can press the 'ENTER' key to advance the time to the next NIGHT if you finished preparing",
        "You can wait for the clock to turn to 18:00; this is the time when the next NIGHT attack will begin "
        "automatically",
        "While near a create use the action key (SPACE by default) to pick it up, same to drop it",
        "Press and hold the fire button (LEFT MOUSE button by default) to shoot or hit with melee weapons",
        "Press gather loot button (RIGHT MOUSE button by default)to loot items on the ground",
        "Use the reveal loot button (ALT key by default) to show the loot in the world",
        "If between waves press the 'ENTER' key to advance the time to the next wave",
        "Hold running key (SHIFT by default) to move faster in the forward direction",
        "While the scavange icon is showing press and hold action button (SPACE key by default) to loot items fr",
        "Press and hold panel menu button (CTRL key by default) to access this window"};
    return hints;
}

CGameModeSurvival::CGameModeSurvival(IGameModeScene* owner) : CGameModeDefendArea(kGameModeSurvival, owner)
{
    // The hints are replaced as soon as the mode is constructed, without waiting for Start.
    if (scene != nullptr)
        scene->ReplaceGameHints(Hints());
}

void CGameModeSurvival::Start()
{
    // The stage count is worked out before a stage is entered or held. An active mode goes
    // straight into its next stage; an inactive one holds them all.
    ComputeStageCount();
    if (active)
        AdvanceStage();
    else
        HoldEveryStage();
    // The stage logic above runs without a scene; just the markers and the log line need one.
    if (scene == nullptr)
        return;
    scene->AddDefendAreaMarkers();
    // Must follow the call that adds the markers: they are put on the maps and then hidden at
    // once.
    scene->SetMarkerKindVisible(kGameModeMarkerKind, false);
    scene->PostLogText("Hold Ctrl to access the game hint window", 0);
}

void CGameModeSurvival::Release()
{
    // The bar is taken down before the base class releases the mode, so it does not stay on the
    // HUD.
    ShowProgress(false, 0.0f, 0.0f, "");
    CGameModeDefendArea::Release();
}

void CGameModeSurvival::EndGame(bool defeated)
{
    // A defeat is acted on once; repeated calls and endings without defeat return here.
    if (!defeated || endHandled)
        return;
    // Set before the editor check, so the defeat counts as handled even where no death screen is
    // shown.
    endHandled = true;
    if (scene != nullptr && !ProjectPlace().IsEditorMode())
        scene->ShowPlayerDeadScreen();
}

// This and the three stage changes below share one pattern: the base class does the work, then the
// area indicators are hidden. The hiding must stay last, or indicators the base step turns on
// would remain visible.
void CGameModeSurvival::ResumeNextStage()
{
    CGameModeDefendArea::ResumeNextStage();
    ShowAreaIndicators(false);
}

void CGameModeSurvival::ResumeAtStage(int gameStage)
{
    CGameModeDefendArea::ResumeAtStage(gameStage);
    ShowAreaIndicators(false);
}

void CGameModeSurvival::SetStage(std::int16_t gameStage)
{
    CGameModeDefendArea::SetStage(gameStage);
    ShowAreaIndicators(false);
}

void CGameModeSurvival::AdvanceStage()
{
    CGameModeDefendArea::AdvanceStage();
    ShowAreaIndicators(false);
}

void CGameModeSurvival::ShowRestProgress()
{
    const float seconds = GetRestSeconds(stage);
    // The bar runs down: with a rest of 40 seconds and the timer a quarter through, it shows 40 *
    // 0.75 = 30 of 40.
    ShowProgress(true, seconds * (1.0f - TimerFraction(restTimer)), seconds, "Time between waves");
}

void CGameModeSurvival::ShowAttackProgress()
{
    // During a rest the bar belongs to ShowRestProgress, so nothing is drawn here, nor while the
    // mode is inactive.
    if (!active || resting)
        return;
    char label[96];
    // The stage counts from 0, so stage 0 reads "Night 1"; the wave number is printed as it is.
    // Even two numbers of 11 characters each leave the label at 55, well within the buffer.
    std::snprintf(label, sizeof label, "Night %d in progress (dedaro wave %d)", stage + 1, int(waveNumber));
    const float seconds = GetAttackSeconds(stage);
    ShowProgress(true, seconds * (1.0f - TimerFraction(attackTimer)), seconds, label);
}

// Asks for the label to be hidden, so this mode shows no score whenever the method is called.
void CGameModeSurvival::ShowScoreLabel()
{
    if (scene != nullptr)
        scene->ShowScoreLabel(false);
}

// The notice goes up before the base step and whatever its result, which is passed on unchanged.
bool CGameModeSurvival::EndStage()
{
    if (scene != nullptr)
        scene->PostQuestNotice("Kill all remaining dedaros to finish the night");
    return CGameModeDefendArea::EndStage();
}

// The hint is posted after the base step, so it replaces any quest notice that step may have put
// up.
void CGameModeSurvival::OnWaveFinished()
{
    CGameModeDefendArea::OnWaveFinished();
    if (scene != nullptr)
        scene->PostQuestNotice("You may press Enter to advance quickly to the next dedaro wave");
}

void CGameModeSurvival::StartWave()
{
    CGameModeDefendArea::StartWave();
    // Tested after the base step, with the wave number as that step left it. In a stage of three
    // waves, numbers up to 3 clear the notice; 4 leaves it, so a text posted by EndStage is not
    // wiped.
    if (scene != nullptr && waveNumber <= GetStageWaves(stage))
        scene->PostQuestNotice("");
}

}
