#ifndef ASHGRAVE_HUD_PLAYERHUD_H
#define ASHGRAVE_HUD_PLAYERHUD_H

// The player's heads-up display: one record, owned by the game singleton for
// the life of the game module. It holds plain references to the windows of
// the in-game screen, which the GUI module owns, and the HUD's own state:
// the ongoing-doctrine slots, the message column, the hints, the subtitles,
// the icon pulses and the banner timers.
//
// CreateWindows builds the in-game screen once per initialisation of the
// singleton and fills the references; Update drives the pulses and timers
// every unpaused frame; OnSceneUnloaded hides what belongs to the scene that
// goes. Everything runs on the game module's update thread, inside the GUI's
// render section that the singleton holds around each call; the record
// takes no lock of its own.

#include "game/base/FaceLookup.h"
#include "game/screens/hud/HUDHints.h"
#include "game/screens/hud/HUDIndicators.h"
#include "game/screens/hud/HUDMessages.h"
#include "game/screens/hud/HUDPartnerPicture.h"
#include "game/screens/hud/HUDPartyPanel.h"
#include "game/screens/hud/HUDPlayerPanel.h"
#include "game/screens/hud/HUDScavengeIndicators.h"
#include "game/screens/hud/HUDSubtitles.h"
#include "game/screens/hud/HUDTargetPanel.h"
#include "game/world/views/PlayerHUDView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Core
{
class IEventable;
}

namespace TorvaneApi
{
class IGUIInterface;
class IGUIProgressBar;
class IGUIWindow;
}

namespace Ashgrave
{

/// The in-game HUD record.
class CPlayerHUD : public IPlayerHUDView
{
public:
    /// The windows the record keeps, in the order the builder creates them.
    /// Numbered windows follow each other: window n of a row is the first
    /// one's value + n - 1.
    enum EHUDWindow
    {
        HW_HUD_SHEET,
        // the infection indicator of the left bottom panel
        HW_INFECTED_BUTTON,
        HW_INFECTED_PROGRESS_IMAGE,
        // the hint window
        HW_HINT_WINDOW,
        HW_HINT_OPEN,
        HW_HINT_TITLE,
        HW_HINT_MESSAGES,
        HW_HINT_CLOSE,
        HW_HINT_NEXT,
        HW_HINT_PREV,
        // the character corner, the score, the banner and the penalty icons
        HW_PLAYER_NAME,
        HW_PLAYER_SCORE_BACKGROUND,
        HW_PLAYER_SCORE,
        HW_PLAYER_SELECT_BUTTON,
        HW_LEVEL_UP_IMAGE,
        HW_ACCURACY_PENALTY_ICON,
        HW_NO_AMMO_ICON,
        HW_ENCUMBRANCE_ICON,
        HW_SLOW_REGEN_ICON,
        // ongoing doctrines, level, serum, bars, defended area, equipment slots
        HW_ONGOING_DOCTRINE_1,
        HW_ONGOING_DOCTRINE_TIMER_1 = HW_ONGOING_DOCTRINE_1 + 5,
        HW_CHARACTER_LEVEL = HW_ONGOING_DOCTRINE_TIMER_1 + 5,
        HW_CURRENT_SERUM,
        HW_HEALTH_PACK_ICON,
        HW_HEALTH_PACK_COUNT,
        HW_STAMINA_DRINKS_ICON,
        HW_STAMINA_DRINKS_COUNT,
        HW_HEALTH_BAR,
        HW_STAMINA_BAR,
        HW_EXPERIENCE_BAR,
        HW_LANTERN_BAR,
        HW_DEFEND_AREA_ICON,
        HW_DEFEND_AREA_BAR,
        HW_DEFEND_AREA_INFO,
        HW_WEAPON_IMAGE,
        HW_WEAPON_RARITY,
        HW_WEAPON_ENHANCE_AMMO,
        HW_WEAPON_AMMO,
        HW_WEAPON_MAX_AMMO,
        HW_GRENADE_IMAGE,
        HW_GRENADE_COUNT,
        HW_MINE_IMAGE,
        HW_MINE_COUNT,
        HW_FLARE_IMAGE,
        HW_FLARE_COUNT,
        // time, tracked quest, NPC and target panels
        HW_CURRENT_TIME_BACKGROUND,
        HW_CURRENT_TIME,
        HW_TRACKED_QUEST_BACKGROUND,
        HW_CURRENT_QUEST,
        HW_NPC_IMAGE,
        HW_NPC_NAME,
        HW_MONSTER_IMAGE,
        HW_MONSTER_HEALTH_BAR,
        HW_MONSTER_TEXT_BACKGROUND,
        HW_MONSTER_LEVEL,
        HW_MONSTER_NAME,
        HW_MONSTER_LEADER,
        HW_MONSTER_MINIBOSS,
        HW_MONSTER_BOSS,
        HW_MONSTER_HEALTH,
        HW_MONSTER_DEFENSE,
        HW_MONSTER_RUN,
        HW_MONSTER_DAMAGE,
        // tracked-quest lines (icon, button, strip, text per line), message
        // lines (text, strip), tutorial and help lines
        HW_QUEST_LINE_IMAGE_1,
        HW_QUEST_LINE_BUTTON_1 = HW_QUEST_LINE_IMAGE_1 + 5,
        HW_QUEST_LINE_BACKGROUND_1 = HW_QUEST_LINE_BUTTON_1 + 5,
        HW_QUEST_LINE_TEXT_1 = HW_QUEST_LINE_BACKGROUND_1 + 5,
        HW_INFO_LINE_TEXT_1 = HW_QUEST_LINE_TEXT_1 + 5,
        HW_INFO_LINE_BACKGROUND_1 = HW_INFO_LINE_TEXT_1 + 5,
        HW_TUTORIAL_LINE = HW_INFO_LINE_BACKGROUND_1 + 5,
        HW_TUTORIAL_LINE_BACKGROUND,
        HW_HELP_BACKGROUND,
        HW_HELP_MESSAGE,
        // subtitle strip, scavenge and revive indicators, message icons
        HW_SUBTITLES_ICON,
        HW_SUBTITLES_TEXT,
        HW_SUBTITLES_NEXT,
        HW_SUBTITLES_BACKGROUND,
        HW_SCAVENGE_ICON,
        HW_SCAVENGE_BORDER,
        HW_SCAVENGE_INTERACT,
        HW_REVIVE_INTERACT,
        HW_SCAVENGE_CAPTION,
        HW_SCAVENGE_BAR,
        HW_REVIVE_ICON,
        HW_REVIVE_BORDER,
        HW_REVIVE_CAPTION,
        HW_REVIVE_BAR,
        HW_ACTION_INFO_1,
        HW_COUNT = HW_ACTION_INFO_1 + 5,
        /// In the builder's tables: a window the record does not keep.
        HW_NONE = HW_COUNT
    };

