#ifndef ASHGRAVE_VIEWS_HUDSUBTITLES_H
#define ASHGRAVE_VIEWS_HUDSUBTITLES_H

// The HUD's subtitles as the world reaches them: the quests' scripted
// events queue lines of speech or narration, and a save keeps the lines
// waiting and hands them back on a load.

#include <deque>
#include <string>

namespace Ashgrave
{

/// One queued subtitle.
struct HUDSubtitle
{
    std::string key;          ///< names the line's end event; a key is queued once
    std::string text;         ///< the line
    std::string icon;         ///< image name in the image set "Dedaro_PlayerHUD"; empty for none
    float displayTime = 0.0f; ///< seconds on screen; 0: no timer
};

/// A subtitle as the game hands it in, and as the window shows it.
struct SHUDSubtitleLine
{
    std::string text;         ///< the line
    float displayTime = 0.0f; ///< seconds on screen; 0: no timer
    std::string key;          ///< names the line's end event
    std::string icon;         ///< image name in "Dedaro_PlayerHUD"; empty for none
};

/// The HUD's subtitle queue.
class IHUDSubtitles
{
public:
    virtual ~IHUDSubtitles() = default;
    /// Queues a line unless its key is queued already.
    virtual void AddSubtitle(SHUDSubtitleLine line) = 0;
    /// The lines waiting, the one on screen first.
    virtual const std::deque<HUDSubtitle>& GetSubtitleQueue() const = 0;
};

}

#endif
