#ifndef ASHGRAVE_PLAYERSTATESCENE_H
#define ASHGRAVE_PLAYERSTATESCENE_H

// The loaded scene as the game states see it: the key and mouse events of
// every state that does not take them itself reach the scene's human
// player, and the paused update reaches the scene. The current scene is
// asked afresh at every call, so the states never hold a scene that has
// gone.

#include "game/base/GameStateScene.h"

namespace Ashgrave
{

class CActorPlayer;
class CTeammateUnit;

/// The game states' side of the current scene and its human player.
class CPlayerStateScene : public IGameStateScene
{
public:
    /// Whether the current scene has a human player actor steering a unit.
    bool HasPlayer() const override;
    /// The mouse event to the human player.
    void PlayerMouseEvent(const SMouseEvent& event) override;
    /// The key event to the human player.
    void PlayerKeyEvent(const SKeyEvent& event) override;
    /// The active weapon slot of the player's unit; 0 without a party member in control.
    int GetWeaponSlot() const override;
    /// The player's unit takes up the slot's weapon (its fists for an empty
    /// slot); the HUD's weapon panel follows when the slot changed.
    void SetWeaponSlot(int slot) override;
    /// The scene's update of the running game.
    void Update(int elapsedMilliseconds) override;
    /// The scene's paused update (music and game mode).
    void PausedUpdate(int elapsedMilliseconds) override;
    /// The current scene actor's switch of its HUD sheet; false without one.
    bool ShowsGameGUI() const override;
    /// Clears the current scene actor's pause toggle.
    void ClearPauseToggle() override;

private:
    /// The current scene's human player, or null.
    static CActorPlayer* Player();
    /// The party member the human player steers, or null.
    static CTeammateUnit* PlayerMember();
};

}

#endif
