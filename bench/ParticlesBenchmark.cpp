// The facade's ParticleSystemGetAll beside a bare walk of the scene
// manager's particle systems (getMovableObjects) over 5,000 systems: the
// facade adds only its render section and the find of each API object
// through the system's link.
//
// The facade runs over an application manager that was never set up,
// given the headless Ogre's scene manager: no display is needed.

#include "BenchmarkPairs.h"

#include <HeadlessFacade.h>

#include <OGRE/Ogre.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const int kSystems = 5000;

std::unique_ptr<TestSupport::CHeadlessFacade> shared;

/// The shared scene with kSystems particle systems, made once; each has its
/// API object already, as after a scene load.
TestSupport::CHeadlessFacade& Shared()
{
    if (!shared)
    {
        shared = std::make_unique<TestSupport::CHeadlessFacade>();
        Ogre::ParticleSystemManager::getSingleton().createTemplate("BenchSparks", Ogre::RGN_DEFAULT);
        for (int i = 0; i < kSystems; ++i)
            shared->facade.ParticleSystemAdd("System" + std::to_string(i), "BenchSparks");
    }
    return *shared;
}

void FacadeParticleSystemGetAll(benchmark::State& state)
{
    TorvaneApi::CGraphicsAPIInterface& facade = Shared().facade;
    for (auto _ : state)
        benchmark::DoNotOptimize(facade.ParticleSystemGetAll());
}

void BareGetMovableObjects(benchmark::State& state)
{
    Ogre::SceneManager& scene = *Shared().ogre.Scene();
    for (auto _ : state)
    {
        std::vector<Ogre::ParticleSystem*> list;
        for (const auto& entry : scene.getMovableObjects(Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME))
            list.push_back(static_cast<Ogre::ParticleSystem*>(entry.second));
        benchmark::DoNotOptimize(list);
    }
}

}

int main(int argc, char** argv)
{
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "ParticleSystemGetAll over 5,000 systems", "FacadeParticleSystemGetAll", FacadeParticleSystemGetAll,
            "BareGetMovableObjects", BareGetMovableObjects } },
        "engine/plain", 2.00);
    shared.reset();
    return result;
}
