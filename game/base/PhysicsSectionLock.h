#ifndef ASHGRAVE_PHYSICSSECTIONLOCK_H
#define ASHGRAVE_PHYSICSSECTIONLOCK_H

// The physics interface's section held in the engine's lock order: the
// graphics interface's render section first, then the physics section. The
// physics module's own operations (a shape added or removed) enter the
// render section inside, and the graphics thread holds the render section
// while the frame asks for the physics section (the bird's-eye camera's
// see-through ray); a thread that took the physics section alone and then
// called such an operation would wait on that frame while the frame waits
// on it.

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Physics.h>

namespace Ashgrave
{

/// Holds the render section, then the physics section of `physics` (null:
/// no physics section), for the scope; left in the opposite order.
class CPhysicsSectionLock
{
public:
    /// Enters the render section of the game's graphics interface (none
    /// without one), then `physics`'s section.
    explicit CPhysicsSectionLock(TorvaneApi::IPhysicsInterface* physics)
        : render(EngineApis().GetGraphics()), section(physics != nullptr ? physics->GetCriticalSection() : nullptr)
    {
    }

private:
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> render;   ///< entered first
    CCriticalSectionLock section;                                      ///< entered second
};

}

#endif
