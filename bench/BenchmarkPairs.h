#ifndef BENCH_BENCHMARKPAIRS_H
#define BENCH_BENCHMARKPAIRS_H

// Every benchmark here times the engine's way beside a plain baseline doing
// the same work and prints the ratio of the two. This runs such pairs.
//
// The machine's load changes within seconds, often by more than the
// difference measured, so the two sides of a pair do not each run their
// share in one go: they take turns, the engine's side and then the plain
// one, round after round, and every round gives the ratio of two runs that
// met about the same load. Each pair has its round before any pair has its
// next, so that a burst of load spoils one round of several pairs rather
// than every round of one. What counts is the median of a pair's ratios.

#include "bench/BenchMode.h"
#include "bench/RatioSummary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace BenchSupport
{

typedef void (*Function)(benchmark::State&);

/// Rounds of every pair in the full mode: while no more than three are
/// disturbed, the median is the ratio of an undisturbed one. The short mode
/// runs one, which only shows that the pair runs.
constexpr int kRounds = 7;
/// How long the first run of a repeated side lasts at least in the full
/// mode. The iterations it took are every later round's too, so that the
/// rounds do the same work and none pays for finding the count again.
constexpr double kFirstRunSeconds = 0.05;
/// The same in the short mode: long enough for a few iterations.
constexpr double kShortFirstRunSeconds = 0.002;

/// The settled mode's rounds of every pair.
inline int Rounds()
{
    return BySize(kRounds, 1);
}

/// The settled mode's least time of a repeated side's first run.
inline double FirstRunSeconds()
{
    return BySize(kFirstRunSeconds, kShortFirstRunSeconds);
}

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
    /// One timed iteration of each side per round, in place of as many as
    /// fill kFirstRunSeconds: for work that changes what it runs on (a scene
    /// load), which each side sets up afresh, untimed, every round.
    bool oneRun = false;
    /// The label of the pair's line in place of RunPairs' (null: RunPairs').
    const char* ownLabel = nullptr;
    /// A growth pair (see Growth): how much work each side does (units,
    /// triggers), so that the ratio is of the costs per unit; 0 for a pair
    /// whose sides do the same work.
    double oursWork = 0.0;
    double baselineWork = 0.0;
    /// A growth set against a baseline's (see GrowthAgainst): the baseline's
    /// frame at the growth pair's two sizes, larger first; null for a pair
    /// that is not.
    const char* versusOurs = nullptr;
    Function versusOursFunction = nullptr;
    const char* versusBaseline = nullptr;
    Function versusBaselineFunction = nullptr;
    /// What the line calls the engine's side and the baseline's ("the game",
    /// "the plain loop") when it gives their growths.
    const char* oursCalled = nullptr;
    const char* versusCalled = nullptr;

    static constexpr double kSharedTarget = -1e300;
};

/// A pair with a label and a target of its own (0 or less: none).
inline Pair Labelled(Pair pair, const char* label, double target)
{
    pair.ownLabel = label;
    pair.ownTarget = target;
    return pair;
}

/// How a frame's cost grows with its work: the same frame over `largeWork`
/// units (on the engine's side of the pair) and over `smallWork` (on the
/// plain side). The ratio is of their costs per unit, 1 when the cost grows
/// as the work does, and the line gives both costs per unit.
inline Pair Growth(const char* name, const char* large, Function largeFunction, double largeWork, const char* small,
                   Function smallFunction, double smallWork, double target)
{
    Pair pair{name, large, largeFunction, small, smallFunction, target};
    pair.ownLabel = "per-unit";
    pair.oursWork = largeWork;
    pair.baselineWork = smallWork;
    return pair;
}

/// How the engine's growth compares with a baseline's over the same sizes:
/// the ratio of the two growths, each the cost per unit at the larger size
/// over the cost per unit at the smaller, all four frames run in one round.
/// Past what a level-2 cache holds, every loop over the units' objects pays
/// for memory as well as for work, the barest loop too; this ratio stays
/// near 1 while the engine's cost grows as the plain loop's does, and climbs
/// when the engine's own work per unit grows with their number.
inline Pair GrowthAgainst(const char* name, Pair growth, const char* versusLarge, Function versusLargeFunction,
                          const char* versusSmall, Function versusSmallFunction, const char* oursCalled,
                          const char* versusCalled, double target)
{
    growth.name = name;
    growth.ownLabel = "growth";
    growth.ownTarget = target;
    growth.versusOurs = versusLarge;
    growth.versusOursFunction = versusLargeFunction;
    growth.versusBaseline = versusSmall;
    growth.versusBaselineFunction = versusSmallFunction;
    growth.oursCalled = oursCalled;
    growth.versusCalled = versusCalled;
    return growth;
}

