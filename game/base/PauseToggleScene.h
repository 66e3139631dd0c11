#ifndef ASHGRAVE_PAUSETOGGLESCENE_H
#define ASHGRAVE_PAUSETOGGLESCENE_H

// The player's pause toggle as the window screens and the HUD reach it: the
// scene keeps whether the player chose real time (the game runs on behind a
// window) or a pause. The scene actor answers it; a part finds it with
// SceneFace (SceneFace.h).

namespace Ashgrave
{

/// The running scene's pause toggle.
class IPauseToggleScene
{
public:
    virtual ~IPauseToggleScene() = default;
    /// The player's pause toggle: true while the player chose real time.
    virtual bool GetPauseToggle() const = 0;
    /// Sets the player's pause toggle, which the HUD's pause button shows.
    virtual void SetPauseToggle(bool value) = 0;
};

}

#endif
