#ifndef PRISMANE_GUITOOLTIPPLACEMENT_H
#define PRISMANE_GUITOOLTIPPLACEMENT_H

// Keeps CEGUI's tooltips on the screen. CEGUI places a tooltip below and
// right of the cursor and, when it would leave the screen there, on the
// cursor's other side, without looking whether it fits there: a long
// tooltip for a widget near the right or bottom edge then runs off the left
// or top. While installed, every tooltip CEGUI makes is moved back inside
// the screen whenever it moves or grows, and lets the mouse through to what
// lies below, as it may now stand under the cursor. A tooltip whose area is
// not finite or of a negative size (drawn with images of a set made for a
// screen of 0 x 0) has no place on the screen and stays where CEGUI puts
// it; the move a placement makes never starts another.

#include <CEGUI/Event.h>
#include <CEGUI/RefCounted.h>

namespace CEGUI
{
class EventArgs;
}

namespace Prismane
{

/// Moves the tooltips CEGUI makes inside the screen while it lives.
class CGuiTooltipPlacement
{
public:
    /// Watches CEGUI's window manager for new tooltips. CEGUI's system must exist.
    CGuiTooltipPlacement();
    /// Stops watching for new tooltips (when CEGUI still runs).
    ~CGuiTooltipPlacement();

    CGuiTooltipPlacement(const CGuiTooltipPlacement&) = delete;
    CGuiTooltipPlacement& operator=(const CGuiTooltipPlacement&) = delete;

private:
    bool HandleCreated(const CEGUI::EventArgs& args);
    static bool KeepOnScreen(const CEGUI::EventArgs& args);

    CEGUI::RefCounted<CEGUI::BoundSlot> created;
};

}

#endif
