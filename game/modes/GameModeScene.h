#ifndef ASHGRAVE_GAMEMODESCENE_H
#define ASHGRAVE_GAMEMODESCENE_H

// What a game mode asks of the scene that owns it. The scene actor creates
// its one mode, drives it every frame and answers these questions about its
// player; a mode knows nothing else of the scene, so modes build and test
// without the scene actor.

namespace Ashgrave
{

/// The owning scene as a game mode sees it.
class IGameModeScene
{
public:
    virtual ~IGameModeScene() = default;

    /// Tells the scene's player actor that its controlled unit is down;
    /// nothing when the scene has no player actor.
    virtual void NotifyPlayerUnitDown() = 0;
    /// Whether the unit the player controls is dead; false when there is no
    /// player actor or no unit (a missing unit counts as alive).
    virtual bool IsPlayerUnitDead() = 0;
};

}

#endif
