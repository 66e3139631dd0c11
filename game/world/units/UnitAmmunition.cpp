/*
 * Fills a unit's stores from a fixed table and keeps their bonuses; GetStore checks the kind's
 * range and hands out a pointer into the unit's own array.
 */
#include "game/world/units/UnitAmmunition.h"

namespace Ashgrave
{

namespace
{

/// Maximum and count of each store at the start; nobody starts with throwables.
const CUnitAmmunition::SStore kAmmunitionStart[CUnitAmmunition::kStores] = {
    {200, 100, 0}, {120, 50, 0}, {300, 150, 0}, {100, 50, 0}, {200, 100, 0},
    {10, 5, 0},    {10, 0, 0},   {10, 0, 0},    {10, 0, 0}};

}

CUnitAmmunition::CUnitAmmunition()
{
    for (int kind = 0; kind < kStores; ++kind)
        stores[static_cast<std::size_t>(kind)] = kAmmunitionStart[kind];
}

CUnitAmmunition::SStore* CUnitAmmunition::GetStore(int kind)
{
    return kind >= 0 && kind < kStores ? &stores[static_cast<std::size_t>(kind)] : nullptr;
}

void CUnitAmmunition::ResetBonuses()
{
    for (SStore& store : stores)
        store.bonus = 0;
}

void CUnitAmmunition::AddBonusPercent(int kind, float percent)
{
    // Works from the bare maximum and truncates on each call, so 25 percent of 10 adds 2, and a
    // second such call makes 4, not 5.
    if (SStore* store = GetStore(kind))
        store->bonus += static_cast<std::int32_t>(static_cast<float>(store->maximum) * percent / 100.0f);
}

}
