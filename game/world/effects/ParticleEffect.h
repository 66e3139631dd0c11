#ifndef ASHGRAVE_PARTICLEEFFECT_H
#define ASHGRAVE_PARTICLEEFFECT_H

// The particle effects: bursts, smoke, sparks, splashes and explosions. A
// particle effect shows one particle system on its node, a multi-particle
// effect several at once. Their factories make the systems once; each start
// of a pooled effect clears what an earlier run left, so that the systems
// emit afresh at the new place.

#include "game/world/effects/Effect.h"

#include <vector>

namespace TorvaneApi
{
class IParticleSystem;
}

namespace Ashgrave
{

/// An effect showing one particle system.
class CParticleEffect : public CEffect
{
public:
    using CEffect::CEffect;

    /// Clears the system's earlier particles, then starts as every effect does.
    void Activate() override;

    /// The effect's particle system, or null (a bare effect).
    TorvaneApi::IParticleSystem* GetParticleSystem() const { return ParticleSystem; }
    /// Sets the effect's particle system (null: none).
    void SetParticleSystem(TorvaneApi::IParticleSystem* system) { ParticleSystem = system; }

protected:
    TorvaneApi::IParticleSystem* ParticleSystem = nullptr;
};

/// An effect showing several particle systems together.
class CMultiParticleEffect : public CEffect
{
public:
    using CEffect::CEffect;

    /// Clears every system's earlier particles, then starts as every effect does.
    void Activate() override;

    /// The effect's particle systems, in template order.
    const std::vector<TorvaneApi::IParticleSystem*>& GetParticleSystems() const { return ParticleSystems; }
    /// Appends a particle system.
    void AddParticleSystem(TorvaneApi::IParticleSystem* system) { ParticleSystems.push_back(system); }
    /// Forgets every particle system (their removal is the factory's).
    void ClearParticleSystems() { ParticleSystems.clear(); }

protected:
    std::vector<TorvaneApi::IParticleSystem*> ParticleSystems;
};

}

#endif
