#ifndef ASHGRAVE_HUD_HUDHINTS_H
#define ASHGRAVE_HUD_HUDHINTS_H

// The hints the game hands out during play and the window that shows them.
// Every hint since the scene was loaded stays in a list, oldest first; the
// player pages through it with the window's next and previous buttons, and
// a new hint can open the window by itself, for a while or until closed.
// The window can follow the player onto the sheets of the other screens,
// where it brings its buttons and the separate button that reopens it.
//
// Also here: the help panel the inventory, character, quests, journal,
// achievements and dialog screens open, fetched by name from the GUI.
//
// The player's HUD record keeps one CHUDHints and one CHUDHelp by value and
// forwards to them; the in-game GUI builder hands over the windows, which
// the GUI owns. The effect a timed hint may play at the player goes through
// IHUDPlayerEffects. Titles and texts are kept whole, whatever their length.

#include "game/base/ramps/EaseRamp.h"
#include "game/world/views/HUDHints.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
}

namespace Ashgrave
{

/// A hint to put on screen.
struct SHUDShownHint
{
    std::string title;        ///< its title
    std::string text;         ///< its text
    float displayTime = 0.0f; ///< seconds until the window hides itself; 0: until closed
};

/// The windows of the hint window, set by the in-game GUI builder; the GUI owns them.
struct SHUDHintWindows
{
    TorvaneApi::IGUIWindow* hudSheet = nullptr; ///< the HUD's own root, "PlayerDefaultHUD"
    TorvaneApi::IGUIWindow* window = nullptr;   ///< "HintWindow"
    TorvaneApi::IGUIWindow* title = nullptr;    ///< "HintTitle"
    TorvaneApi::IGUIWindow* messages = nullptr; ///< "HintMessages"
    TorvaneApi::IGUIWindow* next = nullptr;     ///< "HintNext"
    TorvaneApi::IGUIWindow* previous = nullptr; ///< "HintPrev"
    TorvaneApi::IGUIWindow* close = nullptr;    ///< "HintClose"
    TorvaneApi::IGUIWindow* open = nullptr;     ///< "HintOpen", the reopen button outside the window
};

/// Effects the HUD plays in the scene.
class IHUDPlayerEffects
{
public:
    virtual ~IHUDPlayerEffects() = default;
    /// Starts a pooled effect of the type at the player unit's position.
    virtual void SpawnEffectAtPlayer(int effectType) = 0;
};

/// The effects of the current scene: nothing without a scene or a player unit.
class CScenePlayerEffects : public IHUDPlayerEffects
{
public:
    /// The scene's pooled effect at its player unit, without a target.
    void SpawnEffectAtPlayer(int effectType) override;
};

/// The hint list and the hint window.
class CHUDHints : public IHUDHints
{
public:
    /// The HUD's button IDs of the hint window.
    enum EButton : std::uint32_t
    {
        BUTTON_HINT_NEXT = 1174,
        BUTTON_HINT_PREVIOUS = 1175,
        BUTTON_HINT_CLOSE = 1176,
        BUTTON_HINT_OPEN = 1177
    };
    /// The effect a timed hint plays at the player while HintSpawnsEffect is set.
    static constexpr int kHintEffectType = 118;

    /// No hints, none selected, the timer done; effects in the current scene
    /// unless `effects` (not owned, outliving this) is given.
    explicit CHUDHints(IHUDPlayerEffects* effects = nullptr);
    CHUDHints(const CHUDHints&) = delete;
    CHUDHints& operator=(const CHUDHints&) = delete;

    /// The hint window's windows, from the in-game GUI builder.
    void SetWindows(const SHUDHintWindows& windows);

    /// Appends a hint and selects it; with open, shows it at once.
    void AddHint(SHUDNewHint hint) override;
    /// Selects and shows the next (forward) or the previous hint, to stay open.
    void StepHint(bool forward);
    /// Empties the list and hides the window and its reopen button; the selection stays.
    void ClearHints();
    /// Puts a hint in the window; with a display time the window hides itself
    /// after it (and plays the hint effect while HintSpawnsEffect is set).
    void ShowHint(SHUDShownHint hint);
    /// Keeps the selection inside the list and enables the next and previous buttons to match.
    void RefreshHintButtons();
    /// Shows the selected hint until closed; nothing while none is selected.
    void ShowSelectedHint();
    /// Runs the display timer by a frame's elapsed milliseconds; hides the window when it runs out.
    void UpdateHintTimer(int elapsedMilliseconds);
    /// Moves the hint window onto a sheet: on the HUD's own without its
    /// buttons, on another with them and with the reopen button.
    void AttachHintWindow(TorvaneApi::IGUIWindow* sheet);
    /// A pressed HUD button: the hint window's four act, any other ID does nothing.
    void HandleButton(std::uint32_t id);

    /// Whether a timed hint also plays the hint effect (the quests' scripted events switch it).
    void SetHintSpawnsEffect(bool spawns) override { HintSpawnsEffect = spawns; }
    /// Whether a timed hint also plays the hint effect.
    bool GetHintSpawnsEffect() const { return HintSpawnsEffect; }
    /// Every hint since the scene was loaded, oldest first.
    const std::vector<HUDHint>& GetHints() const override { return Hints; }
    /// The index of the selected hint; -1 before the first.
    std::int32_t GetSelectedHint() const { return SelectedHint; }
    /// Whether the display timer runs.
    bool IsHintTimerRunning() const { return !hintTimer.done; }

private:
    /// The effects to use.
    IHUDPlayerEffects& Effects();

    IHUDPlayerEffects* effects;     ///< given ones, or null for the scene's
    SHUDHintWindows windows;        ///< as the builder gave them
    CEaseRamp hintTimer;            ///< hides the window when it runs out
    std::int32_t SelectedHint = -1; ///< index into Hints, -1 before the first
    std::vector<HUDHint> Hints;     ///< oldest first
    bool HintSpawnsEffect = false;  ///< timed hints play the hint effect
};

/// The help panel ("HelpInfo" with "HelpTitle" and "HelpText").
class CHUDHelp
{
public:
    /// Fetches from the game's GUI unless `gui` (not owned, outliving this) is given.
    explicit CHUDHelp(TorvaneApi::IGUIInterface* theGui = nullptr) : gui(theGui) {}

    /// Opens the panel with the help of a screen ("Inventory", "Quests", …;
    /// other topics get the default text). A missing window throws the
    /// GUI's error; nothing without a GUI.
    void ShowHelp(std::string topic);
    /// Hides the panel; nothing without a GUI.
    void HideHelp();

private:
    /// The GUI to fetch the panel from, or null.
    TorvaneApi::IGUIInterface* GUI() const;

    TorvaneApi::IGUIInterface* gui; ///< given one, or null for the game's
};

}

#endif
