// The scene actor's two hot paths beside plain loops doing the same work:
// a range query over 2,000 units (the AI asks several each frame) beside a
// loop over a vector of the same positions with the same squared-distance
// test, and one frame's sliced update of 1,000 idle units beside a loop
// calling the same units' update.

#include "bench/BenchmarkPairs.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/units/BaseUnit.h"

#include <TorvaneMath/Vector3.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

// Converted to int where it is used. The scenes read their counts only when a benchmark first asks
// for one, after main has called SettleMode.
const BenchSupport::Sized<int> kQueryUnits(2000, 50);
const BenchSupport::Sized<int> kUpdateUnits(1000, 50);
constexpr float kRange = 12.0f;

/// The scene and units of one side of the pairs, made once.
struct SBenchScene
{
    explicit SBenchScene(int count) : scene("Scene", nullptr, "Scene", nullptr)
    {
        // The fixed seed gives the same layout on every run of a build, so results from different
        // runs stay comparable.
        std::mt19937 random(17);
        std::uniform_real_distribution<float> coordinate(-60.0f, 60.0f);
        for (int index = 0; index < count; ++index)
        {
            units.push_back(std::make_unique<Ashgrave::CBaseUnit>("Unit" + std::to_string(index), nullptr,
                                                                  "EnemyUnit", nullptr));
            // One point goes to both the unit and the plain vector, so the two sides of the range
            // query test identical coordinates.
            const TorvaneMath::CVector3 at(coordinate(random), 0.0f, coordinate(random));
            units.back()->SetPosition(at);
            positions.push_back(at);
            // The scene is handed a raw pointer; ownership stays with the units vector.
            scene.AddUnit(units.back().get());
        }
    }
    // Members are destroyed in reverse order, so the units die before the scene. Releasing here
    // runs while every unit handed to the scene still exists.
    ~SBenchScene() { scene.Release(); }

    Ashgrave::CActorScene scene;
    std::vector<std::unique_ptr<Ashgrave::CBaseUnit>> units;
    std::vector<TorvaneMath::CVector3> positions;
};

std::unique_ptr<SBenchScene> queryScene;
std::unique_ptr<SBenchScene> updateScene;

SBenchScene& QueryScene()
{
    // Each benchmark calls this before its timing loop, so building the scene is never part of a
    // measured iteration.
    if (!queryScene)
        queryScene = std::make_unique<SBenchScene>(kQueryUnits);
    return *queryScene;
}

SBenchScene& UpdateScene()
{
    if (!updateScene)
        updateScene = std::make_unique<SBenchScene>(kUpdateUnits);
    return *updateScene;
}

// The circle of radius 12 spans x -7 to 17 and z -15 to 9, wholly inside the 120 by 120 field. It
// covers about 452 of 14,400 square units, so some 63 of 2,000 units should match.
const TorvaneMath::CVector3 kQueryPoint(5.0f, 0.0f, -3.0f);

void SceneFindUnitsInRange(benchmark::State& state)
{
    SBenchScene& bench = QueryScene();
    Ashgrave::CActorScene::CActorList found;
    // Room for every unit up front: clear() keeps the capacity, so the plain side's loop never
    // reallocates while timed.
    found.reserve(kQueryUnits);
    for (auto _ : state)
    {
        found.clear();
        bench.scene.FindUnitsInRange("", kRange, kQueryPoint, false, false, found);
        benchmark::DoNotOptimize(found.data());
    }
    // Holds the last iteration's matches. Both sides report it, so differing counts show that they
    // did not do the same work.
    state.counters["found"] = static_cast<double>(found.size());
}

void PlainPositionsInRange(benchmark::State& state)
{
    SBenchScene& bench = QueryScene();
    std::vector<const TorvaneMath::CVector3*> found;
    found.reserve(kQueryUnits);
    // 12 * 12 = 144, computed once outside the loop; a unit exactly 12 away counts as found.
    const float squaredRange = kRange * kRange;
    for (auto _ : state)
    {
        found.clear();
        for (const TorvaneMath::CVector3& at : bench.positions)
            if (at.SquaredDistance(kQueryPoint) <= squaredRange)
                found.push_back(&at);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(found.size());
}

void SceneSlicedFrame(benchmark::State& state)
{
    SBenchScene& bench = UpdateScene();
    for (auto _ : state)
        bench.scene.Update(Ashgrave::CActorScene::kDefaultUpdateStep);
}

void PlainUnitUpdates(benchmark::State& state)
{
    // The same unit objects as the scene's side, so any state they keep carries over between the
    // two benchmarks.
    SBenchScene& bench = UpdateScene();
    for (auto _ : state)
        for (const auto& unit : bench.units)
            unit->Update(Ashgrave::CActorScene::kDefaultUpdateStep);
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    BenchSupport::Pair query{"range query over 2,000 units", "SceneFindUnitsInRange", SceneFindUnitsInRange,
                             "PlainPositionsInRange", PlainPositionsInRange};
    // Set before RunPairs, because its braced list copies both pairs.
    query.ownTarget = 1.5;
    BenchSupport::Pair frame{"sliced frame of 1,000 idle units", "SceneSlicedFrame", SceneSlicedFrame,
                             "PlainUnitUpdates", PlainUnitUpdates};
    frame.ownTarget = 1.2;
    const int result = BenchSupport::RunPairs(argc, argv, {query, frame}, "engine/plain", 1.5);
    // Destroys the scenes while main is still running instead of during static destruction, whose
    // order across source files is not fixed.
    queryScene.reset();
    updateScene.reset();
    return result;
}
