#ifndef ASHGRAVE_SETTINGS_GAMESETTINGS_H
#define ASHGRAVE_SETTINGS_GAMESETTINGS_H

// The game's options as the parts that follow them (the scene actor, the
// game modes) read them.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

class CSettingsManager;

/// The game's options.
class IGameSettings
{
public:
    virtual ~IGameSettings() = default;
    /// The options read from and written to the project's Main.ini.
    virtual CSettingsManager& GetSettings() = 0;
};

template <>
IGameSettings& CFaceLookup<IGameSettings>::Own();

/// The game's options to read now.
inline CSettingsManager& GameSettings() { return CFaceLookup<IGameSettings>::Get().GetSettings(); }

}

#endif
