#ifndef ASHGRAVE_HUD_HUDSUBTITLES_H
#define ASHGRAVE_HUD_HUDSUBTITLES_H

// The subtitle window of the HUD and the queue behind it: lines of speech
// or narration from the quests' scripted events, shown one at a time, each
// for its own display time or until the player presses the next button.
// A line on screen stays at the front of the queue until it ends; when a
// timed line ends the game hears of it by the game event "subtitle end"
// named by the line's key, which quest conditions wait for. A key is queued
// once: a line whose key waits already is dropped.
//
// The player's HUD record keeps one of these by value and forwards to it;
// the in-game GUI builder hands over the windows, which the GUI owns. The
// game event reaches the game's listeners through IHUDGameEvents. Lines,
// keys and icon names are kept whole, whatever their length.

#include "game/base/ramps/EaseRamp.h"
#include "game/world/views/HUDSubtitles.h"

#include <cstdint>
#include <deque>
#include <string>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

class CGameEvent;

/// The subtitle on screen.
struct SHUDCurrentSubtitle
{
    std::string text = " "; ///< the line shown; a single blank while none is
    std::string icon;       ///< its icon's image name
    std::string key;        ///< the timed line's key; empty while no timed line is on screen
};

/// The windows of the subtitle window, set by the in-game GUI builder; the GUI owns them.
struct SHUDSubtitleWindows
{
    TorvaneApi::IGUIWindow* text = nullptr;       ///< "SubtitlesWin"
    TorvaneApi::IGUIWindow* background = nullptr; ///< "SubtitlesBackgroundImage"
    TorvaneApi::IGUIWindow* icon = nullptr;       ///< "SubtitlesIcon"
    TorvaneApi::IGUIWindow* next = nullptr;       ///< "SubtitlesNext"
};

/// The game's listeners of game events, as the HUD tells them.
class IHUDGameEvents
{
public:
    virtual ~IHUDGameEvents() = default;
    /// Hands the event to every listener (quests, RPG records, …).
    virtual void DispatchGameEvent(const CGameEvent& event) = 0;
};

/// The running game's listeners (the game singleton's dispatch).
class CRpgGameEvents : public IHUDGameEvents
{
public:
    /// Through the role-playing game's dispatch.
    void DispatchGameEvent(const CGameEvent& event) override;
};

/// The subtitle queue and the subtitle window.
class CHUDSubtitles : public IHUDSubtitles
{
public:
    /// The HUD's button ID of "SubtitlesNext".
    static constexpr std::uint32_t kButtonSubtitlesNext = 1173;
    /// The type of the game event that tells a timed subtitle ended.
    static constexpr std::int32_t kSubtitleEndEvent = 77;

    /// An empty queue, no subtitle on screen, the timer done; events to the
    /// running game unless `events` (not owned, outliving this) is given.
    explicit CHUDSubtitles(IHUDGameEvents* events = nullptr);
    CHUDSubtitles(const CHUDSubtitles&) = delete;
    CHUDSubtitles& operator=(const CHUDSubtitles&) = delete;

    /// The subtitle window's windows, from the in-game GUI builder.
    void SetWindows(const SHUDSubtitleWindows& windows);

    /// Queues a line unless its key is queued already; shows the queue's
    /// front while no timed line is on screen.
    void AddSubtitle(SHUDSubtitleLine line) override;
    /// Whether a queued line has exactly that key.
    bool IsSubtitleQueued(const std::string& key) const;
    /// Ends the line on screen (its end event when it is timed) and shows the
    /// next one, or empties the window.
    void ShowNextSubtitle();
    /// Runs the line's timer by a frame's elapsed milliseconds; ends the line when it runs out.
    void UpdateSubtitle(int elapsedMilliseconds);
    /// Scene unload: empties the queue and the window, without any event.
    void ClearSubtitles();
    /// Puts a line in the window; a timed one becomes the current line and starts the timer.
    void ShowSubtitle(SHUDSubtitleLine line);
    /// A pressed HUD button: "SubtitlesNext" acts, any other ID does nothing.
    void HandleButton(std::uint32_t id);

    /// The lines waiting, the one on screen first.
    const std::deque<HUDSubtitle>& GetSubtitleQueue() const override { return SubtitleQueue; }
    /// The line on screen.
    const SHUDCurrentSubtitle& GetCurrentSubtitle() const { return CurrentSubtitle; }
    /// Whether the timer of the line on screen runs.
    bool IsSubtitleTimerRunning() const { return !SubtitleRamp.done; }

private:
    /// The listeners to use.
    IHUDGameEvents& Events();
    /// Shows the queue's front.
    void ShowFront();
    /// No line on screen: the window emptied and its icon, background and button hidden.
    void EmptyWindow();

    IHUDGameEvents* events;                 ///< given ones, or null for the running game's
    SHUDSubtitleWindows windows;            ///< as the builder gave them
    SHUDCurrentSubtitle CurrentSubtitle;    ///< the line on screen
    CEaseRamp SubtitleRamp;                 ///< display time of the current line
    std::deque<HUDSubtitle> SubtitleQueue;  ///< oldest first
};

}

#endif
