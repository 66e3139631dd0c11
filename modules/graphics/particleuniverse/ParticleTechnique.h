#ifndef PRISMANE_PU_PARTICLETECHNIQUE_H
#define PRISMANE_PU_PARTICLETECHNIQUE_H

// One technique of an extended particle system: its quotas, the default size
// and material of its particles, its emitters and affectors. It draws
// through one inner ParticleFX system of its own (made from the system's
// template, or empty), which takes the visual quota, the emitted-emitter
// quota, the default size and the material; the system forwards the scene's
// calls (attachment, camera, render queue) to it. The inner system is
// nobody else's: no scene manager lists it and no API object stands for it.

#include "graphics/particleuniverse/OwnedList.h"
#include "graphics/particleuniverse/ParticleAffector.h"
#include "graphics/particleuniverse/ParticleEmitter.h"

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreUserObjectBindings.h>
#include <OGRE/OgreVector.h>

#include <memory>

namespace Ogre
{
class ParticleSystem;
}

namespace ParticleUniverse
{

class ParticleSystem;

class ParticleTechnique
{
public:
    /// The most emitters, and the most affectors, one technique holds.
    static constexpr size_t MAX_CHILDREN = 256;

    /// A technique drawing through a copy of `particleFxTemplate`, or
    /// through an empty inner system when it is null; `innerName` names the
    /// inner system (for Ogre's log only).
    ParticleTechnique(const Ogre::String& innerName, const Ogre::ParticleSystem* particleFxTemplate);
    /// Deletes the emitters, the affectors and the inner system.
    ~ParticleTechnique();
    ParticleTechnique(const ParticleTechnique&) = delete;
    ParticleTechnique& operator=(const ParticleTechnique&) = delete;

    /// The technique's name.
    const Ogre::String& getName() const { return name; }
    void setName(const Ogre::String& newName) { name = newName; }
    /// The system holding the technique, or null.
    ParticleSystem* getParentSystem() const { return mOwnerList ? mOwnerList->getOwner() : nullptr; }
    /// Where the link to the technique's API object lives.
    Ogre::UserObjectBindings& getUserObjectBindings() { return bindings; }
    /// The ParticleFX system that draws the technique.
    Ogre::ParticleSystem* getInnerSystem() const { return inner.get(); }

    /// How many particles the technique draws at most.
    size_t getVisualParticleQuota() const { return visualQuota; }
    void setVisualParticleQuota(size_t quota);
    /// How many emitted emitters it holds at most.
    size_t getEmittedEmitterQuota() const { return emittedEmitterQuota; }
    void setEmittedEmitterQuota(size_t quota);
    /// How many emitted techniques it holds at most.
    size_t getEmittedTechniqueQuota() const { return emittedTechniqueQuota; }
    void setEmittedTechniqueQuota(size_t quota) { emittedTechniqueQuota = quota; }
    /// How many emitted affectors it holds at most.
    size_t getEmittedAffectorQuota() const { return emittedAffectorQuota; }
    void setEmittedAffectorQuota(size_t quota) { emittedAffectorQuota = quota; }
    /// How many emitted systems it holds at most.
    size_t getEmittedSystemQuota() const { return emittedSystemQuota; }
    void setEmittedSystemQuota(size_t quota) { emittedSystemQuota = quota; }

    /// The particles' default width, height and depth (before the system's scale).
    Ogre::Real getDefaultWidth() const { return defaultSize.x; }
    void setDefaultWidth(Ogre::Real width);
    Ogre::Real getDefaultHeight() const { return defaultSize.y; }
    void setDefaultHeight(Ogre::Real height);
    Ogre::Real getDefaultDepth() const { return defaultSize.z; }
    void setDefaultDepth(Ogre::Real depth) { defaultSize.z = depth; }

    /// The technique's position relative to its system.
    const Ogre::Vector3& getPosition() const { return position; }
    void setPosition(const Ogre::Vector3& value) { position = value; }
    /// Its position in the world: its system's plus its own.
    Ogre::Vector3 getDerivedPosition() const;

