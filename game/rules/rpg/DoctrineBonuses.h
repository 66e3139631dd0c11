#ifndef ASHGRAVE_RPG_DOCTRINEBONUSES_H
#define ASHGRAVE_RPG_DOCTRINEBONUSES_H

// The sums of the doctrine effects over a character's active doctrines, one
// per bonus kind, named as the doctrine settings name the effect. The
// doctrines' rebuild clears them and adds every active doctrine's values.

#include <array>
#include <string>

namespace Ashgrave
{

/// The 47 bonus sums of a character's doctrines.
class CDoctrineBonuses
{
public:
    /// How many bonus kinds there are.
    static constexpr int kCount = 47;

    CDoctrineBonuses() { Clear(); }

    /// The sum of the bonus at `index` (0 .. kCount - 1).
    float Get(int index) const { return values[static_cast<std::size_t>(index)]; }
    /// The sum of the bonus of that effect name; 0 for a name of no bonus.
    float Get(const std::string& name) const;
    /// Adds to the bonus at `index`.
    void Add(int index, float amount) { values[static_cast<std::size_t>(index)] += amount; }
    /// Zeroes every sum.
    void Clear() { values.fill(0.0f); }

    /// The effect name of the bonus at `index`.
    static const char* Name(int index);
    /// The index of the bonus of that effect name (exact), or -1.
    static int IndexOf(const std::string& name);

private:
    std::array<float, kCount> values; ///< one sum per bonus kind, in name order
};

}

#endif
