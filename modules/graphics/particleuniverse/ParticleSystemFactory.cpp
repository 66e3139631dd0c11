/*
 * Builds an extended system for a scene manager, looking up the ParticleFX template named in the
 * optional parameters.
 */
#include "graphics/particleuniverse/ParticleSystemFactory.h"

#include <OGRE/OgreParticleSystemManager.h>

namespace ParticleUniverse
{

Ogre::MovableObject* ParticleSystemFactory::createInstanceImpl(const Ogre::String& name,
                                                               const Ogre::NameValuePairList* params)
{
    Ogre::String templateName;
    if (params != nullptr)
    {
        const auto found = params->find("templateName");
        if (found != params->end())
            templateName = found->second;
    }
    // A null template is accepted: with no parameters, an empty name or an unknown one, the system
    // simply starts without techniques.
    const Ogre::ParticleSystem* particleFxTemplate =
        templateName.empty() ? nullptr : Ogre::ParticleSystemManager::getSingleton().getTemplate(templateName);
    return new ParticleSystem(name, templateName, particleFxTemplate);
}

}
