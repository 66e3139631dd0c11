// TorvaneMath against Ogre on the operations the engine runs every frame:
// each pair does the same work on the same precomputed inputs, once through
// our library and once through Ogre, and main() prints the time ratios.

#include <TorvaneMath/TorvaneMath.h>

#include <OGRE/OgreMatrix3.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <benchmark/benchmark.h>

#include "bench/BenchmarkPairs.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>


namespace
{
using namespace TorvaneMath;

/// Inputs per timed batch: large enough to hide the loop, small enough to
/// stay in cache so the maths and not memory is measured.
constexpr size_t kBatch = 1024;

// Parallel arrays of kBatch samples: index i picks the same sample in each of them. The Ogre
// arrays are copies of the Torvane values, not draws of their own, so both sides of a pair work on
// equal numbers.
struct Inputs
{
    std::vector<float> yaw, pitch, roll, t;
    std::vector<CQuaternion> p, q;
    std::vector<CVector3> v;
    std::vector<Ogre::Quaternion> ogreP, ogreQ;
    std::vector<Ogre::Vector3> ogreV;

    Inputs()
    {
        // The fixed seed repeats the same sequence in each run, which keeps runs comparable. All
        // draws share this one generator, so adding or reordering a draw changes the values that
        // follow it.
        std::mt19937 gen(12345u);
        std::uniform_real_distribution<float> angle(-PI, PI), unit(-1.0f, 1.0f), zeroOne(0.0f, 1.0f);
        auto randomUnitQuaternion = [&]() {
            CQuaternion r(unit(gen), unit(gen), unit(gen), unit(gen));
            r.Normalise();
            return r;
        };
        for (size_t i = 0; i < kBatch; ++i)
        {
            yaw.push_back(angle(gen));
            // Halving keeps pitch within a quarter turn either way, where the middle angle of a
            // YXZ decomposition is unambiguous: a draw of 2.0 becomes 1.0 radian.
            pitch.push_back(angle(gen) * 0.5f);
            roll.push_back(angle(gen));
            t.push_back(zeroOne(gen));
            p.push_back(randomUnitQuaternion());
            q.push_back(randomUnitQuaternion());
            // Scaling spreads each component over -10 to 10, so a draw of 0.25 becomes 2.5.
            v.push_back(CVector3(unit(gen), unit(gen), unit(gen)) * 10.0f);
            // Ogre's constructor takes w first. back() is the element just pushed, so these copies
            // must come after the pushes of p, q and v.
            ogreP.push_back(Ogre::Quaternion(p.back().w, p.back().x, p.back().y, p.back().z));
            ogreQ.push_back(Ogre::Quaternion(q.back().w, q.back().x, q.back().y, q.back().z));
            ogreV.push_back(Ogre::Vector3(v.back().x, v.back().y, v.back().z));
        }
    }
};

const Inputs& GetInputs()
{
    // Built on the first call and kept until the program exits, so the reference stays valid for
    // every benchmark.
    static const Inputs inputs;
    return inputs;
}

// Composes a matrix from three angles and takes the angles out again, so the time covers both
// directions. The result is not compared with the input.
void BM_EulerRoundTrip_Torvane(benchmark::State& state)
{
    const Inputs& in = GetInputs();
    CMatrix3 m(1, 0, 0, 0, 1, 0, 0, 0, 1);
    for (auto _ : state)
    {
        for (size_t i = 0; i < kBatch; ++i)
        {
            m.FromEulerAnglesYXZ(CRadian(in.yaw[i]), CRadian(in.pitch[i]), CRadian(in.roll[i]));
            CRadian y, p, r;
            const bool unique = m.ToEulerAnglesYXZ(y, p, r);
            // Marks the result as used; otherwise the optimiser could drop the work that produced
            // it.
            benchmark::DoNotOptimize(unique);
            benchmark::DoNotOptimize(y);
            benchmark::DoNotOptimize(p);
            benchmark::DoNotOptimize(r);
        }
        benchmark::ClobberMemory();
    }
    // Counts single operations, not batches: 1,000 iterations report 1,024,000 items. The time per
    // iteration still covers the whole batch.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBatch));
}

// Mirrors the Torvane loop step by step; a change to one must be made in the other, or the ratio
// no longer compares equal work.
void BM_EulerRoundTrip_Ogre(benchmark::State& state)
{
    const Inputs& in = GetInputs();
    Ogre::Matrix3 m = Ogre::Matrix3::IDENTITY;
    for (auto _ : state)
    {
        for (size_t i = 0; i < kBatch; ++i)
        {
            m.FromEulerAnglesYXZ(Ogre::Radian(in.yaw[i]), Ogre::Radian(in.pitch[i]), Ogre::Radian(in.roll[i]));
            Ogre::Radian y, p, r;
            const bool unique = m.ToEulerAnglesYXZ(y, p, r);
            benchmark::DoNotOptimize(unique);
            benchmark::DoNotOptimize(y);
            benchmark::DoNotOptimize(p);
            benchmark::DoNotOptimize(r);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBatch));
}

void BM_Slerp_Torvane(benchmark::State& state)
{
    const Inputs& in = GetInputs();
    for (auto _ : state)
    {
        for (size_t i = 0; i < kBatch; ++i)
        {
            CQuaternion s = CQuaternion::Slerp(in.t[i], in.p[i], in.q[i], true);
            benchmark::DoNotOptimize(s);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBatch));
}

void BM_Slerp_Ogre(benchmark::State& state)
{
    const Inputs& in = GetInputs();
    for (auto _ : state)
    {
        for (size_t i = 0; i < kBatch; ++i)
        {
            // With true, Ogre negates one quaternion when the dot product is negative, to take the
            // shorter arc. Random pairs fall on both sides of zero, so both cases are timed.
            Ogre::Quaternion s = Ogre::Quaternion::Slerp(in.t[i], in.ogreP[i], in.ogreQ[i], true);
            benchmark::DoNotOptimize(s);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBatch));
}

void BM_RotateVector_Torvane(benchmark::State& state)
{
    const Inputs& in = GetInputs();
    for (auto _ : state)
    {
        for (size_t i = 0; i < kBatch; ++i)
        {
            CVector3 r = in.p[i] * in.v[i];
            benchmark::DoNotOptimize(r);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBatch));
}

void BM_RotateVector_Ogre(benchmark::State& state)
{
    const Inputs& in = GetInputs();
    for (auto _ : state)
    {
        for (size_t i = 0; i < kBatch; ++i)
        {
            // Ogre's product rotates the vector and expects a unit quaternion, which the
            // normalising in Inputs provides.
            Ogre::Vector3 r = in.ogreP[i] * in.ogreV[i];
            benchmark::DoNotOptimize(r);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBatch));
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    // Builds the inputs up front, so that the first benchmark to run does not pay for it.
    GetInputs();
    // Torvane comes first in each pair, as in the label: a ratio of 1.10 means it took 10 % longer
    // than Ogre. The result becomes the exit code.
    return BenchSupport::RunPairs(
        argc, argv,
        {
            { "EulerRoundTrip", "BM_EulerRoundTrip_Torvane", BM_EulerRoundTrip_Torvane, "BM_EulerRoundTrip_Ogre", BM_EulerRoundTrip_Ogre },
            { "Slerp", "BM_Slerp_Torvane", BM_Slerp_Torvane, "BM_Slerp_Ogre", BM_Slerp_Ogre },
            { "RotateVector", "BM_RotateVector_Torvane", BM_RotateVector_Torvane, "BM_RotateVector_Ogre", BM_RotateVector_Ogre },
        },
        "Torvane/Ogre", 1.10);
}
