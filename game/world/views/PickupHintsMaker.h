#ifndef ASHGRAVE_VIEWS_PICKUPHINTSMAKER_H
#define ASHGRAVE_VIEWS_PICKUPHINTSMAKER_H

// Where a scene gets its pickup hints: the screens make the window, the
// scene actor owns it from its construction to its end. The game's own
// maker makes the hints window of the screens; a test may hand its own.

#include "game/base/FaceLookup.h"
#include "game/world/views/PickupHintsView.h"

#include <memory>

namespace Ashgrave
{

/// Makes the pickup hints of a scene.
class IPickupHintsMaker
{
public:
    virtual ~IPickupHintsMaker() = default;
    /// New pickup hints, not yet set up; never null.
    virtual std::unique_ptr<IPickupHintsView> MakePickupHints() = 0;
};

template <>
IPickupHintsMaker& CFaceLookup<IPickupHintsMaker>::Own();

/// The pickup hints maker to use now.
inline IPickupHintsMaker& PickupHintsMaker() { return CFaceLookup<IPickupHintsMaker>::Get(); }

}

#endif