/// A baseline that a growth series' engine side is set against at every size.
struct SizedBaseline
{
    std::string benchmark;                ///< its benchmark's name, before "/<size>"
    std::vector<Function> sides;          ///< its side at each size of the series
    const char* label = nullptr;          ///< the pairs' label (null: RunPairs')
    double target = Pair::kSharedTarget;  ///< the pairs' target (kSharedTarget: RunPairs')
    /// What the growth lines call it ("the plain loop"); null: the series'
    /// growth is not set against this baseline's (see AddSeries).
    const char* growthCalled = nullptr;
};

/// The pairs of programs that measure a frame at growing sizes, and the
/// texts the pairs point at, kept while they run. At each size the engine's
/// side runs once a round next to its baselines and, for the larger sizes,
/// next to the smallest size's, against which it grows: a growth pair is
/// listed first, so that the engine's side of the size meets the smallest
/// size's in the same round, then the size's pairs with each baseline.
class GrowthPairs
{
public:
    /// The work at each size, smallest first (units, triggers).
    explicit GrowthPairs(std::vector<int> theSizes) : sizes(std::move(theSizes)) {}

    /// Appends a pair that is not part of a series.
    void Add(const Pair& pair) { pairs.push_back(pair); }

    /// Appends a series: the engine's side `engine` + "/<size>" (`engineSides`,
    /// one per size) against each baseline at each size, named by `frame`
    /// given the size's count text ("2,000"), and its growth from the smallest
    /// size, named `growth` + ", <size> against <smallest>", whose target
    /// (`growthTarget`) stands at the largest size only. A baseline that says
    /// what the lines call it (SizedBaseline::growthCalled) has its own growth
    /// to the largest size listed too, without a target, and the series'
    /// growth set against it (GrowthAgainst), called `engineCalled`; the
    /// target then stands on that ratio, the growth itself printed without.
    void AddSeries(const std::string& engine, const std::vector<Function>& engineSides,
                   const std::function<std::string(const std::string&)>& frame, const std::string& growth,
                   const std::vector<SizedBaseline>& baselines, double growthTarget,
                   const char* engineCalled = "the engine")
    {
        const char* smallest = nullptr;
        const SizedBaseline* versus = nullptr;
        for (const SizedBaseline& baseline : baselines)
            if (versus == nullptr && baseline.growthCalled != nullptr)
                versus = &baseline;
        for (std::size_t index = 0; index < sizes.size(); ++index)
        {
            const std::string size = std::to_string(sizes[index]);
            const char* engineSide = Keep(engine + "/" + size);
            const char* name = Keep(frame(CountText(sizes[index])));
            const bool largest = index + 1 == sizes.size();
            const std::string span = ", " + CountText(sizes[index]) + " against " + CountText(sizes[0]);
            if (index == 0)
                smallest = engineSide;
            else
            {
                const Pair grows = Growth(Keep(growth + span), engineSide, engineSides[index], sizes[index], smallest,
                                          engineSides[0], sizes[0], largest && versus == nullptr ? growthTarget : 0.0);
                pairs.push_back(grows);
                if (largest && versus != nullptr)
                {
                    const char* versusLarge = Keep(versus->benchmark + "/" + size);
                    const char* versusSmall = Keep(versus->benchmark + "/" + std::to_string(sizes[0]));
                    pairs.push_back(Growth(Keep(std::string(versus->growthCalled) + "'s cost per unit" + span), versusLarge,
                                           versus->sides[index], sizes[index], versusSmall, versus->sides[0],
                                           sizes[0], 0.0));
                    pairs.push_back(GrowthAgainst(Keep(frame(CountText(sizes[index])) + ", grown from " +
                                                       CountText(sizes[0]) + " beside " + versus->growthCalled),
                                                  grows, versusLarge, versus->sides[index], versusSmall,
                                                  versus->sides[0], engineCalled, versus->growthCalled,
                                                  growthTarget));
                }
            }
            for (const SizedBaseline& baseline : baselines)
            {
                Pair pair{name, engineSide, engineSides[index], Keep(baseline.benchmark + "/" + size),
                          baseline.sides[index]};
                pair.ownLabel = baseline.label;
                pair.ownTarget = baseline.target;
                pairs.push_back(pair);
            }
        }
    }

