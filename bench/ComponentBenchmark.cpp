// A frame of the game moving its actors: 1,000 node components placed
// through the component's SetPosition, which reaches the scene node through
// the graphics module's node object, beside setting the same 1,000 Ogre
// nodes directly.
//
// The facade runs over an application manager that was never set up, given
// the headless Ogre's scene manager: no display is needed.

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "logic/LogicManager.h"
#include "graphics/objects/Node.h"
#include "logic/module/BuiltInFactories.h"

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessOgre.h"

#include <OGRE/Ogre.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kNodes(1000, 50);

/// Ogre without a display, the facade over its scene manager, 1,000 nodes
/// and a node component linked to each.
struct CMovingNodes
{
    CMovingNodes() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
        Axilane::CLogicManager::GetInstance()->SetGraphicsInterface(&facade);
        for (const Axilane::SBuiltInComponentKind& kind : Axilane::GetBuiltInComponentKinds())
            if (std::string(kind.typeName) == "Node")
                factory = std::make_unique<Axilane::CBuiltInComponentFactory>(kind);
        for (int i = 0; i < kNodes; ++i)
        {
            const std::string name = "Mover" + std::to_string(i);
            TorvaneApi::INode* node = facade.NodeAdd(name);
            ogreNodes.push_back(static_cast<TorvaneApi::CNode*>(node)->GetOgreObject());
            components.push_back(factory->Create(nullptr, name));
            components.back()->SetPropertyValue("Object", name);
        }
    }

    ~CMovingNodes()
    {
        for (TorvaneApi::IComponent* component : components)
            factory->Destroy(component);
        Axilane::CLogicManager::GetInstance()->SetGraphicsInterface(nullptr);
    }

    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    std::unique_ptr<Axilane::CBuiltInComponentFactory> factory;
    std::vector<TorvaneApi::IComponent*> components;
    std::vector<Ogre::SceneNode*> ogreNodes;
};

std::unique_ptr<CMovingNodes> shared;

CMovingNodes& Shared()
{
    if (!shared)
        shared = std::make_unique<CMovingNodes>();
    return *shared;
}

void ThroughComponents(benchmark::State& state)
{
    const std::vector<TorvaneApi::IComponent*>& components = Shared().components;
    float frame = 0.0f;
    for (auto _ : state)
    {
        float x = 0.0f;
        for (TorvaneApi::IComponent* component : components)
            component->SetPosition(TorvaneMath::CVector3(x++, frame, 0.0f));
        frame += 1.0f;
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}

void BareOgre(benchmark::State& state)
{
    const std::vector<Ogre::SceneNode*>& nodes = Shared().ogreNodes;
    float frame = 0.0f;
    for (auto _ : state)
    {
        float x = 0.0f;
        for (Ogre::SceneNode* node : nodes)
            node->setPosition(x++, frame, 0.0f);
        frame += 1.0f;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        {{"1,000 node components moved per frame", "ThroughComponents", ThroughComponents, "BareOgre", BareOgre}},
        "engine/plain", 1.30);
    shared.reset();
    return result;
}
