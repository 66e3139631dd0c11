#ifndef ASHGRAVE_UNITAMMUNITION_H
#define ASHGRAVE_UNITAMMUNITION_H

// A unit's nine stores of rounds and throwables: pistol, rifle and
// machine-gun ammunition, shotgun shells, fuel, rockets, grenades, mines and
// flares. Each has a count, a maximum and a bonus that raises the maximum
// (the doctrines add to it). Weapons, pickups and the party save use the
// stores; until they come, the stores only keep their numbers.

#include <array>
#include <cstdint>

namespace Ashgrave
{

/// The nine ammunition stores of a unit.
class CUnitAmmunition
{
public:
    /// How many stores there are.
    static constexpr int kStores = 9;

    /// One store's numbers.
    struct SStore
    {
        std::int32_t maximum = 0; ///< what the store holds without a bonus
        std::int32_t count = 0;   ///< what it holds now
        std::int32_t bonus = 0;   ///< added to the maximum
    };

    /// The stores with their starting counts and maxima, no bonus.
    CUnitAmmunition();

    /// The store of kind 0 .. 8, or null for another number.
    SStore* GetStore(int kind);
    /// Zeroes every store's bonus.
    void ResetBonuses();
    /// Adds `percent` of the store's maximum, truncated, to its bonus; nothing for another kind.
    void AddBonusPercent(int kind, float percent);

private:
    std::array<SStore, kStores> stores; ///< in store order
};

}

#endif
