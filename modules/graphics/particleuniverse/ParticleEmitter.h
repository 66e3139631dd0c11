#ifndef PRISMANE_PU_PARTICLEEMITTER_H
#define PRISMANE_PU_PARTICLEEMITTER_H

// What every emitter of a technique has: eleven dynamic attributes, what it
// emits, the orientation, colour and texture-coordinate ranges it gives its
// particles, and how it aims. The stand-in keeps these settings; a
// technique's drawing goes through its inner particle system, which these
// settings do not reach.

#include "graphics/particleuniverse/DynamicAttribute.h"
#include "graphics/particleuniverse/OwnedList.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreUserObjectBindings.h>
#include <OGRE/OgreVector.h>

#include <array>
#include <memory>

namespace ParticleUniverse
{

class ParticleTechnique;

class ParticleEmitter
{
public:
    /// The dynamic attributes an emitter holds, by their place.
    enum DynamicAttributeSlot
    {
        DA_EMISSION_RATE,
        DA_ANGLE,
        DA_TIME_TO_LIVE,
        DA_MASS,
        DA_VELOCITY,
        DA_DURATION,
        DA_REPEAT_DELAY,
        DA_ALL_DIMENSIONS,
        DA_WIDTH,
        DA_HEIGHT,
        DA_DEPTH,
        DA_COUNT
    };

    /// An emitter of that type name, every attribute fixed.
    explicit ParticleEmitter(const Ogre::String& theType);
    virtual ~ParticleEmitter();
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    /// The type name the emitter was made with ("Circle", ...).
    const Ogre::String& getEmitterType() const { return type; }
    /// The emitter's name.
    const Ogre::String& getName() const { return name; }
    /// Renames the emitter.
    void setName(const Ogre::String& newName) { name = newName; }
    /// The technique holding the emitter, or null.
    ParticleTechnique* getParentTechnique() const { return mOwnerList ? mOwnerList->getOwner() : nullptr; }
    /// Where the link to the emitter's API object lives.
    Ogre::UserObjectBindings& getUserObjectBindings() { return bindings; }

    /// The attribute in that slot (never null).
    DynamicAttribute* getDynAttribute(DynamicAttributeSlot slot) const { return attributes[slot].get(); }
    /// Replaces the attribute in that slot; null is refused (the old one stays).
    void setDynAttribute(DynamicAttributeSlot slot, std::unique_ptr<DynamicAttribute> attribute);

    /// The name of the technique, emitter, affector or system emitted; empty for particles.
    const Ogre::String& getEmitsName() const { return emitsName; }
    /// Names what the emitter emits.
    void setEmitsName(const Ogre::String& newName) { emitsName = newName; }

    /// The direction particles leave in (relative to the emitter).
    virtual const Ogre::Vector3& getParticleDirection() const { return direction; }
    /// Aims the particles; a zero vector is kept as it is.
    virtual void setParticleDirection(const Ogre::Vector3& newDirection) { direction = newDirection; }
    /// Whether the emitter emits.
    virtual bool isEnabled() const { return enabled; }
    /// Starts or stops the emission.
    virtual void setEnabled(bool enable) { enabled = enable; }

    /// The emitter's position relative to its technique.
    const Ogre::Vector3& getPosition() const { return position; }
    /// Moves the emitter within its technique.
    void setPosition(const Ogre::Vector3& newPosition) { position = newPosition; }
    /// The emitter's position in the world: its technique's plus its own.
    Ogre::Vector3 getDerivedPosition() const;

    /// The orientation given to every particle.
    const Ogre::Quaternion& getParticleOrientation() const { return orientation; }
    void setParticleOrientation(const Ogre::Quaternion& value) { orientation = value; }
    /// The start of the range particle orientations are drawn from.
    const Ogre::Quaternion& getParticleOrientationRangeStart() const { return orientationRangeStart; }
    void setParticleOrientationRangeStart(const Ogre::Quaternion& value) { orientationRangeStart = value; }
    /// The end of that range.
    const Ogre::Quaternion& getParticleOrientationRangeEnd() const { return orientationRangeEnd; }
    void setParticleOrientationRangeEnd(const Ogre::Quaternion& value) { orientationRangeEnd = value; }

    /// Whether particles leave along the emitter's surface normal.
    bool isAutoDirection() const { return autoDirection; }
    void setAutoDirection(bool value) { autoDirection = value; }
    /// Whether the emitter emits everything at once.
    bool isForceEmission() const { return forceEmission; }
    void setForceEmission(bool value) { forceEmission = value; }
    /// Whether particles follow the emitter after they leave it.
    bool isKeepLocal() const { return keepLocal; }
    void setKeepLocal(bool value) { keepLocal = value; }

    /// The colour of every particle.
    const Ogre::ColourValue& getParticleColour() const { return colour; }
    void setParticleColour(const Ogre::ColourValue& value) { colour = value; }
    /// The start of the range particle colours are drawn from.
    const Ogre::ColourValue& getParticleColourRangeStart() const { return colourRangeStart; }
    void setParticleColourRangeStart(const Ogre::ColourValue& value) { colourRangeStart = value; }
    /// The end of that range.
    const Ogre::ColourValue& getParticleColourRangeEnd() const { return colourRangeEnd; }
    void setParticleColourRangeEnd(const Ogre::ColourValue& value) { colourRangeEnd = value; }

    /// The texture coordinates (the cell of a texture atlas) of every particle.
    Ogre::uint16 getParticleTextureCoords() const { return textureCoords; }
    void setParticleTextureCoords(Ogre::uint16 value) { textureCoords = value; }
    /// The first cell particles draw from.
    Ogre::uint16 getParticleTextureCoordsRangeStart() const { return textureCoordsRangeStart; }
    void setParticleTextureCoordsRangeStart(Ogre::uint16 value) { textureCoordsRangeStart = value; }
    /// The last cell particles draw from.
    Ogre::uint16 getParticleTextureCoordsRangeEnd() const { return textureCoordsRangeEnd; }
    void setParticleTextureCoordsRangeEnd(Ogre::uint16 value) { textureCoordsRangeEnd = value; }

private:
    friend class OwnedList<ParticleEmitter, ParticleTechnique>;

    Ogre::UserObjectBindings bindings;
    OwnedList<ParticleEmitter, ParticleTechnique>* mOwnerList = nullptr;
    Ogre::String type;
    Ogre::String name;
    std::array<std::unique_ptr<DynamicAttribute>, DA_COUNT> attributes;
    Ogre::String emitsName;
    Ogre::Vector3 direction = Ogre::Vector3::UNIT_Y;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    bool enabled = true;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    Ogre::Quaternion orientationRangeStart = Ogre::Quaternion::IDENTITY;
    Ogre::Quaternion orientationRangeEnd = Ogre::Quaternion::IDENTITY;
    bool autoDirection = false;
    bool forceEmission = false;
    bool keepLocal = false;
    Ogre::ColourValue colour = Ogre::ColourValue::White;
    Ogre::ColourValue colourRangeStart = Ogre::ColourValue::White;
    Ogre::ColourValue colourRangeEnd = Ogre::ColourValue::White;
    Ogre::uint16 textureCoords = 0;
    Ogre::uint16 textureCoordsRangeStart = 0;
    Ogre::uint16 textureCoordsRangeEnd = 0;
};

}

#endif
