#ifndef ASHGRAVE_GAMEGLOBALKEYS_H
#define ASHGRAVE_GAMEGLOBALKEYS_H

// The keys the running game answers whatever state is current: the
// screenshot, Return in the wave modes (skip the rest, or save and skip),
// Escape, the pause menu, the in-game windows' hot keys, the squad orders,
// healing, drinking, reloading and the weapon slots. Each key goes through
// fixed rules in order; the rules read the current state's name and the
// game action the key bindings give the key. Most actions are guarded by a
// debounce stamp, so a key that repeats or bounces acts once.
//
// The rules work on a narrow face of the game (IGlobalKeysGame), so they
// can be tried without a scene; CGameGlobalKeysWorld is the game's side.

#include "game/flow/states/GlobalKeys.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ashgrave
{

/// What the global key rules read and change of the game.
class IGlobalKeysGame
{
public:
    virtual ~IGlobalKeysGame() = default;

    // --- reading ------------------------------------------------------------------

    /// The current state's name ("" without one).
    virtual std::string GetCurrentState() const = 0;
    /// Whether the loaded scene is the menu scene.
    virtual bool IsMenuScene() const = 0;
    /// The scene's game mode number; -1 without a scene or a mode.
    virtual int GetGameModeType() const = 0;
    /// Whether the game mode's timers run.
    virtual bool IsGameModeActive() const = 0;
    /// The game action the key bindings give the key.
    virtual int GetActionForKey(int key) const = 0;
    /// The event's time: its own stamp, or the tick count in editor mode.
    virtual std::uint32_t GetEventTime(const SKeyEvent& event) const = 0;
    /// Whether a Shift key is down on the keyboard.
    virtual bool IsShiftDown() const = 0;
    /// Whether the scene has a player unit.
    virtual bool HasPlayerUnit() const = 0;
    /// Whether the player unit's rank has a promotion waiting that the character window can take.
    virtual bool HasPromotionWaiting() const = 0;
    /// Whether the player unit may give the squad orders.
    virtual bool CanOrderSquad() const = 0;

    // --- changing -----------------------------------------------------------------

    /// Moves the machine to the state of that name.
    virtual void MoveToState(const std::string& name) = 0;
    /// Writes the main render window to a time-stamped image file.
    virtual void TakeScreenshot() = 0;
    /// Cuts the running rest between waves short (the mode is active).
    virtual void ShortenRest() = 0;
    /// Saves the game at the evening and cuts the rest short (the mode waits).
    virtual void SaveAndShortenRest() = 0;
    /// Shows (refreshed once) or hides the pickup hints, with the water's colour animation.
    virtual void ShowPickupHints(bool show) = 0;
    /// Reloads the player's weapon when it has ammunition left.
    virtual void ReloadWeapon() = 0;
    /// The player heals himself, or (with Shift) the least healthy squad member.
    virtual void Heal(bool squadMember) = 0;
    /// The player drinks, or (with Shift) gives the most tired squad member water.
    virtual void Drink(bool squadMember) = 0;
    /// Switches the player unit (outside a vehicle) to the weapon slot, the HUD following.
    virtual void SelectWeaponSlot(int slot) = 0;
    /// The scene's squad order of the action (KeyActions' TeammatesAttack, TeammatesHold or TeammatesRegroup).
    virtual void OrderSquad(int action) = 0;
    /// The player gains the experience of the game action.
    virtual void GainExperience(int action) = 0;
    /// The tutorial's next (or previous) tip.
    virtual void ShowTip(bool next) = 0;
    /// The player's RPG record enchants the ammunition of the weapon it holds.
    virtual void EnchantWeaponAmmo() = 0;
};

/// The game's global key rules.
class CGameGlobalKeys : public IGlobalKeys
{
public:
    /// The guarded actions' debounce stamps, by slot.
    static constexpr int kStamps = 23;

    /// The rules over `theGame`; all stamps 0.
    explicit CGameGlobalKeys(std::unique_ptr<IGlobalKeysGame> theGame);

    /// Runs the rules; true when the event is consumed.
    bool HandleKey(const SKeyEvent& event) override;

private:
    std::unique_ptr<IGlobalKeysGame> game;
    std::uint32_t stamps[kStamps] = {};
};

/// The game's side of the global key rules: the game manager, the current
/// scene actor, its player unit, the HUD and the engine's interfaces.
std::unique_ptr<IGlobalKeysGame> MakeGlobalKeysWorld();

}

#endif
