#ifndef ASHGRAVE_MOUSEINPUTCALLBACK_H
#define ASHGRAVE_MOUSEINPUTCALLBACK_H

// The game's mouse callback: the "Mouse" control manager's mouse action
// listener 7 calls it on the graphics thread, under the render section.
// While a game runs it copies the event and queues the copy for the game's
// next update, which hands it to the flow states' mouse handling.

#include <Core/Callback.h>

#include <atomic>

namespace Ashgrave
{

/// The mouse input callback of the game manager.
class CAshgraveMouseInputCallback : public Core::ISimpleCallback
{
public:
    /// Disabled.
    CAshgraveMouseInputCallback();
    ~CAshgraveMouseInputCallback() override;

    /// While enabled, queues a copy of the mouse event (a TorvaneApi::IControlExecutionInfo); always true.
    bool Call(void* data) override;
    /// Switched on when a game starts, off when it ends.
    void SetEnabled(bool on) { enabled = on; }
    /// Whether mouse events reach the game.
    bool IsEnabled() const { return enabled; }

private:
    std::atomic<bool> enabled;   ///< read on the graphics thread, set on the logic thread
};

}

#endif