    /// The pairs listed so far, in their order.
    const std::vector<Pair>& Pairs() const { return pairs; }

private:
    /// The text, kept as long as the pairs.
    const char* Keep(const std::string& text) { return texts.emplace_back(text).c_str(); }

    std::vector<int> sizes;
    std::deque<std::string> texts;
    std::vector<Pair> pairs;
};

/// The pair marked to run once per round (see Pair::oneRun).
inline Pair OneRun(Pair pair)
{
    pair.oneRun = true;
    return pair;
}

/// Google Benchmark's console table, in colour only on a terminal, so that
/// logs stay readable, and with counters after each row rather than in
/// columns of their own: the table's header then shows once, however the
/// sides that take turns differ in their counters.
class LogReporter : public benchmark::ConsoleReporter
{
public:
    LogReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}
};

/// What one run of one side gave.
struct SSideRun
{
    bool ran = false;      ///< false: filtered out on the command line
    bool failed = false;   ///< the side skipped itself with an error
    double time = 0.0;     ///< real time per iteration, in microseconds
    benchmark::IterationCount iterations = 0;
};

/// Shows the machine and the table's header once for all the runs of a
/// program (each side's run is a benchmark run of its own), every run's row
/// as usual, and keeps what the last run gave.
class RoundReporter : public LogReporter
{
public:
    /// `nameWidth`: the longest row name of all the runs to come.
    explicit RoundReporter(std::size_t theNameWidth) : nameWidth(theNameWidth) {}

    bool ReportContext(const Context& context) override
    {
        if (contextShown)
            return true;
        contextShown = true;
        const bool proceed = LogReporter::ReportContext(context);
        name_field_width_ = std::max(name_field_width_, nameWidth);
        return proceed;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.error_occurred)
            {
                last.ran = true;
                last.failed = true;
                continue;
            }
            if (run.run_type == Run::RT_Iteration)
                last.iterations = run.iterations;
            // Repetitions asked for on the command line stand by their median.
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1)
            {
                last.ran = true;
                last.time = run.GetAdjustedRealTime();
            }
        }
        LogReporter::ReportRuns(runs);
    }

    /// What the last run gave, forgotten here.
    SSideRun Take()
    {
        const SSideRun taken = last;
        last = SSideRun();
        return taken;
    }

private:
    std::size_t nameWidth;
    bool contextShown = false;
    SSideRun last;
};

/// Runs one side once: `iterations` of it, or (0) as many as fill
/// FirstRunSeconds().
inline SSideRun RunSide(RoundReporter& reporter, const char* name, Function function,
                        benchmark::IterationCount iterations)
{
    benchmark::ClearRegisteredBenchmarks();
    benchmark::internal::Benchmark* side = benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMicrosecond);
    if (iterations > 0)
        side->Iterations(iterations);
    else
        side->MinTime(FirstRunSeconds());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.Take();
}