    /// Number of ongoing-doctrine slots, of message icons and of text lines of each kind.
    static constexpr int kSlotCount = 5;

    /// Every window reference null, every list empty, no screen parts yet.
    CPlayerHUD();
    /// Destroys the members in reverse order; each running pulse stops first.
    ~CPlayerHUD() override;
    CPlayerHUD(const CPlayerHUD&) = delete;
    CPlayerHUD& operator=(const CPlayerHUD&) = delete;

    /// Makes the screen parts over `gui`, builds the in-game screen under
    /// `hudSheet` (the layout's "PlayerDefaultHUD") through it, subscribes
    /// every HUD button's click with `clicks` (the game's GUI callback),
    /// keeps the windows the HUD changes and hands each part its own; ends
    /// with ResetDoctrineIcons. A GUI failure (a name the GUI does not know,
    /// a name taken already) leaves with the GUI's exception; the windows
    /// made until then stay.
    void CreateWindows(TorvaneApi::IGUIInterface& gui, TorvaneApi::IGUIWindow& hudSheet, Core::IEventable& clicks);
    /// One frame of `elapsedMilliseconds`: the icon and message pulses (once
    /// the screen is built), the subtitle and hint timers, the level-up and
    /// press-and-hold banner timers, the player panel's refresh and the
    /// party cards' alpha.
    void Update(std::int32_t elapsedMilliseconds);
    /// A scene goes: empties the hints, the message column and the
    /// subtitles, hides the ongoing-doctrine windows and the leaving-area
    /// banner and stops the centre banners' pulse. The references and the
    /// doctrine slots stay.
    void OnSceneUnloaded();
    /// Hides the ten ongoing-doctrine windows and makes five free slots over
    /// them (a saved game's doctrines are shown afresh after it); nothing
    /// before the build.
    void ResetDoctrineIcons();
    /// A click on a HUD button of the hint window or the subtitle strip;
    /// other buttons are not the HUD's and are left alone.
    void HandleButton(std::uint32_t id);
    /// The GUI the screen was built on went away: every reference null, the
    /// screen parts gone, the message column's and party cards' windows
    /// forgotten, without a call to a window (they are gone with their GUI).
    void ReleaseWindows();

    /// The kept window, or null before the build.
    TorvaneApi::IGUIWindow* GetWindow(EHUDWindow window) const { return windows[window]; }
    /// The kept window as a progress bar, or null (not built, or another kind).
    TorvaneApi::IGUIProgressBar* GetProgressBar(EHUDWindow window) const;
    /// Whether the in-game screen has been built ("TutorialWindowBig" is kept).
    bool IsBuilt() const { return windows[HW_TUTORIAL_LINE] != nullptr; }
    /// The GUI the screen was built on; null before a build.
    TorvaneApi::IGUIInterface* GetGUI() const { return gui; }
    /// The GUI name of a kept window.
    static const char* GetWindowName(EHUDWindow window);

