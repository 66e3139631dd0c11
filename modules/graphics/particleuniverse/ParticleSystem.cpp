/*
 * Drives a group of techniques by passing run state, settings and scene notifications on to the
 * Ogre particle system inside each one. Those inner systems emit, age and draw the particles,
 * while _update keeps the clocks that end a run, a pause or a fade. A frame-time controller calls
 * _update and exists only while the system hangs from a node, so the clocks get no frames when it
 * is detached. Settings such as the scale and the iteration interval are stored as well as
 * forwarded, because joinTechnique replays them on a technique that arrives later. State has to
 * change before applySpeed runs, since the speed depends on it.
 */
#include "graphics/particleuniverse/ParticleSystem.h"

#include "graphics/scene/CarriedObject.h"

#include <OGRE/OgreControllerManager.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreNode.h>
#include <OGRE/OgreParticleSystem.h>

#include <algorithm>

namespace ParticleUniverse
{

namespace
{

/// Hands the frame time to one extended system.
class ExtendedSystemFrameTime : public Ogre::ControllerValue<Ogre::Real>
{
public:
    explicit ExtendedSystemFrameTime(ParticleSystem* theSystem) : system(theSystem) {}
    // The passthrough controller uses this object only as its destination, so the value read back
    // carries no meaning.
    Ogre::Real getValue() const override { return 0; }
    void setValue(Ogre::Real timeElapsed) override { system->_update(timeElapsed); }

private:
    ParticleSystem* system;
};

}

const Ogre::String ParticleSystem::MOVABLE_TYPE = "ePUParticleSystem";

ParticleSystem::ParticleSystem(const Ogre::String& name, const Ogre::String& theTemplateName,
                               const Ogre::ParticleSystem* particleFxTemplate)
    : Ogre::MovableObject(name), templateName(theTemplateName)
{
    if (particleFxTemplate != nullptr)
    {
        // The counter only grows, so a number is not reused after a technique is destroyed: system
        // "Fire" hands out "Fire/0", then "Fire/1", and "Fire/2" comes next even if the first is
        // gone.
        ParticleTechnique* first =
            techniques.append(std::make_unique<ParticleTechnique>(name + "/" + std::to_string(innerCount++),
                                                                  particleFxTemplate));
        first->setName(theTemplateName);
        // The scene manager and node are still null here and the state is stopped; _notifyManager
        // and _notifyAttached supply the first two to the inner system later.
        joinTechnique(*first);
    }
}

// Before Ogre's movable object detaches itself, which knows only the tag
// points of a mesh instance's list.
ParticleSystem::~ParticleSystem()
{
    Prismane::ReleaseCarrier(*this);
    // The controller's value holds a raw pointer to this system, so a controller left behind would
    // call _update on a destroyed object at the next frame.
    if (timeController != nullptr)
        Ogre::ControllerManager::getSingleton().destroyController(timeController);
    techniques.clear();
}

// ---- the run ------------------------------------------------------------------

void ParticleSystem::prepare()
{
    if (state == PSS_STOPPED)
        state = PSS_PREPARED;
}

void ParticleSystem::start()
{
    if (state == PSS_STARTED || state == PSS_PAUSED)
        return;
    // The state and the zeroed clock must precede the calls below: applySpeed reads the state, and
    // fastForward adds its time to the clock only in a started system.
    prepare();
    state = PSS_STARTED;
    timeSinceStart = 0;
    stopDelay = pauseDelay = -1;
    fading = false;
    setEmitting(true, true);
    applySpeed();
    if (fastForwardTime > 0)
        fastForward();
}

void ParticleSystem::stop()
{
    state = PSS_STOPPED;
    stopDelay = pauseDelay = -1;
    fading = false;
    setEmitting(false, true);
    applySpeed();
}

// A positive delay is ignored unless the system is started or paused, and a later call replaces an
// earlier delay. The countdown does not move during a pause.
void ParticleSystem::stop(Ogre::Real stopTime)
{
    if (stopTime <= 0)
        stop();
    else if (state == PSS_STARTED || state == PSS_PAUSED)
        stopDelay = stopTime;
}

void ParticleSystem::pause()
{
    if (state != PSS_STARTED)
        return;
    state = PSS_PAUSED;
    pauseDelay = -1;
    applySpeed();
}

void ParticleSystem::pause(Ogre::Real pauseTime)
{
    pause();
    // A system that was already paused gets the new delay too. With 0 or less, a pause begun by
    // this call lasts until resume, while one already under way keeps its delay.
    if (state == PSS_PAUSED && pauseTime > 0)
        pauseDelay = pauseTime;
}

void ParticleSystem::resume()
{
    if (state != PSS_PAUSED)
        return;
    state = PSS_STARTED;
    pauseDelay = -1;
    applySpeed();
}

void ParticleSystem::stopFade()
{
    if (state != PSS_STARTED && state != PSS_PAUSED)
        return;
    // Living particles are kept so that they can die out. In a paused system they do not age, so
    // the fade finishes only after a resume.
    fading = true;
    setEmitting(false, false);
}

void ParticleSystem::_update(Ogre::Real timeElapsed)
{
    const Ogre::Real scaled = timeElapsed * scaleTime;
    if (state == PSS_PAUSED)
    {
        // A negative delay means an open-ended pause. The countdown uses scaled time: at time
        // scale 2, a pause of 3 with frames of 0.5 drops to 2, 1 and 0, and resumes on the third
        // update. That frame is not added to the run clock.
        if (pauseDelay >= 0 && (pauseDelay -= scaled) <= 0)
            resume();
        return;
    }
    if (state != PSS_STARTED)
        return;
    timeSinceStart += scaled;
    // The test for 0 or more keeps the idle value -1 from counting as expired. A delay of 0.05
    // with scaled frames of 0.04 leaves 0.01, then falls below zero and stops the system on the
    // second update.
    const bool delayOver = stopDelay >= 0 && (stopDelay -= scaled) <= 0;
    const bool timedOut = fixedTimeout > 0 && timeSinceStart >= fixedTimeout;
    bool faded = fading;
    // One living particle in one technique keeps the fade going; a fading system without
    // techniques stops at its next update.
    for (const auto& technique : techniques.all())
        faded = faded && technique->getInnerSystem()->getNumParticles() == 0;
    if (delayOver || timedOut || faded)
        stop();
}

void ParticleSystem::setFastForward(Ogre::Real time, Ogre::Real interval)
{
    fastForwardTime = time;
    fastForwardInterval = interval;
}

void ParticleSystem::fastForward()
{
    if (fastForwardTime <= 0)
        return;
    // Ogre's own step for an interval of 0 or less.
    const Ogre::Real interval = fastForwardInterval > 0 ? fastForwardInterval : 0.1f;
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->fastForward(fastForwardTime, interval);
    // The skipped time counts towards the fixed timeout: after a fast-forward of 2, a timeout of 5
    // leaves 3 on the clock.
    if (state == PSS_STARTED)
        timeSinceStart += fastForwardTime;
}

void ParticleSystem::setIterationInterval(Ogre::Real interval)
{
    iterationInterval = interval;
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->setIterationInterval(interval);
}

void ParticleSystem::setNonVisibleUpdateTimeout(Ogre::Real timeout)
{
    nonVisibleUpdateTimeout = timeout;
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->setNonVisibleUpdateTimeout(timeout);
}

void ParticleSystem::setBoundsAutoUpdated(bool autoUpdate, Ogre::Real stopIn)
{
    boundsAutoUpdated = autoUpdate;
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->setBoundsAutoUpdated(autoUpdate, stopIn);
}

// ---- scale and look -------------------------------------------------------------

void ParticleSystem::setScale(const Ogre::Vector3& value)
{
    scale = value;
    for (const auto& technique : techniques.all())
        technique->_notifyRescaled(scale);
}

void ParticleSystem::setScaleTime(const Ogre::Real& value)
{
    scaleTime = value;
    applySpeed();
}

void ParticleSystem::setKeepLocal(bool value)
{
    keepLocal = value;
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->setKeepParticlesInLocalSpace(value);
}

Ogre::Vector3 ParticleSystem::getDerivedPosition() const
{
    return mParentNode ? mParentNode->_getDerivedPosition() : Ogre::Vector3::ZERO;
}

Ogre::Quaternion ParticleSystem::getDerivedOrientation() const
{
    return mParentNode ? mParentNode->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
}

// ---- techniques -------------------------------------------------------------------

ParticleTechnique* ParticleSystem::createTechnique()
{
    // Checked before anything is built, so a refused call changes neither the list nor the name
    // counter.
    if (techniques.size() >= MAX_TECHNIQUES)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "A system holds no more techniques",
                    "ParticleSystem::createTechnique");
    ParticleTechnique* made = techniques.append(
        std::make_unique<ParticleTechnique>(getName() + "/" + std::to_string(innerCount++), nullptr));
    joinTechnique(*made);
    return made;
}

