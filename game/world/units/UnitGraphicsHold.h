#ifndef ASHGRAVE_UNITGRAPHICSHOLD_H
#define ASHGRAVE_UNITGRAPHICSHOLD_H

// The render section held while a unit (or an area the scene places) touches
// its graphics objects from the game's thread: the graphics thread draws
// them meanwhile. Without a graphics interface (tests, the engine's end) it
// holds nothing.

#include "game/base/EngineApis.h"

#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

/// Holds the render section for its own lifetime.
class CUnitGraphicsHold
{
public:
    /// Takes the graphics interface's render section, when there is one.
    CUnitGraphicsHold() : held(EngineApis().GetGraphics()) {}

private:
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held;   ///< the section held
};

}

#endif
