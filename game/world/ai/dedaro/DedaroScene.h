#ifndef ASHGRAVE_DEDAROSCENE_H
#define ASHGRAVE_DEDAROSCENE_H

// What the dedaros ask of the running scene besides what every unit asks
// (IUnitScene): the defend areas they go for. Only the areas that are
// active now count (bound to the game stage that runs and still standing);
// each gives its position and its "Attack_range", the size of the zone a
// dedaro steps into to occupy it. The scene actor carries this side; the
// planners find it by cast on the current scene, and a scene without it
// has no areas for them (said once).

#include <TorvaneMath/Vector3.h>

#include <vector>

namespace Ashgrave
{

/// One defend area as the dedaros see it.
struct SDedaroArea
{
    TorvaneMath::CVector3 position; ///< the area's centre
    float attackRange = 2.5f;       ///< the area's "Attack_range"
};

/// The scene's defend areas for the dedaros.
class IDedaroScene
{
public:
    virtual ~IDedaroScene() = default;
    /// Appends the defend areas that are active now.
    virtual void FindActiveDefendAreas(std::vector<SDedaroArea>& areas) = 0;
};

/// The current scene's side for the dedaros, or a stand-in without areas.
IDedaroScene& DedaroScene();

}

#endif
