// Setting a node's transform from text by property name, as a scene load
// does (ten components: position, orientation and scale), beside parsing
// the same texts with strtof and calling setPosition, setOrientation and
// setScale on the Ogre node.
//
// The facade runs over an application manager that was never set up, given
// the headless Ogre's scene manager: no display is needed.

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/SceneObjects.h"

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessOgre.h"

#include <OGRE/Ogre.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

/// One component of a scene file's node: collection, name and text.
struct CComponent
{
    const char* collection;
    const char* name;
    const char* text;
};

const CComponent kComponents[] = {
    {"Position", "X", "12.500000"},   {"Position", "Y", "-3.250000"},   {"Position", "Z", "100.000000"},
    {"Orientation", "W", "0.707107"}, {"Orientation", "X", "0.000000"}, {"Orientation", "Y", "0.707107"},
    {"Orientation", "Z", "0.000000"}, {"Scale", "X", "2.000000"},       {"Scale", "Y", "2.000000"},
    {"Scale", "Z", "0.500000"}};

/// Ogre without a display, the facade over its scene manager and one node.
struct CFacadeOverHeadlessOgre
{
    CFacadeOverHeadlessOgre() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
        node = Prismane::SceneRootNode(*ogre.Scene(), facade.GetFacadeRef())
                   ->CreateChildNode("Loaded", TorvaneMath::CVector3(), TorvaneMath::CQuaternion());
    }

    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    TorvaneApi::INode* node;
};

std::unique_ptr<CFacadeOverHeadlessOgre> shared;

CFacadeOverHeadlessOgre& Shared()
{
    if (!shared)
        shared = std::make_unique<CFacadeOverHeadlessOgre>();
    return *shared;
}

void ByName(benchmark::State& state)
{
    TorvaneApi::INode* node = Shared().node;
    for (auto _ : state)
        for (const CComponent& component : kComponents)
            node->SetPropertyValue(component.name, component.text, node->GetCollection(component.collection));
    state.SetItemsProcessed(state.iterations());
}

float Parse(int index) { return std::strtof(kComponents[index].text, nullptr); }

void BareOgre(benchmark::State& state)
{
    Ogre::SceneNode* node = static_cast<TorvaneApi::CNode*>(Shared().node)->GetOgreObject();
    for (auto _ : state)
    {
        node->setPosition(Parse(0), Parse(1), Parse(2));
        node->setOrientation(Parse(3), Parse(4), Parse(5), Parse(6));
        node->setScale(Parse(7), Parse(8), Parse(9));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv, {{"node transform from text by name", "ByName", ByName, "BareOgre", BareOgre}}, "engine/plain",
        2.00);
    shared.reset();
    return result;
}
