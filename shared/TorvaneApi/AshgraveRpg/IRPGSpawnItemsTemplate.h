#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSPAWNITEMSTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSPAWNITEMSTEMPLATE_H

// An item-spawner template: the item templates a spawner makes items from.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// An item-spawner template: the item templates a spawner makes items from.
class IRPGSpawnItemsTemplate : public Core::CBase
{
public:
    ~IRPGSpawnItemsTemplate() override {}
};

}

#endif
