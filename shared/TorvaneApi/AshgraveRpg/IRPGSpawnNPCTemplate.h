#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSPAWNNPCTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSPAWNNPCTEMPLATE_H

// An NPC-spawner template: the NPC templates a spawner makes NPCs from.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// An NPC-spawner template: the NPC templates a spawner makes NPCs from.
class IRPGSpawnNPCTemplate : public Core::CBase
{
public:
    ~IRPGSpawnNPCTemplate() override {}
};

}

#endif
