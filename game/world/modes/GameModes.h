#ifndef ASHGRAVE_GAMEMODES_H
#define ASHGRAVE_GAMEMODES_H

// The tree of game modes, one row each: its number and what it does
// differently from its parent. Single inheritance throughout:
//
//   CGameMode
//     (TPlainGameMode, the shared player death of the next four)
//     CGameModeEscortScientist, CGameModeDefendSafeHeaven,
//     CGameModeClearTheCity            base rules only
//     CGameModeIntro                   menu background scene
//     CGameModeTutorial                ends when the player's unit dies
//     CGameModeDefendArea              waves against defend areas
//       CGameModePrologue
//         CGameModeEpisode1
//         CGameModeStory
//       CGameModeSurvival
//
// The wave machine of the defend-area family is GameModeDefendArea.cpp, its
// variants GameModeWaveVariants.cpp; the intro's staging and the
// tutorial's tips GameModeStaged.cpp.

#include "game/world/modes/DefendTheAreaScore.h"
#include "game/world/modes/GameMode.h"
#include "game/world/modes/GameModeNames.h"
#include "game/world/modes/GameModeScene.h"
#include "game/base/ramps/EaseRamp.h"

#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IGUIWindow;
class IRpgSettingsScene;
}

namespace Ashgrave
{

/// The modes whose player dies without consequences of their own: the dead
/// player only sets the hardcore flag and tells the player actor; the game
/// ends every frame the scene asks, and ending it does nothing.
template <std::int32_t Number>
class TPlainGameMode : public CGameMode
{
public:
    /// The mode of that number of that scene.
    explicit TPlainGameMode(IGameModeScene* owner) : CGameMode(Number, owner) {}
    /// Hardcore flag and player actor only.
    void OnPlayerDead() override { ReportPlayerDown(); }
};

/// Escorting the scientist: the base rules.
class CGameModeEscortScientist : public TPlainGameMode<kGameModeEscortScientist>
{
public:
    /// The mode of that scene.
    using TPlainGameMode::TPlainGameMode;
};

/// Defending the safe heaven: the base rules.
class CGameModeDefendSafeHeaven : public TPlainGameMode<kGameModeDefendSafeHeaven>
{
public:
    /// The mode of that scene.
    using TPlainGameMode::TPlainGameMode;
};

/// Clearing the city: the base rules.
class CGameModeClearTheCity : public TPlainGameMode<kGameModeClearTheCity>
{
public:
    /// The mode of that scene.
    using TPlainGameMode::TPlainGameMode;
};

/// The scene behind the main menu: the camera and the sound listener stand
/// where the menu looks at the staged scene, a weapon lies on the table,
/// the staged character moves, and while the menus run the paused update a
/// dedaro growls somewhere near every 10 to 100 seconds.
class CGameModeIntro : public TPlainGameMode<kGameModeIntro>
{
public:
    /// Where the staged camera and the listener stand, and where they look.
    static const TorvaneMath::CVector3 kViewerPosition;
    static const TorvaneMath::CVector3 kViewerDirection;

    /// The mode of that scene; its growl timer is done, so the first paused
    /// update before Init growls at once.
    explicit CGameModeIntro(IGameModeScene* owner);

    /// The weapon's material, the camera and listener, the growl timer
    /// (10 s) and the character's animations.
    void Init() override;
    /// Advances the growl timer; once it is done, one growl of a random
    /// dedaro kind at a random place (x and z in -24 .. 25) and the timer
    /// starts again for 10 to 100 seconds.
    void PausedUpdate(int elapsedMilliseconds) override;

    /// The growl timer (0 to 1).
    const CEaseRamp& GetGrowlTimer() const { return growlTimer; }

private:
    CEaseRamp growlTimer;
};

/// The tutorial: one control tip at a time in a text strip of the HUD, the
/// next every 15 seconds or on the next and previous tip keys; the map and
/// minimap stay hidden; over once the player's unit is dead.
class CGameModeTutorial : public CGameMode
{
public:
    /// How long a tip stays (seconds).
    static constexpr float kTipSeconds = 15.0f;
    /// The GUI window of the tips.
    static constexpr const char* kWindowName = "TutorialWindow";

