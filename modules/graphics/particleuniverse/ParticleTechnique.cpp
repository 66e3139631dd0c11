/*
 * Keeps the settings of one technique and mirrors those that affect drawing into a private Ogre
 * particle system. The constructor either copies a template and reads its values back, or pushes
 * the field defaults into an empty system; afterwards the setters update the field and the inner
 * system together. The default size is held unscaled and multiplied by the parent's scale on its
 * way in. Emitters and affectors live in two owned lists, with a size check ahead of each
 * addition, and are matched by name to tell which of them are emitted.
 */
#include "graphics/particleuniverse/ParticleTechnique.h"

#include "graphics/particleuniverse/ParticleSystem.h"
#include "graphics/particleuniverse/ParticleSystemManager.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreParticleSystem.h>

namespace ParticleUniverse
{

void ParticleTechnique::InnerDeleter::operator()(Ogre::ParticleSystem* system) const
{
    // Attached by hand, unknown to the node: detached the same way, or
    // Ogre's movable object would ask the node to let go of it.
    if (system->getParentNode() != nullptr)
        system->_notifyAttached(nullptr);
    OGRE_DELETE system;
}

ParticleTechnique::ParticleTechnique(const Ogre::String& innerName, const Ogre::ParticleSystem* particleFxTemplate)
    : inner(OGRE_NEW Ogre::ParticleSystem(innerName, Ogre::RGN_DEFAULT))
{
    if (particleFxTemplate != nullptr)
    {
        *inner = *particleFxTemplate;
        // The fields take over the copied values, so the getters agree with the inner system. The
        // scale is still one here, so the size read back counts as unscaled.
        visualQuota = inner->getParticleQuota();
        emittedEmitterQuota = inner->getEmittedEmitterQuota();
        defaultSize.x = inner->getDefaultWidth();
        defaultSize.y = inner->getDefaultHeight();
        materialName = inner->getMaterialName();
    }
    else
    {
        inner->setRenderer("billboard");
        inner->setParticleQuota(visualQuota);
        inner->setEmittedEmitterQuota(emittedEmitterQuota);
        applyDefaultSize();
    }
}

ParticleTechnique::~ParticleTechnique()
{
    // The children first: they may ask for their technique while they go.
    emitters.clear();
    // The inner system outlives both lists: it goes through InnerDeleter when the members are
    // destroyed, after this body.
    affectors.clear();
}

void ParticleTechnique::setVisualParticleQuota(size_t quota)
{
    visualQuota = quota;
    inner->setParticleQuota(quota);
}

void ParticleTechnique::setEmittedEmitterQuota(size_t quota)
{
    emittedEmitterQuota = quota;
    inner->setEmittedEmitterQuota(quota);
}

void ParticleTechnique::setDefaultWidth(Ogre::Real width)
{
    defaultSize.x = width;
    applyDefaultSize();
}

void ParticleTechnique::setDefaultHeight(Ogre::Real height)
{
    defaultSize.y = height;
    applyDefaultSize();
}

// Multiplies from the unscaled size each time, so scales replace one another instead of piling up:
// width 50 gives 100 at scale 2, then 150 at scale 3.
void ParticleTechnique::applyDefaultSize() { inner->setDefaultDimensions(defaultSize.x * scale.x, defaultSize.y * scale.y); }

void ParticleTechnique::_notifyRescaled(const Ogre::Vector3& newScale)
{
    scale = newScale;
    applyDefaultSize();
}

Ogre::Vector3 ParticleTechnique::getDerivedPosition() const
{
    const ParticleSystem* system = getParentSystem();
    return system ? system->getDerivedPosition() + position : position;
}

void ParticleTechnique::setMaterialName(const Ogre::String& newName)
{
    // The name is kept whatever it names, as the library does; the inner
    // system draws with it once it names a material (Ogre throws otherwise).
    materialName = newName;
    // The group passed on is that of the material found.
    if (getMaterial())
        inner->setMaterialName(newName, getMaterial()->getGroup());
}

Ogre::MaterialPtr ParticleTechnique::getMaterial() const
{
    const ParticleSystem* system = getParentSystem();
    // Without a parent system the name is looked up in Ogre's default group, so the result can
    // change once the technique joins a system.
    return Ogre::MaterialManager::getSingleton().getByName(
        materialName, system ? system->getResourceGroupName() : Ogre::RGN_DEFAULT);
}

void ParticleTechnique::checkRoom(size_t count, const char* what)
{
    // The count is taken before the addition: 255 lets the 256th child in, 256 throws.
    if (count >= MAX_CHILDREN)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, Ogre::String("A technique holds no more ") + what,
                    "ParticleTechnique::checkRoom");
}

ParticleEmitter* ParticleTechnique::createEmitter(const Ogre::String& type)
{
    // Checked before the manager creates anything, so a full technique throws with no new emitter
    // left without an owner.
    checkRoom(emitters.size(), "emitters");
    return emitters.append(ParticleSystemManager::getSingleton().createEmitter(type));
}

void ParticleTechnique::addEmitter(ParticleEmitter* emitter)
{
    // An emitter that already has this technique as parent adds nothing to the total, so it passes
    // even when the list is full.
    if (emitter != nullptr && emitter->getParentTechnique() != this)
        checkRoom(emitters.size(), "emitters");
    emitters.adopt(emitter);
}

ParticleAffector* ParticleTechnique::createAffector(const Ogre::String& type)
{
    checkRoom(affectors.size(), "affectors");
    return affectors.append(ParticleSystemManager::getSingleton().createAffector(type));
}

void ParticleTechnique::addAffector(ParticleAffector* affector)
{
    if (affector != nullptr && affector->getParentTechnique() != this)
        checkRoom(affectors.size(), "affectors");
    affectors.adopt(affector);
}

bool ParticleTechnique::emits(const Ogre::String& emittedName) const
{
    // Unnamed children must not match emitters whose emitted name is empty.
    if (emittedName.empty())
        return false;
    for (const auto& emitter : emitters.all())
        if (emitter->getEmitsName() == emittedName)
            return true;
    return false;
}

size_t ParticleTechnique::getNumEmittedEmitters() const
{
    size_t count = 0;
    // Counts emitters, not names: two that share an emitted name count as two. Each one scans the
    // list again, so the cost grows with the square of its length.
    for (const auto& emitter : emitters.all())
        count += emits(emitter->getName()) ? 1 : 0;
    return count;
}

size_t ParticleTechnique::getNumEmittedAffectors() const
{
    size_t count = 0;
    for (const auto& affector : affectors.all())
        count += emits(affector->getName()) ? 1 : 0;
    return count;
}

}
