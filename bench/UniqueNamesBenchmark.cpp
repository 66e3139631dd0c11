// Naming scene nodes the way the game does (ask the facade for the unique
// name of "Node", then add the node under it) beside naming them by a
// counter, for 1,000 and 10,000 nodes, both adding through the facade's
// NodeAdd: the plain walk would make the first way quadratic, the
// remembered walks, whose objects are watched through their API links, keep
// it within 1.6 times the counter.
//
// And the facade's NodeGet beside Ogre's bare getSceneNode over 10,000
// nodes.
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

const BenchSupport::Sized<int> kLookupNodes(10000, 200);
/// NodeGet's own target; the naming pairs share RunPairs' target.
constexpr double kNodeGetTarget = 2.00;

std::unique_ptr<TestSupport::CHeadlessFacade> shared;

TestSupport::CHeadlessFacade& Shared()
{
    if (!shared)
        shared = std::make_unique<TestSupport::CHeadlessFacade>();
    return *shared;
}

/// The look-ups' scene, apart from the naming pairs' scene, which those
/// clear on every iteration: the pairs take turns round by round.
std::unique_ptr<TestSupport::CHeadlessFacade> lookup;

TestSupport::CHeadlessFacade& Lookup()
{
    if (!lookup)
        lookup = std::make_unique<TestSupport::CHeadlessFacade>();
    return *lookup;
}

/// Starts each iteration on an empty scene, untimed.
void ClearUntimed(benchmark::State& state, Ogre::SceneManager& scene)
{
    state.PauseTiming();
    scene.clearScene();
    state.ResumeTiming();
}

void UniqueNodeNames(benchmark::State& state, int count)
{
    TorvaneApi::CGraphicsAPIInterface& facade = Shared().facade;
    Ogre::SceneManager& scene = *Shared().ogre.Scene();
    for (auto _ : state)
    {
        ClearUntimed(state, scene);
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(facade.NodeAdd(facade.NodeGetUniqueName("Node")));
    }
    scene.clearScene();
    state.SetItemsProcessed(state.iterations() * count);
}

void CounterNodeNames(benchmark::State& state, int count)
{
    TorvaneApi::CGraphicsAPIInterface& facade = Shared().facade;
    Ogre::SceneManager& scene = *Shared().ogre.Scene();
    for (auto _ : state)
    {
        ClearUntimed(state, scene);
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(facade.NodeAdd("Node" + std::to_string(i)));
    }
    scene.clearScene();
    state.SetItemsProcessed(state.iterations() * count);
}

// RunPairs takes plain functions: one per size.
void UniqueNames1000(benchmark::State& state) { UniqueNodeNames(state, BenchSupport::BySize(1000, 50)); }
void Counter1000(benchmark::State& state) { CounterNodeNames(state, BenchSupport::BySize(1000, 50)); }
void UniqueNames10000(benchmark::State& state) { UniqueNodeNames(state, BenchSupport::BySize(10000, 200)); }
void Counter10000(benchmark::State& state) { CounterNodeNames(state, BenchSupport::BySize(10000, 200)); }

/// The names of kLookupNodes nodes made in the look-ups' scene, made once.
const std::vector<std::string>& LookupNodes()
{
    static std::vector<std::string> names;
    if (names.empty())
    {
        Ogre::SceneManager& scene = *Lookup().ogre.Scene();
        for (int i = 0; i < kLookupNodes; ++i)
        {
            names.push_back("Lookup" + std::to_string(i));
            scene.getRootSceneNode()->createChildSceneNode(names.back());
        }
    }
    return names;
}

void FacadeNodeGet(benchmark::State& state)
{
    const std::vector<std::string>& names = LookupNodes();
    TorvaneApi::CGraphicsAPIInterface& facade = Lookup().facade;
    std::size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(facade.NodeGet(names[next]));
        next = next + 1 == names.size() ? 0 : next + 1;
    }
}

void BareGetSceneNode(benchmark::State& state)
{
    const std::vector<std::string>& names = LookupNodes();
    Ogre::SceneManager& scene = *Lookup().ogre.Scene();
    std::size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(scene.getSceneNode(names[next]));
        next = next + 1 == names.size() ? 0 : next + 1;
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "1,000 nodes named from \"Node\"", "UniqueNames1000", UniqueNames1000, "Counter1000", Counter1000 },
          { "10,000 nodes named from \"Node\"", "UniqueNames10000", UniqueNames10000, "Counter10000", Counter10000 },
          { "NodeGet over 10,000 nodes", "FacadeNodeGet", FacadeNodeGet, "BareGetSceneNode", BareGetSceneNode,
            kNodeGetTarget } },
        "engine/plain", 1.60);
    lookup.reset();
    shared.reset();
    return result;
}
