#ifndef ASHGRAVE_SOUNDEFFECTTABLE_H
#define ASHGRAVE_SOUNDEFFECTTABLE_H

// The game's 155 kinds of sound effect as data: each row is one factory's
// type name, the effect type number the scene's pool files its effects
// under, its base volume, its switches and its sound files in order. The
// factory type names are those of the game's factory table; a weapon's
// sound files carry the weapon's name from there.

#include "game/world/actors/factories/GameActorFactory.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Ashgrave
{

/// A sound row's switches (or-ed).
enum ESoundSwitch : unsigned
{
    kSoundInTurn = 0,          ///< none: the files are handed out in turn, the source follows the effect, plays once
    kSoundRandomFile = 1,      ///< each effect gets a file drawn at random
    kSoundLooping = 2,         ///< the source loops
    kSoundUnpositioned = 4     ///< the source stays where it started
};

/// One kind of sound effect.
struct SSoundEffectRow
{
    /// The row of the factory of that type name, effect type, volume, switches and files.
    SSoundEffectRow(const char* typeName, std::int32_t theEffectType, float theVolume, unsigned switches,
                    std::vector<std::string> theFiles);

    SFactoryRow factory;              ///< the common factory's row: the type name, nothing more
    std::int32_t effectType;          ///< 0 .. 185
    float volume;                     ///< the base gain
    bool randomFile;                  ///< files drawn at random, else handed out in turn
    bool looping;                     ///< the source loops
    bool unpositioned;                ///< the source stays where it started
    std::vector<std::string> files;   ///< the sound files, at least one
};

/// The table of sound-effect kinds.
class CSoundEffectTable
{
public:
    /// The number of rows.
    static constexpr std::size_t kRowCount = 155;

    /// Every row, grouped by kind of sound.
    static const std::vector<SSoundEffectRow>& Rows();
    /// The row of that effect type number, or null.
    static const SSoundEffectRow* Find(std::int32_t effectType);
};

}

#endif
