#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSPAWNALLIESTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSPAWNALLIESTEMPLATE_H

// An ally-spawner template: the ally templates a spawner makes allies from.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// An ally-spawner template: the ally templates a spawner makes allies from.
class IRPGSpawnAlliesTemplate : public Core::CBase
{
public:
    ~IRPGSpawnAlliesTemplate() override {}
};

}

#endif
