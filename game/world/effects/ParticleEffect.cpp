/*
 * Empties an effect's particle systems and then starts it through the base effect; both effect
 * classes share one helper, which enters the graphics section only when there is a system to
 * clear.
 */
#include "game/world/effects/ParticleEffect.h"

#include "game/base/EngineApis.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

/// Clears the systems' particles under the graphics section (the render thread updates them).
void ClearSystems(const std::vector<TorvaneApi::IParticleSystem*>& systems)
{
    bool any = false;
    for (TorvaneApi::IParticleSystem* system : systems)
        any = any || system != nullptr;
    // A bare effect, with a null system or an empty list, starts without needing graphics.
    if (!any)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    for (TorvaneApi::IParticleSystem* system : systems)
        if (system != nullptr)
            system->Clear();
}

}

void CParticleEffect::Activate()
{
    ClearSystems({ParticleSystem});
    CEffect::Activate();
}

void CMultiParticleEffect::Activate()
{
    ClearSystems(ParticleSystems);
    CEffect::Activate();
}

}
