#ifndef ASHGRAVE_KEYBOARDINPUTCALLBACK_H
#define ASHGRAVE_KEYBOARDINPUTCALLBACK_H

// The game's keyboard callback: the "Keyboard" control manager's key action
// listener calls it on the graphics thread, under the render section, with
// an event that lives only for the call. While a game runs it copies the
// event and queues the copy for the game's next update, which hands it to
// the flow states' key handling on the logic thread.

#include <Core/Callback.h>

#include <atomic>

namespace Ashgrave
{

/// The keyboard input callback of the game manager.
class CAshgraveKeyboardInputCallback : public Core::ISimpleCallback
{
public:
    /// Disabled.
    CAshgraveKeyboardInputCallback();
    ~CAshgraveKeyboardInputCallback() override;

    /// While enabled, queues a copy of the key event (a TorvaneApi::IControlExecutionInfo); always true.
    bool Call(void* data) override;
    /// Switched on when a game starts, off when it ends.
    void SetEnabled(bool on) { enabled = on; }
    /// Whether key events reach the game.
    bool IsEnabled() const { return enabled; }

    float firstFactor = 0.1f;    ///< kept for the camera controllers; the callback does not read it
    float secondFactor = 0.1f;   ///< likewise

private:
    std::atomic<bool> enabled;   ///< read on the graphics thread, set on the logic thread
};

}

#endif
