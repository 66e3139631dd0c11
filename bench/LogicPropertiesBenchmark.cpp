// What the logic objects' property tables cost.
//
// Memory: the bytes one actor and one component take (the object, its
// blueprint and everything they allocate), measured over many objects, when
// new and again after every property of each (the sub-collections' rows
// included) has been read and written once by name. Target: 2 KB each.
//
// Time: setting and reading an actor's properties by name, beside a plain
// std::unordered_map<std::string, std::string> holding the same names doing
// the same work.

#include "logic/Actor.h"
#include "logic/Component.h"

#include <Core/PropertiesCollection.h>
#include <Core/PropertyTable.h>

#include <benchmark/benchmark.h>

#include "bench/BenchmarkPairs.h"
#include "bench/SetGetByName.h"

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Axilane;

namespace
{

const BenchSupport::Sized<int> kObjects(1000, 50);

/// Heap bytes in use (the objects and everything they allocate).
long long HeapInUse() { return static_cast<long long>(mallinfo2().uordblks); }
constexpr double kTargetBytes = 2048.0;

/// Reads and writes back, by name, every row of the object's class table and
/// of its declared sub-collections.
void TouchEveryProperty(Core::CPropertiesCollection& object, const Core::CPropertyTable& table)
{
    for (int i = 0; i < table.GetNumRows(); ++i)
    {
        const std::string& name = table.GetRow(i).prototype.GetName();
        object.SetPropertyValue(name, object.GetPropertyValue(name));
    }
    for (int c = 0; c < table.GetNumCollections(); ++c)
    {
        Core::CPropertiesCollection* collection = object.GetCollection(table.GetCollectionName(c));
        const Core::CPropertyTable& rows = table.GetCollection(c);
        for (int i = 0; i < rows.GetNumRows(); ++i)
        {
            const std::string& name = rows.GetRow(i).prototype.GetName();
            object.SetPropertyValue(name, object.GetPropertyValue(name, collection), collection);
        }
    }
}

/// Prints the bytes per object when made and after the properties were
/// touched; says MISSED when either is over the target.
template <class T>
bool ReportMemory(const char* kind, const Core::CPropertyTable& table,
                  const std::function<T*(const std::string&)>& make)
{
    std::vector<std::unique_ptr<T>> objects;
    objects.reserve(kObjects);
    const long long start = HeapInUse();
    for (int i = 0; i < kObjects; ++i)
        objects.emplace_back(make("Object" + std::to_string(i)));
    const long long made = HeapInUse();
    for (std::unique_ptr<T>& object : objects)
        TouchEveryProperty(*object, table);
    const long long touched = HeapInUse();

    const double before = static_cast<double>(made - start) / kObjects;
    const double after = static_cast<double>(touched - start) / kObjects;
    const bool met = before <= kTargetBytes && after <= kTargetBytes;
    std::printf("%s memory: %.0f bytes new, %.0f bytes after every property was read and written, "
                "target %.0f%s\n",
                kind, before, after, kTargetBytes, met ? "" : " MISSED");
    return met;
}

std::vector<std::string> ActorPropertyNames()
{
    std::vector<std::string> names;
    const Core::CPropertyTable& table = CActor::ClassProperties();
    for (int i = 0; i < table.GetNumRows(); ++i)
        names.push_back(table.GetRow(i).prototype.GetName());
    return names;
}

/// The names in a shuffled order, as separate strings, with the texts to write.
struct Inputs
{
    std::vector<std::string> order;
    std::vector<std::string> values;
};

constexpr size_t kBatch = 1024;

const Inputs& GetInputs()
{
    static const Inputs inputs = [] {
        Inputs in;
        const std::vector<std::string> names = ActorPropertyNames();
        std::mt19937 random(20261217u);
        std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
        const char* const texts[] = {"True", "False", "12", "Some text"};
        std::uniform_int_distribution<size_t> text(0, 3);
        for (size_t i = 0; i < kBatch; ++i)
        {
            in.order.push_back(names[pick(random)]);
            in.values.push_back(texts[text(random)]);
        }
        return in;
    }();
    return inputs;
}

void BM_ActorPropertyByName_Table(benchmark::State& state)
{
    const Inputs& in = GetInputs();
    CActor actor("Ship", nullptr, "Default", nullptr);
    BenchSupport::TimeCollectionSetGetByName(state, actor, in.order, in.values);
}

void BM_ActorPropertyByName_UnorderedMap(benchmark::State& state)
{
    const Inputs& in = GetInputs();
    BenchSupport::TimeMapSetGetByName(state, ActorPropertyNames(), in.order, in.values);
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    // The tables are built once per process; build them before measuring.
    CActor::ClassProperties();
    TorvaneApi::IComponent::ClassProperties();
    GetInputs();

    ReportMemory<CActor>("Actor", CActor::ClassProperties(), [](const std::string& name) {
        return new CActor(name, nullptr, "Default", nullptr);
    });
    ReportMemory<CComponent>("Component", TorvaneApi::IComponent::ClassProperties(), [](const std::string& name) {
        return new CComponent(name, nullptr, "Default", nullptr);
    });
    std::printf("\n");

    return BenchSupport::RunPairs(argc, argv,
                                  { { "Actor property get/set by name", "BM_ActorPropertyByName_Table",
                                      BM_ActorPropertyByName_Table, "BM_ActorPropertyByName_UnorderedMap",
                                      BM_ActorPropertyByName_UnorderedMap } },
                                  "table/unordered_map", 1.50);
}
