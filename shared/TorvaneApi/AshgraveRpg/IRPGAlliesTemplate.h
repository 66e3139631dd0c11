#ifndef TORVANEAPI_ASHGRAVERPG_IRPGALLIESTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGALLIESTEMPLATE_H

// An ally template: the named description of one kind of ally.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// An ally template: the named description of one kind of ally.
class IRPGAlliesTemplate : public Core::CBase
{
public:
    ~IRPGAlliesTemplate() override {}
};

}

#endif
