#ifndef ASHGRAVE_GUI_GRAPHICSCALLBACK_H
#define ASHGRAVE_GUI_GRAPHICSCALLBACK_H

// The game's hook into every rendered frame (graphics callback id 1): at
// the frame's start the player actor, the pickup hint and the held weapon
// update, on the graphics thread inside the frame's render section. Without
// a scene and a player there is nothing to update and the frame goes on.

#include <Core/Callback.h>

namespace Ashgrave
{

/// The game's frame callback.
class GraphicsCallback : public Core::CCallback
{
public:
    GraphicsCallback();
    ~GraphicsCallback() override;

    /// `data` points to the frame's elapsed float seconds; updates the player's side of the scene; true.
    bool CallPre(void* data) override;
};

}

#endif
