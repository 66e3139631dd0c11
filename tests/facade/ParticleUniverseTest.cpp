// The extended particle systems' stand-in on a headless scene: the run of a
// system (prepare through stop, timed stops and pauses, timeouts,
// fast-forward), what its techniques hand their inner ParticleFX systems,
// the emitters' and affectors' own settings, and who owns which child.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ReleaseProbe.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/particleuniverse/ParticleSystemManager.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace
{

using ParticleUniverse::ParticleSystem;
using ParticleUniverse::ParticleTechnique;

// Gives each test its own scene with one system, "Plume", built from the template "Puff" and
// attached to a node. The system pointer is borrowed: the fixture never deletes it, so a test may
// destroy the system itself, but must not use the pointer afterwards.
class ParticleUniverseTest : public ::testing::Test
{
protected:
    ParticleUniverseTest()
    {
        // By the time this body runs, the harness member is already constructed, so the scene and
        // the Ogre singletons can be used. The controller manager is a singleton, so a second one
        // is made only if none exists. It is declared before the harness and therefore destroyed
        // after it.
        if (Ogre::ControllerManager::getSingletonPtr() == nullptr)
            controllers = std::make_unique<Ogre::ControllerManager>();
        // Template names must be unique in Ogre's manager, so creation is skipped when "Puff" is
        // already registered.
        if (Templates().getTemplate("Puff") == nullptr)
        {
            Ogre::ParticleSystem* puff = Templates().createTemplate("Puff", Ogre::RGN_DEFAULT);
            // The quota of 20 and the 2 by 3 dimensions are read back through the technique in the
            // template test; change them together.
            puff->setParticleQuota(20);
            puff->setDefaultDimensions(2, 3);
        }
        system = Manager().createParticleSystem("Plume", "Puff", &Scene());
        Scene().getRootSceneNode()->createChildSceneNode(Ogre::Vector3(1, 2, 3))->attachObject(system);
    }
    // A destructor body runs before the members are destroyed, so the Ogre manager behind
    // Templates() still exists here. Clearing the templates keeps "Puff" from reaching the next
    // test.
    ~ParticleUniverseTest() override { Templates().removeAllTemplates(); }

    Ogre::SceneManager& Scene() { return *harness.ogre.Scene(); }
    static Ogre::ParticleSystemManager& Templates() { return Ogre::ParticleSystemManager::getSingleton(); }
    static ParticleUniverse::ParticleSystemManager& Manager()
    {
        return ParticleUniverse::ParticleSystemManager::getSingleton();
    }
    /// A probe standing for the API object of anything with a link.
    template <class O>
    void Probe(O* object, int& releases)
    {
        // The link keeps a plain address, so each probe lives in its own allocation and stays put
        // when the vector grows. The count goes into the caller's variable, which must still exist
        // when the object is destroyed; the tests that use probes destroy all probed objects
        // before they return.
        probes.push_back(std::make_unique<TestSupport::CReleaseProbe>(releases));
        Prismane::SetApiLink(object->getUserObjectBindings(), probes.back().get());
    }

    /// Outlive the scene, whose objects count on them.
    std::vector<std::unique_ptr<TestSupport::CReleaseProbe>> probes;
    /// What an initialised root has: the frame time the systems run on.
    std::unique_ptr<Ogre::ControllerManager> controllers;
    TestSupport::CHeadlessFacade harness;
    ParticleSystem* system = nullptr;
};

// Each row plays a list of calls on a new system, then compares the final state and clock. A new
// case needs only a new row.
TEST_F(ParticleUniverseTest, ARunGoesThroughItsStatesOnCallsAndTime)
{
    typedef std::function<void(ParticleSystem&)> Step;
    const Step prepare = [](ParticleSystem& s) { s.prepare(); };
    const Step start = [](ParticleSystem& s) { s.start(); };
    const Step stop = [](ParticleSystem& s) { s.stop(); };
    const Step pause = [](ParticleSystem& s) { s.pause(); };
    const Step resume = [](ParticleSystem& s) { s.resume(); };
    const Step fade = [](ParticleSystem& s) { s.stopFade(); };
    const auto stopIn = [](float t) { return Step([t](ParticleSystem& s) { s.stop(t); }); };
    const auto pauseFor = [](float t) { return Step([t](ParticleSystem& s) { s.pause(t); }); };
    // Calls the update directly with a chosen time step, so the clock depends on the row alone and
    // not on real frame time.
    const auto run = [](float t) { return Step([t](ParticleSystem& s) { s._update(t); }); };
    const auto timeout = [](float t) { return Step([t](ParticleSystem& s) { s.setFixedTimeout(t); }); };
    const auto timeScale = [](float t) { return Step([t](ParticleSystem& s) { s.setScaleTime(t); }); };
    // Runs ahead t seconds in steps of half a second; a t of 3 takes six steps.
    const auto ahead = [](float t) { return Step([t](ParticleSystem& s) { s.setFastForward(t, 0.5f); }); };

    struct SRow
    {
        const char* what;
        std::vector<Step> steps;
        ParticleSystem::ParticleSystemState state;
        // Expected seconds on the system's own clock, after time scaling, so it can differ from
        // the sum of the run steps.
        float elapsed;
    };
    // Steps are not clipped at a limit: a stop due at 1 after updates of 0.5 and 0.6 leaves the
    // clock at 1.1. A timed pause of 1 ended by an update of 1.5 leaves it at 0, as the remaining
    // 0.5 is not credited. With a scale of 2, an update of 1.1 counts as 2.2 and so passes the
    // timeout of 2. The fast-forward row reaches 3 on start, without any update.
    const std::vector<SRow> rows{
        {"made", {}, ParticleSystem::PSS_STOPPED, 0},
        {"prepared", {prepare}, ParticleSystem::PSS_PREPARED, 0},
        {"prepared while started", {start, prepare}, ParticleSystem::PSS_STARTED, 0},
        {"started", {start, run(0.5f)}, ParticleSystem::PSS_STARTED, 0.5f},
        {"a stopped system runs no time", {start, stop, run(1)}, ParticleSystem::PSS_STOPPED, 0},
        {"a start restarts the clock", {start, run(1), stop, start}, ParticleSystem::PSS_STARTED, 0},
        {"a pause keeps the clock", {start, run(0.5f), pause, run(5)}, ParticleSystem::PSS_PAUSED, 0.5f},
        {"no pause before a start", {pause}, ParticleSystem::PSS_STOPPED, 0},
        {"resumed", {start, pause, resume, run(1)}, ParticleSystem::PSS_STARTED, 1},
        {"a start of a paused system", {start, pause, start}, ParticleSystem::PSS_PAUSED, 0},
        {"a timed stop before its time", {start, stopIn(1), run(0.5f)}, ParticleSystem::PSS_STARTED, 0.5f},
        {"a timed stop at its time", {start, stopIn(1), run(0.5f), run(0.6f)}, ParticleSystem::PSS_STOPPED, 1.1f},
        {"a timed stop of 0", {start, stopIn(0)}, ParticleSystem::PSS_STOPPED, 0},
        {"a timed pause before its time", {start, pauseFor(1), run(0.5f)}, ParticleSystem::PSS_PAUSED, 0},
        {"a timed pause resumes", {start, pauseFor(1), run(1.5f)}, ParticleSystem::PSS_STARTED, 0},
        {"before the fixed timeout", {timeout(2), start, run(1.5f)}, ParticleSystem::PSS_STARTED, 1.5f},
        {"at the fixed timeout", {timeout(2), start, run(1.5f), run(1)}, ParticleSystem::PSS_STOPPED, 2.5f},
        {"a time scale runs the clock faster", {timeScale(2), timeout(2), start, run(1.1f)},
         ParticleSystem::PSS_STOPPED, 2.2f},
        {"a fade without particles ends at the next update", {start, fade, run(0.1f)}, ParticleSystem::PSS_STOPPED,
         0.1f},
        {"a fade of a stopped system", {fade, run(0.1f)}, ParticleSystem::PSS_STOPPED, 0},
        {"a fast-forward runs a start ahead", {ahead(3), start}, ParticleSystem::PSS_STARTED, 3},
        {"a fast-forward of a stopped system", {ahead(3), [](ParticleSystem& s) { s.fastForward(); }},
         ParticleSystem::PSS_STOPPED, 0},
    };
    for (const SRow& row : rows)
    {
        // A new system per row keeps timeouts, scales and fast-forwards from leaking into the
        // next. The name "Run" is reused, so the row has to destroy its system before the loop
        // goes on.
        ParticleSystem* fresh = Manager().createParticleSystem("Run", "Puff", &Scene());
        for (const Step& step : row.steps)
            step(*fresh);
        EXPECT_EQ(row.state, fresh->getState()) << row.what;
        // The clock is a sum of floats, such as 0.5 and 0.6, so it is compared with a tolerance.
        EXPECT_NEAR(row.elapsed, fresh->getTimeElapsedSinceStart(), 1e-4) << row.what;
        Manager().destroyParticleSystem(fresh, &Scene());
    }
}

// Checks the state as the inner systems see it, for the template's technique and an added one
// alike, after each call on the outer system.
TEST_F(ParticleUniverseTest, TheInnerSystemsEmitAndHoldStillWithTheRun)
{
    ParticleTechnique* second = system->createTechnique();
    system->setScaleTime(2);
    // The index in the message tells which technique failed. The inner system must also share the
    // outer system's node, or its particles would appear elsewhere.
    const auto emitting = [&](bool expected, float speed, const char* when) {
        for (size_t i = 0; i < system->getNumTechniques(); ++i)
        {
            Ogre::ParticleSystem* inner = system->getTechnique(i)->getInnerSystem();
            EXPECT_EQ(expected, inner->getEmitting()) << when << " " << i;
            EXPECT_EQ(speed, inner->getSpeedFactor()) << when << " " << i;
            EXPECT_EQ(system->getParentNode(), inner->getParentNode()) << when << " " << i;
        }
    };
    emitting(false, 2, "made");
    system->start();
    emitting(true, 2, "started");
    system->pause();
    // A pause leaves emission switched on and sets the speed factor to 0, which freezes the living
    // particles. Resuming brings back the scale of 2, not 1.
    emitting(true, 0, "paused");
    system->resume();
    system->stopFade();
    // A fade switches emission off but keeps time running at full scale, so particles already
    // alive can finish.
    emitting(false, 2, "fading");
    system->stop();
    emitting(false, 2, "stopped");
    EXPECT_EQ(2u, system->getNumTechniques());
    EXPECT_EQ(second, system->getTechnique(1));
}

TEST_F(ParticleUniverseTest, TechniquesTakeTheirTemplateAndHandTheirSettingsToTheInnerSystem)
{
    // The technique made from a template is found under the template's name and sits at index 0.
    // The cast selects the overload that takes an index.
    ParticleTechnique* fromTemplate = system->getTechnique("Puff");
    ASSERT_EQ(fromTemplate, system->getTechnique(size_t(0)));
    EXPECT_EQ(20u, fromTemplate->getVisualParticleQuota());
    EXPECT_EQ(2, fromTemplate->getDefaultWidth());
    EXPECT_EQ(3, fromTemplate->getDefaultHeight());

    ParticleTechnique* made = system->createTechnique();
    // The scale is set after the template's dimensions but before those of the added technique, so
    // both orders must give a scaled result.
    system->setScale(Ogre::Vector3(2, 3, 4));
    made->setVisualParticleQuota(7);
    made->setEmittedEmitterQuota(5);
    made->setDefaultWidth(4);
    made->setDefaultHeight(5);
    system->setIterationInterval(0.25f);
    system->setNonVisibleUpdateTimeout(3);
    system->setKeepLocal(true);
    system->setRenderQueueGroup(Ogre::RENDER_QUEUE_OVERLAY - 1);
    for (ParticleTechnique* technique : {fromTemplate, made})
    {
        const Ogre::ParticleSystem& inner = *technique->getInnerSystem();
        EXPECT_EQ(technique->getVisualParticleQuota(), inner.getParticleQuota());
        // The technique keeps its unscaled size and only the inner system gets the product. Widths
        // use the x scale: 2 becomes 4 and 4 becomes 8. Heights use y: 3 becomes 9 and 5 becomes
        // 15.
        EXPECT_FLOAT_EQ(technique->getDefaultWidth() * 2, inner.getDefaultWidth());
        EXPECT_FLOAT_EQ(technique->getDefaultHeight() * 3, inner.getDefaultHeight());
        EXPECT_FLOAT_EQ(0.25f, inner.getIterationInterval());
        EXPECT_FLOAT_EQ(3, inner.getNonVisibleUpdateTimeout());
        EXPECT_TRUE(inner.getKeepParticlesInLocalSpace());
        EXPECT_EQ(Ogre::RENDER_QUEUE_OVERLAY - 1, inner.getRenderQueueGroup());
    }
    EXPECT_EQ(5u, made->getInnerSystem()->getEmittedEmitterQuota());
    // This is the position of the node the fixture attached the system to; the system's scale does
    // not shift it.
    EXPECT_EQ(Ogre::Vector3(1, 2, 3), made->getDerivedPosition());
    EXPECT_EQ(nullptr, system->getTechnique("Missing"));
    // Two techniques exist, so index 2 is one past the end and gives null instead of an exception.
    EXPECT_EQ(nullptr, system->getTechnique(size_t(2)));
}

TEST_F(ParticleUniverseTest, AffectorsKeepEachExcludedEmitterOnceInOrder)
{
    ParticleUniverse::ParticleAffector* affector = system->createTechnique()->createAffector("Gravity");
    for (const char* name : {"b", "a", "b", "c"})
        affector->addEmitterToExclude(name);
    // The second "b" is dropped and the first keeps its place, so the order is that of first
    // insertion.
    EXPECT_EQ((std::list<Ogre::String>{"b", "a", "c"}), affector->getEmittersToExclude());
    affector->removeEmitterToExclude("a");
    // Removing a name that is not in the list changes nothing.
    affector->removeEmitterToExclude("missing");
    EXPECT_EQ((std::list<Ogre::String>{"b", "c"}), affector->getEmittersToExclude());
    EXPECT_TRUE(affector->isEmitterExcluded("c"));
    affector->removeAllEmittersToExclude();
    EXPECT_TRUE(affector->getEmittersToExclude().empty());
}

TEST_F(ParticleUniverseTest, UnknownTypesAndFullTechniquesAreRefusedWithOgresError)
{
    ParticleTechnique* technique = system->createTechnique();
    // The calls are wrapped in functions so that each one throws inside the EXPECT_THROW below,
    // not while the table is built.
    const std::vector<std::pair<const char*, std::function<void()>>> refusals{
        {"emitter type", [&] { technique->createEmitter("Box"); }},
        {"affector type", [&] { technique->createAffector("Wind"); }},
        {"template", [&] { Manager().createParticleSystem("Other", "Missing", &Scene()); }},
    };
    for (const auto& refusal : refusals)
        EXPECT_THROW(refusal.second(), Ogre::ItemIdentityException) << refusal.first;
    // The limit counts the template's technique too, so the loop only fills the places still free.
    while (system->getNumTechniques() < ParticleSystem::MAX_TECHNIQUES)
        system->createTechnique();
    EXPECT_THROW(system->createTechnique(), Ogre::InvalidParametersException);
    // A refused call must leave nothing behind: no emitter in the technique, and no system
    // registered in the scene under "Other".
    EXPECT_EQ(0u, technique->getNumEmitters());
    EXPECT_FALSE(Scene().hasMovableObject("Other", ParticleSystem::MOVABLE_TYPE));
}

TEST_F(ParticleUniverseTest, ChildrenMoveBetweenParentsAndGoWithTheirLastOwner)
{
    ParticleTechnique* first = system->createTechnique();
    ParticleTechnique* second = system->createTechnique();
    int moved = 0, parked = 0, kept = 0;
    ParticleUniverse::ParticleEmitter* emitter = first->createEmitter("Circle");
    ParticleUniverse::ParticleEmitter* removed = first->createEmitter("Line");
    ParticleUniverse::ParticleAffector* affector = first->createAffector("Scale");
    Probe(emitter, moved);
    Probe(removed, parked);
    Probe(affector, kept);

    // Adding an emitter that another technique holds moves it, so it leaves the first one's list
    // without being destroyed.
    second->addEmitter(emitter);
    first->removeEmitter(removed);
    EXPECT_EQ(0u, first->getNumEmitters());
    EXPECT_EQ(second, emitter->getParentTechnique());
    EXPECT_EQ(first, removed->getParentTechnique()) << "a removed emitter stays its technique's";
    // The second technique does not hold this emitter, so the call has no effect and the probe
    // stays unreleased.
    second->destroyEmitter(removed);
    EXPECT_EQ(0, parked) << "only the holder destroys";

    ParticleSystem* other = Manager().createParticleSystem("Other", "Puff", &Scene());
    // Moves the technique with all it owns, including the emitter taken off its list. The old
    // system goes from three techniques to two.
    other->addTechnique(first);
    EXPECT_EQ(other, first->getParentSystem());
    EXPECT_EQ(2u, system->getNumTechniques());
    Manager().destroyParticleSystem(other, &Scene());
    EXPECT_EQ(1, parked);
    EXPECT_EQ(1, kept);
    // The moved emitter belongs to the second technique, which is still in the old system, so
    // destroying its former owner leaves it alone.
    EXPECT_EQ(0, moved);
    system->destroyTechnique(second);
    EXPECT_EQ(1, moved);
}

TEST_F(ParticleUniverseTest, DestroyingASystemReleasesEveryChildsLinkOnce)
{
    int releases = 0;
    ParticleTechnique* technique = system->createTechnique();
    Probe(technique, releases);
    Probe(technique->createEmitter("Vertex"), releases);
    Probe(technique->createAffector("Jet"), releases);
    // Taken off the list, the affector still belongs to its technique and must be released with
    // it.
    technique->removeAffector(technique->getAffector(size_t(0)));
    Probe(system->getTechnique(size_t(0))->createEmitter("Slave"), releases);
    Manager().destroyParticleSystem("Plume", &Scene());
    // The four are the added technique, its emitter, its removed affector, and the emitter in the
    // template's technique.
    EXPECT_EQ(4, releases);
}

TEST_F(ParticleUniverseTest, EmittedObjectsAreThoseAnEmitterNames)
{
    ParticleTechnique* technique = system->getTechnique(size_t(0));
    ParticleTechnique* emitted = system->createTechnique();
    emitted->setName("Sparks");
    ParticleUniverse::ParticleEmitter* source = technique->createEmitter("Position");
    ParticleUniverse::ParticleEmitter* target = technique->createEmitter("Circle");
    target->setName("Ring");
    technique->createAffector("Vortex")->setName("Swirl");
    EXPECT_EQ(0u, technique->getNumEmittedEmitters());
    for (const char* name : {"Ring", "Swirl", "Sparks"})
    {
        // The same emitter is renamed on each pass, so the previous match must drop out: at
        // "Swirl" the emitter count is back to 0.
        source->setEmitsName(name);
        const std::string what = name;
        EXPECT_EQ(what == "Ring" ? 1u : 0u, technique->getNumEmittedEmitters()) << name;
        EXPECT_EQ(what == "Swirl" ? 1u : 0u, technique->getNumEmittedAffectors()) << name;
        // Emitted emitters and affectors are counted by the technique, but emitted techniques by
        // the system, since the named one is a sibling of the emitter's own.
        EXPECT_EQ(what == "Sparks" ? 1u : 0u, system->getNumEmittedTechniques()) << name;
    }
}

}