void ParticleSystem::addTechnique(ParticleTechnique* technique)
{
    // A technique already held here returns before the limit is tested, so passing one to a full
    // system does not throw.
    if (technique == nullptr || technique->getParentSystem() == this)
        return;
    if (techniques.size() >= MAX_TECHNIQUES)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "A system holds no more techniques",
                    "ParticleSystem::addTechnique");
    // The limit test comes first so that a refused technique stays with its present owner. After
    // the move, joinTechnique overwrites the settings its inner system brought along.
    techniques.adopt(technique);
    joinTechnique(*technique);
}

size_t ParticleSystem::getNumEmittedTechniques() const
{
    size_t count = 0;
    for (const auto& technique : techniques.all())
    {
        // A technique counts once however many others emit it, and one that emits its own name
        // counts as well. Matching is by name, so two techniques sharing an emitted name both
        // count.
        const auto emittedBy = [&technique](const std::unique_ptr<ParticleTechnique>& other) {
            return other->emits(technique->getName());
        };
        count += std::any_of(techniques.all().begin(), techniques.all().end(), emittedBy) ? 1 : 0;
    }
    return count;
}

void ParticleSystem::joinTechnique(ParticleTechnique& technique)
{
    Ogre::ParticleSystem* inner = technique.getInnerSystem();
    inner->_notifyManager(mManager);
    // Ogre's particle system creates a controller of its own when attached to a node, which needs
    // the controller manager; _notifyAttached makes the same test.
    if (Ogre::ControllerManager::getSingletonPtr() != nullptr)
        inner->_notifyAttached(mParentNode, mParentIsTagPoint);
    inner->setRenderQueueGroup(mRenderQueueID);
    inner->setIterationInterval(iterationInterval);
    inner->setNonVisibleUpdateTimeout(nonVisibleUpdateTimeout);
    inner->setKeepParticlesInLocalSpace(keepLocal);
    technique._notifyRescaled(scale);
    // A technique joining mid-run falls in with the others: it emits if the system is started or
    // paused, but not during a fade, and its speed is 0 during a pause.
    const bool running = state == PSS_STARTED || state == PSS_PAUSED;
    inner->setEmitting(running && !fading);
    inner->setSpeedFactor(state == PSS_PAUSED ? 0 : scaleTime);
}

