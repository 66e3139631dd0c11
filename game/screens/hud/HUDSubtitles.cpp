/*
 * Keeps a queue of subtitle lines and shows its front one. AddSubtitle appends a line and shows
 * the front while CurrentSubtitle.key is empty; a timed line fills that key and starts
 * SubtitleRamp. UpdateSubtitle advances the ramp each frame and calls ShowNextSubtitle when it is
 * done, as the next button does at once. Windows that are null are skipped, so the queue, the
 * timer and the end events work without a screen.
 */
#include "game/screens/hud/HUDSubtitles.h"

#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"

#include <TorvaneApi/GUIWindow.h>

#include <algorithm>

namespace Ashgrave
{

namespace
{

/// The image set of the subtitles' icons.
const char* const kHudSubtitleIconPrefix = "set:Dedaro_PlayerHUD image:";

void ShowSubtitlePart(TorvaneApi::IGUIWindow* window)
{
    if (window != nullptr)
        window->Show();
}

void HideSubtitlePart(TorvaneApi::IGUIWindow* window)
{
    if (window != nullptr)
        window->Hide();
}

}

void CRpgGameEvents::DispatchGameEvent(const CGameEvent& event) { RpgGame().DispatchGameEvent(&event); }

// The ramp begins as done so that UpdateSubtitle does nothing until a timed line starts it.
CHUDSubtitles::CHUDSubtitles(IHUDGameEvents* theEvents) : events(theEvents) { SubtitleRamp.done = true; }

IHUDGameEvents& CHUDSubtitles::Events()
{
    static CRpgGameEvents gameEvents;
    return events != nullptr ? *events : gameEvents;
}

void CHUDSubtitles::SetWindows(const SHUDSubtitleWindows& theWindows) { windows = theWindows; }

bool CHUDSubtitles::IsSubtitleQueued(const std::string& key) const
{
    return std::any_of(SubtitleQueue.begin(), SubtitleQueue.end(),
                       [&key](const HUDSubtitle& queued) { return queued.key == key; });
}

void CHUDSubtitles::AddSubtitle(SHUDSubtitleLine line)
{
    if (!IsSubtitleQueued(line.key))
    {
        SubtitleQueue.push_back(
            HUDSubtitle{std::move(line.key), std::move(line.text), std::move(line.icon), line.displayTime});
        if (SubtitleQueue.size() > 1)
            ShowSubtitlePart(windows.next);
    }
    if (CurrentSubtitle.key.empty() && !SubtitleQueue.empty())
        ShowFront();
}

void CHUDSubtitles::ShowFront()
{
    const HUDSubtitle& front = SubtitleQueue.front();
    // Passes copies, because ShowSubtitle moves from its argument while the queued line has to
    // stay at the front until it ends.
    ShowSubtitle(SHUDSubtitleLine{front.text, front.displayTime, front.key, front.icon});
}

void CHUDSubtitles::ShowSubtitle(SHUDSubtitleLine line)
{
    if (!line.icon.empty())
    {
        if (windows.icon != nullptr)
            windows.icon->SetPropertyValue("Image", kHudSubtitleIconPrefix + line.icon);
        ShowSubtitlePart(windows.icon);
        ShowSubtitlePart(windows.background);
        if (SubtitleQueue.size() >= 2)
            ShowSubtitlePart(windows.next);
        else
            HideSubtitlePart(windows.next);
    }
    else
    {
        HideSubtitlePart(windows.icon);
        HideSubtitlePart(windows.background);
        HideSubtitlePart(windows.next);
    }
    if (windows.text != nullptr)
        windows.text->SetText(line.text);
    CurrentSubtitle.text = std::move(line.text);
    CurrentSubtitle.icon = std::move(line.icon);
    // Zero means untimed: no timer starts and no key is stored, and the division below is never by
    // zero. A display time of 4 gives 0.25 here, and UpdateSubtitle feeds the ramp in seconds.
    if (line.displayTime != 0.0f)
    {
        SubtitleRamp.Start(0.0f, 1.0f, 1.0f / line.displayTime, 0.0f, 0.0f, false);
        CurrentSubtitle.key = std::move(line.key);
    }
}

void CHUDSubtitles::ShowNextSubtitle()
{
    const std::string ended = CurrentSubtitle.key;
    if (!ended.empty())
        Events().DispatchGameEvent(CGameEvent::Named(kSubtitleEndEvent, ended));
    // Searched only after the dispatch, since listeners run inside it and may add lines, which
    // would invalidate an earlier deque iterator. The ended line is still current and queued at
    // that point, so a line they add waits behind it.
    const auto found = std::find_if(SubtitleQueue.begin(), SubtitleQueue.end(),
                                    [&ended](const HUDSubtitle& queued) { return queued.key == ended; });
    if (found != SubtitleQueue.end())
        SubtitleQueue.erase(found);
    // The ended line is off the screen: its key and its timer go with it, so
    // an untimed line shown next neither ends it a second time nor is ended
    // by its timer.
    CurrentSubtitle.key.clear();
    SubtitleRamp.done = true;
    if (!SubtitleQueue.empty())
        ShowFront();
    else
        EmptyWindow();
}

void CHUDSubtitles::UpdateSubtitle(int elapsedMilliseconds)
{
    // Without this return an idle ramp would count as just finished and move the queue on every
    // frame.
    if (SubtitleRamp.done)
        return;
    SubtitleRamp.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
    if (SubtitleRamp.done)
        ShowNextSubtitle();
}

void CHUDSubtitles::ClearSubtitles()
{
    EmptyWindow();
    SubtitleQueue.clear();
    SubtitleRamp.done = true;
}

void CHUDSubtitles::EmptyWindow()
{
    CurrentSubtitle = SHUDCurrentSubtitle();
    if (windows.text != nullptr)
        windows.text->SetText(std::string());
    HideSubtitlePart(windows.icon);
    HideSubtitlePart(windows.background);
    HideSubtitlePart(windows.next);
}

void CHUDSubtitles::HandleButton(std::uint32_t id)
{
    if (id == kButtonSubtitlesNext)
        ShowNextSubtitle();
}

}
