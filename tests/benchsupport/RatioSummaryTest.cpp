/*
 * Pins down how the ratios of benchmark rounds become a printed verdict. SummarizeRatios reduces
 * the rounds to median, lowest, highest and count; RatioLine turns that summary into text, and the
 * median decides a miss. The growth helpers supply the extra text that RatioLine puts ahead of the
 * target.
 */
#include "bench/RatioSummary.h"

#include <gtest/gtest.h>

using BenchSupport::MissesTarget;
using BenchSupport::RatioLine;
using BenchSupport::SummarizeRatios;

TEST(RatioSummaryTest, MedianAndSpreadOfUnorderedRounds)
{
    // Sorted, the fourth of seven is 1.44; the outlier 9.0 would pull a mean to about 2.52 but
    // only moves the highest.
    const BenchSupport::SRatioSummary odd = SummarizeRatios({ 1.6, 1.31, 1.42, 9.0, 1.35, 1.5, 1.44 });
    EXPECT_DOUBLE_EQ(odd.median, 1.44);
    EXPECT_DOUBLE_EQ(odd.lowest, 1.31);
    EXPECT_DOUBLE_EQ(odd.highest, 9.0);
    EXPECT_EQ(odd.rounds, 7u);

    // An even count takes the mean of the two middle ratios.
    EXPECT_DOUBLE_EQ(SummarizeRatios({ 4.0, 1.0, 3.0, 2.0 }).median, 2.5);
    EXPECT_DOUBLE_EQ(SummarizeRatios({ 2.0 }).median, 2.0);
    EXPECT_EQ(SummarizeRatios({}).rounds, 0u);
}

TEST(RatioSummaryTest, MissedOnlyWhenThePrintedMedianIsOverTheTarget)
{
    // A median equal to its target still meets it.
    EXPECT_FALSE(MissesTarget(2.0, 2.0));
    EXPECT_FALSE(MissesTarget(2.004, 2.0));   // prints as 2.00
    EXPECT_TRUE(MissesTarget(2.006, 2.0));    // prints as 2.01
    EXPECT_FALSE(MissesTarget(1.10, 1.10));   // not exact in binary
    EXPECT_TRUE(MissesTarget(1.11, 1.10));
    EXPECT_FALSE(MissesTarget(50.0, 0.0));    // no target
}

TEST(RatioSummaryTest, LineGivesMedianSpreadTargetAndVerdict)
{
    const BenchSupport::SRatioSummary met = SummarizeRatios({ 1.42, 1.31, 1.60 });
    EXPECT_EQ(RatioLine("NodeGet", "engine/plain", met, 2.0),
              "NodeGet: engine/plain ratio 1.42 (1.31-1.60 over 3 rounds), target 2.00");
    // The spread may cross the target; only the median decides.
    const BenchSupport::SRatioSummary missed = SummarizeRatios({ 1.9, 2.2, 2.3 });
    EXPECT_EQ(RatioLine("Slerp", "", missed, 2.0), "Slerp: ratio 2.20 (1.90-2.30 over 3 rounds), target 2.00 MISSED");
    // A target of 0 drops both the target and the verdict, leaving the note last.
    EXPECT_EQ(RatioLine("HDR", "with/without", met, 0.0, "cost 1.250 ms"),
              "HDR: with/without ratio 1.42 (1.31-1.60 over 3 rounds), cost 1.250 ms");
}

TEST(RatioSummaryTest, AGrowthLineGivesTheCostsPerUnitWithTheirCounts)
{
    EXPECT_EQ(BenchSupport::CountText(100.0), "100");
    EXPECT_EQ(BenchSupport::CountText(2000.0), "2,000");
    EXPECT_EQ(BenchSupport::CountText(1234567.0), "1,234,567");
    // Rounding comes before grouping, so 999.6 gains its comma as 1,000.
    EXPECT_EQ(BenchSupport::CountText(999.6), "1,000");
    const BenchSupport::SRatioSummary grown = SummarizeRatios({ 1.12, 1.40, 1.21 });
    // The costs arrive already per unit and are multiplied by 1000 for nanoseconds: 2.42042 prints
    // as 2420.4. The counts are only shown, not divided by.
    EXPECT_EQ(RatioLine("wave", "per-unit", grown, 1.3, BenchSupport::PerUnitCosts(2.42042, 2000.0, 0.00512, 100.0)),
              "wave: per-unit ratio 1.21 (1.12-1.40 over 3 rounds), 2420.4 ns per unit at 2,000, 5.1 ns at 100, "
              "target 1.30");    // Set against the plain loop's growth: the two growths follow the spread.
    // The ratio is the summary's median, 1.21; it is not worked out from the two growths passed
    // in, which are only rounded to 2.21 and 2.45.
    EXPECT_EQ(RatioLine("a frame of 2,000 units, grown from 100 beside the plain loop", "growth", grown, 1.3,
                        BenchSupport::Growths("the engine", 2.214, "the plain loop", 2.449)),
              "a frame of 2,000 units, grown from 100 beside the plain loop: growth ratio 1.21 (1.12-1.40 over 3 "
              "rounds), the engine's cost per unit grows 2.21, the plain loop's 2.45, target 1.30");
}
