#ifndef ASHGRAVE_GAMEFLOW_H
#define ASHGRAVE_GAMEFLOW_H

// The game's flow of states as the parts below it move it on: a talk opens
// the dialog or the trade, an answer returns to the running game. The flow
// states carry it out; a test hands its own face with CHandedFace.

#include "game/base/FaceLookup.h"

#include <string>

namespace Ashgrave
{

/// The game's flow of states.
class IGameFlow
{
public:
    virtual ~IGameFlow() = default;
    /// The game flow moves to the state of that name.
    virtual void MoveToState(const std::string& state) = 0;
};

template <>
IGameFlow& CFaceLookup<IGameFlow>::Own();

/// The game's flow the parts move on now.
inline IGameFlow& GameFlow() { return CFaceLookup<IGameFlow>::Get(); }

}

#endif
