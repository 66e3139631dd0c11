#ifndef ASHGRAVE_RPG_RPGMODIFIER_H
#define ASHGRAVE_RPG_RPGMODIFIER_H

// One entry of a modifier or gain list of the role-playing records, and the
// list itself: entries kept in the order they were added, owned by the list.
// The key is a number (an attribute or skill kind) or a source's identity
// (a doctrine id, a weapon), compared by value.

#include <cstdint>
#include <memory>
#include <vector>

namespace Ashgrave
{

/// A key and the amount it adds.
struct CRPGModifier
{
    std::uint32_t key = 0;   ///< the source or the kind the amount belongs to
    std::int32_t amount = 0; ///< what the entry adds (points or percent)
};

/// An ordered list of owned modifiers.
class CRPGModifierList
{
public:
    CRPGModifierList() = default;
    CRPGModifierList(const CRPGModifierList&) = delete;
    CRPGModifierList& operator=(const CRPGModifierList&) = delete;

    /// How many entries the list holds.
    int Count() const { return static_cast<int>(entries.size()); }
    /// The entry at `index` (0 .. Count() - 1).
    CRPGModifier* At(int index) const { return entries[static_cast<std::size_t>(index)].get(); }
    /// The first entry of that key, or null.
    CRPGModifier* Find(std::uint32_t key) const;
    /// The entry of that key when present (its amount unchanged), else a new one.
    CRPGModifier* AddIfAbsent(std::uint32_t key, std::int32_t amount);
    /// The entry of that key with its amount replaced, or a new one.
    CRPGModifier* SetOrAdd(std::uint32_t key, std::int32_t amount);
    /// Deletes every entry.
    void Clear() { entries.clear(); }
    /// The sum of every entry's amount.
    std::int32_t Sum() const;

private:
    std::vector<std::unique_ptr<CRPGModifier>> entries;   ///< in the order added
};

}

#endif
