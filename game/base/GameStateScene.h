#ifndef ASHGRAVE_GAMESTATESCENE_H
#define ASHGRAVE_GAMESTATESCENE_H

// What the game states reach of the loaded scene: its player (steered by the
// raw key and mouse events in every state that does not take them itself,
// and switching weapons on the middle mouse button) and the scene's updates
// (the running game's, and the paused one: music and game mode keep going
// while the game is paused), and the scene actor's two HUD flags, which the
// running game reads and clears. The machine holds one while a scene is
// loaded and none otherwise.

#include "game/base/input/InputEventCopy.h"

namespace Ashgrave
{

/// The loaded scene as the game states see it.
class IGameStateScene
{
public:
    virtual ~IGameStateScene() = default;

    /// True when the scene has a player actor (and so a player unit).
    virtual bool HasPlayer() const = 0;
    /// Hands a mouse event to the player actor (its active controller).
    virtual void PlayerMouseEvent(const SMouseEvent& event) = 0;
    /// Hands a key event to the player actor (its active controller).
    virtual void PlayerKeyEvent(const SKeyEvent& event) = 0;
    /// The player unit's weapon slot (1, 2 or 3; 0 before it took one up).
    virtual int GetWeaponSlot() const = 0;
    /// Makes `slot` the player unit's weapon slot.
    virtual void SetWeaponSlot(int slot) = 0;
    /// The scene's update while the game runs: its units, spawners and mode.
    virtual void Update(int elapsedMilliseconds) = 0;
    /// The scene's update while the game is paused.
    virtual void PausedUpdate(int elapsedMilliseconds) = 0;
    /// Whether the running game shows its HUD sheet as the GUI's root (the
    /// console's "gui" switch); false without a scene actor.
    virtual bool ShowsGameGUI() const { return false; }
    /// Clears the player's pause toggle, which the HUD's pause button
    /// shows; nothing without a scene actor.
    virtual void ClearPauseToggle() {}
};

}

#endif
