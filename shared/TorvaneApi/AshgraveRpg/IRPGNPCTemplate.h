#ifndef TORVANEAPI_ASHGRAVERPG_IRPGNPCTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGNPCTEMPLATE_H

// An NPC template: the named description of one kind of NPC and its trade stock.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// An NPC template: the named description of one kind of NPC and its trade stock.
class IRPGNPCTemplate : public Core::CBase
{
public:
    ~IRPGNPCTemplate() override {}
};

}

#endif
