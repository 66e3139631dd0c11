#ifndef ASHGRAVE_EFFECTTYPES_H
#define ASHGRAVE_EFFECTTYPES_H

// The effect types by number. Every kind of effect the game shows (a sound,
// a burst, a trail, a death) has a number from 0 to 185; the number names the
// factory type its effects are made by, so that the effect factories, the
// effects and the scene's effect pool agree on it.

#include <string>

namespace Ashgrave
{

/// The number of effect types (0 .. 185).
constexpr int kEffectTypeCount = 186;
/// The number of no effect type.
constexpr int kNoEffectTypeNumber = 187;

/// The factory type name of the effect type; "Unknown" for any other number.
std::string EffectTypeName(int type);
/// The effect type of the factory type name; kNoEffectTypeNumber for none.
int EffectTypeNumber(const std::string& typeName);

}

#endif
