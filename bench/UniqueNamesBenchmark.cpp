// Naming scene nodes the way the game does (ask the facade for the unique
// name of "Node", then add the node under it) beside naming them by a
// counter, for 1,000 and 10,000 nodes: the plain walk would make the first
// way quadratic, the remembered walks keep it within twice the counter.
// Both sides add their nodes as the facade's NodeAdd does (the node and its
// API object, under the render section), and the naming side takes the
// section once more for its question, as NodeGetUniqueName does.
//
// And the facade's node lookup by name (one lookup and the link to the
// node's API object, under the render section) beside Ogre's bare
// getSceneNode over 10,000 nodes.
//
// The facade object itself needs the graphics application over a window;
// its operations' work runs here over the headless Ogre of the tests (no
// display needed), with a critical section of the render section's kind.

#include <SceneObjects.h>
#include <UniqueNames.h>

#include <Core/os/CriticalSection.h>

#include "BenchmarkPairs.h"

#include <HeadlessOgre.h>

#include <OGRE/Ogre.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const int kLookupNodes = 10000;

std::unique_ptr<TestSupport::CHeadlessOgre> ogre;

Ogre::SceneManager& Scene()
{
    if (!ogre)
        ogre = std::make_unique<TestSupport::CHeadlessOgre>();
    return *ogre->Scene();
}

/// Starts each iteration on an empty scene, untimed.
void ClearUntimed(benchmark::State& state, Ogre::SceneManager& scene)
{
    state.PauseTiming();
    scene.clearScene();
    state.ResumeTiming();
}

/// What the facade's NodeAdd does with a free name.
void AddNode(Core::Os::CCriticalSection& render, Ogre::SceneManager& scene, const std::string& name)
{
    Core::Os::CScopedLock lock(render);
    benchmark::DoNotOptimize(Prismane::LinkedNode(scene.createSceneNode(name)));
}

void UniqueNodeNames(benchmark::State& state, int count)
{
    Ogre::SceneManager& scene = Scene();
    Core::Os::CCriticalSection render;
    Prismane::CUniqueNames names;
    for (auto _ : state)
    {
        ClearUntimed(state, scene);
        for (int i = 0; i < count; ++i)
        {
            std::string name;
            {
                Core::Os::CScopedLock lock(render);
                name = names.Next(scene, Prismane::CUniqueNames::NODE, "Node");
            }
            AddNode(render, scene, name);
        }
    }
    scene.clearScene();
    state.SetItemsProcessed(state.iterations() * count);
}

void CounterNodeNames(benchmark::State& state, int count)
{
    Ogre::SceneManager& scene = Scene();
    Core::Os::CCriticalSection render;
    for (auto _ : state)
    {
        ClearUntimed(state, scene);
        for (int i = 0; i < count; ++i)
            AddNode(render, scene, "Node" + std::to_string(i));
    }
    scene.clearScene();
    state.SetItemsProcessed(state.iterations() * count);
}

// RunPairs takes plain functions: one per size.
void UniqueNames1000(benchmark::State& state) { UniqueNodeNames(state, 1000); }
void Counter1000(benchmark::State& state) { CounterNodeNames(state, 1000); }
void UniqueNames10000(benchmark::State& state) { UniqueNodeNames(state, 10000); }
void Counter10000(benchmark::State& state) { CounterNodeNames(state, 10000); }

/// The names of kLookupNodes nodes made in the shared scene, made once.
const std::vector<std::string>& LookupNodes()
{
    static std::vector<std::string> names;
    if (names.empty())
    {
        Ogre::SceneManager& scene = Scene();
        scene.clearScene();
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
    Ogre::SceneManager& scene = Scene();
    Core::Os::CCriticalSection render;
    std::size_t next = 0;
    for (auto _ : state)
    {
        Core::Os::CScopedLock lock(render);
        Ogre::SceneNode* node = scene.getSceneNode(names[next], false);
        if (node == nullptr)
            state.SkipWithError("node missing");
        benchmark::DoNotOptimize(Prismane::LinkedNode(node));
        next = next + 1 == names.size() ? 0 : next + 1;
    }
}

void BareGetSceneNode(benchmark::State& state)
{
    const std::vector<std::string>& names = LookupNodes();
    Ogre::SceneManager& scene = Scene();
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
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "1,000 nodes named from \"Node\"", "UniqueNames1000", UniqueNames1000, "Counter1000", Counter1000 },
          { "10,000 nodes named from \"Node\"", "UniqueNames10000", UniqueNames10000, "Counter10000", Counter10000 },
          { "NodeGet over 10,000 nodes", "FacadeNodeGet", FacadeNodeGet, "BareGetSceneNode", BareGetSceneNode } },
        "engine/plain", 2.00);
    ogre.reset();
    return result;
}