    /// The 25 control tips, in the order they are shown.
    static const std::vector<std::string>& Tips();

    /// The mode "Tutorial" of that scene: the tips, the first to come 15 seconds on.
    explicit CGameModeTutorial(IGameModeScene* owner);

    /// True when the player's unit is dead; a missing one counts as alive.
    bool CheckEnd() override { return scene != nullptr && scene->IsPlayerUnitDead(); }
    /// Advances the tip timer; once it is done, the next tip (after the
    /// last, the first) and the timer starts again.
    void Update(int elapsedMilliseconds) override;
    /// The tips' text strip under the HUD's root, shown; the map and minimap hidden.
    void Init() override;
    /// The strip emptied and removed; the scene is forgotten.
    void Release() override;
    /// A defeat is the player's death.
    void EndGame(bool defeated) override;
    /// The hardcore flag, the death screen (outside the editor), the player
    /// actor told, the standing teammates back at the player's start in a
    /// row, the target panel cleared.
    void OnPlayerDead() override;
    /// The next tip now, the strip as wide as its text; the 15 seconds start again.
    virtual void ShowNextTip();
    /// The tip before the one on show now (before the first, the last); the 15 seconds start again.
    virtual void ShowPreviousTip();

    /// The index of the next tip to show.
    std::uint32_t GetTipIndex() const { return tipIndex; }
    /// The tip timer (0 to 1).
    const CEaseRamp& GetTipTimer() const { return tipTimer; }

private:
    /// The tip at `tipIndex` (none past the list) on the strip, fitted to
    /// its text; then the index moves on and the timer starts again.
    void ShowTipAtIndex();
    /// The strip's text; nothing without a strip.
    void SetStripText(const std::string& text, bool fitWidth);
    /// Starts the 15 seconds of a tip.
    void RestartTipTimer();

    CEaseRamp tipTimer;
    std::vector<std::string> tips;
    std::uint32_t tipIndex = 0;
    /// The strip, owned by the GUI; null without a GUI.
    TorvaneApi::IGUIWindow* window = nullptr;
};

/// The wave game against defend areas ("DefendArea"). The scene's defend
/// areas and monster spawners belong to game stages; the mode runs the
/// stages in order, each a fixed number of waves, every wave a timed attack
/// followed by a timed rest; it counts the score, raises the game events
/// quests listen to (12/13 wave start/end, 18/19/20 stage start/end/fail)
/// and answers 17, 46 and 47 (next stage, move to a stage, end the stages).
/// Held until a game event or the scene sets it going.
///
/// The end of a game is acted on once: while the end check keeps answering
/// true frame after frame (the player's unit lies dead, every stage is
/// done), the death is counted and the player told once, until the check
/// answers false again.
class CGameModeDefendArea : public CGameMode
{
public:
    /// The mode "DefendArea" of that scene.
    explicit CGameModeDefendArea(IGameModeScene* owner) : CGameModeDefendArea(kGameModeDefendArea, owner) {}

    /// The most stages a defend-area game has.
    static constexpr int kMaxStages = 10;

    // --- CGameMode ---------------------------------------------------------------

