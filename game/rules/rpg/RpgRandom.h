#ifndef ASHGRAVE_RPG_RPGRANDOM_H
#define ASHGRAVE_RPG_RPGRANDOM_H

// The one random source of the role-playing rules (rewards, rushes, doctrine
// triggers, bonus removal): seedable, so that a test seeds it and repeats;
// the game seeds it from the clock when the module reads its settings.

#include <cstdint>
#include <random>

namespace Ashgrave
{

/// A seedable random source.
class CRpgRandom
{
public:
    CRpgRandom() : engine(1u) {}

    /// Starts the sequence again from `seed`.
    void Seed(std::uint32_t seed) { engine.seed(seed); }
    /// A whole number in [0, bound); 0 when bound is 0 or less.
    int Below(int bound);
    /// A whole number in [low, high]; low when high < low.
    int Between(int low, int high);
    /// A percent roll: true with `percent` in 100.
    bool Chance(float percent);

private:
    std::mt19937 engine; ///< the sequence
};

}

#endif
