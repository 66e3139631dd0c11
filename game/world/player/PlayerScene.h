#ifndef ASHGRAVE_PLAYERSCENE_H
#define ASHGRAVE_PLAYERSCENE_H

// What the player's parts ask of the scene they play in: the player actor's
// respawn (where the player started, the party standing by) and the game
// states' side of the scene (the human player that takes the input, the
// frame steps of the running and the paused game, the HUD sheet switch and
// the pause toggle). The scene actor carries this side; a part finds it
// through SceneFace (game/base/SceneFace.h), the player actor first on the
// scene it is attached to.

#include <TorvaneMath/Vector3.h>

#include <vector>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CBaseUnit;

/// The scene as its player's parts see it.
class IPlayerScene
{
public:
    virtual ~IPlayerScene() = default;

    /// The human player's actor, or null.
    virtual TorvaneApi::IActor* GetHumanPlayer() const = 0;
    /// Whether the scene has been released (its actors out of the world).
    virtual bool IsReleased() const = 0;
    /// Where the human player stood when the scene was set up (the respawn point).
    virtual const TorvaneMath::CVector3& GetPlayerStartPosition() const = 0;
    /// Puts the player's unit at the point it arrived by (the safe haven or
    /// the entrance it came through); whether it did. A scene without
    /// arrival points answers false.
    virtual bool PlaceUnitAtArrivalPoint() { return false; }
    /// The scene's units in order (a copy: the caller may change the scene's list).
    virtual std::vector<CBaseUnit*> GetUnits() const = 0;
    /// One frame of the running game: the scene's own update.
    virtual void Update(int elapsedMilliseconds) = 0;
    /// The frame step while the game is paused.
    virtual void PausedUpdate(int elapsedMilliseconds) = 0;
    /// Whether the running game makes the HUD its GUI root sheet.
    virtual bool GetShowGameGUI() const = 0;
    /// Sets the player's pause toggle, which the HUD's pause button shows.
    virtual void SetPauseToggle(bool value) = 0;
};

}

#endif
