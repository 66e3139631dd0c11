#ifndef ASHGRAVE_GAMESCENE_H
#define ASHGRAVE_GAMESCENE_H

// What the game manager and the flow's parts ask of the loaded scene: the
// scene actor "Scene" carries this side (with its game mode, player and day
// and night, its release and its state file). The manager finds it on the
// actor by cast; an actor without it is a scene without a game mode, which
// loads and saves no game.

#include <string>

namespace Ashgrave
{

class CGameMode;

/// The game's side of the scene actor.
class IGameScene
{
public:
    virtual ~IGameScene() {}

    /// Whether the scene has a game mode object.
    virtual bool HasGameMode() = 0;
    /// The game mode's type number (1 and 9 restrict loading and saving).
    virtual int GetGameModeType() = 0;
    /// The mode's name text, the start of the game save file's name.
    virtual std::string GetGameModeName() = 0;
    /// Whether the mode, with "Hardcore" "On", skips the save at the end of a game.
    virtual bool GetGameModeSkipsHardcoreSave() = 0;
    /// Sets the scene up when a game starts.
    virtual void Populate() = 0;
    /// Undoes that set-up when the game ends.
    virtual void Release() = 0;
    /// Whether Release has run: the scene is being taken down, and the
    /// game's parts leave it alone.
    virtual bool IsReleased() const = 0;
    /// The running game mode; null without one (a scene of no game mode).
    virtual CGameMode* GetGameMode() const { return nullptr; }
    /// Writes the scene's state file (game modes 1 and 9 only when forced).
    virtual void SaveSceneState(bool forced) = 0;
    /// The scene's day and night apply the time of day.
    virtual void ApplyTimeOfDay() = 0;
    /// Passes the camera distances to the player's bird's-eye controller.
    virtual void SetCameraDistances(float horizontal, float behind, float height) = 0;
    /// At a frame's start (graphics thread): the player actor, the pickup hint and the held weapon update; nothing without a player.
    virtual void UpdatePlayerFrame(int /*elapsedMilliseconds*/) {}
};

}

#endif
