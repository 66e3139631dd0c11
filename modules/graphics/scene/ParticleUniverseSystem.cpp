/*
 * Creates, finds and destroys particle systems that live in a scene manager. Creation checks the
 * template name, makes sure the current Ogre root has the factory, then asks the scene manager for
 * an object; that request comes back to the factory, which builds the system. The template name
 * makes this trip in a parameter list. The manager holds only template names and the factory, so
 * lookup and destruction go through the scene manager passed in.
 */
#include "scene/ParticleUniverseSystem.h"

#include "scene/CarriedObject.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>

namespace ParticleUniverse
{

namespace
{
const char* const kTemplateParameter = "templateName";
}

const Ogre::String ParticleSystem::MOVABLE_TYPE = "ePUParticleSystem";

ParticleSystem::ParticleSystem(const Ogre::String& name, const Ogre::String& theTemplateName)
    : Ogre::MovableObject(name), templateName(theTemplateName)
{
}

// Before Ogre's movable object detaches itself, which knows only the tag
// points of a mesh instance's list.
ParticleSystem::~ParticleSystem() { Prismane::ReleaseCarrier(*this); }

Ogre::MovableObject* ParticleSystemFactory::createInstanceImpl(const Ogre::String& name,
                                                               const Ogre::NameValuePairList* params)
{
    Ogre::String templateName;
    if (params != nullptr)
    {
        // Without a parameter list or this entry the system is still made, with an empty template
        // name; the template check is in createParticleSystem, not here.
        const auto found = params->find(kTemplateParameter);
        if (found != params->end())
            templateName = found->second;
    }
    return new ParticleSystem(name, templateName);
}

ParticleSystemManager& ParticleSystemManager::getSingleton()
{
    static ParticleSystemManager manager;
    return manager;
}

ParticleSystemManager::ParticleSystemManager() : factory(std::make_unique<ParticleSystemFactory>()) {}

void ParticleSystemManager::registerFactory()
{
    // Each root starts without it: a process may make several roots in turn.
    Ogre::Root& root = Ogre::Root::getSingleton();
    // Ogre throws when a second factory is added for the same type, hence the check. The root gets
    // a plain pointer; this manager keeps ownership.
    if (!root.hasMovableObjectFactory(ParticleSystem::MOVABLE_TYPE))
        root.addMovableObjectFactory(factory.get());
}

ParticleSystem* ParticleSystemManager::createParticleSystem(const Ogre::String& name, const Ogre::String& templateName,
                                                            Ogre::SceneManager* sceneManager)
{
    // Checked before anything is registered or created, so an unknown template leaves the scene
    // and the root as they were.
    if (!hasTemplate(templateName))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "No particle system template named '" + templateName + "'",
                    "ParticleSystemManager::createParticleSystem");
    registerFactory();
    const Ogre::NameValuePairList params{{kTemplateParameter, templateName}};
    return static_cast<ParticleSystem*>(
        sceneManager->createMovableObject(name, ParticleSystem::MOVABLE_TYPE, &params));
}

ParticleSystem* ParticleSystemManager::getParticleSystem(const Ogre::String& name,
                                                         Ogre::SceneManager* sceneManager) const
{
    return static_cast<ParticleSystem*>(sceneManager->getMovableObject(name, ParticleSystem::MOVABLE_TYPE));
}

void ParticleSystemManager::destroyParticleSystem(const Ogre::String& name, Ogre::SceneManager* sceneManager)
{
    // The lookup throws for an unknown name, so the destroying overload isn't reached then.
    destroyParticleSystem(getParticleSystem(name, sceneManager), sceneManager);
}

void ParticleSystemManager::destroyParticleSystem(ParticleSystem* system, Ogre::SceneManager* sceneManager)
{
    sceneManager->destroyMovableObject(system);
}

}
