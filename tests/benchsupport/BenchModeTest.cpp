/*
 * Checks how a benchmark run picks its short or full mode from the suite flag and an environment
 * variable, and that the mode first settled holds for later calls and sizes.
 */
#include "bench/BenchMode.h"

#include <gtest/gtest.h>

using BenchSupport::ChooseMode;
using BenchSupport::EBenchMode;

TEST(BenchModeTest, SuiteRunsShortUnlessTheVariableAsksForFull)
{
    // Without the flag the variable has no say: even "short" leaves a run by hand at Full.
    const struct
    {
        bool suiteFlag;
        const char* variable;
        EBenchMode expected;
    } kCases[] = {
        { true, nullptr, EBenchMode::Short },  { true, "", EBenchMode::Short },
        { true, "full", EBenchMode::Full },    { true, "FULL", EBenchMode::Short },   // only the exact word
        { true, "short", EBenchMode::Short },  { false, nullptr, EBenchMode::Full },   // by hand: full
        { false, "short", EBenchMode::Full },  { false, "full", EBenchMode::Full },
    };
    for (const auto& each : kCases)
        EXPECT_EQ(ChooseMode(each.suiteFlag, each.variable), each.expected)
            << "flag " << each.suiteFlag << ", TORVANE_BENCH " << (each.variable ? each.variable : "(unset)");
}

TEST(BenchModeTest, SettlingTakesTheSuiteFlagOutAndKeepsTheFirstMode)
{
    ::unsetenv("TORVANE_BENCH");
    char program[] = "Bench", filter[] = "--benchmark_filter=Pick", flag[] = "--torvane-suite", other[] = "--gui";
    char* argv[] = { program, filter, flag, other, nullptr };
    int argc = 4;
    // This must be the first SettleMode call in the process, since a mode settled earlier would be
    // kept.
    EXPECT_EQ(BenchSupport::SettleMode(argc, argv), EBenchMode::Short);
    ASSERT_EQ(argc, 3);
    EXPECT_STREQ(argv[1], "--benchmark_filter=Pick");
    EXPECT_STREQ(argv[2], "--gui");
    EXPECT_EQ(argv[3], nullptr);
    // In short mode the second argument is taken.
    EXPECT_EQ(BenchSupport::BySize(7, 1), 1);
    EXPECT_EQ(int(BenchSupport::Sized<int>(1000, 20)), 20);

    // A later call (RunPairs after main) keeps what main settled.
    char* again[] = { program, nullptr };
    // Unsettled, no flag and no variable would give Full, so Short here can only be the kept mode.
    int one = 1;
    EXPECT_EQ(BenchSupport::SettleMode(one, again), EBenchMode::Short);
}
