#ifndef ASHGRAVE_RPGSETTINGSMODIFIERRECORD_H
#define ASHGRAVE_RPGSETTINGSMODIFIERRECORD_H

// Skills, stats and game actions differ only in their properties: each
// carries one modifier list, reached through the same four operations of
// its interface. This base implements them once.

#include "game/rules/rpg/data/RpgSettingsModifierList.h"

#include <string>

namespace Ashgrave
{

/// A settings record of interface `Interface` with a modifier list.
template <class Interface>
class CRpgSettingsModifierRecord : public Interface
{
public:
    /// Destroys every modifier entry.
    void ClearModifiers() override { modifiers.Clear(); }
    /// Appends an entry; equal entries are kept apart.
    void AddModifier(int statId, std::string statName, int value) override { modifiers.Add(statId, statName, value); }
    /// The number of modifier entries.
    int GetModifierCount() const override { return modifiers.Count(); }
    /// The entry at that position (0, "" and 0 at or past the count).
    void GetModifier(unsigned int index, int& statId, std::string& statName, float& value) const override
    {
        modifiers.Get(index, statId, statName, value);
    }

private:
    CRpgSettingsModifierList modifiers;  ///< the entries, owned
};

}

#endif
