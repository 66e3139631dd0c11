#ifndef ASHGRAVE_GAMEMODE_H
#define ASHGRAVE_GAMEMODE_H

// The rule set of one loaded scene: how the game is lost or won, and what
// the mode does with the scene's frames, deaths and game events. The scene
// actor creates exactly one mode while it is populated, owns it and drives
// it; the rest of the game branches on the mode's number. The base plays by
// the plainest rules: it ends the scene every frame it is asked and counts
// nothing; each mode of the tree (modes/GameModes.h) replaces what it needs.

#include <cstdint>
#include <string>

namespace Ashgrave
{

class CBaseUnit;
class CGameEvent;
class IGameModeScene;

/// The base of every game mode.
class CGameMode
{
public:
    /// A mode of that number owned by `owner`, active, not pausing after
    /// each stage and not hardcore.
    CGameMode(std::int32_t theNumber, IGameModeScene* owner);
    /// Deleting a mode through its base runs its own class's destructor.
    virtual ~CGameMode() = default;

    CGameMode(const CGameMode&) = delete;
    CGameMode& operator=(const CGameMode&) = delete;

    /// Whether the game is over this frame; the base answers true.
    virtual bool CheckEnd();
    /// The mode's own frame step; the base does nothing.
    virtual void Update(int elapsedMilliseconds);
    /// A unit left the scene dead; the base counts nothing.
    virtual void OnUnitDied(CBaseUnit* unit);
    /// A unit left the scene alive; the base does nothing.
    virtual void OnUnitRemoved(CBaseUnit* unit);
    /// Sets the mode up right after it was created; the base does nothing.
    virtual void Init();
    /// Starts the mode once the scene's actor lists exist; the base does nothing.
    virtual void Start();
    /// Lets go of the scene before the mode is deleted.
    virtual void Release();
    /// Ends the game, won or `defeated`; the base does nothing.
    virtual void EndGame(bool defeated);
    /// Clears a game-over state; the base does nothing.
    virtual void ClearGameOver();
    /// The player's unit died; the base does nothing.
    virtual void OnPlayerDead();
    /// The frame step while the game is paused or a menu is open; the base does nothing.
    virtual void PausedUpdate(int elapsedMilliseconds);
    /// A dispatched game event: "Finish game" (35) ends the game, not
    /// defeated; the base ignores every other type.
    virtual void OnGameEvent(const CGameEvent& event);
    /// Switches the scene state `name`; the base does nothing.
    virtual void SetSceneState(const std::string& name);
    /// Re-applies the mode's own sound volumes; the base has none.
    virtual void ApplyVolumes();

    /// The mode number of the names table.
    std::int32_t GetNumber() const { return number; }
    /// The owning scene; null once released.
    IGameModeScene* GetScene() const { return scene; }
    /// Whether the mode's timers run.
    bool IsActive() const { return active; }
    /// Runs or holds the mode's timers.
    void SetActive(bool value) { active = value; }
    /// Whether the mode pauses after each stage.
    bool GetPauseAfterEachStage() const { return pauseAfterEachStage; }
    /// Makes the mode pause, or not, after each stage.
    void SetPauseAfterEachStage(bool value) { pauseAfterEachStage = value; }
    /// Whether the player died in hardcore play: the game and the scene
    /// state are then not saved when the scene ends.
    bool IsHardcore() const { return hardcore; }

protected:
    /// The player death of the modes without rules of their own: the
    /// hardcore flag follows the settings, then the player actor hears that
    /// its unit is down.
    void ReportPlayerDown();

    std::int32_t number;
    IGameModeScene* scene;
    bool active = true;
    bool pauseAfterEachStage = false;
    bool hardcore = false;
};

}

#endif
