#ifndef ASHGRAVE_INPUT_GAMEKEYBINDINGS_H
#define ASHGRAVE_INPUT_GAMEKEYBINDINGS_H

// The game's key bindings as the options reach them: saving the options
// saves the bindings with them.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

class CKeyBindings;

/// The game's key bindings.
class IGameKeyBindings
{
public:
    virtual ~IGameKeyBindings() = default;
    /// The key bindings ("input.ini").
    virtual CKeyBindings& GetKeyBindings() = 0;
};

template <>
IGameKeyBindings& CFaceLookup<IGameKeyBindings>::Own();

/// The game's key bindings to use now.
inline CKeyBindings& GameKeyBindings() { return CFaceLookup<IGameKeyBindings>::Get().GetKeyBindings(); }

}

#endif
