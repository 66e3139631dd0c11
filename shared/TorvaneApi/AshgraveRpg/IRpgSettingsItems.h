#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSITEMS_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSITEMS_H

// The items record of the game settings; it holds no values of its own.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// The items record of the game settings; it holds no values of its own.
class IRpgSettingsItems : public Core::CBase
{
public:
    ~IRpgSettingsItems() override {}
};

}

#endif
