#ifndef ASHGRAVE_EASERAMPVECTOR_H
#define ASHGRAVE_EASERAMPVECTOR_H

// A ramp of a three-component vector, by the rule of CEaseRamp; done at
// Start when all three components of start and end are equal.

#include "game/base/ramps/EaseRamp.h"

#include <TorvaneMath/Vector3.h>

namespace Ashgrave
{

/// A ramp of a vector.
using CEaseRampVector = TEaseRamp<TorvaneMath::CVector3>;

}

#endif
