#ifndef TORVANEAPI_ASHGRAVERPG_IRPGMONSTERSTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGMONSTERSTEMPLATE_H

// An enemy template: the named description of one kind of enemy and its loot.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// An enemy template: the named description of one kind of enemy and its loot.
class IRPGMonstersTemplate : public Core::CBase
{
public:
    ~IRPGMonstersTemplate() override {}
};

}

#endif
