/*
 * Places the effect at the unit before activating it; without following, an earlier target is
 * cleared.
 */
#include "game/effects/DieEffect.h"

#include "game/units/BaseUnit.h"

namespace Ashgrave
{

void CDieEffect::StartForUnit(CBaseUnit* unit, bool follow)
{
    if (unit == nullptr)
        return;
    SetPosition(unit->GetPosition());
    SetFollowTarget(follow ? unit : nullptr);
    Activate();
}

}
