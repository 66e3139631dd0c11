// The API objects of ParticleFX systems beside bare Ogre doing the same work:
// - GetParticle(i) and GetOwnWidth over 5,000 live particles beside
//   getParticle(i)->getOwnWidth(): the API adds its index check and the find
//   of the particle's API object in the system's table;
// - "Default_particle_width" and an emitter's "Emission_rate" set by name on
//   1,000 systems beside strtof and the bare setters: the API adds the row's
//   look-up and the check of the number.
//
// Both sides work on the same Ogre objects, made once through the facade over
// an application manager that was never set up, given the headless Ogre's
// scene manager with the ParticleFX plug-in loaded: no display is needed.

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessFacade.h"

#include <OGRE/Ogre.h>
#include <OGRE/OgrePlugin.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<unsigned int> kParticles(5000, 100);
const BenchSupport::Sized<int> kSystems(1000, 20);

struct CParticleScene
{
    TestSupport::CHeadlessFacade headless;
    /// The system of kParticles live particles, its API object and Ogre's.
    TorvaneApi::IParticleSystem* crowd = nullptr;
    Ogre::ParticleSystem* crowdOgre = nullptr;
    /// kSystems systems of one point emitter each, API objects and Ogre's.
    std::vector<TorvaneApi::IParticleSystem*> systems;
    std::vector<Ogre::ParticleSystem*> ogreSystems;
    std::vector<TorvaneApi::IParticleEmitter*> emitters;
    std::vector<Ogre::ParticleEmitter*> ogreEmitters;
};

/// The headless root makes no controller manager; a system hanging from a
/// node has its time controller made there. Outlives the scene.
std::unique_ptr<Ogre::ControllerManager> controllers;
std::unique_ptr<CParticleScene> shared;

/// The headless root loads plug-ins but never initialises, so the plug-in's
/// factories are registered by hand.
void LoadParticleFX()
{
    Ogre::Root& root = Ogre::Root::getSingleton();
    root.loadPlugin(BENCH_PARTICLEFX_PLUGIN);
    for (Ogre::Plugin* plugin : root.getInstalledPlugins())
        if (plugin->getName().find("ParticleFX") != std::string::npos)
            plugin->initialise();
}

CParticleScene& Shared()
{
    if (shared)
        return *shared;
    shared = std::make_unique<CParticleScene>();
    if (Ogre::ControllerManager::getSingletonPtr() == nullptr)
        controllers = std::make_unique<Ogre::ControllerManager>();
    LoadParticleFX();
    TorvaneApi::CGraphicsAPIInterface& facade = shared->headless.facade;
    facade.ParticleSystemCreateTemplate("BenchCrowd", Ogre::RGN_DEFAULT);
    shared->crowd = facade.ParticleSystemAdd("Crowd", "BenchCrowd");
    shared->crowdOgre = shared->headless.ogre.Scene()->getParticleSystem("Crowd");
    shared->crowd->SetParticleQuota(kParticles);
    // Ogre updates only a system that hangs from a node; an update makes the pool.
    shared->headless.ogre.Scene()->getRootSceneNode()->attachObject(shared->crowdOgre);
    shared->crowd->FastForward(0.1f, 0.1f);
    for (unsigned int i = 0; i < kParticles; ++i)
        shared->crowdOgre->createParticle()->setDimensions(1.0f + static_cast<float>(i % 7), 1.0f);
    for (int i = 0; i < kSystems; ++i)
    {
        const std::string name = "Jet" + std::to_string(i);
        shared->systems.push_back(facade.ParticleSystemAdd(name, "BenchCrowd"));
        shared->ogreSystems.push_back(shared->headless.ogre.Scene()->getParticleSystem(name));
        shared->emitters.push_back(shared->systems.back()->AddEmitter("Point"));
        shared->ogreEmitters.push_back(shared->ogreSystems.back()->getEmitter(0));
    }
    return *shared;
}

void ApiGetParticleWidth(benchmark::State& state)
{
    TorvaneApi::IParticleSystem& system = *Shared().crowd;
    unsigned int next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(system.GetParticle(next)->GetOwnWidth());
        next = next + 1 == kParticles ? 0 : next + 1;
    }
}

void BareGetParticleWidth(benchmark::State& state)
{
    Ogre::ParticleSystem& system = *Shared().crowdOgre;
    unsigned int next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(system.getParticle(next)->getOwnWidth());
        next = next + 1 == kParticles ? 0 : next + 1;
    }
}

/// Texts the rows are given in turn, as a scene load gives them.
const char* const kWidths[] = {"2.5", "3.25", "1.75", "4"};

void ApiDefaultWidthByName(benchmark::State& state)
{
    const std::vector<TorvaneApi::IParticleSystem*>& systems = Shared().systems;
    std::size_t next = 0;
    for (auto _ : state)
    {
        systems[next]->SetPropertyValue("Default_particle_width", kWidths[next & 3]);
        next = next + 1 == systems.size() ? 0 : next + 1;
    }
}

void BareDefaultWidth(benchmark::State& state)
{
    const std::vector<Ogre::ParticleSystem*>& systems = Shared().ogreSystems;
    std::size_t next = 0;
    for (auto _ : state)
    {
        Ogre::ParticleSystem& system = *systems[next];
        system.setDefaultDimensions(std::strtof(kWidths[next & 3], nullptr), system.getDefaultHeight());
        next = next + 1 == systems.size() ? 0 : next + 1;
    }
}

void ApiEmissionRateByName(benchmark::State& state)
{
    const std::vector<TorvaneApi::IParticleEmitter*>& emitters = Shared().emitters;
    std::size_t next = 0;
    for (auto _ : state)
    {
        emitters[next]->SetPropertyValue("Emission_rate", kWidths[next & 3]);
        next = next + 1 == emitters.size() ? 0 : next + 1;
    }
}

void BareEmissionRate(benchmark::State& state)
{
    const std::vector<Ogre::ParticleEmitter*>& emitters = Shared().ogreEmitters;
    std::size_t next = 0;
    for (auto _ : state)
    {
        emitters[next]->setEmissionRate(std::strtof(kWidths[next & 3], nullptr));
        next = next + 1 == emitters.size() ? 0 : next + 1;
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    BenchSupport::Pair particles{"GetParticle + GetOwnWidth over 5,000 particles", "ApiGetParticleWidth",
                                 ApiGetParticleWidth, "BareGetParticleWidth", BareGetParticleWidth};
    particles.ownTarget = 3.0;
    const int result = BenchSupport::RunPairs(
        argc, argv,
        {particles,
         {"Default_particle_width by name on 1,000 systems", "ApiDefaultWidthByName", ApiDefaultWidthByName,
          "BareDefaultWidth", BareDefaultWidth},
         {"Emission_rate by name on 1,000 emitters", "ApiEmissionRateByName", ApiEmissionRateByName,
          "BareEmissionRate", BareEmissionRate}},
        "engine/plain", 2.00);
    shared.reset();
    controllers.reset();
    return result;
}
