#ifndef ASHGRAVE_HUD_HUDINDICATORS_H
#define ASHGRAVE_HUD_HUDINDICATORS_H

// The small indicators of the in-game screen: the player's name, level,
// serum, health and stamina, the research points waiting, the tiredness and
// slow-regeneration penalty icons, the five icons of the running doctrines,
// the pulsing attention images (avatar border, heal, drink, resting, and
// the centre images for leaving the area, a level-up and press-and-hold),
// the defend-area progress panel, the pause toggle and the info lines.
// Also here: the target panel's placement on a sheet, the five quest lines
// with their untrack buttons, and the notice entry points the game calls.
//
// The player's HUD record makes one CHUDStatusIndicators and one
// CHUDQuestLines over its GUI when it builds the screen. The in-game GUI builder
// hands over the windows the record holds; the others are fetched by name
// from the GUI at each call, and a name that no window has throws the GUI's
// error to the caller. The game reached (the player's unit, the scene's
// real-time flag, the quests) goes through narrow seams. Tooltips and texts
// are built as strings, whatever the length of a name.

#include "game/base/ramps/EaseRamp.h"
#include "game/base/text/HUDText.h"
#include "game/screens/gui/fader/GUIFader.h"
#include "game/world/views/HUDQuestLines.h"
#include "game/world/views/HUDStatusIndicators.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIProgressBar;
class IGUIWindow;
}

namespace Ashgrave
{

/// One of the five ongoing-doctrine icon places.
struct HUDDoctrineSlot
{
    TorvaneApi::IGUIWindow* icon = nullptr;       ///< "OngoingDoctrine1" .. "5", not owned
    TorvaneApi::IGUIProgressBar* timer = nullptr; ///< "OngoingDoctrineTimer1" .. "5", not owned
    std::int32_t doctrineId = -1;                 ///< the doctrine shown or last shown; -1 while never used
    bool inUse = false;                           ///< a doctrine is shown now
};

/// A doctrine icon to show or to clear.
struct HUDDoctrineIcon
{
    std::int32_t doctrineId = 0; ///< the doctrine
    std::string tooltip;         ///< its tooltip
    std::string image;           ///< its CEGUI image reference
    bool show = false;           ///< show it, or clear it
};

/// What the indicators read from the game.
class IHUDStatusGame
{
public:
    virtual ~IHUDStatusGame() = default;
    /// The player's unit's display name; false without a player unit.
    virtual bool GetPlayerName(std::string& name) = 0;
    /// The serum of the player actor's controlled unit; 0 without one.
    virtual float GetPlayerSerum() = 0;
    /// The research points waiting in the player unit's record; false without a player unit.
    virtual bool GetResearchPoints(int& points) = 0;
    /// The current scene's real-time flag; false without a scene.
    virtual bool IsRealTime() = 0;
};

/// The current scene's player unit and real-time flag.
class CSceneStatusGame : public IHUDStatusGame
{
public:
    /// The display name of the scene's player unit.
    bool GetPlayerName(std::string& name) override;
    /// The serum in the player unit's record; 0 without a player unit.
    float GetPlayerSerum() override;
    /// The doctrine choices waiting in the player unit's record.
    bool GetResearchPoints(int& points) override;
    /// The current scene's pause toggle: set while the world runs in real time.
    bool IsRealTime() override;
};

/// The windows the indicators hold, set by the in-game GUI builder; the GUI owns them.
struct SHUDStatusWindows
{
    TorvaneApi::IGUIWindow* level = nullptr;           ///< "MainCharacterLevel_StaticImage"
    TorvaneApi::IGUIWindow* serum = nullptr;           ///< "CurrentSerum_StaticImage"
    TorvaneApi::IGUIProgressBar* health = nullptr;     ///< "Health_ProgressBar"
    TorvaneApi::IGUIProgressBar* stamina = nullptr;    ///< "Stamina_ProgressBar"
    /// "OngoingDoctrine1" .. "OngoingDoctrine5".
    std::array<TorvaneApi::IGUIWindow*, 5> doctrineIcons{};
    /// "OngoingDoctrineTimer1" .. "OngoingDoctrineTimer5".
    std::array<TorvaneApi::IGUIProgressBar*, 5> doctrineTimers{};
};

/// The status texts, bars, penalty and doctrine icons, pulses and centre images.
class CHUDStatusIndicators : public IHUDStatusIndicators
{
public:
    /// How many doctrine icons the HUD shows at once.
    static constexpr std::size_t kDoctrineSlotCount = 5;

    /// Every pulse idle, both timers done, no slots; the game's GUI and the
    /// current scene unless `gui` or `game` (not owned, outliving this) are given.
    explicit CHUDStatusIndicators(TorvaneApi::IGUIInterface* gui = nullptr, IHUDStatusGame* game = nullptr);
    CHUDStatusIndicators(const CHUDStatusIndicators&) = delete;
    CHUDStatusIndicators& operator=(const CHUDStatusIndicators&) = delete;

