#ifndef PRISMANE_PARTICLE_H
#define PRISMANE_PARTICLE_H

// The API object of one live particle of a particle system, and the
// particle operations an emitter's API object shares with it (an emitter is
// a particle too).

#include <TorvaneApi/GraphicsParticles.h>

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgreVector.h>
// Ogre's particle header uses vectors and angles without including them.
#include <OGRE/OgreParticle.h>

namespace TorvaneApi
{

/// The particle operations of IParticle on the particle `Particle()` gives.
template <class I>
class CParticleSide : public I
{
public:
    /// Gives the particle its own size (finite, not negative).
    void SetDimensions(float width, float height) override;
    bool HasOwnDimensions() override { return Particle().hasOwnDimensions(); }
    float GetOwnWidth() override { return Particle().getOwnWidth(); }
    float GetOwnHeight() override { return Particle().getOwnHeight(); }
    /// Turns the particle (a finite angle).
    void SetRotation(const TorvaneMath::CRadian& angle) override;
    TorvaneMath::CRadian GetRotation() override { return TorvaneMath::CRadian(Particle().getRotation().valueRadians()); }
    void ResetDimensions() override { Particle().resetDimensions(); }

protected:
    /// The Ogre particle the operations reach.
    virtual Ogre::Particle& Particle() const = 0;
};

/// A live particle; its particle system's API object keeps it (it has no
/// property and no facade of its own).
class CParticle final : public CParticleSide<IParticle>
{
public:
    /// The API object of the particle; made by its system's API object.
    explicit CParticle(Ogre::Particle* theParticle) : particle(theParticle) {}

protected:
    Ogre::Particle& Particle() const override { return *particle; }
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CParticle"; }
    const char* PropertySourceFile() const override { return "APIGraphicsInterface"; }

private:
    Ogre::Particle* particle;
};

}

#endif