    /// All stages done, the player's unit dead, or the defence lost; a stage
    /// whose areas are all overrun fails when the mode pauses after each stage.
    bool CheckEnd() override;
    /// The waves, while active.
    void Update(int elapsedMilliseconds) override;
    /// Counts a hostile unit's kill by its template's type.
    void OnUnitDied(CBaseUnit* unit) override;
    /// Not over; the map and minimap may show.
    void Init() override;
    /// The score's game and table, the stage count, then the first stage (when active) and the markers.
    void Start() override;
    /// Stops the attack music; lets go of the scene.
    void Release() override;
    /// Records a lost defence's score, tells the player, then clears the game-over state.
    void EndGame(bool defeated) override;
    /// Clears the game-over flag.
    void ClearGameOver() override;
    /// The hardcore flag, the target panel, a death counted, the death screen, the player actor.
    void OnPlayerDead() override;
    /// The attack music's check (no music: nothing).
    void PausedUpdate(int elapsedMilliseconds) override;
    /// "Finish game" (35) as the base; 17 next stage, 46 move to the stage, 47 end every stage.
    void OnGameEvent(const CGameEvent& event) override;
    /// The attack music's volume (no music: nothing).
    void ApplyVolumes() override;

    // --- the wave machine's own operations, in slot order ---------------------------

    /// Active again, then the next stage.
    virtual void ResumeNextStage();
    /// Active again at that stage, when it is one of the scene's.
    virtual void ResumeAtStage(int gameStage);
    /// Once a second, sums the current stage's areas' maximum and remaining times into the score.
    virtual void UpdateOccupationTotals(int elapsedMilliseconds);
    /// Enters the total into the top-10 table and writes the table.
    virtual void RecordScore();
    /// The progress bar over the rest ("Time to rest...").
    virtual void ShowRestProgress();
    /// The progress bar over the attack ("Attack in progress... Wave %d"), while active and attacking.
    virtual void ShowAttackProgress();
    /// Shows the HUD's score label.
    virtual void ShowScoreLabel();
    /// The end of a stage; true: the caller enters the next stage.
    virtual bool EndStage();
    /// The wave-end notice and event 13.
    virtual void OnWaveFinished();
    /// Starts the attack music (no music: nothing).
    virtual void AttackMusicHook(bool restart);
    /// Stops the attack music (no music: nothing).
    virtual void StopAttackMusic();
    /// Fades the attack music (no music: nothing).
    virtual void FadeAttackMusic(int elapsedMilliseconds);
    /// The next wave, or the end of the stage after its last.
    virtual void StartWave();
    /// Enters that stage: wave 0, every area told, event 18.
    virtual void SetStage(std::int16_t gameStage);
    /// Enters the next stage.
    virtual void AdvanceStage();

    // --- other operations -----------------------------------------------------------

    /// One step of the waves: a wave or a rest begins when due, the timers advance.
    void UpdateWaves(int elapsedMilliseconds);
    /// Resting, and the rest is over or the stage's waves are all played.
    bool ShouldStartWave() const;
    /// Attacking, and the attack is over.
    bool ShouldStartRest() const;
    /// The wave is finished; the rest of the stage's length begins.
    void StartRest();
    /// Every spawner of the current stage holds its waves.
    void HoldStageSpawners();
    /// One more than the highest stage of the scene's areas (at least 1, at most 10).
    void ComputeStageCount();
    /// A game that starts held: every staged spawner idles and every area is put aside.
    void HoldEveryStage();
    /// Ends the whole defend sequence (event 47), when active and pausing after each stage.
    void EndAllStages();
    /// A running rest ends after that many seconds (the Return key); an attack is left alone.
    void ShortenRest(float seconds);
    /// Adds seconds (negative: takes them) to every held area of the current stage.
    void AddStageAreasTime(float seconds);
    /// The HUD's progress bar.
    void ShowProgress(bool visible, float value, float maximum, const std::string& label);