    /// The particles' material.
    const Ogre::String& getMaterialName() const { return materialName; }
    /// Gives the particles that material (of the system's resource group).
    void setMaterialName(const Ogre::String& newName);
    /// The material named, or a null handle when there is none of that name.
    Ogre::MaterialPtr getMaterial() const;

    /// A new emitter of that type ("Circle", "Line", "MeshSurface",
    /// "Position", "Slave", "SphereSurface", "Vertex"); Ogre's
    /// ERR_ITEM_NOT_FOUND for another type, ERR_INVALIDPARAMS past MAX_CHILDREN.
    ParticleEmitter* createEmitter(const Ogre::String& type);
    /// Moves the emitter here from wherever it is.
    void addEmitter(ParticleEmitter* emitter);
    /// Takes the emitter out of the order; it stays this technique's until added elsewhere.
    void removeEmitter(ParticleEmitter* emitter) { emitters.remove(emitter); }
    /// The first emitter of that name, or null.
    ParticleEmitter* getEmitter(const Ogre::String& emitterName) const { return emitters.get(emitterName); }
    /// The emitter at that index, or null past the end.
    ParticleEmitter* getEmitter(size_t index) const { return emitters.get(index); }
    size_t getNumEmitters() const { return emitters.size(); }
    /// Deletes the emitter when the technique holds it.
    void destroyEmitter(ParticleEmitter* emitter) { emitters.destroy(emitter); }
    /// Deletes the emitter at that index; nothing past the end.
    void destroyEmitter(size_t index) { emitters.destroy(index); }
    void destroyAllEmitters() { emitters.clear(); }
    /// How many of the emitters another emitter of the technique emits.
    size_t getNumEmittedEmitters() const;

    /// A new affector of that type; Ogre's ERR_ITEM_NOT_FOUND for an
    /// unknown type, ERR_INVALIDPARAMS past MAX_CHILDREN.
    ParticleAffector* createAffector(const Ogre::String& type);
    /// Moves the affector here from wherever it is.
    void addAffector(ParticleAffector* affector);
    /// Takes the affector out of the order; it stays this technique's until added elsewhere.
    void removeAffector(ParticleAffector* affector) { affectors.remove(affector); }
    ParticleAffector* getAffector(const Ogre::String& affectorName) const { return affectors.get(affectorName); }
    ParticleAffector* getAffector(size_t index) const { return affectors.get(index); }
    size_t getNumAffectors() const { return affectors.size(); }
    void destroyAffector(ParticleAffector* affector) { affectors.destroy(affector); }
    void destroyAffector(size_t index) { affectors.destroy(index); }
    void destroyAllAffectors() { affectors.clear(); }
    /// How many of the affectors an emitter of the technique emits.
    size_t getNumEmittedAffectors() const;
    /// Whether an emitter of the technique emits something of that name.
    bool emits(const Ogre::String& emittedName) const;

    /// The system's scale changed: the inner particles' size follows.
    void _notifyRescaled(const Ogre::Vector3& scale);

private:
    friend class OwnedList<ParticleTechnique, ParticleSystem>;

    struct InnerDeleter
    {
        void operator()(Ogre::ParticleSystem* system) const;
    };

    /// Hands the default size, scaled, to the inner system.
    void applyDefaultSize();
    /// Throws when the technique holds MAX_CHILDREN of a kind already.
    static void checkRoom(size_t count, const char* what);

    Ogre::UserObjectBindings bindings;
    OwnedList<ParticleTechnique, ParticleSystem>* mOwnerList = nullptr;
    std::unique_ptr<Ogre::ParticleSystem, InnerDeleter> inner;
    Ogre::String name;
    size_t visualQuota = 500;
    size_t emittedEmitterQuota = 50;
    size_t emittedTechniqueQuota = 10;
    size_t emittedAffectorQuota = 10;
    size_t emittedSystemQuota = 10;
    Ogre::Vector3 defaultSize{50, 50, 50};
    Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::String materialName;
    OwnedList<ParticleEmitter, ParticleTechnique> emitters{this};
    OwnedList<ParticleAffector, ParticleTechnique> affectors{this};
};

}

#endif
