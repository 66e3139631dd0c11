#ifndef ASHGRAVE_WINDOWSCREENGAME_H
#define ASHGRAVE_WINDOWSCREENGAME_H

// What the in-game windows (inventory, quest log, world map, journal,
// achievements, panel menu, dialog, exchange sheet) reach of the game
// beyond their own windows: the scene actor's real-time choice, its game
// mode, effects and player unit, the keyboard's Shift keys, the
// achievements page and the HUD's help panel, quest lines, buttons and
// party cards. The game's own face asks the current scene and the HUD
// afresh at every call and does nothing without them; a test hands its own
// for a scope with CHandedFace.

#include "game/base/FaceLookup.h"

#include <string>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

/// The game as the window screens reach it.
class IWindowScreenGame
{
public:
    virtual ~IWindowScreenGame() = default;

    // --- the scene ------------------------------------------------------------------

    /// The scene actor's real-time flag (true: the player chose real time); false without a scene actor.
    virtual bool IsRealTime() = 0;
    /// Sets the scene actor's real-time flag; false (nothing done) without a scene actor.
    virtual bool SetRealTime(bool realTime) = 0;
    /// The current game mode's number; -1 without a game mode.
    virtual int GetGameModeType() = 0;
    /// Whether the world map window lists the current scene among its places.
    virtual bool IsSceneOnWorldMap() = 0;
    /// Plays a pooled effect of the type at the origin with no owner.
    virtual void SpawnEffect(int type) = 0;
    /// Runs the scene's effect pool by the milliseconds, paused game or not.
    virtual void UpdateEffects(int elapsedMilliseconds) = 0;
    /// A serum shot against the player's unit's infection.
    virtual void TreatPlayerInfection() = 0;
    /// Whether the keyboard "Keyboard" holds a Shift key (42 or 54) down.
    virtual bool IsShiftDown() = 0;
    /// Writes the achievements into their page.
    virtual void FillAchievements() = 0;

    // --- the HUD --------------------------------------------------------------------

    /// Opens the help panel on the topic ("Inventory", "Quests", ...).
    virtual void ShowHelp(const std::string& topic) = 0;
    /// Hides the help panel.
    virtual void HideHelp() = 0;
    /// The pause button shows the real-time flag as it is now.
    virtual void UpdatePauseButton() = 0;
    /// A tracked-quest line's button (1153 .. 1157) untracks its quest.
    virtual void UntrackQuest(int widgetId) = 0;
    /// A HUD button of the hint window or the subtitle strip.
    virtual void HandleHUDButton(int widgetId) = 0;
    /// Lays the target panel onto the panel menu's window, in its raised placement.
    virtual void ShowMonsterInfo(TorvaneApi::IGUIWindow* window) = 0;
    /// Moves every party card's command buttons onto the panel menu's
    /// window, which is the GUI's root while the panel is open.
    virtual void AttachTeammateCommandButtons(TorvaneApi::IGUIWindow* window) = 0;
    /// Shows or hides every party card's command buttons.
    virtual void ShowTeammateCommandButtons(bool show) = 0;
    /// A party card's talk, go-to, attack, regroup or hold button.
    virtual void HandleTeammateCommand(int widgetId) = 0;
    /// A party portrait's button in the inventory selects its member (else a command button).
    virtual void SelectTeammateByButton(int widgetId) = 0;
    /// The HUD's weapon panel shows the player's weapon as it is now.
    virtual void RefreshWeaponPanel() = 0;
};

template <>
IWindowScreenGame& CFaceLookup<IWindowScreenGame>::Own();

/// The game the window screens reach now.
inline IWindowScreenGame& WindowScreenGame() { return CFaceLookup<IWindowScreenGame>::Get(); }

}

#endif
