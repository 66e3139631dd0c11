// A manual object of 10,000 coloured vertices and 10,000 indices built
// through its API object beside a bare Ogre::ManualObject given the same
// calls: the API object adds a virtual call, the check of the section's
// state and of each number, and the bound of each index, per call.
//
// Both run on the headless Ogre of the tests, through a facade over an
// application manager that was never set up: no display is needed.

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessFacade.h"

#include <OGRE/Ogre.h>

#include <memory>

namespace
{

const BenchSupport::Sized<unsigned int> kVertices(10000, 200);

std::unique_ptr<TestSupport::CHeadlessFacade> shared;

TestSupport::CHeadlessFacade& Shared()
{
    if (!shared)
        shared = std::make_unique<TestSupport::CHeadlessFacade>();
    return *shared;
}

/// The x of vertex i: a line of points, so that nothing depends on the data.
float XOf(unsigned int i) { return static_cast<float>(i) * 0.001f; }

void ApiManualObject(benchmark::State& state)
{
    TorvaneApi::IManualObject* object = Shared().facade.ManualObjectAdd("ThroughTheApi");
    for (auto _ : state)
    {
        object->Clear();
        object->Begin("BaseWhiteNoLighting", TorvaneApi::GOT_LINE_STRIP);
        for (unsigned int i = 0; i < kVertices; ++i)
        {
            object->Position(XOf(i), 0.5f, 0.25f);
            object->Colour(1.0f, 0.0f, 0.0f, 1.0f);
        }
        for (unsigned int i = 0; i < kVertices; ++i)
            object->Index(i);
        object->End();
    }
    Shared().facade.ManualObjectRemove(object);
}

void BareManualObject(benchmark::State& state)
{
    Ogre::SceneManager& scene = *Shared().ogre.Scene();
    Ogre::ManualObject* object = scene.createManualObject("Bare");
    for (auto _ : state)
    {
        object->clear();
        object->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_LINE_STRIP,
                      Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        for (unsigned int i = 0; i < kVertices; ++i)
        {
            object->position(XOf(i), 0.5f, 0.25f);
            object->colour(1.0f, 0.0f, 0.0f, 1.0f);
        }
        for (unsigned int i = 0; i < kVertices; ++i)
            object->index(i);
        object->end();
    }
    scene.destroyManualObject(object);
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "A manual object of 10,000 vertices and indices", "ApiManualObject", ApiManualObject,
            "BareManualObject", BareManualObject } },
        "engine/plain", 1.50);
    shared.reset();
    return result;
}
