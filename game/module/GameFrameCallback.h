#ifndef ASHGRAVE_GAMEFRAMECALLBACK_H
#define ASHGRAVE_GAMEFRAMECALLBACK_H

// The game's per-frame graphics callback, which the graphics module runs
// before and after every frame once a scene is loaded. The game draws
// nothing of its own around the frames yet, so both hooks let the frame go on.

#include <Core/Callback.h>

namespace Ashgrave
{

/// The game's frame callback (graphics callback id 1).
class CGameFrameCallback : public Core::ICallback
{
public:
    CGameFrameCallback();
    ~CGameFrameCallback() override;

    /// Before a frame: true (the frame goes on).
    bool CallPre(void* data) override;
    /// After a frame: true.
    bool CallPost(void* data) override;
};

}

#endif
