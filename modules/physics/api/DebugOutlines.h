#ifndef KINETAR_API_DEBUGOUTLINES_H
#define KINETAR_API_DEBUGOUTLINES_H

// The step every debug operation of a static shape or a ray shares: the
// render section, then the world's lock, the change to the outline, and the
// world's outlines drawn anew so the change shows at once.

#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/World.h"

#include "physics/world/DebugDisplay.h"
#include "physics/world/PhysicsApplication.h"

namespace Kinetar
{
namespace Api
{

/// Runs change(display) for `world`'s debug display and redraws it; a
/// shape without a world has no display and nothing happens.
template <class Change>
void ChangeOutlines(TorvaneApi::CWorld* world, Change change)
{
    if (world == nullptr || world->GetApplication() == nullptr)
        return;
    const CGraphicsSection section(TorvaneApi::GraphicsOf(world));
    CPhysicsApplication& application = *world->GetApplication();
    Core::Os::CScopedLock guard(application.GetLock());
    change(application.GetDebugDisplay());
    application.GetDebugDisplay().Redraw();
}

}
}

#endif
