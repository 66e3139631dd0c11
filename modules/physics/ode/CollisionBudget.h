#ifndef KINETAR_ODE_COLLISIONBUDGET_H
#define KINETAR_ODE_COLLISIONBUDGET_H

// How much collision work one step of a world may do. ODE's broadphase hands
// the near callback every pair whose boxes overlap, so a heap of bodies in
// one place makes the step quadratic in their number: 4096 boxes in a pile
// are 8.4 million pairs, seconds of narrowphase tests and contact joints a
// step, and the world never catches up with its frames. Once a step has
// tested the budget's pairs or made its contact joints, the rest of its
// pairs are skipped, and a Warning says so: the first step over the budget,
// then one line per kStepsBetweenWarnings steps over it, so that a world
// stuck over its budget writes about once a second, not every step.
// The broadphase itself is ODE's and still hands over every pair: a pile of
// 4096 boxes costs about a second a step in skipped pairs alone, a bounded
// step that ends, not one a frame carries.

#include <cstdint>
#include <string>

namespace Kinetar
{
namespace Ode
{

/// The most collision work of one step.
struct SCollisionLimits
{
    /// Pairs of geometries tested (dCollide) in one step: sixteen for each
    /// of the most bodies a world holds (4096), far above the hundreds a
    /// real scene tests. Pairs that touch reach the joint bound first.
    std::uint64_t pairTests = 65536;
    /// Contact joints made in one step: four for each of the most bodies a
    /// world holds, so a world full of boxes resting on the ground keeps
    /// all its contacts. The quick step solves 16,384 of them in about
    /// 0.15 s; unbounded, a pile of 1024 boxes makes two million joints and
    /// a minute's step.
    std::uint64_t contactJoints = 16384;
};

/// The steps over the budget between two of its Warnings (after the first).
constexpr std::uint64_t kStepsBetweenWarnings = 100;

/// One world's collision work: counted each pass, and the line to write
/// when a pass went over its budget.
class CCollisionBudget
{
public:
    /// The bounds the passes keep to.
    void SetLimits(const SCollisionLimits& newLimits) { limits = newLimits; }
    /// The bounds the passes keep to.
    const SCollisionLimits& GetLimits() const { return limits; }

    /// Starts a pass: nothing counted yet.
    void BeginPass()
    {
        pairTests = 0;
        contactJoints = 0;
        skippedPairs = 0;
    }
    /// True once the pass has done all the work it may: the rest of its
    /// pairs are skipped.
    bool Spent() const { return pairTests >= limits.pairTests || contactJoints >= limits.contactJoints; }
    /// Counts a pair handed to the collision test.
    void CountPairTest() { ++pairTests; }
    /// Counts a contact joint made.
    void CountContactJoint() { ++contactJoints; }
    /// Counts a pair skipped because the budget was spent.
    void CountSkippedPair() { ++skippedPairs; }
    /// Ends a pass: the Warning to write for `world` (its name) when the
    /// pass skipped pairs and the count rule allows a line; empty otherwise.
    std::string EndPass(const std::string& world);

    /// Pairs tested in the last pass.
    std::uint64_t GetPairTests() const { return pairTests; }
    /// Contact joints made in the last pass.
    std::uint64_t GetContactJoints() const { return contactJoints; }
    /// Pairs the last pass skipped.
    std::uint64_t GetSkippedPairs() const { return skippedPairs; }

private:
    SCollisionLimits limits;
    std::uint64_t pairTests = 0;
    std::uint64_t contactJoints = 0;
    std::uint64_t skippedPairs = 0;
    /// Whether a step over the budget has been reported yet.
    bool reported = false;
    /// Steps over the budget since the last line.
    std::uint64_t stepsSinceLine = 0;
};

}
}

#endif
