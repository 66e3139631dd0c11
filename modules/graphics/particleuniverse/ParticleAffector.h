#ifndef PRISMANE_PU_PARTICLEAFFECTOR_H
#define PRISMANE_PU_PARTICLEAFFECTOR_H

// What every affector of a technique has: a name, a type, its place and the
// emitters whose particles it leaves alone. The stand-in's affectors change
// no particle.

#include "graphics/particleuniverse/OwnedList.h"

#include <OGRE/OgreUserObjectBindings.h>
#include <OGRE/OgreVector.h>

#include <list>

namespace ParticleUniverse
{

class ParticleTechnique;

class ParticleAffector
{
public:
    /// An affector of that type name.
    explicit ParticleAffector(const Ogre::String& theType) : type(theType) {}
    ParticleAffector(const ParticleAffector&) = delete;
    ParticleAffector& operator=(const ParticleAffector&) = delete;

    /// The affector's name.
    const Ogre::String& getName() const { return name; }
    /// Renames the affector.
    void setName(const Ogre::String& newName) { name = newName; }
    /// The technique holding the affector, or null.
    ParticleTechnique* getParentTechnique() const { return mOwnerList ? mOwnerList->getOwner() : nullptr; }
    /// Where the link to the affector's API object lives.
    Ogre::UserObjectBindings& getUserObjectBindings() { return bindings; }

    /// The type name ("Gravity", ...).
    const Ogre::String& getAffectorType() const { return type; }
    /// Changes the type name.
    void setAffectorType(const Ogre::String& newType) { type = newType; }

    /// Leaves the particles of that emitter alone (once, however often added).
    void addEmitterToExclude(const Ogre::String& emitterName);
    /// Affects that emitter's particles again.
    void removeEmitterToExclude(const Ogre::String& emitterName) { excluded.remove(emitterName); }
    /// Affects every emitter's particles again.
    void removeAllEmittersToExclude() { excluded.clear(); }
    /// The emitters left alone, in the order they were added.
    const std::list<Ogre::String>& getEmittersToExclude() const { return excluded; }
    /// Whether that emitter's particles are left alone.
    bool isEmitterExcluded(const Ogre::String& emitterName) const;

    /// The affector's position relative to its technique.
    const Ogre::Vector3& getPosition() const { return position; }
    void setPosition(const Ogre::Vector3& value) { position = value; }
    /// The affector's position in the world: its technique's plus its own.
    Ogre::Vector3 getDerivedPosition() const;

private:
    friend class OwnedList<ParticleAffector, ParticleTechnique>;

    Ogre::UserObjectBindings bindings;
    OwnedList<ParticleAffector, ParticleTechnique>* mOwnerList = nullptr;
    Ogre::String type;
    Ogre::String name;
    std::list<Ogre::String> excluded;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
};

}

#endif
