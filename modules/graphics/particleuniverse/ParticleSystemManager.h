#ifndef PRISMANE_PU_PARTICLESYSTEMMANAGER_H
#define PRISMANE_PU_PARTICLESYSTEMMANAGER_H

// Creates, finds and destroys the extended systems of a scene manager, and
// makes the emitters and affectors of their techniques by type name. A
// system's template is a ParticleFX template of Ogre's particle-system
// manager (the stand-in reads no scripts of its own). One for the process,
// as the library has it; it keeps nothing that could dangle after a scene
// reset.

#include "graphics/particleuniverse/ParticleAffector.h"
#include "graphics/particleuniverse/ParticleEmitter.h"
#include "graphics/particleuniverse/ParticleSystem.h"
#include "graphics/particleuniverse/ParticleSystemFactory.h"

#include <memory>

namespace Ogre
{
class SceneManager;
}

namespace ParticleUniverse
{

class ParticleSystemManager
{
public:
    /// The process's manager.
    static ParticleSystemManager& getSingleton();

    ParticleSystemManager(const ParticleSystemManager&) = delete;
    ParticleSystemManager& operator=(const ParticleSystemManager&) = delete;

    /// A new system in the scene from the ParticleFX template of that name;
    /// Ogre's ERR_ITEM_NOT_FOUND for an unknown template (nothing made),
    /// ERR_DUPLICATE_ITEM for a taken name.
    ParticleSystem* createParticleSystem(const Ogre::String& name, const Ogre::String& templateName,
                                         Ogre::SceneManager* sceneManager);
    /// The scene's system of that name; ERR_ITEM_NOT_FOUND for none.
    ParticleSystem* getParticleSystem(const Ogre::String& name, Ogre::SceneManager* sceneManager) const;
    /// Destroys the scene's system of that name; ERR_ITEM_NOT_FOUND for none.
    void destroyParticleSystem(const Ogre::String& name, Ogre::SceneManager* sceneManager);
    /// Destroys the scene's system.
    void destroyParticleSystem(ParticleSystem* system, Ogre::SceneManager* sceneManager);

    /// A new emitter of that type ("Circle", "Line", "MeshSurface",
    /// "Position", "Slave", "SphereSurface", "Vertex"); ERR_ITEM_NOT_FOUND
    /// for another.
    std::unique_ptr<ParticleEmitter> createEmitter(const Ogre::String& type) const;
    /// A new affector of one of the library's affector types;
    /// ERR_ITEM_NOT_FOUND for another.
    std::unique_ptr<ParticleAffector> createAffector(const Ogre::String& type) const;

private:
    ParticleSystemManager();
    /// Registers the factory with the current root, once per root.
    void registerFactory();

    std::unique_ptr<ParticleSystemFactory> factory;
};

}

#endif
