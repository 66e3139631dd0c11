/*
 * Finds entries by linear scan; both ways of adding search first, so neither duplicates a key and
 * Sum counts each source once.
 */
#include "game/rules/rpg/RPGModifier.h"

namespace Ashgrave
{

CRPGModifier* CRPGModifierList::Find(std::uint32_t key) const
{
    for (const std::unique_ptr<CRPGModifier>& entry : entries)
        if (entry->key == key)
            return entry.get();
    return nullptr;
}

CRPGModifier* CRPGModifierList::AddIfAbsent(std::uint32_t key, std::int32_t amount)
{
    if (CRPGModifier* present = Find(key))
        return present;
    // Each entry is allocated on its own, so pointers returned earlier survive the vector's
    // growth, until Clear.
    entries.push_back(std::make_unique<CRPGModifier>(CRPGModifier{key, amount}));
    return entries.back().get();
}

CRPGModifier* CRPGModifierList::SetOrAdd(std::uint32_t key, std::int32_t amount)
{
    if (CRPGModifier* present = Find(key))
    {
        // Overwriting lets callers repeat a recompute: 5 then 7 under one key sums to 7, not 12.
        present->amount = amount;
        return present;
    }
    entries.push_back(std::make_unique<CRPGModifier>(CRPGModifier{key, amount}));
    return entries.back().get();
}

std::int32_t CRPGModifierList::Sum() const
{
    std::int32_t sum = 0;
    for (const std::unique_ptr<CRPGModifier>& entry : entries)
        sum += entry->amount;
    return sum;
}

}
