// Filling a billboard set with 10,000 billboards through its API object's
// AddBillboard beside Ogre's bare createBillboard. Each side starts from an
// emptied set whose pool already holds them all, as a set refilled every
// few frames does; the API object's side also makes and keeps an API object
// per billboard and keeps the set's bounds current, which the bare side does
// once at the end.
//
// The sets live in the headless Ogre's scene, behind the facade of an
// application manager that was never set up: no display is needed.

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessFacade.h"
#include "graphics/objects/BillboardSet.h"

#include <OGRE/Ogre.h>

#include <memory>

namespace
{

const BenchSupport::Sized<int> kBillboards(10000, 200);

std::unique_ptr<TestSupport::CHeadlessFacade> shared;

TestSupport::CHeadlessFacade& Shared()
{
    if (!shared)
        shared = std::make_unique<TestSupport::CHeadlessFacade>();
    return *shared;
}

/// A set of the shared scene whose pool holds kBillboards, made once.
TorvaneApi::CBillboardSet& PooledSet(const char* name)
{
    TorvaneApi::CGraphicsAPIInterface& facade = Shared().facade;
    if (!facade.HasBillboardSet(name))
        facade.BillboardSetAdd(name)->SetPoolSize(kBillboards);
    return *static_cast<TorvaneApi::CBillboardSet*>(facade.BillboardSetGet(name));
}

/// Where billboard i goes: a grid, so that the bounds keep growing.
Ogre::Vector3 Place(int i) { return Ogre::Vector3(static_cast<float>(i % 100), static_cast<float>(i / 100), 0); }

void ApiAddBillboard(benchmark::State& state)
{
    TorvaneApi::CBillboardSet& set = PooledSet("api");
    const TorvaneApi::CColourValue colour(1, 0.5f, 0);
    for (auto _ : state)
    {
        set.Clear();
        for (int i = 0; i < kBillboards; ++i)
        {
            const Ogre::Vector3 at = Place(i);
            benchmark::DoNotOptimize(set.AddBillboard(at.x, at.y, at.z, colour));
        }
    }
}

void BareCreateBillboard(benchmark::State& state)
{
    Ogre::BillboardSet& set = *PooledSet("bare").GetOgreObject();
    const Ogre::ColourValue colour(1, 0.5f, 0);
    for (auto _ : state)
    {
        set.clear();
        for (int i = 0; i < kBillboards; ++i)
            benchmark::DoNotOptimize(set.createBillboard(Place(i), colour));
        set._updateBounds();
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "AddBillboard of 10,000 billboards", "ApiAddBillboard", ApiAddBillboard, "BareCreateBillboard",
            BareCreateBillboard } },
        "engine/plain", 1.60);
    shared.reset();
    return result;
}
