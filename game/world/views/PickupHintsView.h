#ifndef ASHGRAVE_VIEWS_PICKUPHINTSVIEW_H
#define ASHGRAVE_VIEWS_PICKUPHINTSVIEW_H

// The pickup hints as the world reaches them: the scene actor owns its
// scene's hints (made by the screens through IPickupHintsMaker), sets them
// up over itself, runs them each frame, tells them of objects that leave
// the world and releases them as it ends; the player's pickup key takes the
// object whose hint blinks, and the show-loot key shows and hides them all.
//
// Threads: as the hints' window says: the update runs on the graphics
// thread inside the rendered frame, the rest on the game's thread.

#include <cstddef>
#include <cstdint>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class IPickupItemScene;

/// The pickup hints of one scene.
class IPickupHintsView
{
public:
    virtual ~IPickupHintsView() = default;

    /// Sets the hints up over `scene` (kept, not owned: the scene owns the hints).
    virtual void Initialize(IPickupItemScene& scene) = 0;
    /// One frame of the hints; nothing before Initialize or after Release.
    virtual void Update(std::int64_t elapsedMilliseconds) = 0;
    /// One full refresh now.
    virtual void Refresh() = 0;
    /// The show-loot key went down: every object on screen gets a hint.
    virtual void RefreshOnce() = 0;
    /// The show-loot key went up: the hints go until the next refresh.
    virtual void Hide() = 0;
    /// Removes every hint and forgets the scene (the scene ends).
    virtual void Release() = 0;
    /// The object the pickup key takes; null when none.
    virtual TorvaneApi::IActor* GetTargetItem() = 0;
    /// The object leaves the world: nothing of the hints points to it any more.
    virtual void ForgetObject(TorvaneApi::IActor* object) = 0;
    /// How many objects show a hint.
    virtual std::size_t CountHints() const = 0;
};

}

#endif
