/*
 * Changes an attribute's current and base values directly, without holding them to a minimum or
 * maximum, and passes base level gains on to SetOrAdd, returning the modifier it yields.
 */
#include "rpg/RPGAttribute.h"

#include "rpg/UnitRpgManager.h"

namespace Ashgrave
{

// Frame: the attribute rules are still to come.
void CRPGAttribute::RecomputeMaximum() {}
void CRPGAttribute::Decrease(float amount) { current -= amount; }
void CRPGAttribute::Increase(float amount) { current += amount; }
void CRPGAttribute::SetCurrent(float value) { current = value; }
void CRPGAttribute::SetBase(float value) { base = value; }
CRPGModifier* CRPGAttribute::SetBaseLevelGain(std::uint32_t baseLevelKind, std::int32_t points)
{
    return baseLevelGains.SetOrAdd(baseLevelKind, points);
}
void CRPGAttribute::RefreshHud() {}

}
