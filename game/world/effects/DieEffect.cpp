/*
 * Places a death effect before starting it; without follow, an earlier target is cleared.
 */
#include "game/world/effects/DieEffect.h"

#include "game/world/units/BaseUnit.h"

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
