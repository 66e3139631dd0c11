#ifndef ASHGRAVE_HUDWINDOWMOVES_H
#define ASHGRAVE_HUDWINDOWMOVES_H

// The HUD pieces that stay visible whichever screen is open (subtitles,
// ongoing doctrines, the tutorial line, the quest lines, the top centre
// window...): a state that opens a screen moves them under its own window,
// and the running game moves them back under the HUD's root window
// "PlayerDefaultHUD". A piece the GUI lacks is reported once and skipped.

#include <string>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

/// Moves the five tracked-quest lines (four windows each) under `target`.
void AttachQuestLineWindows(TorvaneApi::IGUIWindow* target);
/// Moves "TopCenterWindow" under `target`.
void AttachTopCenterWindow(TorvaneApi::IGUIWindow* target);
/// Moves the subtitles, doctrines, tutorial, research and corner windows and
/// the log console under `target`; "SubtitlesNext" stays with the HUD's root.
void AttachHUDOverlayWindows(TorvaneApi::IGUIWindow* target);
/// The text without every leading and trailing `character`.
std::string TrimString(const std::string& text, char character);

}

#endif
