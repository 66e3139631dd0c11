#ifndef ASHGRAVE_PENDINGDOCTRINE_H
#define ASHGRAVE_PENDINGDOCTRINE_H

// The doctrine the character window stored while "ConfirmAction" asked,
// learned or upgraded on the player's yes. The character window carries it
// out; the confirmation, which lives with the inventory, reaches it through
// this face. A test hands its own face with CHandedFace.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

/// The character window's stored doctrine.
class IPendingDoctrine
{
public:
    virtual ~IPendingDoctrine() = default;
    /// The character window learns the stored doctrine.
    virtual void LearnPendingDoctrine() = 0;
    /// The character window upgrades the stored doctrine.
    virtual void UpgradePendingDoctrine() = 0;
};

template <>
IPendingDoctrine& CFaceLookup<IPendingDoctrine>::Own();

/// The stored doctrine the confirmation reaches now.
inline IPendingDoctrine& PendingDoctrine() { return CFaceLookup<IPendingDoctrine>::Get(); }

}

#endif