/// Settles the benchmark mode (see BenchMode.h), then runs every pair for
/// Rounds() rounds, its two sides in turn (see the top of
/// this file), and prints per pair
/// "<name>: <ratioLabel> ratio M.MM (L.LL-H.HH over N rounds), target T.TT":
/// the median of the rounds' ratios of the engine's time over the plain one,
/// their lowest and highest, " MISSED" after it when the median is over the
/// target (see RatioLine); a target of 0 or less prints none; a pair's own
/// label and target stand in for RunPairs'. With withCost, the line also
/// gives the median of the rounds' differences of the two sides ("cost
/// X.XXX ms"); a growth pair's line gives the ratio of the costs per unit
/// and the median of each side's (see PerUnitCosts), a GrowthAgainst pair's
/// the ratio of the two growths and the median of each (see Growths). A side that fails a round leaves its pair
/// unmeasured; pairs filtered out on the command line print nothing. A side
/// shared by several pairs runs once a round and stands for each of them:
/// list such pairs next to each other, so that its run is next to every
/// partner's.
inline int RunPairs(int argc, char** argv, const std::vector<Pair>& pairs, const char* ratioLabel, double target,
                    bool withCost = false)
{
    SettleMode(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Room for the "/iterations:N" or "/min_time:T" Google Benchmark adds.
    const std::size_t kRowSuffix = 24;
    std::size_t nameWidth = 0;
    for (const Pair& pair : pairs)
        nameWidth = std::max({ nameWidth, std::string(pair.ours).size() + kRowSuffix,
                               std::string(pair.baseline).size() + kRowSuffix });
    RoundReporter reporter(nameWidth);

    struct SMeasured
    {
        std::vector<double> ours, baseline;   // per round, microseconds
        std::vector<double> versusOurs, versusBaseline;   // a GrowthAgainst pair's other two
        bool failed = false;
        bool filtered = false;
    };
    std::vector<SMeasured> measured(pairs.size());
    std::map<std::string, benchmark::IterationCount> iterations;   // by side, from its first run
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round)
    {
        std::map<std::string, SSideRun> thisRound;   // by side
        for (std::size_t index = 0; index < pairs.size(); ++index)
        {
            const Pair& pair = pairs[index];
            SMeasured& times = measured[index];
            const char* names[4] = {pair.ours, pair.baseline, pair.versusOurs, pair.versusBaseline};
            const Function functions[4] = {pair.oursFunction, pair.baselineFunction, pair.versusOursFunction,
                                           pair.versusBaselineFunction};
            std::vector<double>* kept[4] = {&times.ours, &times.baseline, &times.versusOurs, &times.versusBaseline};
            const int sides = pair.versusOurs != nullptr ? 4 : 2;
            for (int which = 0; which < sides && !times.failed && !times.filtered; ++which)
            {
                const char* name = names[which];
                benchmark::IterationCount& count = iterations[name];
                if (thisRound.count(name) == 0)
                    thisRound[name] = RunSide(reporter, name, functions[which], pair.oneRun ? 1 : count);
                const SSideRun run = thisRound[name];
                times.filtered = !run.ran;
                times.failed = run.failed;
                if (!run.ran || run.failed)
                    break;
                // A first run that one slow iteration (a cold cache, a shader
                // compiled) made short finds its count again next round.
                const bool shortRun = run.time * double(run.iterations) < FirstRunSeconds() * 1e6 / 2;
                count = shortRun ? 0 : run.iterations;
                kept[which]->push_back(run.time);
            }
        }
    }
    benchmark::Shutdown();

    std::printf("\n");
    for (std::size_t index = 0; index < pairs.size(); ++index)
    {
        const Pair& pair = pairs[index];
        const SMeasured& times = measured[index];
        if (times.filtered)
            continue;
        const bool growth = pair.oursWork > 0.0 && pair.baselineWork > 0.0;
        // A growth pair's sides are set against each other per unit of their work.
        const double oursShare = growth ? pair.oursWork : 1.0;
        const double baselineShare = growth ? pair.baselineWork : 1.0;
        const bool against = pair.versusOurs != nullptr;
        std::vector<double> ratios, costs, oursPerUnit, baselinePerUnit, oursGrowth, versusGrowth;
        for (std::size_t round = 0; round < times.baseline.size(); ++round)
        {
            if (times.baseline[round] <= 0.0)
                continue;
            if (against)
            {
                // Both growths of the round, per unit of work (the shares cancel in each).
                if (round >= times.versusBaseline.size() || times.versusBaseline[round] <= 0.0 ||
                    times.versusOurs[round] <= 0.0)
                    continue;
                oursGrowth.push_back(times.ours[round] / oursShare / (times.baseline[round] / baselineShare));
                versusGrowth.push_back(times.versusOurs[round] / oursShare /
                                       (times.versusBaseline[round] / baselineShare));
                ratios.push_back(oursGrowth.back() / versusGrowth.back());
                continue;
            }
            oursPerUnit.push_back(times.ours[round] / oursShare);
            baselinePerUnit.push_back(times.baseline[round] / baselineShare);
            ratios.push_back(oursPerUnit.back() / baselinePerUnit.back());
            costs.push_back((times.ours[round] - times.baseline[round]) / 1000.0);   // microseconds to ms
        }
        if (times.failed || ratios.empty())
        {
            std::printf("%s: not measured, a side failed\n", pair.name);
            continue;
        }
        std::string extra;
        if (withCost)
        {
            char cost[48];
            std::snprintf(cost, sizeof(cost), "cost %.3f ms", Median(costs));
            extra = cost;
        }
        if (growth && !against)
            extra = PerUnitCosts(Median(oursPerUnit), pair.oursWork, Median(baselinePerUnit), pair.baselineWork);
        if (against)
            extra = Growths(pair.oursCalled, Median(oursGrowth), pair.versusCalled, Median(versusGrowth));
        const double pairTarget = pair.ownTarget == Pair::kSharedTarget ? target : pair.ownTarget;
        std::printf("%s\n", RatioLine(pair.name, pair.ownLabel != nullptr ? pair.ownLabel : ratioLabel,
                                      SummarizeRatios(ratios), pairTarget, extra)
                               .c_str());
    }
    return 0;
}

}

#endif
