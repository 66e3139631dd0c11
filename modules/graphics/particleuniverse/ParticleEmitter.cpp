/*
 * Gives each new emitter a full set of fixed attributes and keeps every slot filled afterwards.
 */
#include "graphics/particleuniverse/ParticleEmitter.h"

#include "graphics/particleuniverse/DynamicAttributeFixed.h"
#include "graphics/particleuniverse/ParticleTechnique.h"

namespace ParticleUniverse
{

namespace
{
/// The library's defaults: ten particles a second living five seconds, of
/// mass 1, at speed 100, emitted for ever, 10 units across.
const std::array<Ogre::Real, ParticleEmitter::DA_COUNT> kEmitterDefaults{10, 0, 5, 1, 100, 0, 0, 10, 10, 10, 10};
}

ParticleEmitter::ParticleEmitter(const Ogre::String& theType) : type(theType)
{
    // Defaults are matched by slot order, so both lists must stay aligned: slot 2,
    // DA_TIME_TO_LIVE, gets 5.
    for (size_t slot = 0; slot < attributes.size(); ++slot)
        attributes[slot] = std::make_unique<DynamicAttributeFixed>(kEmitterDefaults[slot]);
}

ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::setDynAttribute(DynamicAttributeSlot slot, std::unique_ptr<DynamicAttribute> attribute)
{
    // Moving the new attribute in deletes the old one, so pointers from getDynAttribute to it
    // become invalid.
    if (attribute)
        attributes[slot] = std::move(attribute);
}

Ogre::Vector3 ParticleEmitter::getDerivedPosition() const
{
    const ParticleTechnique* technique = getParentTechnique();
    // A plain sum: technique (10, 0, 0) plus own (0, 5, 0) gives (10, 5, 0).
    return technique ? technique->getDerivedPosition() + position : position;
}

}
