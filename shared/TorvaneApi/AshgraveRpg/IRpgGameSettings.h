#ifndef TORVANEAPI_ASHGRAVERPG_IRPGGAMESETTINGS_H
#define TORVANEAPI_ASHGRAVERPG_IRPGGAMESETTINGS_H

// The game settings container: the character rule records of the settings files.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// The game settings container: the character rule records of the settings files.
class IRpgGameSettings : public Core::CBase
{
public:
    ~IRpgGameSettings() override {}
};

}

#endif