    /// The windows the record holds, from the in-game GUI builder.
    void SetWindows(const SHUDStatusWindows& windows);
    /// The GUI goes: every window and pulse forgotten and the slots emptied,
    /// without a call to a window.
    void ForgetWindows();

    /// "PlayerName" shows the player unit's name, centred in its window; nothing without a unit.
    void SetPlayerName() override;
    /// The level window shows the level; nothing while it is not set.
    void SetPlayerLevel(std::int16_t level);
    /// The serum window shows the player's serum (whole) centred on x = 408, with it exact in the tooltip.
    void UpdateSerum() override;
    /// The health bar shows current / maximum with both in its tooltip; nothing while it is not set.
    void SetHealth(float current, float maximum);
    /// The stamina bar, as SetHealth.
    void SetStamina(float current, float maximum);
    /// The research-points icon and button show and pulse while points wait; nothing without a unit.
    void UpdateResearchPoints();
    /// The accuracy penalty icon for a health below 3 or a tiredness above 50.
    void UpdateAccuracyPenalty(float health, float tiredness);
    /// The slow-regeneration icon for an infection above 50 or a tiredness above 25.
    void UpdateSlowRegeneration(float infection, float tiredness);
    /// Shows a doctrine in the lowest free slot, or clears the slot showing it.
    void SetDoctrineIcon(HUDDoctrineIcon icon);
    /// Sets the timer bar of the first slot that has shown the doctrine.
    void SetDoctrineTimer(std::int32_t doctrineId, float fraction);
    /// Hides the ten doctrine windows; the slots stay as they are.
    void HideDoctrineIcons();
    /// Hides the ten doctrine windows and makes five free slots over them.
    void ResetDoctrineIcons() override;
    /// Stops the avatar border's pulse, and with on starts it again.
    void PulseAvatarBorder(bool on);
    /// Shows and pulses "Heal_Image" (the pulse start's result), or hides it; false when off.
    bool PulseHealIcon(bool on) override;
    /// Shows and pulses "Drink_Image" (the pulse start's result), or hides it; false when off.
    bool PulseDrinkIcon(bool on) override;
    /// Shows and pulses "Resting_Image", or hides it, when it is not so already.
    void ShowResting(bool on) override;
    /// Shows "LeavingAreaImage" and moves the centre pulse onto it.
    void ShowLeavingArea();
    /// Hides "LeavingAreaImage" and stops the centre pulse.
    void HideLeavingArea();
    /// Shows "LevelUpImage" for eight seconds, the centre pulse on it.
    void ShowLevelUpImage();
    /// Runs the level-up timer by a frame's milliseconds; hides the image when it runs out.
    void UpdateLevelUpImage(int elapsedMilliseconds);
    /// Shows "PressAndHoldImage" for two seconds, the centre pulse on it.
    void ShowPressAndHold() override;
    /// Runs the press-and-hold timer by a frame's milliseconds; hides the image when it runs out.
    void UpdatePressAndHold(int elapsedMilliseconds);
    /// Shows the defend-area panel with its progress and label, or hides it.
    void ShowProgress(HUDProgress progress) override;
    /// "PanelTogglePause" shows the pause or the real-time look as the scene's flag says.
    void UpdatePauseButton();
    /// Empties the five info lines and hides their backgrounds.
    void ClearTexts() override;
    /// Advances every pulse of the indicators by a frame's milliseconds.
    void UpdatePulses(int elapsedMilliseconds);
    /// Scene unload: the doctrine icons and the leaving-area image hidden, the centre pulse stopped.
    void OnSceneUnloaded();

    /// The doctrine slots, slot 1 first; empty before ResetDoctrineIcons.
    const std::vector<HUDDoctrineSlot>& GetDoctrineIconSlots() const { return DoctrineIconSlots; }
    /// Whether the level-up timer runs.
    bool IsLevelUpTimerRunning() const { return !levelUpTimer.done; }
    /// Whether the press-and-hold timer runs.
    bool IsPressAndHoldTimerRunning() const { return !pressAndHoldTimer.done; }
    /// Whether the pulse shared by the centre images runs.
    bool IsCentrePulseActive() const { return centrePulse.IsActive(); }

private:
    /// The window of that name from the GUI (throwing the GUI's error for a
    /// name no window has); null only without a GUI.
    TorvaneApi::IGUIWindow* Window(const std::string& name) const;
    /// The game to read.
    IHUDStatusGame& Game() const;
    /// Shows a centre image with the shared pulse on it.
    void StartCentreImage(const char* name);
    /// Runs a centre image's timer; hides the image and stops the shared pulse when it runs out.
    void RunCentreTimer(CEaseRamp& timer, int elapsedMilliseconds, const char* name);

