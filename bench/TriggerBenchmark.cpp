// The area-trigger manager's check of 50 triggers watching 1,000 nodes each
// beside a bare loop doing the same containment tests over the same nodes
// (their world positions, a distance per node, the same sphere and box
// tests): the manager adds only its collections' walk and keeping each
// trigger's inside set.
//
// The nodes live in the headless Ogre of the tests: no display is needed.
// Half the triggers are spheres and half boxes; the nodes alternate between
// sphere and box volumes and are spread so that some are inside each trigger.

#include "bench/BenchmarkPairs.h"

#include "graphics/scene/AreaTriggerManager.h"
#include "tests/support/HeadlessOgre.h"

#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kTriggers(50, 5);
const BenchSupport::Sized<int> kNodes(1000, 50);

struct CScene
{
    CScene()
    {
        Ogre::SceneNode* root = ogre.Scene()->getRootSceneNode();
        for (int i = 0; i < kNodes; ++i)
        {
            const Ogre::Vector3 at(float(i % 10) * 4, float((i / 10) % 10) * 4, float(i / 100) * 4);
            nodes.push_back(root->createChildSceneNode("Node" + std::to_string(i), at));
            volumes.push_back(i % 2 == 0 ? Ogre::Vector3(1, -1, -1) : Ogre::Vector3(1, 1, 1));
        }
        for (int t = 0; t < kTriggers; ++t)
        {
            Prismane::CAreaTrigger& trigger = *manager.AddAreaTrigger("Trigger" + std::to_string(t));
            trigger.SetShape(t % 2);
            trigger.SetSize(Ogre::Vector3(6, 6, 6));
            trigger.SetPosition(Ogre::Vector3(float(t % 10) * 4, float(t / 10) * 8, float(t % 7) * 5));
            for (int i = 0; i < kNodes; ++i)
                trigger.AddNodeToCheck(nodes[i], volumes[i].y < 0 ? 0 : 1, volumes[i]);
            triggers.push_back(&trigger);
        }
        root->_update(true, false);
    }

    TestSupport::CHeadlessOgre ogre;
    std::vector<Ogre::SceneNode*> nodes;
    std::vector<Ogre::Vector3> volumes;
    Prismane::CAreaTriggerManager manager;
    std::vector<Prismane::CAreaTrigger*> triggers;
};

std::unique_ptr<CScene> shared;

CScene& Shared()
{
    if (!shared)
        shared = std::make_unique<CScene>();
    return *shared;
}

void UpdateTriggers(benchmark::State& state)
{
    CScene& scene = Shared();
    for (auto _ : state)
        scene.manager.UpdateTriggers();
}

void BareDistanceLoop(benchmark::State& state)
{
    CScene& scene = Shared();
    std::vector<char> inside(kTriggers * kNodes, 0);
    for (auto _ : state)
    {
        for (int t = 0; t < kTriggers; ++t)
        {
            const Prismane::CAreaTrigger& trigger = *scene.triggers[t];
            for (int i = 0; i < kNodes; ++i)
            {
                const Ogre::Vector3& at = scene.nodes[i]->_getDerivedPosition();
                float distance = trigger.GetPosition().distance(at);
                benchmark::DoNotOptimize(distance);
                inside[t * kNodes + i] = Prismane::CAreaTrigger::Contains(
                    trigger.GetShape(), trigger.GetPosition(), trigger.GetSize(), at, scene.volumes[i]);
            }
        }
        benchmark::DoNotOptimize(inside.data());
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "UpdateTriggers, 50 triggers x 1,000 nodes", "UpdateTriggers", UpdateTriggers, "BareDistanceLoop",
            BareDistanceLoop } },
        "engine/plain", 1.50);
    shared.reset();
    return result;
}