    /// The status texts, bars, penalty and doctrine icons, pulses and centre
    /// banners; null before the build and after ReleaseWindows.
    CHUDStatusIndicators* GetStatus() const override { return status.get(); }
    /// The tracked-quest lines; null before the build and after ReleaseWindows.
    CHUDQuestLines* GetQuestLines() const override { return questLines.get(); }
    /// The weapon and supplies panel; null before the build and after ReleaseWindows.
    CHUDPlayerPanel* GetPlayerPanel() const override { return playerPanel.get(); }
    /// The target panel; null before the build and after ReleaseWindows.
    CHUDTargetPanel* GetTargets() const override { return targets.get(); }
    /// The dialog partner's picture; null before the build and after ReleaseWindows.
    CHUDPartnerPicture* GetPartnerPicture() const { return partnerPicture.get(); }
    /// The scavenge indicators; null before the build and after ReleaseWindows.
    CHUDScavengeIndicators* GetScavengeIndicators() const { return scavenge.get(); }
    /// The scavenge indicators, as the world reaches them; null before the build.
    IHUDScavengeIndicators* GetScavenge() const override { return scavenge.get(); }

    // --- the HUD's own state -------------------------------------------------

    /// The message column over "ActionInfo1" to "ActionInfo5".
    CHUDMessages Messages;
    /// The hints received since the scene was loaded and the hint window.
    CHUDHints Hints;
    /// The subtitle on screen and those waiting.
    CHUDSubtitles Subtitles;
    /// The help panel of the screens.
    CHUDHelp Help;
    /// The party members' cards.
    CHUDPartyPanel PartyPanel;

    /// The message column (Messages), as the world reaches it.
    CHUDMessages& GetMessages() override { return Messages; }
    /// The hints (Hints), as the world reaches them.
    CHUDHints& GetHints() override { return Hints; }
    /// The subtitles (Subtitles), as the world reaches them.
    CHUDSubtitles& GetSubtitles() override { return Subtitles; }
    /// The party members' cards (PartyPanel), as the world reaches them.
    CHUDPartyPanel& GetPartyPanel() override { return PartyPanel; }

private:
    /// Sets the reference of a kept window (builder only).
    void Keep(EHUDWindow window, TorvaneApi::IGUIWindow* made) { windows[window] = made; }
    /// Hands the message column, the hint window and the subtitle strip
    /// their kept windows (all null after ReleaseWindows).
    void BindQueueWindows();
    /// Makes the screen parts over `gui` (dropping those of an earlier build).
    void MakeParts(TorvaneApi::IGUIInterface& gui);
    /// Hands the screen parts their kept windows.
    void BindPartWindows();
    /// Drops the screen parts without a call to a window: their pulses forget
    /// their windows first.
    void DropParts();

    friend class CPlayerHUDBuilder;

    std::array<TorvaneApi::IGUIWindow*, HW_COUNT> windows{};   ///< not owned; null until built
    TorvaneApi::IGUIInterface* gui = nullptr;                   ///< the GUI the screen was built on
    // The screen parts, made over the GUI at the build. The player panel
    // reaches the status indicators, so it goes first.
    std::unique_ptr<CHUDStatusIndicators> status;
    std::unique_ptr<CHUDQuestLines> questLines;
    std::unique_ptr<CHUDTargetPanel> targets;
    std::unique_ptr<CHUDPartnerPicture> partnerPicture;
    std::unique_ptr<CHUDScavengeIndicators> scavenge;
    std::unique_ptr<CHUDPlayerPanel> playerPanel;
};

/// How the screens and the flow outside the game singleton reach its HUD
/// record; the world reaches the record's view (IPlayerHUDViewAccess),
/// which goes through this.
class IPlayerHUDAccess
{
public:
    virtual ~IPlayerHUDAccess() = default;
    /// Runs `step` on the HUD inside the GUI's render section when the HUD
    /// is built on the GUI the game has now; nothing otherwise.
    virtual void WithPlayerHUD(const std::function<void(CPlayerHUD&)>& step) = 0;
};

template <>
IPlayerHUDAccess& CFaceLookup<IPlayerHUDAccess>::Own();

/// Runs `step` on the game's HUD when it is built (IPlayerHUDAccess).
inline void WithPlayerHUD(const std::function<void(CPlayerHUD&)>& step)
{
    CFaceLookup<IPlayerHUDAccess>::Get().WithPlayerHUD(step);
}

}

#endif
