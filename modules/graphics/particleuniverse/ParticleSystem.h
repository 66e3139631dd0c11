#ifndef PRISMANE_PU_PARTICLESYSTEM_H
#define PRISMANE_PU_PARTICLESYSTEM_H

// An extended particle system: a movable object of the scene that holds
// techniques and runs them through a small state machine. Stopped, it draws
// nothing; prepared, it is ready to start; started, each technique's inner
// ParticleFX system emits and draws; paused, the particles stand still and
// stay drawn. A stop or pause may be timed, a fixed timeout stops a started
// system, a fade stops it once its last particle has died, and a
// fast-forward runs a start ahead by a given time. The scene manager is the
// store of the systems: a scene reset destroys them with everything else.

#include "graphics/particleuniverse/OwnedList.h"
#include "graphics/particleuniverse/ParticleTechnique.h"

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreController.h>
#include <OGRE/OgreMovableObject.h>
#include <OGRE/OgreResourceGroupManager.h>

namespace ParticleUniverse
{

class ParticleSystem : public Ogre::MovableObject
{
public:
    /// The movable type of every extended particle system.
    static const Ogre::String MOVABLE_TYPE;
    /// The most techniques one system holds.
    static constexpr size_t MAX_TECHNIQUES = 64;

    /// Where a system is in its run.
    enum ParticleSystemState
    {
        PSS_PREPARED,
        PSS_STARTED,
        PSS_STOPPED,
        PSS_PAUSED
    };

    /// A stopped system of that name; `particleFxTemplate`, when given,
    /// becomes its first technique (named after the template).
    ParticleSystem(const Ogre::String& name, const Ogre::String& theTemplateName,
                   const Ogre::ParticleSystem* particleFxTemplate);
    /// Lets go of the tag point carrying the system, then of its techniques.
    ~ParticleSystem() override;

    /// The template the system was made from.
    const Ogre::String& getTemplateName() const { return templateName; }

    // ---- the run --------------------------------------------------------
    /// Where the system is in its run.
    ParticleSystemState getState() const { return state; }
    /// Readies a stopped system for a start (a started one stays as it is).
    void prepare();
    /// Starts emitting (preparing first when needed), fast-forwarding when
    /// a fast-forward is set; a started or paused system is left alone.
    void start();
    /// Stops at once: the particles go, nothing is drawn.
    void stop();
    /// Stops once `stopTime` more seconds have run (at once for 0 or less).
    void stop(Ogre::Real stopTime);
    /// Halts a started system's particles where they are.
    void pause();
    /// Pauses for `pauseTime` seconds, then resumes by itself.
    void pause(Ogre::Real pauseTime);
    /// Lets a paused system run on.
    void resume();
    /// Ends the emission; the system stops once its last particle has died.
    void stopFade();
    /// Whether a fade is under way.
    bool isStopFading() const { return fading; }
    /// Seconds run since the last start (scaled by the time scale).
    Ogre::Real getTimeElapsedSinceStart() const { return timeSinceStart; }
    /// Moves the run on by `timeElapsed` seconds: timed stops and pauses,
    /// the fixed timeout and fades. The frames call it while the system is
    /// attached.
    void _update(Ogre::Real timeElapsed);

    /// Makes every start run `time` seconds ahead in steps of `interval`.
    void setFastForward(Ogre::Real time, Ogre::Real interval);
    Ogre::Real getFastForwardTime() const { return fastForwardTime; }
    Ogre::Real getFastForwardInterval() const { return fastForwardInterval; }
    /// Runs the techniques ahead by the fast-forward time now.
    void fastForward();

    /// Stops a started system once it has run that long; 0 for never.
    Ogre::Real getFixedTimeout() const { return fixedTimeout; }
    void setFixedTimeout(Ogre::Real timeout) { fixedTimeout = timeout; }
    /// The step the techniques update in; 0 for the frame's own.
    Ogre::Real getIterationInterval() const { return iterationInterval; }
    void setIterationInterval(Ogre::Real interval);
    /// How long the techniques go on updating while out of sight; 0 for always.
    Ogre::Real getNonVisibleUpdateTimeout() const { return nonVisibleUpdateTimeout; }
    void setNonVisibleUpdateTimeout(Ogre::Real timeout);
    /// Whether the bounds follow the particles, and for how long after a start.
    void setBoundsAutoUpdated(bool autoUpdate, Ogre::Real stopIn = 0);
    bool getBoundsAutoUpdated() const { return boundsAutoUpdated; }

