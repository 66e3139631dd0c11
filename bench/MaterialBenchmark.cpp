// The facade's MaterialGet beside Ogre's bare MaterialManager::getByName
// over 1,000 materials, looked up by name in turn: the facade adds only its
// render section and the find of the API object through the side table.
//
// On the headless Ogre of the tests: no display needed.

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessFacade.h"

#include <OGRE/Ogre.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kMaterials(1000, 50);

std::unique_ptr<TestSupport::CHeadlessFacade> shared;

TestSupport::CHeadlessFacade& Shared()
{
    if (!shared)
        shared = std::make_unique<TestSupport::CHeadlessFacade>();
    return *shared;
}

/// The names of kMaterials materials, made once; each has its API object
/// already, as after a scene load.
const std::vector<std::string>& Materials()
{
    static std::vector<std::string> names;
    if (names.empty())
    {
        for (int i = 0; i < kMaterials; ++i)
        {
            names.push_back("Material" + std::to_string(i));
            Shared().facade.MaterialAdd(names.back(), "General");
        }
    }
    return names;
}

void FacadeMaterialGet(benchmark::State& state)
{
    const std::vector<std::string>& names = Materials();
    TorvaneApi::CGraphicsAPIInterface& facade = Shared().facade;
    std::size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(facade.MaterialGet(names[next]));
        next = next + 1 == names.size() ? 0 : next + 1;
    }
}

void BareGetByName(benchmark::State& state)
{
    const std::vector<std::string>& names = Materials();
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    std::size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(materials.getByName(names[next]));
        next = next + 1 == names.size() ? 0 : next + 1;
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "MaterialGet over 1,000 materials", "FacadeMaterialGet", FacadeMaterialGet, "BareGetByName",
            BareGetByName } },
        "engine/plain", 2.00);
    for (const std::string& name : Materials())
        Ogre::MaterialManager::getSingleton().remove(name, "General");
    shared.reset();
    return result;
}