    TorvaneApi::IGUIInterface* gui; ///< given one, or null for the game's
    IHUDStatusGame* game;           ///< given one, or null for the scene's
    SHUDStatusWindows windows;      ///< as the builder gave them
    std::vector<HUDDoctrineSlot> DoctrineIconSlots;
    CGUIFader researchPointsPulse;
    CGUIFader avatarBorderPulse;
    CGUIFader accuracyPenaltyPulse;
    CGUIFader slowRegenerationPulse;
    CGUIFader healPulse;
    CGUIFader drinkPulse;
    CGUIFader restingPulse;
    CGUIFader centrePulse;          ///< shared by the leaving-area, level-up and press-and-hold images
    CEaseRamp levelUpTimer;
    CEaseRamp pressAndHoldTimer;
};

/// What the quest-line buttons reach of the quests.
class IHUDQuests
{
public:
    virtual ~IHUDQuests() = default;
    /// Clears the tracked flag of the active quest of that number; false when no active quest has it.
    virtual bool UntrackActiveQuest(std::int32_t questNumber) = 0;
    /// Runs the quest manager's update; its result.
    virtual int UpdateQuests() = 0;
};

/// A quest line's entry from the tracked-quest display.
struct HUDQuestEntry
{
    int line = 0;            ///< 1 .. 5
    std::string entryLine;   ///< the quest's title and its progress
    std::string questInfo;   ///< the quest's information text
    int levelColour = 0;     ///< the quest's difficulty, 0 .. 4
    std::int32_t questId = -1; ///< the quest's id; -1 for an empty entry
};

/// The windows of the five quest lines, the five message lines and the help
/// line, set by the in-game GUI builder; a window it did not make is null.
struct SHUDQuestLineWindows
{
    std::array<TorvaneApi::IGUIWindow*, 5> texts{};   ///< "QuestWindow1_StaticImage" .. 5
    std::array<TorvaneApi::IGUIWindow*, 5> strips{};  ///< "QuestLine1BackgroundImage_StaticImage" .. 5
    std::array<TorvaneApi::IGUIWindow*, 5> icons{};   ///< "QuestLine1GeneralImage_StaticImage" .. 5
    std::array<TorvaneApi::IGUIWindow*, 5> noticeTexts{};  ///< "InfoWindow1_StaticImage" (the top line) .. 5
    std::array<TorvaneApi::IGUIWindow*, 5> noticeStrips{}; ///< "InfoWindow1BackgroundImage_StaticImage" .. 5
    TorvaneApi::IGUIWindow* helpText = nullptr;            ///< "HelpMessage"
    TorvaneApi::IGUIWindow* helpStrip = nullptr;           ///< "HelpBackgroundImage_StaticImage"
};

/// The target panel's placement, the quest lines and the notice entry points.
class CHUDQuestLines : public IHUDQuestLines
{
public:
    /// The GUI ID of the first quest line's button; line n has this + n - 1.
    static constexpr std::uint32_t kFirstQuestLineButton = 1153;
    /// How many quest lines there are.
    static constexpr std::size_t kQuestLineCount = 5;

    /// Every tracked-line quest number 0; the game's GUI unless `gui`, and no
    /// quests unless `quests`, are given (not owned, outliving this).
    explicit CHUDQuestLines(TorvaneApi::IGUIInterface* gui = nullptr, IHUDQuests* quests = nullptr);

    /// The quest lines' windows, from the in-game GUI builder.
    void SetWindows(const SHUDQuestLineWindows& windows);
    /// Places the target panel's thirteen windows below the top of the screen
    /// (100 units lower unless `lowered`) and makes them children of `sheet`.
    void ShowMonsterInfo(TorvaneApi::IGUIWindow* sheet, bool lowered);
    /// Shows or hides the five quest texts; their strips and icons are hidden either way.
    void ShowQuestLines(bool show);
    /// A quest line's button untracks the line's quest and runs the quest update
    /// (its result); 0 for any other ID or when the line's quest is not active.
    int UntrackQuest(std::uint32_t windowId);
    /// The tracked-quest display's entry for a line: nothing keeps it.
    void AddQuestEntry(HUDQuestEntry entry);
    /// A notice of the game joins the message lines at the bottom one, each
    /// earlier notice moving a line up and the top one's leaving; a line
    /// shows its strip while it has a text. An empty text changes nothing.
    void PostNotice(std::string text) override;
    /// The quest notice (the selected quest's help, a wave's instruction)
    /// stands on the help line with its strip; an empty text empties the
    /// line and hides the strip.
    void PostQuestNotice(std::string text) override;
    /// A log text: the screen does not show it (the scene writes its own log
    /// texts into the game log).
    void PostLogText(std::string text) override;

    /// The quest number each line stands for, line 1 first.
    const std::array<std::int32_t, kQuestLineCount>& GetTrackedLineQuests() const { return TrackedLineQuests; }

private:
    /// The window of that name from the GUI (throwing the GUI's error for a
    /// name no window has); null only without a GUI.
    TorvaneApi::IGUIWindow* Window(const std::string& name) const;

    TorvaneApi::IGUIInterface* gui; ///< given one, or null for the game's
    IHUDQuests* quests;             ///< given ones, or null: no quest is active
    SHUDQuestLineWindows windows;   ///< as the builder gave them
    std::array<std::int32_t, kQuestLineCount> TrackedLineQuests{};
};

}

#endif
