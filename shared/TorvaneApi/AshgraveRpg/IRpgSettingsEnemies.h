#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSENEMIES_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSENEMIES_H

// The enemies record of the game settings: how enemies improve by level.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// The enemies record of the game settings: how enemies improve by level.
class IRpgSettingsEnemies : public Core::CBase
{
public:
    ~IRpgSettingsEnemies() override {}
};

}

#endif
