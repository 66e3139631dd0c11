// Property access by name, as every SetPropertyValue / GetPropertyValue call of
// the engine does it, beside a plain std::unordered_map<std::string,
// std::string> doing the same work: on a collection of 64 properties with
// random names, set each property's value by name and read it back by name
// (as a copy of the text), in a shuffled order. main() prints the time ratio.

#include <Core/PropertiesCollection.h>

#include <benchmark/benchmark.h>

#include "bench/BenchmarkPairs.h"
#include "bench/SetGetByName.h"

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>


namespace
{

constexpr size_t kProperties = 64;
/// Set/get pairs per timed batch.
constexpr size_t kBatch = 1024;

struct Inputs
{
    std::vector<std::string> names;    // kProperties distinct names
    std::vector<std::string> order;    // kBatch names, shuffled, as separate strings
    std::vector<std::string> values;   // kBatch value texts
};

const Inputs& GetInputs()
{
    static const Inputs inputs = [] {
        Inputs in;
        std::mt19937 random(20240517u);
        const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
        std::uniform_int_distribution<int> letter(0, static_cast<int>(sizeof(letters)) - 2);
        std::uniform_int_distribution<int> length(4, 20);
        while (in.names.size() < kProperties)
        {
            std::string name;
            for (int i = length(random); i > 0; --i)
                name += letters[letter(random)];
            bool taken = false;
            for (const std::string& n : in.names)
                taken = taken || n == name;
            if (!taken)
                in.names.push_back(name);
        }
        std::uniform_int_distribution<size_t> pick(0, kProperties - 1);
        std::uniform_real_distribution<float> number(-1000.0f, 1000.0f);
        for (size_t i = 0; i < kBatch; ++i)
        {
            in.order.push_back(in.names[pick(random)]);
            in.values.push_back(std::to_string(number(random)));
        }
        return in;
    }();
    return inputs;
}

void BM_PropertyByName_Mantleforge(benchmark::State& state)
{
    const Inputs& in = GetInputs();
    Core::CPropertiesCollection collection("Object");
    for (const std::string& name : in.names)
        collection.AddProperty(name)->SetValue("0");
    BenchSupport::TimeCollectionSetGetByName(state, collection, in.order, in.values);
}

void BM_PropertyByName_UnorderedMap(benchmark::State& state)
{
    const Inputs& in = GetInputs();
    BenchSupport::TimeMapSetGetByName(state, in.names, in.order, in.values);
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    GetInputs();
    return BenchSupport::RunPairs(argc, argv,
                                  { { "Property get/set by name", "BM_PropertyByName_Mantleforge",
                                      BM_PropertyByName_Mantleforge, "BM_PropertyByName_UnorderedMap",
                                      BM_PropertyByName_UnorderedMap } },
                                  "Mantleforge/unordered_map", 1.50);
}
