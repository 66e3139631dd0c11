#ifndef ASHGRAVE_SCENEPLAYER_H
#define ASHGRAVE_SCENEPLAYER_H

// What the scene actor asks of an attached player actor (factory type
// "Player"): the unit it controls and its controller. The player actor
// carries this side; the scene finds it on the actor by cast, and an actor
// without it controls no unit.

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CBaseUnit;

/// A player actor as the scene sees it.
class IScenePlayer
{
public:
    virtual ~IScenePlayer() = default;

    /// The unit the player controls, or null.
    virtual CBaseUnit* GetControlledUnit() = 0;
    /// Tells the player that its controlled unit is down.
    virtual void OnControlledUnitDown() = 0;
    /// Whether the player has a current controller.
    virtual bool HasCurrentController() = 0;
    /// The current controller lets go of its actor.
    virtual void ReleaseCurrentController() = 0;
    /// The actor leaves the scene: the player forgets it wherever it holds it.
    virtual void ForgetActor(TorvaneApi::IActor* actor) { (void)actor; }
};

}

#endif
