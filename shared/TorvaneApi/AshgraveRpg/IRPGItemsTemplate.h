#ifndef TORVANEAPI_ASHGRAVERPG_IRPGITEMSTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGITEMSTEMPLATE_H

// An item template: the named description of one kind of item.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// An item template: the named description of one kind of item.
class IRPGItemsTemplate : public Core::CBase
{
public:
    ~IRPGItemsTemplate() override {}
};

}

#endif
