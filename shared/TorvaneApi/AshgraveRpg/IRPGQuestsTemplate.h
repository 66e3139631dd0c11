#ifndef TORVANEAPI_ASHGRAVERPG_IRPGQUESTSTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGQUESTSTEMPLATE_H

// A quest template: a quest's conditions, events and rewards.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// A quest template: a quest's conditions, events and rewards.
class IRPGQuestsTemplate : public Core::CBase
{
public:
    ~IRPGQuestsTemplate() override {}
};

}

#endif