    /// Sets the number of waves of the current stage (the console's "waves");
    /// nothing before the first stage.
    void SetStageWaves(std::int16_t value)
    {
        if (stage >= 0 && stage < kMaxStages)
            wavesPerStage[stage] = value;
    }
    /// The number of waves of a stage (0 outside 0-9).
    std::int16_t GetStageWaves(int index) const
    {
        return index >= 0 && index < kMaxStages ? wavesPerStage[index] : std::int16_t(0);
    }
    /// The attack length of a stage in seconds (0 outside 0-9).
    float GetAttackSeconds(int index) const { return index >= 0 && index < kMaxStages ? attackSeconds[index] : 0.0f; }
    /// The rest length of a stage in seconds (0 outside 0-9); every wave start adds 5.
    float GetRestSeconds(int index) const { return index >= 0 && index < kMaxStages ? restSeconds[index] : 0.0f; }
    /// The current stage; -1 before the first.
    std::int16_t GetStage() const { return stage; }
    /// The number of stages; 1 until Start counts the areas' stages.
    std::int16_t GetStageCount() const { return stageCount; }
    /// The wave within the stage; 0 before its first.
    std::int16_t GetWaveNumber() const { return waveNumber; }
    /// Whether the mode rests (between waves, before the first).
    bool IsResting() const { return resting; }
    /// Whether the defence was lost or the sequence ended.
    bool IsGameOver() const { return gameOver; }
    /// The score record.
    CDefendTheAreaScore& GetScore() { return score; }

protected:
    /// A defend-area mode of that number: not active; the stage lengths from
    /// the current scene's settings record, the defaults without one.
    CGameModeDefendArea(std::int32_t theNumber, IGameModeScene* owner);

    /// The texts of a wave's start: `last` when it is the stage's last wave,
    /// else `numbered` with the wave and the waves to go.
    void PostWaveStartText(const char* last, const char* numbered);
    /// Every defend area of the scene shows or hides its mark.
    void ShowAreaIndicators(bool show);
    /// Starts a timer of that many seconds (0 or less: over at its first step).
    static void StartTimer(CEaseRamp& timer, float seconds);
    /// The elapsed fraction of a timer (1 once it is done).
    static float TimerFraction(const CEaseRamp& timer) { return timer.done ? 1.0f : timer.progress; }
    /// The scene's settings record of the current scene, or null.
    static TorvaneApi::IRpgSettingsScene* FindSceneSettings();
    /// The end check's rules (CheckEnd tracks whether its answer was acted on).
    bool CheckEndRules();

    bool gameOver = false;
    std::int16_t waveNumber = 0;
    CEaseRamp restTimer;
    CEaseRamp attackTimer;
    CEaseRamp musicFadeTimer;
    bool resting = true;
    /// The current stage; -1 before the first.
    std::int16_t stage = -1;
    std::int16_t stageCount = 1;
    /// Waves per stage; the defaults of a scene without settings of its own.
    std::int16_t wavesPerStage[kMaxStages] = {3, 3, 4, 4, 5, 5, 6, 0, 0, 0};
    bool skipStageEndEvent = false;
    float restSeconds[kMaxStages] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    float attackSeconds[kMaxStages] = {90, 90, 90, 90, 90, 90, 90, 90, 90, 90};
    CDefendTheAreaScore score;
    CEaseRamp secondTimer;
    /// The end check's answer was acted on and has stayed true since.
    bool endHandled = false;
};

/// The prologue's short defend sequence: two stages of short waves, no
/// wave-start texts, the captain's helmet and the player turned around.
class CGameModePrologue : public CGameModeDefendArea
{
public:
    /// The mode "Prologue" of that scene.
    explicit CGameModePrologue(IGameModeScene* owner) : CGameModePrologue(kGameModePrologue, owner) {}

    /// The defend-area set-up, the helmet's material, the player's unit turned around.
    void Init() override;
    /// The defend-area stage, then every area's mark hidden.
    void SetStage(std::int16_t gameStage) override;
    /// The defend-area step, then every area's mark hidden.
    void AdvanceStage() override;
    /// The score stays out of the table.
    void RecordScore() override {}
    /// No attack music to stop.
    void StopAttackMusic() override {}
    /// No attack music to fade.
    void FadeAttackMusic(int) override {}
    /// Nothing.
    virtual void SpareHook() {}

protected:
    /// A mode of the prologue's family with that number (the prologue's lengths).
    CGameModePrologue(std::int32_t theNumber, IGameModeScene* owner);
};

/// The first episode: defend-area waves with scene states.
class CGameModeEpisode1 : public CGameModePrologue
{
public:
    /// The mode "Episode1" of that scene.
    explicit CGameModeEpisode1(IGameModeScene* owner);

