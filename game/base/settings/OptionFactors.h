#ifndef ASHGRAVE_SETTINGS_OPTIONFACTORS_H
#define ASHGRAVE_SETTINGS_OPTIONFACTORS_H

// The options the sound and the mouse scale by, as factors (percent / 100):
// the music manager, the sound effects and the story screens' sounds ask
// for a volume channel's factor each time they set a gain, so a changed
// option reaches the next gain set.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

/// The volume options, each a channel the game's sounds play on.
enum class EVolumeChannel
{
    Overall,      ///< every sound: the listener's gain, and a factor of the music and background
    Music,        ///< the music tracks and the story screens' sounds
    Background,   ///< the ambience and the background sound
    Effects,      ///< the sound effects
    Dialog        ///< the dialog lines
};

/// The number of volume channels.
constexpr int kVolumeChannelCount = 5;

/// The options' factors.
class IOptionFactors
{
public:
    virtual ~IOptionFactors() = default;
    /// The channel's volume option / 100; 1 until the option is set.
    virtual float GetVolumeFactor(EVolumeChannel channel) const = 0;
    /// The mouse sensitivity option / 100 (0.5).
    virtual float GetMouseFactor() const = 0;
};

template <>
IOptionFactors& CFaceLookup<IOptionFactors>::Own();

/// The options' factors to scale by now.
inline const IOptionFactors& OptionFactors() { return CFaceLookup<IOptionFactors>::Get(); }

}

#endif
