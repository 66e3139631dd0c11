// The pairs a growth series lists: at each size the engine's side against
// each baseline of that size, and past the smallest size its growth from
// the smallest, listed before the size's other pairs (so that the two
// engine sides meet in one round); the growth's target at the largest size
// only; the baselines' labels and targets, or RunPairs' where they give none.

#include "bench/BenchmarkPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

void Side0(benchmark::State&) {}
void Side1(benchmark::State&) {}
void Side2(benchmark::State&) {}
void Plain0(benchmark::State&) {}
void Plain1(benchmark::State&) {}
void Plain2(benchmark::State&) {}
void Bare0(benchmark::State&) {}
void Bare1(benchmark::State&) {}
void Bare2(benchmark::State&) {}
void Alone(benchmark::State&) {}

TEST(GrowthPairsTest, ListsEachSizesBaselinesAfterItsGrowthFromTheSmallest)
{
    BenchSupport::GrowthPairs pairs({100, 500, 2000});
    pairs.Add({"searches", "Finder", Alone, "Plain", Alone});
    pairs.AddSeries("Frame", {Side0, Side1, Side2},
                    [](const std::string& count) { return "a frame of " + count + " units"; },
                    "the frame's cost per unit",
                    {{"PlainFrame", {Plain0, Plain1, Plain2}, "engine/plain", 2.0},
                     {"BareFrame", {Bare0, Bare1, Bare2}}},
                    1.3);
    struct SExpected
    {
        std::string name, ours, baseline;
        BenchSupport::Function oursFunction, baselineFunction;
        const char* label;
        double target, oursWork, baselineWork;
    };
    const double shared = BenchSupport::Pair::kSharedTarget;
    const std::vector<SExpected> expected = {
        {"searches", "Finder", "Plain", Alone, Alone, nullptr, shared, 0, 0},
        {"a frame of 100 units", "Frame/100", "PlainFrame/100", Side0, Plain0, "engine/plain", 2.0, 0, 0},
        {"a frame of 100 units", "Frame/100", "BareFrame/100", Side0, Bare0, nullptr, shared, 0, 0},
        {"the frame's cost per unit, 500 against 100", "Frame/500", "Frame/100", Side1, Side0, "per-unit", 0.0, 500, 100},
        {"a frame of 500 units", "Frame/500", "PlainFrame/500", Side1, Plain1, "engine/plain", 2.0, 0, 0},
        {"a frame of 500 units", "Frame/500", "BareFrame/500", Side1, Bare1, nullptr, shared, 0, 0},
        {"the frame's cost per unit, 2,000 against 100", "Frame/2000", "Frame/100", Side2, Side0, "per-unit", 1.3,
         2000, 100},
        {"a frame of 2,000 units", "Frame/2000", "PlainFrame/2000", Side2, Plain2, "engine/plain", 2.0, 0, 0},
        {"a frame of 2,000 units", "Frame/2000", "BareFrame/2000", Side2, Bare2, nullptr, shared, 0, 0},
    };
    const std::vector<BenchSupport::Pair>& listed = pairs.Pairs();
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
    {
        const SExpected& want = expected[index];
        const BenchSupport::Pair& pair = listed[index];
        SCOPED_TRACE(want.name + " against " + want.baseline);
        EXPECT_EQ(pair.name, want.name);
        EXPECT_EQ(pair.ours, want.ours);
        EXPECT_EQ(pair.baseline, want.baseline);
        EXPECT_EQ(pair.oursFunction, want.oursFunction);
        EXPECT_EQ(pair.baselineFunction, want.baselineFunction);
        EXPECT_EQ(pair.ownLabel == nullptr ? std::string("(none)") : std::string(pair.ownLabel),
                  want.label == nullptr ? std::string("(none)") : std::string(want.label));
        EXPECT_EQ(pair.ownTarget, want.target);
        EXPECT_EQ(pair.oursWork, want.oursWork);
        EXPECT_EQ(pair.baselineWork, want.baselineWork);
    }
    // The names point at texts the series keeps: they outlive the call that listed them.
    EXPECT_EQ(std::string(listed[1].ours), std::string(listed[2].ours));
}

// A baseline that the series' growth is set against: at the largest size its
// own growth without a target, then the engine's growth against it, which
// takes the target in place of the engine's growth alone; the four frames
// are the two sizes of each.
TEST(GrowthPairsTest, AGrowthSetAgainstABaselinesTakesTheTargetAtTheLargestSize)
{
    BenchSupport::GrowthPairs pairs({100, 2000});
    pairs.AddSeries("Frame", {Side0, Side2}, [](const std::string& count) { return "a frame of " + count + " units"; },
                    "the frame's cost per unit",
                    {{"PlainFrame", {Plain0, Plain2}, "engine/plain", 2.0, "the plain loop"},
                     {"BareFrame", {Bare0, Bare2}}},
                    1.3, "the game");
    const std::vector<BenchSupport::Pair>& listed = pairs.Pairs();
    ASSERT_EQ(listed.size(), 7u);
    const BenchSupport::Pair& grows = listed[2];
    EXPECT_EQ(std::string(grows.name), "the frame's cost per unit, 2,000 against 100");
    EXPECT_EQ(grows.ownTarget, 0.0);
    EXPECT_EQ(grows.versusOurs, nullptr);
    const BenchSupport::Pair& plainGrows = listed[3];
    EXPECT_EQ(std::string(plainGrows.name), "the plain loop's cost per unit, 2,000 against 100");
    EXPECT_EQ(std::string(plainGrows.ours), "PlainFrame/2000");
    EXPECT_EQ(std::string(plainGrows.baseline), "PlainFrame/100");
    EXPECT_EQ(plainGrows.oursFunction, Plain2);
    EXPECT_EQ(plainGrows.ownTarget, 0.0);
    EXPECT_EQ(plainGrows.oursWork, 2000.0);
    const BenchSupport::Pair& against = listed[4];
    EXPECT_EQ(std::string(against.name), "a frame of 2,000 units, grown from 100 beside the plain loop");
    EXPECT_EQ(std::string(against.ownLabel), "growth");
    EXPECT_EQ(against.ownTarget, 1.3);
    EXPECT_EQ(std::string(against.ours), "Frame/2000");
    EXPECT_EQ(std::string(against.baseline), "Frame/100");
    EXPECT_EQ(std::string(against.versusOurs), "PlainFrame/2000");
    EXPECT_EQ(std::string(against.versusBaseline), "PlainFrame/100");
    EXPECT_EQ(against.versusOursFunction, Plain2);
    EXPECT_EQ(against.versusBaselineFunction, Plain0);
    EXPECT_EQ(std::string(against.oursCalled), "the game");
    EXPECT_EQ(std::string(against.versusCalled), "the plain loop");
    EXPECT_EQ(std::string(listed[5].baseline), "PlainFrame/2000");
    EXPECT_EQ(std::string(listed[6].baseline), "BareFrame/2000");
}

}
