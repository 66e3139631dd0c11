// Two scene families through the facade beside plain Ogre doing the same
// work: BillboardSetGetAll over 5,000 billboard sets beside a bare walk of
// the scene manager's billboard sets (getMovableObjects), and a renderable
// line's refill and Update with 1,000 points beside a dynamic manual object
// rewritten with the same points (beginUpdate ... end).
//
// The facade runs over an application manager that was never set up,
// given the headless Ogre's scene manager: no display is needed.

#include "BenchmarkPairs.h"

#include <HeadlessFacade.h>

#include <OGRE/Ogre.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const int kBillboardSets = 5000;
const int kLinePoints = 1000;

std::unique_ptr<TestSupport::CHeadlessFacade> shared;

/// The shared scene with kBillboardSets billboard sets, made once; each has
/// its API object already, as after a scene load.
TestSupport::CHeadlessFacade& Shared()
{
    if (!shared)
    {
        shared = std::make_unique<TestSupport::CHeadlessFacade>();
        for (int i = 0; i < kBillboardSets; ++i)
            shared->facade.BillboardSetAdd("Set" + std::to_string(i));
    }
    return *shared;
}

/// The i-th point of the benchmark's line.
Ogre::Vector3 Point(int i) { return Ogre::Vector3(float(i), float(i % 7), float(-i)); }

void FacadeBillboardSetGetAll(benchmark::State& state)
{
    TorvaneApi::CGraphicsAPIInterface& facade = Shared().facade;
    for (auto _ : state)
        benchmark::DoNotOptimize(facade.BillboardSetGetAll());
}

void BareGetMovableObjects(benchmark::State& state)
{
    Ogre::SceneManager& scene = *Shared().ogre.Scene();
    for (auto _ : state)
    {
        std::vector<Ogre::BillboardSet*> list;
        for (const auto& entry : scene.getMovableObjects(Ogre::BillboardSetFactory::FACTORY_TYPE_NAME))
            list.push_back(static_cast<Ogre::BillboardSet*>(entry.second));
        benchmark::DoNotOptimize(list);
    }
}

void FacadeLineUpdate(benchmark::State& state)
{
    TorvaneApi::CGraphicsAPIInterface& facade = Shared().facade;
    TorvaneApi::IRenderableLine* line = facade.HasRenderableLine("Line")
                                            ? facade.RenderableLineGet("Line")
                                            : facade.RenderableLineAdd("Line", "", TorvaneApi::GOT_LINE_STRIP);
    for (auto _ : state)
    {
        line->Clear();
        for (int i = 0; i < kLinePoints; ++i)
        {
            const Ogre::Vector3 point = Point(i);
            line->AddPoint(point.x, point.y, point.z);
        }
        line->Update();
    }
}

void BareManualObjectUpdate(benchmark::State& state)
{
    Ogre::SceneManager& scene = *Shared().ogre.Scene();
    Ogre::ManualObject* manual = nullptr;
    if (scene.hasManualObject("Manual"))
        manual = scene.getManualObject("Manual");
    else
    {
        manual = scene.createManualObject("Manual");
        manual->setDynamic(true);
        manual->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_LINE_STRIP);
        for (int i = 0; i < kLinePoints; ++i)
            manual->position(Point(i));
        manual->end();
    }
    for (auto _ : state)
    {
        manual->beginUpdate(0);
        for (int i = 0; i < kLinePoints; ++i)
            manual->position(Point(i));
        manual->end();
    }
}

}

int main(int argc, char** argv)
{
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "BillboardSetGetAll over 5,000 billboard sets", "FacadeBillboardSetGetAll", FacadeBillboardSetGetAll,
            "BareGetMovableObjects", BareGetMovableObjects },
          { "Line Update of 1,000 points", "FacadeLineUpdate", FacadeLineUpdate, "BareManualObjectUpdate",
            BareManualObjectUpdate, 1.5 } },
        "engine/plain", 2.00);
    shared.reset();
    return result;
}
