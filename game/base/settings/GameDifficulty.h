#ifndef ASHGRAVE_SETTINGS_GAMEDIFFICULTY_H
#define ASHGRAVE_SETTINGS_GAMEDIFFICULTY_H

// The difficulty the game plays at, as the options set it and the rules
// (the enemies' statistics) read it.

#include "game/base/FaceLookup.h"

#include <string>

namespace Ashgrave
{

/// The game's difficulty.
class IGameDifficulty
{
public:
    virtual ~IGameDifficulty() = default;
    /// Sets the difficulty name the game plays at.
    virtual void SetDifficulty(const std::string& name) = 0;
    /// A copy of the difficulty name the game plays at ("Normal" unless set).
    virtual std::string GetDifficulty() const = 0;
};

template <>
IGameDifficulty& CFaceLookup<IGameDifficulty>::Own();

/// The game's difficulty to set or read now.
inline IGameDifficulty& GameDifficulty() { return CFaceLookup<IGameDifficulty>::Get(); }

}

#endif
