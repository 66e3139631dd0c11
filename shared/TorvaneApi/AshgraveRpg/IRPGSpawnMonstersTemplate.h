#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSPAWNMONSTERSTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSPAWNMONSTERSTEMPLATE_H

// An enemy-spawner template: the enemy templates a spawner makes enemies from.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// An enemy-spawner template: the enemy templates a spawner makes enemies from.
class IRPGSpawnMonstersTemplate : public Core::CBase
{
public:
    ~IRPGSpawnMonstersTemplate() override {}
};

}

#endif