    // ---- scale and look ---------------------------------------------------
    /// The scale of the particles' size.
    const Ogre::Vector3& getScale() const { return scale; }
    void setScale(const Ogre::Vector3& value);
    /// The scale of the particles' speed (kept; the inner systems' own
    /// emitters set their speed).
    const Ogre::Real& getScaleVelocity() const { return scaleVelocity; }
    void setScaleVelocity(const Ogre::Real& value) { scaleVelocity = value; }
    /// The scale of the system's time: 2 runs twice as fast.
    const Ogre::Real& getScaleTime() const { return scaleTime; }
    void setScaleTime(const Ogre::Real& value);
    /// The camera the system orients its particles to.
    const Ogre::String& getMainCameraName() const { return mainCameraName; }
    void setMainCameraName(Ogre::String cameraName) { mainCameraName = std::move(cameraName); }
    /// Whether the techniques' particles move with the system.
    bool isKeepLocal() const { return keepLocal; }
    void setKeepLocal(bool value);
    /// The resource group the materials are looked for in.
    const Ogre::String& getResourceGroupName() const { return resourceGroupName; }
    void setResourceGroupName(const Ogre::String& group) { resourceGroupName = group; }
    /// The position of the node the system hangs from (the origin when it hangs from none).
    virtual Ogre::Vector3 getDerivedPosition() const;
    /// The orientation of that node (none when it hangs from none).
    virtual Ogre::Quaternion getDerivedOrientation() const;

    // ---- techniques ---------------------------------------------------------
    /// A new technique with an empty inner system; Ogre's
    /// ERR_INVALIDPARAMS past MAX_TECHNIQUES.
    ParticleTechnique* createTechnique();
    /// Moves the technique here from wherever it is.
    void addTechnique(ParticleTechnique* technique);
    /// The first technique of that name, or null.
    ParticleTechnique* getTechnique(const Ogre::String& techniqueName) const { return techniques.get(techniqueName); }
    /// The technique at that index, or null past the end.
    ParticleTechnique* getTechnique(size_t index) const { return techniques.get(index); }
    size_t getNumTechniques() const { return techniques.size(); }
    /// Deletes the technique when the system holds it.
    void destroyTechnique(ParticleTechnique* technique) { techniques.destroy(technique); }
    /// Deletes the technique at that index; nothing past the end.
    void destroyTechnique(size_t index) { techniques.destroy(index); }
    void destroyAllTechniques() { techniques.clear(); }
    /// How many techniques an emitter of the system emits.
    size_t getNumEmittedTechniques() const;

    // ---- the movable object ---------------------------------------------------
    /// MOVABLE_TYPE.
    const Ogre::String& getMovableType() const override { return MOVABLE_TYPE; }
    /// The union of the techniques' particles' bounds.
    const Ogre::AxisAlignedBox& getBoundingBox() const override;
    Ogre::Real getBoundingRadius() const override;
    /// Queues the techniques' particles while started or paused.
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    void visitRenderables(Ogre::Renderable::Visitor* visitor, bool debugRenderables) override;
    /// Hangs the techniques' inner systems from the same node; the frames
    /// update the system while it hangs from one.
    void _notifyAttached(Ogre::Node* parent, bool isTagPoint = false) override;
    void _notifyCurrentCamera(Ogre::Camera* camera) override;
    void _notifyManager(Ogre::SceneManager* manager) override;
    void setRenderQueueGroup(Ogre::uint8 queueID) override;

private:
    /// Hands the system's node, manager and settings to a technique's inner system.
    void joinTechnique(ParticleTechnique& technique);
    /// Emission on or off, particles cleared or not, in every technique.
    void setEmitting(bool emitting, bool clear);
    /// Every technique's inner speed: the time scale, 0 while paused.
    void applySpeed();

    Ogre::String templateName;
    OwnedList<ParticleTechnique, ParticleSystem> techniques{this};
    size_t innerCount = 0;
    ParticleSystemState state = PSS_STOPPED;
    Ogre::Real timeSinceStart = 0;
    Ogre::Real stopDelay = -1;
    Ogre::Real pauseDelay = -1;
    bool fading = false;
    Ogre::Real fastForwardTime = 0;
    Ogre::Real fastForwardInterval = 0;
    Ogre::Real fixedTimeout = 0;
    Ogre::Real iterationInterval = 0;
    Ogre::Real nonVisibleUpdateTimeout = 0;
    bool boundsAutoUpdated = true;
    Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
    Ogre::Real scaleVelocity = 1;
    Ogre::Real scaleTime = 1;
    Ogre::String mainCameraName;
    bool keepLocal = false;
    Ogre::String resourceGroupName = Ogre::RGN_DEFAULT;
    mutable Ogre::AxisAlignedBox bounds;
    Ogre::Controller<Ogre::Real>* timeController = nullptr;
};

}

#endif
