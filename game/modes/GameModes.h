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
// The waves, stages, tips and background scenes of the richer modes grow in
// their own classes; what stands here is what every mode of the tree shares.

#include "game/modes/GameMode.h"
#include "game/modes/GameModeNames.h"
#include "game/modes/GameModeScene.h"

#include <memory>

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

/// The scene behind the main menu.
class CGameModeIntro : public TPlainGameMode<kGameModeIntro>
{
public:
    /// The mode of that scene.
    using TPlainGameMode::TPlainGameMode;
};

/// The tutorial: over once the player's unit is dead.
class CGameModeTutorial : public CGameMode
{
public:
    /// The mode "Tutorial" of that scene.
    explicit CGameModeTutorial(IGameModeScene* owner) : CGameMode(kGameModeTutorial, owner) {}
    /// True when the player's unit is dead; a missing one counts as alive.
    bool CheckEnd() override { return scene != nullptr && scene->IsPlayerUnitDead(); }
};

/// Waves against defend areas; held until a game event or the scene sets it going.
class CGameModeDefendArea : public CGameMode
{
public:
    /// The mode "DefendArea" of that scene.
    explicit CGameModeDefendArea(IGameModeScene* owner) : CGameModeDefendArea(kGameModeDefendArea, owner) {}

    /// The most stages a defend-area game has.
    static constexpr int kMaxStages = 10;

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
    /// The current stage; -1 before the first.
    std::int16_t GetStage() const { return stage; }

protected:
    /// A defend-area mode of that number: not active.
    CGameModeDefendArea(std::int32_t theNumber, IGameModeScene* owner) : CGameMode(theNumber, owner)
    {
        active = false;
    }

    /// The current stage; -1 before the first.
    std::int16_t stage = -1;
    /// Waves per stage; the defaults of a scene without settings of its own.
    std::int16_t wavesPerStage[kMaxStages] = {3, 3, 4, 4, 5, 5, 6, 0, 0, 0};
};

/// The prologue's short defend sequence.
class CGameModePrologue : public CGameModeDefendArea
{
public:
    /// The mode "Prologue" of that scene.
    explicit CGameModePrologue(IGameModeScene* owner) : CGameModePrologue(kGameModePrologue, owner) {}

protected:
    /// A mode of the prologue's family with that number.
    CGameModePrologue(std::int32_t theNumber, IGameModeScene* owner) : CGameModeDefendArea(theNumber, owner) {}
};

/// The first episode: defend-area waves with scene states.
class CGameModeEpisode1 : public CGameModePrologue
{
public:
    /// The mode "Episode1" of that scene.
    explicit CGameModeEpisode1(IGameModeScene* owner) : CGameModePrologue(kGameModeEpisode1, owner) {}
};

/// The story: defend-area waves with settings of each scene and scene states.
class CGameModeStory : public CGameModePrologue
{
public:
    /// The mode "Story" of that scene.
    explicit CGameModeStory(IGameModeScene* owner) : CGameModePrologue(kGameModeStory, owner) {}
};

/// Nights of dedaro waves.
class CGameModeSurvival : public CGameModeDefendArea
{
public:
    /// The mode "Survival" of that scene.
    explicit CGameModeSurvival(IGameModeScene* owner) : CGameModeDefendArea(kGameModeSurvival, owner) {}
};

/// A new mode of that number owned by `owner`, as its scene creates it;
/// null for numbers outside 0-9 (the scene then has no mode).
std::unique_ptr<CGameMode> NewGameMode(std::int32_t number, IGameModeScene* owner);

}

#endif
