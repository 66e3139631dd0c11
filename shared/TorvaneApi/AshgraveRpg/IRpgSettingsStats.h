#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSSTATS_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSSTATS_H

// One stat (attribute) of the game settings and the modifiers it applies.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{

/// One stat (attribute) of the game settings and the modifiers it applies.
class IRpgSettingsStats : public Core::CBase
{
public:
    ~IRpgSettingsStats() override {}

    /// Destroys every modifier entry.
    virtual void ClearModifiers() = 0;
    /// Appends an entry for the stat number and name with the value; equal entries are kept.
    virtual void AddModifier(int statId, std::string statName, int value) = 0;
    /// The number of modifier entries.
    virtual int GetModifierCount() const = 0;
    /// The entry at that position (stat number, name, value); an index at or
    /// past the count gives 0, the empty name and 0.
    virtual void GetModifier(unsigned int index, int& statId, std::string& statName, float& value) const = 0;
};

}

#endif
