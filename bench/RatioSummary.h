#ifndef BENCH_RATIOSUMMARY_H
#define BENCH_RATIOSUMMARY_H

// What a benchmark makes of its rounds: each round gives one ratio of the
// engine's time over the plain side's, measured back to back so that both
// met the same load; the figure that counts is the median of those ratios,
// shown with their spread, and only the median is held against the target.
// Nothing here reads a clock, so it can be checked on its own.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace BenchSupport
{

/// The middle value, or the mean of the two middle ones for an even count;
/// 0 for no values.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

/// The per-round ratios of one pair, reduced to what its line shows.
struct SRatioSummary
{
    double median = 0.0;
    double lowest = 0.0;
    double highest = 0.0;
    std::size_t rounds = 0;
};

inline SRatioSummary SummarizeRatios(const std::vector<double>& ratios)
{
    SRatioSummary summary;
    if (ratios.empty())
        return summary;
    summary.median = Median(ratios);
    summary.lowest = *std::min_element(ratios.begin(), ratios.end());
    summary.highest = *std::max_element(ratios.begin(), ratios.end());
    summary.rounds = ratios.size();
    return summary;
}

/// Whether a ratio misses its target (a target of 0 or less: none). Both
/// are taken as printed, to two decimals, so that no line reads
/// "ratio 2.00 ..., target 2.00 MISSED".
inline bool MissesTarget(double ratio, double target)
{
    return target > 0.0 && std::round(ratio * 100.0) > std::round(target * 100.0);
}

/// "<name>: <label> ratio M.MM (L.LL-H.HH over N rounds), target T.TT", with
/// " MISSED" after it when the median misses the target. `extra` (such as
/// "cost 1.234 ms") goes after the spread; a target of 0 or less prints none.
inline std::string RatioLine(const std::string& name, const std::string& label, const SRatioSummary& summary,
                             double target, const std::string& extra = std::string())
{
    char figures[160];
    std::snprintf(figures, sizeof(figures), "ratio %.2f (%.2f-%.2f over %zu rounds)", summary.median,
                  summary.lowest, summary.highest, summary.rounds);
    std::string line = name + ": " + (label.empty() ? std::string() : label + " ") + figures;
    if (!extra.empty())
        line += ", " + extra;
    if (target > 0.0)
    {
        char text[48];
        std::snprintf(text, sizeof(text), ", target %.2f", target);
        line += text;
        if (MissesTarget(summary.median, target))
            line += " MISSED";
    }
    return line;
}

/// A count as the lines write it: whole, thousands marked ("2,000").
inline std::string CountText(double count)
{
    const long long whole = static_cast<long long>(std::llround(count));
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    for (std::size_t mark = digits.size(); mark > 3; mark -= 3)
        digits.insert(mark - 3, ",");
    return (whole < 0 ? "-" : "") + digits;
}

/// What a growth pair's line gives after its spread: "X.X ns per unit at
/// <large>, Y.Y ns at <small>", each side's median cost per unit (given in
/// microseconds, written in nanoseconds: a trigger's share of a frame is a
/// few of them) and its count of units.
inline std::string PerUnitCosts(double largePerUnit, double largeWork, double smallPerUnit, double smallWork)
{
    char text[160];
    std::snprintf(text, sizeof(text), "%.1f ns per unit at %s, %.1f ns at %s", largePerUnit * 1000.0,
                  CountText(largeWork).c_str(), smallPerUnit * 1000.0, CountText(smallWork).c_str());
    return text;
}

/// What a growth set against a baseline's adds to its line: "the engine's
/// cost per unit grows 2.21, the plain loop's 2.45".
inline std::string Growths(const std::string& ours, double oursGrowth, const std::string& versus, double versusGrowth)
{
    char figures[96];
    std::snprintf(figures, sizeof(figures), "'s cost per unit grows %.2f, ", oursGrowth);
    char versusFigure[32];
    std::snprintf(versusFigure, sizeof(versusFigure), "'s %.2f", versusGrowth);
    return ours + figures + versus + versusFigure;
}

}

#endif
