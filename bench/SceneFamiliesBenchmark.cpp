// Two scene families through the facade beside plain Ogre doing the same
// work: BillboardSetGetAll over 5,000 billboard sets beside a bare walk of
// the scene manager's billboard sets (getMovableObjects), and a renderable
// line's refill and Update with 1,000 points beside a dynamic manual object
// rewritten with the same points (beginUpdate ... end).
//
// BillboardSetGetAll hands out each set's API object, not the Ogre set: the
// bare walk does the same in plain Ogre, over a scene of its own whose 5,000
// sets each carry the application's object in their user bindings, and
// collects those objects (read from each set's bindings) rather than the
// sets themselves.
//
// The facade runs over an application manager that was never set up,
// given the headless Ogre's scene manager: no display is needed.

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessFacade.h"

#include <OGRE/Ogre.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kBillboardSets(5000, 100);
const BenchSupport::Sized<int> kLinePoints(1000, 50);

std::unique_ptr<TestSupport::CHeadlessFacade> shared;

/// What a plain Ogre application keeps for each of its billboard sets,
/// reached through the set's user bindings.
struct CPlainSet
{
    Ogre::BillboardSet* set;
};

std::unique_ptr<TestSupport::CHeadlessOgre> plain;
std::vector<std::unique_ptr<CPlainSet>> plainSets;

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

/// The plain scene with kBillboardSets billboard sets, made once, each
/// linked to its application object as the shared scene's are to their API
/// objects.
Ogre::SceneManager& Plain()
{
    if (!plain)
    {
        plain = std::make_unique<TestSupport::CHeadlessOgre>();
        for (int i = 0; i < kBillboardSets; ++i)
        {
            Ogre::BillboardSet* set = plain->Scene()->createBillboardSet("Set" + std::to_string(i), 20);
            plainSets.push_back(std::make_unique<CPlainSet>(CPlainSet{ set }));
            static_cast<Ogre::MovableObject*>(set)->getUserObjectBindings().setUserAny(
                Ogre::Any(plainSets.back().get()));
        }
    }
    return *plain->Scene();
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
    Ogre::SceneManager& scene = Plain();
    for (auto _ : state)
    {
        std::vector<CPlainSet*> list;
        for (const auto& entry : scene.getMovableObjects(Ogre::BillboardSetFactory::FACTORY_TYPE_NAME))
            list.push_back(Ogre::any_cast<CPlainSet*>(entry.second->getUserObjectBindings().getUserAny()));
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
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "BillboardSetGetAll over 5,000 billboard sets", "FacadeBillboardSetGetAll", FacadeBillboardSetGetAll,
            "BareGetMovableObjects", BareGetMovableObjects },
          { "Line Update of 1,000 points", "FacadeLineUpdate", FacadeLineUpdate, "BareManualObjectUpdate",
            BareManualObjectUpdate, 1.5 } },
        "engine/plain", 2.00);
    plain.reset();
    plainSets.clear();
    shared.reset();
    return result;
}
