#ifndef ASHGRAVE_DAYNIGHTCYCLESCENE_H
#define ASHGRAVE_DAYNIGHTCYCLESCENE_H

// The scene's day and night as parts outside the scene set its clock and
// its looks (the global keys' save between waves, the pickup hints' fresnel
// glow). The scene actor, which owns the cycle, answers it; a part finds it
// with SceneFace (game/base/SceneFace.h).

namespace Ashgrave
{

class CDayNightCycleManager;

/// The running scene's day and night.
class IDayNightCycleScene
{
public:
    virtual ~IDayNightCycleScene() = default;
    /// The day and night of the scene.
    virtual CDayNightCycleManager& GetDayNightCycle() = 0;
};

}

#endif