void ParticleSystem::setEmitting(bool emitting, bool clear)
{
    for (const auto& technique : techniques.all())
    {
        technique->getInnerSystem()->setEmitting(emitting);
        if (clear)
            technique->getInnerSystem()->clear();
    }
}

void ParticleSystem::applySpeed()
{
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->setSpeedFactor(state == PSS_PAUSED ? 0 : scaleTime);
}

// ---- the movable object -------------------------------------------------------------

const Ogre::AxisAlignedBox& ParticleSystem::getBoundingBox() const
{
    // The box is rebuilt on each call in a shared member, so the returned reference changes with
    // the next call. It stays null when there are no techniques.
    bounds.setNull();
    for (const auto& technique : techniques.all())
        bounds.merge(technique->getInnerSystem()->getBoundingBox());
    return bounds;
}

Ogre::Real ParticleSystem::getBoundingRadius() const
{
    Ogre::Real radius = 0;
    for (const auto& technique : techniques.all())
        radius = std::max(radius, technique->getInnerSystem()->getBoundingRadius());
    return radius;
}

void ParticleSystem::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (state != PSS_STARTED && state != PSS_PAUSED)
        return;
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->_updateRenderQueue(queue);
}

void ParticleSystem::visitRenderables(Ogre::Renderable::Visitor* visitor, bool debugRenderables)
{
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->visitRenderables(visitor, debugRenderables);
}

void ParticleSystem::_notifyAttached(Ogre::Node* parent, bool isTagPoint)
{
    Ogre::MovableObject::_notifyAttached(parent, isTagPoint);
    // A root never initialised has no frames to hand out, and Ogre's
    // particle systems need them as soon as they hang from a node.
    Ogre::ControllerManager* controllers = Ogre::ControllerManager::getSingletonPtr();
    if (controllers == nullptr)
        return;
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->_notifyAttached(parent, isTagPoint);
    // Moving straight from one node to another keeps the existing controller, so _update still
    // runs once per frame rather than twice.
    if (parent != nullptr && timeController == nullptr)
        timeController = controllers->createFrameTimePassthroughController(
            Ogre::ControllerValueRealPtr(OGRE_NEW ExtendedSystemFrameTime(this)));
    else if (parent == nullptr && timeController != nullptr)
    {
        controllers->destroyController(timeController);
        // Cleared so that the destructor does not destroy it a second time and a later attachment
        // creates a new one.
        timeController = nullptr;
    }
}

void ParticleSystem::_notifyCurrentCamera(Ogre::Camera* camera)
{
    Ogre::MovableObject::_notifyCurrentCamera(camera);
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->_notifyCurrentCamera(camera);
}

void ParticleSystem::_notifyManager(Ogre::SceneManager* manager)
{
    Ogre::MovableObject::_notifyManager(manager);
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->_notifyManager(manager);
}

void ParticleSystem::setRenderQueueGroup(Ogre::uint8 queueID)
{
    Ogre::MovableObject::setRenderQueueGroup(queueID);
    for (const auto& technique : techniques.all())
        technique->getInnerSystem()->setRenderQueueGroup(queueID);
}

}
