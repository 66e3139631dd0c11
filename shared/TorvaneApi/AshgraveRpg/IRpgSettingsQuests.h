#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSQUESTS_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSQUESTS_H

// The quests record of the game settings; it holds no values of its own.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// The quests record of the game settings; it holds no values of its own.
class IRpgSettingsQuests : public Core::CBase
{
public:
    ~IRpgSettingsQuests() override {}
};

}

#endif
