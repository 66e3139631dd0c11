/*
 * Checks the size and angle given for a particle before they reach Ogre, for particles and
 * emitters alike.
 */
#include "graphics/objects/Particle.h"

#include <Core/ValueGuard.h>

namespace TorvaneApi
{

template <class I>
void CParticleSide<I>::SetDimensions(float width, float height)
{
    const char* function = "TorvaneApi::CParticle::SetDimensions";
    Particle().setDimensions(Core::ValueGuard::CheckFinite(width, function, Core::ValueGuard::NotNegative()),
                             Core::ValueGuard::CheckFinite(height, function, Core::ValueGuard::NotNegative()));
}

template <class I>
void CParticleSide<I>::SetRotation(const TorvaneMath::CRadian& angle)
{
    Particle().setRotation(
        Ogre::Radian(Core::ValueGuard::CheckFinite(angle.valueRadians(), "TorvaneApi::CParticle::SetRotation")));
}

// The bodies above are visible only in this source, so another interface used with the template
// needs its own line here to link.
template class CParticleSide<IParticle>;
template class CParticleSide<IParticleEmitter>;

}
