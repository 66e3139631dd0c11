#ifndef ASHGRAVE_RPG_RPGMODIFIERLISTS_H
#define ASHGRAVE_RPG_RPGMODIFIERLISTS_H

// The modifier lists every base level, secondary attribute and skill keeps:
// flat points, percent, and a second flat list no rule adds to yet (summed
// like the first). Adds keep an entry already present under the key.

#include "game/rules/rpg/RPGModifier.h"

namespace Ashgrave
{

/// The flat, percent and second flat lists of one role-playing record.
class CRPGModifierLists
{
public:
    /// The first flat modifier of that key, or null.
    CRPGModifier* FindFlatModifier(std::uint32_t key) const { return flat.Find(key); }
    /// A flat modifier of that key (one present keeps its amount).
    CRPGModifier* AddFlatModifier(std::uint32_t key, std::int32_t amount) { return flat.AddIfAbsent(key, amount); }
    /// Deletes every flat modifier.
    void ClearFlatModifiers() { flat.Clear(); }
    /// The first percent modifier of that key, or null.
    CRPGModifier* FindPercentModifier(std::uint32_t key) const { return percent.Find(key); }
    /// A percent modifier of that key (one present keeps its amount).
    CRPGModifier* AddPercentModifier(std::uint32_t key, std::int32_t amount) { return percent.AddIfAbsent(key, amount); }
    /// Deletes every percent modifier.
    void ClearPercentModifiers() { percent.Clear(); }
    /// Deletes every entry of the second flat list.
    void ClearExtraModifiers() { extra.Clear(); }

    /// The flat modifiers, for walks (the character window reads them).
    const CRPGModifierList& FlatModifiers() const { return flat; }
    /// The percent modifiers, for walks.
    const CRPGModifierList& PercentModifiers() const { return percent; }
    /// The second flat list, for walks.
    const CRPGModifierList& ExtraModifiers() const { return extra; }

protected:
    CRPGModifierList flat;      ///< points added to the value
    CRPGModifierList percent;   ///< percent of the value added to it
    CRPGModifierList extra;     ///< a second flat list, summed like the first
};

}

#endif
