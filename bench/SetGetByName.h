#ifndef BENCH_SETGETBYNAME_H
#define BENCH_SETGETBYNAME_H

// The work of the property benchmarks, the same on both sides of a pair:
// set each named value, then read it back as a copy of the text.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace BenchSupport
{

/// Times set(name, value) followed by get(name) for every name of `order`
/// with the matching text of `values`.
template <class Set, class Get>
void TimeSetGetByName(benchmark::State& state, const std::vector<std::string>& order,
                      const std::vector<std::string>& values, Set set, Get get)
{
    size_t sink = 0;
    for (auto _ : state)
    {
        for (size_t i = 0; i < order.size(); ++i)
        {
            set(order[i], values[i]);
            // Two separate look-ups on both sides: without this the compiler
            // may fold an inlined baseline's second look-up into its first,
            // which the engine's calls into its library cannot do.
            benchmark::ClobberMemory();
            const std::string value = get(order[i]);
            sink += value.size();
        }
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * order.size()));
}

/// The same work on a properties collection (or any engine object).
template <class Collection>
void TimeCollectionSetGetByName(benchmark::State& state, Collection& collection, const std::vector<std::string>& order,
                                const std::vector<std::string>& values)
{
    TimeSetGetByName(
        state, order, values,
        [&](const std::string& name, const std::string& value) { collection.SetPropertyValue(name, value, nullptr); },
        [&](const std::string& name) { return collection.GetPropertyValue(name, nullptr); });
}

/// The plain baseline: the same work on a std::unordered_map holding `names`.
inline void TimeMapSetGetByName(benchmark::State& state, const std::vector<std::string>& names,
                                const std::vector<std::string>& order, const std::vector<std::string>& values)
{
    std::unordered_map<std::string, std::string> map;
    for (const std::string& name : names)
        map[name] = "0";
    TimeSetGetByName(
        state, order, values, [&](const std::string& name, const std::string& value) { map.find(name)->second = value; },
        [&](const std::string& name) { return map.find(name)->second; });
}

}

#endif
