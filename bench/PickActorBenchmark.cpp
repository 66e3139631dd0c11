// PickActor over 1,000 actors, each with a component standing for its own
// mesh instance (with a light on a bone), beside a direct object-to-actor
// std::unordered_map look-up of the same objects. The picks go round every
// actor's mesh in turn. The logic API answers from an index that one full
// search of the scene made, after checking that the answer still holds;
// main() checks first that every answer is the owner the map names.

#include "logic/Actor.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"

#include <benchmark/benchmark.h>

#include "bench/BenchmarkPairs.h"
#include "tests/support/LogicFakes.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Axilane;

namespace
{

const BenchSupport::Sized<int> kActors(1000, 50);

/// One actor's scene: its mesh instance and the light on one of its bones.
struct CActorScene
{
    explicit CActorScene(const std::string& name) : mesh(name + "Mesh"), light(name + "Light")
    {
        mesh.lights.push_back(&light);
    }
    LogicFakes::FakeMeshInstance mesh;
    LogicFakes::FakeLight light;
};

struct CBench
{
    TorvaneApi::CLogicAPIInterface api;
    std::vector<std::unique_ptr<CActorScene>> scenes;
    std::vector<std::unique_ptr<LogicFakes::WrappingComponent>> components;
    std::vector<Core::CBase*> picked;
    std::unordered_map<Core::CBase*, TorvaneApi::IActor*> owners;
};

CBench* bench = nullptr;

std::string Name(const char* prefix, int index)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%s%04d", prefix, index);
    return text;
}

void BuildScene()
{
    bench = new CBench();
    bench->api.ActorFactoryRegister(new LogicFakes::SimpleActorFactory<CActor>("BenchActor"));
    for (int a = 0; a < kActors; ++a)
    {
        const std::string name = Name("Actor", a);
        bench->scenes.emplace_back(new CActorScene(name));
        bench->components.emplace_back(new LogicFakes::WrappingComponent(name + "Mesh", &bench->scenes.back()->mesh));
        TorvaneApi::IActor* actor = bench->api.ActorAdd(name, "BenchActor", nullptr);
        actor->ComponentAdd(bench->components.back().get());
        bench->picked.push_back(&bench->scenes.back()->mesh);
        bench->owners[&bench->scenes.back()->mesh] = actor;
    }
}

void RemoveEverything()
{
    for (auto& component : bench->components)
        component->wrapped = nullptr;
    bench->api.ActorRemoveAll();
    bench->api.ActorFactoryRemoveAll();
    delete bench;
    bench = nullptr;
}

void PickActor(benchmark::State& state)
{
    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(bench->api.PickActor(bench->picked[next]));
        next = (next + 1) % bench->picked.size();
    }
}

void MapLookup(benchmark::State& state)
{
    size_t next = 0;
    for (auto _ : state)
    {
        auto found = bench->owners.find(bench->picked[next]);
        benchmark::DoNotOptimize(found != bench->owners.end() ? found->second : nullptr);
        next = (next + 1) % bench->picked.size();
    }
}

/// Whether PickActor answers the owner of every mesh and of every light.
bool AnswersTheOwners()
{
    for (size_t a = 0; a < bench->scenes.size(); ++a)
    {
        TorvaneApi::IActor* owner = bench->owners[bench->picked[a]];
        if (bench->api.PickActor(&bench->scenes[a]->mesh) != owner ||
            bench->api.PickActor(&bench->scenes[a]->light) != owner)
            return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    BuildScene();
    if (!AnswersTheOwners())
    {
        std::printf("PickActor answers an actor that does not own the object\n");
        RemoveEverything();
        return 1;
    }
    const int result = BenchSupport::RunPairs(
        argc, argv, {{"PickActor over 1,000 actors", "PickActor", PickActor, "MapLookup", MapLookup}},
        "PickActor/map look-up", 20.0);
    RemoveEverything();
    return result;
}
