#ifndef BENCH_BENCHMARKPAIRS_H
#define BENCH_BENCHMARKPAIRS_H

// Every benchmark here times the engine's way beside a plain baseline doing
// the same work and prints the ratio of the two. This runs such pairs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace BenchSupport
{

typedef void (*Function)(benchmark::State&);

/// One measurement: the engine's benchmark and its baseline.
struct Pair
{
    const char* name;          ///< what the ratio line calls it
    const char* ours;          ///< benchmark name of the engine's way
    Function oursFunction;
    const char* baseline;      ///< benchmark name of the plain way
    Function baselineFunction;
    /// The pair's own target in place of RunPairs' (0 or less: none); the
    /// default takes RunPairs' target.
    double ownTarget = kSharedTarget;
    /// One timed iteration of each side, once, in place of five short
    /// repetitions: for work that changes what it runs on (a scene load).
    bool oneRun = false;

    static constexpr double kSharedTarget = -1e300;
};

/// The pair marked to run once (see Pair::oneRun).
inline Pair OneRun(Pair pair)
{
    pair.oneRun = true;
    return pair;
}

/// Prints as usual and keeps each benchmark's median real time per iteration.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    // Colour only on a terminal, so logs stay readable.
    CollectingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            // A benchmark run once has no aggregates: its one run stands.
            const bool kept = run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
            if (!run.error_occurred && kept)
                medianRealTime[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const std::map<std::string, double>& Times() const { return medianRealTime; }

private:
    std::map<std::string, double> medianRealTime;
};

/// Registers both sides of every pair (five short repetitions, reported by
/// their median: steadier than one long run, and quick; or one iteration
/// for a pair marked oneRun), runs them and
/// prints "<name>: <ratioLabel> ratio = X.XX (target <= T)" per pair, with
/// " MISSED" after it when the ratio is over the target; a target of 0 or
/// less prints none. With withCost, the line also gives the
/// difference of the two sides in milliseconds ("cost = X.XXX ms").
inline int RunPairs(int argc, char** argv, const std::vector<Pair>& pairs, const char* ratioLabel, double target,
                    bool withCost = false)
{
    // Pairs may share a side (one engine way against two baselines): each
    // benchmark runs once.
    std::set<std::string> registered;
    for (const Pair& pair : pairs)
    {
        for (const auto& side : { std::make_pair(pair.ours, pair.oursFunction),
                                  std::make_pair(pair.baseline, pair.baselineFunction) })
        {
            if (!registered.insert(side.first).second)
                continue;
            benchmark::internal::Benchmark* benchmark =
                benchmark::RegisterBenchmark(side.first, side.second)->Unit(benchmark::kMicrosecond);
            if (pair.oneRun)
                benchmark->Iterations(1);
            else
                benchmark->MinTime(0.1)->Repetitions(5)->ReportAggregatesOnly(true);
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    const std::map<std::string, double>& times = reporter.Times();
    for (const Pair& pair : pairs)
    {
        const auto ours = times.find(pair.ours);
        const auto baseline = times.find(pair.baseline);
        if (ours == times.end() || baseline == times.end() || baseline->second <= 0.0)
            continue;   // filtered out on the command line
        const double pairTarget = pair.ownTarget == Pair::kSharedTarget ? target : pair.ownTarget;
        std::printf("%s: %s ratio = %.2f", pair.name, ratioLabel, ours->second / baseline->second);
        if (withCost)
            std::printf(", cost = %.3f ms", (ours->second - baseline->second) / 1000.0); // microseconds
        if (pairTarget > 0.0)
            std::printf(" (target <= %.2f)%s", pairTarget,
                        ours->second / baseline->second > pairTarget ? " MISSED" : "");
        std::printf("\n");
    }
    return 0;
}

}

#endif
