// The facade's MeshInstanceGet beside Ogre's bare SceneManager::getEntity
// over 10,000 entities, looked up by name in turn: the facade adds only its
// render section and the find of the API object through the entity's link.
//
// The facade runs over an application manager that was never set up,
// given the headless Ogre's scene manager: no display is needed, and every
// call takes the render section as in the engine.


#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessFacade.h"

#include <OGRE/Ogre.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kEntities(10000, 100);

std::unique_ptr<TestSupport::CHeadlessFacade> shared;

TestSupport::CHeadlessFacade& Shared()
{
    if (!shared)
    {
        shared = std::make_unique<TestSupport::CHeadlessFacade>();
        shared->ogre.MakeCubeMesh("Cube");
    }
    return *shared;
}

/// The names of kEntities entities of the cube in the shared scene, made
/// once; each has its API object already, as after a scene load.
const std::vector<std::string>& Entities()
{
    static std::vector<std::string> names;
    if (names.empty())
    {
        for (int i = 0; i < kEntities; ++i)
        {
            names.push_back("Entity" + std::to_string(i));
            Shared().facade.MeshInstanceAdd(names.back(), "Cube");
        }
    }
    return names;
}

void FacadeMeshInstanceGet(benchmark::State& state)
{
    const std::vector<std::string>& names = Entities();
    TorvaneApi::CGraphicsAPIInterface& facade = Shared().facade;
    std::size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(facade.MeshInstanceGet(names[next]));
        next = next + 1 == names.size() ? 0 : next + 1;
    }
}

void BareGetEntity(benchmark::State& state)
{
    const std::vector<std::string>& names = Entities();
    Ogre::SceneManager& scene = *Shared().ogre.Scene();
    std::size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(scene.getEntity(names[next]));
        next = next + 1 == names.size() ? 0 : next + 1;
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "MeshInstanceGet over 10,000 entities", "FacadeMeshInstanceGet", FacadeMeshInstanceGet, "BareGetEntity",
            BareGetEntity } },
        "engine/plain", 2.00);
    shared.reset();
    return result;
}