    /// The prologue's set-up, then the scene state "default".
    void Init() override;
    /// The scene state "default", then the defend-area step.
    void ClearGameOver() override;
    /// Shows the scene nodes of that state and hides the others'.
    void SetSceneState(const std::string& name) override;
    /// The defend-area stage (the marks stay as the areas set them).
    void SetStage(std::int16_t gameStage) override { CGameModeDefendArea::SetStage(gameStage); }
    /// The defend-area step (the marks stay as the areas set them).
    void AdvanceStage() override { CGameModeDefendArea::AdvanceStage(); }
};

/// The story: defend-area waves with settings of each scene and scene states.
class CGameModeStory : public CGameModePrologue
{
public:
    /// The mode "Story" of that scene.
    explicit CGameModeStory(IGameModeScene* owner);

    /// The defend-area set-up, then the scene state "default".
    void Init() override;
    /// The scene state "default", then the defend-area step.
    void ClearGameOver() override;
    /// Shows the scene nodes of that state and hides the others'.
    void SetSceneState(const std::string& name) override;
    /// The defend-area stage (the marks stay as the areas set them).
    void SetStage(std::int16_t gameStage) override { CGameModeDefendArea::SetStage(gameStage); }
    /// The defend-area step (the marks stay as the areas set them).
    void AdvanceStage() override { CGameModeDefendArea::AdvanceStage(); }
};

/// Nights of dedaro waves: every stage a night; no score; the player
/// prepares in the town between nights.
class CGameModeSurvival : public CGameModeDefendArea
{
public:
    /// The twelve hints of the in-game panel, in order.
    static const std::vector<std::string>& Hints();

    /// The mode "Survival" of that scene; the in-game panel's hints become the survival hints.
    explicit CGameModeSurvival(IGameModeScene* owner);

    /// Survival counts no kills.
    void OnUnitDied(CBaseUnit*) override {}
    /// The stage count and the first night (when active), the markers hidden, the hint line.
    void Start() override;
    /// The progress bar hidden, then the defend-area release.
    void Release() override;
    /// A defeat moves to the death screen; nothing else.
    void EndGame(bool defeated) override;
    /// The defend-area step, then every area's mark hidden.
    void ResumeNextStage() override;
    /// The defend-area step, then every area's mark hidden.
    void ResumeAtStage(int gameStage) override;
    /// The progress bar over the rest ("Time between waves").
    void ShowRestProgress() override;
    /// The progress bar over the night's attack.
    void ShowAttackProgress() override;
    /// Hides the score label.
    void ShowScoreLabel() override;
    /// The night's end notice, then the defend-area step.
    bool EndStage() override;
    /// The defend-area step, then the hint that Return skips the rest.
    void OnWaveFinished() override;
    /// The defend-area step; the quest notice cleared while the night goes on.
    void StartWave() override;
    /// The defend-area stage, then every area's mark hidden.
    void SetStage(std::int16_t gameStage) override;
    /// The defend-area step, then every area's mark hidden.
    void AdvanceStage() override;
    /// The score stays out of the table.
    void RecordScore() override {}
    /// No attack music to stop.
    void StopAttackMusic() override {}
    /// No attack music to fade.
    void FadeAttackMusic(int) override {}
    /// Nothing.
    virtual void SpareHook() {}
};

/// A new mode of that number owned by `owner`, as its scene creates it;
/// null for numbers outside 0-9 (the scene then has no mode).
std::unique_ptr<CGameMode> NewGameMode(std::int32_t number, IGameModeScene* owner);

}

#endif
