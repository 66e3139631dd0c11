#ifndef ASHGRAVE_GLOBALKEYS_H
#define ASHGRAVE_GLOBALKEYS_H

// The keys the running game handles whatever state is current (quick save,
// the loot display, the in-game windows' hot keys). The machine asks them
// first; what they do not consume goes on to the current state.

#include "game/base/input/InputEventCopy.h"

namespace Ashgrave
{

/// The game's global key handling.
class IGlobalKeys
{
public:
    virtual ~IGlobalKeys() = default;

    /// Handles `event`; true when it is consumed and the current state must not see it.
    virtual bool HandleKey(const SKeyEvent& event) = 0;
};

}

#endif
