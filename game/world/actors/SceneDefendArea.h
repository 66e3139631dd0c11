#ifndef ASHGRAVE_SCENEDEFENDAREA_H
#define ASHGRAVE_SCENEDEFENDAREA_H

// What the wave-based game modes ask of an actor on the scene's defend-area
// list. The defend area carries this side; the scene finds it by cast and
// passes over an actor without it. An area belongs to one game stage; its
// health is the time (seconds) it can stay occupied before it is lost.

#include <cstdint>

namespace Ashgrave
{

/// A defend area as the game modes see it.
class ISceneDefendArea
{
public:
    virtual ~ISceneDefendArea() = default;

    /// "Active_in_game_stage": the game stage the area belongs to.
    virtual int GetActiveInGameStage() = 0;
    /// "Occupied_time_max": the most time (seconds) the area holds out.
    virtual float GetOccupiedTimeMax() = 0;
    /// "Player_died_decrease_time": the seconds the area loses at each stage
    /// check while the player's unit is dead.
    virtual float GetPlayerDiedDecreaseTime() = 0;
    /// The remaining time (seconds); 0 once the area is overrun.
    virtual float GetRemainingTime() = 0;
    /// A stage starts: the areas of that stage show their mark, the others are put aside.
    virtual void EnterStage(std::int16_t gameStage) = 0;
    /// Takes the stage as the area's and hides its mark (the modes pass -1 to put every area aside).
    virtual void SetActiveStage(std::int16_t gameStage) = 0;
    /// The remaining time back at its maximum.
    virtual void ResetHealth() = 0;
    /// Adds seconds (negative: takes them) to the remaining time, kept between 0 and the maximum.
    virtual void AddHealth(float seconds) = 0;
    /// Shows or hides the area's mark.
    virtual void ShowIndicator(bool show) = 0;
};

}

#endif
