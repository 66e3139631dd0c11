// The facade's ParticleSystemGetAll beside a bare walk of the scene
// manager's particle systems (getMovableObjects) over 5,000 systems: the
// facade adds only its render section and the find of each API object
// through the system's link.
//
// The facade hands out each system's API object, not the Ogre system: the
// bare walk does the same in plain Ogre, over a scene of its own whose 5,000
// systems each carry the application's object in their user bindings, and
// collects those objects (read from each system's bindings) rather than the
// systems themselves.
//
// The facade runs over an application manager that was never set up,
// given the headless Ogre's scene manager: no display is needed.

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessFacade.h"

#include <OGRE/Ogre.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kSystems(5000, 100);

std::unique_ptr<TestSupport::CHeadlessFacade> shared;

/// What a plain Ogre application keeps for each of its particle systems,
/// reached through the system's user bindings.
struct CPlainSystem
{
    Ogre::ParticleSystem* system;
};

std::unique_ptr<TestSupport::CHeadlessOgre> plain;
std::vector<std::unique_ptr<CPlainSystem>> plainSystems;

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

/// The plain scene with kSystems particle systems of the same template,
/// made once, each linked to its application object as the shared scene's
/// are to their API objects.
Ogre::SceneManager& Plain()
{
    Shared();
    if (!plain)
    {
        plain = std::make_unique<TestSupport::CHeadlessOgre>();
        for (int i = 0; i < kSystems; ++i)
        {
            Ogre::ParticleSystem* system =
                plain->Scene()->createParticleSystem("System" + std::to_string(i), "BenchSparks");
            plainSystems.push_back(std::make_unique<CPlainSystem>(CPlainSystem{ system }));
            system->getUserObjectBindings().setUserAny(Ogre::Any(plainSystems.back().get()));
        }
    }
    return *plain->Scene();
}

void FacadeParticleSystemGetAll(benchmark::State& state)
{
    TorvaneApi::CGraphicsAPIInterface& facade = Shared().facade;
    for (auto _ : state)
        benchmark::DoNotOptimize(facade.ParticleSystemGetAll());
}

void BareGetMovableObjects(benchmark::State& state)
{
    Ogre::SceneManager& scene = Plain();
    for (auto _ : state)
    {
        std::vector<CPlainSystem*> list;
        for (const auto& entry : scene.getMovableObjects(Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME))
            list.push_back(Ogre::any_cast<CPlainSystem*>(entry.second->getUserObjectBindings().getUserAny()));
        benchmark::DoNotOptimize(list);
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "ParticleSystemGetAll over 5,000 systems", "FacadeParticleSystemGetAll", FacadeParticleSystemGetAll,
            "BareGetMovableObjects", BareGetMovableObjects } },
        "engine/plain", 2.00);
    plain.reset();
    plainSystems.clear();
    shared.reset();
    return result;
}
