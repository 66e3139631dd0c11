#ifndef BENCH_BENCHMODE_H
#define BENCH_BENCHMODE_H

// How much a benchmark program runs. Started by hand it runs in full: every
// pair for all its rounds on its full sizes, for the figures that count. The
// test suite starts it with kSuiteFlag, and then it runs short unless the
// environment asks for the full run (TORVANE_BENCH=full): each pair once on
// small sizes, enough to show that every pair still runs and prints its line.
//
// Every program settles the mode at the top of main (RunPairs does it too),
// before anything reads a size: BySize and Sized pick between a full and a
// short size by the settled mode, and reading the mode before it is settled
// (a namespace-scope size computed before main) stops the program.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace BenchSupport
{

/// How much a program runs.
enum class EBenchMode
{
    Full,    ///< every round on the full sizes
    Short    ///< one round on small sizes
};

/// The flag the test suite starts every benchmark with.
constexpr const char* kSuiteFlag = "--torvane-suite";

/// The mode for a program started with the suite's flag (`suiteFlag`) or
/// without, given the value of TORVANE_BENCH (null when unset): short from
/// the suite unless the variable is "full"; full by hand, whatever it says.
inline EBenchMode ChooseMode(bool suiteFlag, const char* benchVariable)
{
    if (!suiteFlag)
        return EBenchMode::Full;
    return benchVariable != nullptr && std::strcmp(benchVariable, "full") == 0 ? EBenchMode::Full
                                                                               : EBenchMode::Short;
}

namespace ModeDetail
{
inline bool settled = false;
inline EBenchMode mode = EBenchMode::Full;
}

/// Takes kSuiteFlag out of argv (Google Benchmark refuses flags it does not
/// know) and settles the mode from it and TORVANE_BENCH, saying on stdout
/// which mode runs. Later calls keep the mode settled first.
inline EBenchMode SettleMode(int& argc, char** argv)
{
    if (ModeDetail::settled)
        return ModeDetail::mode;
    bool suiteFlag = false;
    int kept = 1;
    for (int index = 1; index < argc; ++index)
    {
        if (std::strcmp(argv[index], kSuiteFlag) == 0)
            suiteFlag = true;
        else
            argv[kept++] = argv[index];
    }
    if (kept < argc)
        argv[kept] = nullptr;
    argc = kept;
    ModeDetail::mode = ChooseMode(suiteFlag, std::getenv("TORVANE_BENCH"));
    ModeDetail::settled = true;
    std::printf("%s\n", ModeDetail::mode == EBenchMode::Short
                            ? "benchmark mode: short (TORVANE_BENCH=full for the full rounds)"
                            : "benchmark mode: full");
    std::fflush(stdout);
    return ModeDetail::mode;
}

/// The settled mode; stops the program when nothing settled it yet.
inline EBenchMode Mode()
{
    if (!ModeDetail::settled)
    {
        std::fprintf(stderr, "benchmark: a size was read before main settled the benchmark mode\n");
        std::abort();
    }
    return ModeDetail::mode;
}

/// `full` in the full mode, `smoke` in the short one.
template <typename T>
T BySize(T full, T smoke)
{
    return Mode() == EBenchMode::Short ? smoke : full;
}

/// A size kept as its full and its short value, read as the settled mode's
/// (see BySize) wherever it is used, so that it can stand at namespace scope
/// like the constant it replaces.
template <typename T>
class Sized
{
public:
    constexpr Sized(T theFull, T theSmoke) : full(theFull), smoke(theSmoke) {}

    /// The settled mode's value.
    operator T() const { return BySize(full, smoke); }
    /// The settled mode's value, where a conversion does not apply (printf,
    /// templates deducing from it).
    T Get() const { return BySize(full, smoke); }

private:
    T full;
    T smoke;
};

}

#endif
