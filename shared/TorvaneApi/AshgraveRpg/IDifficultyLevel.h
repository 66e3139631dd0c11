#ifndef TORVANEAPI_ASHGRAVERPG_IDIFFICULTYLEVEL_H
#define TORVANEAPI_ASHGRAVERPG_IDIFFICULTYLEVEL_H

// One difficulty level of the game settings.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// One difficulty level of the game settings.
class IDifficultyLevel : public Core::CBase
{
public:
    ~IDifficultyLevel() override {}
};

}

#endif
