#ifndef ASHGRAVE_DIEEFFECT_H
#define ASHGRAVE_DIEEFFECT_H

// The death effect: what shows where a unit died, for the twelve seconds its
// factory gives it. It starts at the unit's place.

#include "game/world/effects/Effect.h"

namespace Ashgrave
{

class CBaseUnit;

/// The death effect.
class CDieEffect : public CEffect
{
public:
    using CEffect::CEffect;

    /// Plays the unit's death here: placed where the unit stands and started;
    /// with `follow` it keeps to the unit while it runs (the scene's pool
    /// ends it when the unit leaves). Nothing for a null unit.
    virtual void StartForUnit(CBaseUnit* unit, bool follow);
};

}

#endif
