// The logic manager's tick over 10,000 automatically updated actors with 5
// components each, beside two plain loops making the same number of virtual
// Update calls (60,000): over heap objects as large as the engine's actor
// and component (the fair baseline, which pays the same memory traffic for
// the objects themselves), and over small objects (the bare calls). main()
// prints both time ratios, then the heap memory one actor and one component
// take.

#include "logic/Actor.h"
#include "logic/Component.h"
#include "logic/LogicManager.h"

#include <benchmark/benchmark.h>

#include "bench/BenchmarkPairs.h"
#include "tests/support/LogicFakes.h"

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Axilane;

namespace
{

const BenchSupport::Sized<int> kActors(10000, 100);
const int kComponentsPerActor = 5;
const int kTickMilliseconds = 16;

/// Makes plain actors; Destroy takes the components out, then deletes the actor.
class CBenchActorFactory : public LogicFakes::SimpleActorFactory<CActor>
{
public:
    CBenchActorFactory() : SimpleActorFactory("BenchActor") {}
};

class CBenchComponentFactory : public CComponentFactory
{
public:
    CBenchComponentFactory() { typeName = "BenchComponent"; }
};

std::string Name(const char* prefix, int index)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%s%06d", prefix, index);
    return text;
}

void RegisterFactories()
{
    CLogicManager* manager = CLogicManager::GetInstance();
    manager->ActorFactoryRegister(new CBenchActorFactory());
    manager->ComponentFactoryRegister(new CBenchComponentFactory());
}

/// Removes every object and deletes the factories.
void RemoveEverything()
{
    CLogicManager* manager = CLogicManager::GetInstance();
    manager->ActorRemoveAll();
    manager->ComponentRemoveAll();
    manager->ActorFactoryRemoveAll();
    manager->ComponentFactoryRemoveAll();
}

/// Fills the manager with the measured scene: every actor registered and
/// automatically updated, its components registered and added to it. Made
/// once for all runs, since making 60,000 logic objects takes far longer
/// than the ticks measured.
void BuildScene()
{
    CLogicManager* manager = CLogicManager::GetInstance();
    RegisterFactories();
    for (int a = 0; a < kActors; ++a)
    {
        TorvaneApi::IActor* actor = manager->ActorAdd(Name("Actor", a), "BenchActor", nullptr);
        for (int c = 0; c < kComponentsPerActor; ++c)
            actor->ComponentAdd(manager->ComponentAdd(Name("Component", a * kComponentsPerActor + c),
                                                      "BenchComponent", nullptr));
    }
}

void LogicManagerTick(benchmark::State& state)
{
    CLogicManager* manager = CLogicManager::GetInstance();
    for (auto _ : state)
        manager->Update(kTickMilliseconds);
}

/// The baselines' object: one virtual Update that does as little as the
/// logic objects' (nothing but keeping the call) once it has read the
/// enabled flag, as the tick reads each object's.
class CPlainObject
{
public:
    virtual ~CPlainObject() {}
    virtual void Update(int elapsedMilliseconds)
    {
        if (enabled)
            elapsed += elapsedMilliseconds;
    }

    int elapsed = 0;
    bool enabled = true;
};

/// A plain object that takes `Size` bytes, as a logic object of that size does.
template <size_t Size>
class CSizedObject : public CPlainObject
{
    static_assert(Size > sizeof(CPlainObject), "the logic classes are larger than the plain object");
    char rest[Size - sizeof(CPlainObject)] = {};
};

void UpdateAll(benchmark::State& state, const std::vector<std::unique_ptr<CPlainObject>>& objects)
{
    for (auto _ : state)
    {
        for (const std::unique_ptr<CPlainObject>& object : objects)
            object->Update(kTickMilliseconds);
        benchmark::ClobberMemory();
    }
}

void PlainVirtualLoop(benchmark::State& state)
{
    std::vector<std::unique_ptr<CPlainObject>> objects;
    for (int i = 0; i < kActors * (1 + kComponentsPerActor); ++i)
        objects.emplace_back(new CPlainObject());
    UpdateAll(state, objects);
}

/// The same calls over objects of the logic classes' sizes, made in the
/// scene's order (an actor, then its components) and updated in that order.
void ObjectSizedVirtualLoop(benchmark::State& state)
{
    std::vector<std::unique_ptr<CPlainObject>> objects;
    for (int a = 0; a < kActors; ++a)
    {
        objects.emplace_back(new CSizedObject<sizeof(CActor)>());
        for (int c = 0; c < kComponentsPerActor; ++c)
            objects.emplace_back(new CSizedObject<sizeof(CComponent)>());
    }
    UpdateAll(state, objects);
}

/// Heap bytes in use.
size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

/// Bytes per object that `make` leaves on the heap, over `count` objects.
template <class Make>
long long BytesPerObject(int count, Make make)
{
    const size_t before = HeapInUse();
    for (int i = 0; i < count; ++i)
        make(i);
    const size_t after = HeapInUse();
    return (static_cast<long long>(after) - static_cast<long long>(before)) / count;
}

void PrintMemoryPerObject()
{
    const int count = 1000;
    CLogicManager* manager = CLogicManager::GetInstance();
    RegisterFactories();
    // Names are made beforehand so that only the objects and their registry
    // entries are counted.
    std::vector<std::string> actorNames, componentNames;
    for (int i = 0; i < count; ++i)
    {
        actorNames.push_back(Name("Actor", i));
        componentNames.push_back(Name("Component", i));
    }
    const long long perActor =
        BytesPerObject(count, [&](int i) { manager->ActorAdd(actorNames[i], "BenchActor", nullptr); });
    const long long perComponent =
        BytesPerObject(count, [&](int i) { manager->ComponentAdd(componentNames[i], "BenchComponent", nullptr); });
    RemoveEverything();

    const long long target = 2048;
    std::printf("Memory per actor: %lld bytes, target %lld%s\n", perActor, target, perActor > target ? " MISSED" : "");
    std::printf("Memory per component: %lld bytes, target %lld%s\n", perComponent, target,
                perComponent > target ? " MISSED" : "");
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    BuildScene();
    std::printf("Actor: %zu bytes, component: %zu bytes\n", sizeof(CActor), sizeof(CComponent));
    // The target is set against the objects of the logic classes' sizes;
    // the small objects' ratio shows what the bare calls would cost.
    const int result = BenchSupport::RunPairs(
        argc, argv,
        {{"Update tick against objects of the logic classes' sizes", "LogicManagerTick", LogicManagerTick,
          "ObjectSizedVirtualLoop", ObjectSizedVirtualLoop},
         {"Update tick against small objects", "LogicManagerTick", LogicManagerTick, "PlainVirtualLoop",
          PlainVirtualLoop, 0.0}},
        "logic manager/plain loop", 2.5);
    RemoveEverything();
    PrintMemoryPerObject();
    return result;
}
