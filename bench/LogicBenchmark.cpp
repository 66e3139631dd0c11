// The logic manager's tick over 10,000 automatically updated actors with 5
// components each, beside a plain loop making the same number of virtual
// Update calls (60,000) over a vector of objects. main() prints the time
// ratio, then the heap memory one actor and one component take.

#include "Actor.h"
#include "Component.h"
#include "LogicManager.h"

#include <benchmark/benchmark.h>

#include "BenchmarkPairs.h"
#include "LogicFakes.h"

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Axilane;

namespace
{

const int kActors = 10000;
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

/// The baseline's object: one virtual Update that does as little as the
/// logic objects' (nothing but keeping the call).
class CPlainObject
{
public:
    virtual ~CPlainObject() {}
    virtual void Update(int elapsedMilliseconds) { elapsed += elapsedMilliseconds; }

    int elapsed = 0;
};

void PlainVirtualLoop(benchmark::State& state)
{
    std::vector<std::unique_ptr<CPlainObject>> objects;
    for (int i = 0; i < kActors * (1 + kComponentsPerActor); ++i)
        objects.emplace_back(new CPlainObject());
    for (auto _ : state)
    {
        for (const std::unique_ptr<CPlainObject>& object : objects)
            object->Update(kTickMilliseconds);
        benchmark::ClobberMemory();
    }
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

    std::printf("Memory per actor: %lld bytes\n", perActor);
    std::printf("Memory per component: %lld bytes\n", perComponent);
    std::printf("(target <= 2048 bytes per object)\n");
}

}

int main(int argc, char** argv)
{
    BuildScene();
    const int result = BenchSupport::RunPairs(
        argc, argv, {{"Update tick", "LogicManagerTick", LogicManagerTick, "PlainVirtualLoop", PlainVirtualLoop}},
        "logic manager/plain loop", 3.0);
    RemoveEverything();
    PrintMemoryPerObject();
    return result;
}
