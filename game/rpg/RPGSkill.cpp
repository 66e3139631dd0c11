#include "rpg/RPGSkill.h"

#include "rpg/UnitRpgManager.h"

namespace Ashgrave
{

// Frame: the skill rules are still to come.
void CRPGSkill::SetLevel(int newLevel) { level = newLevel; }
void CRPGSkill::Recompute() {}
void CRPGSkill::AddExperience(float) {}
CRPGModifier* CRPGSkill::SetBaseLevelGain(std::uint32_t baseLevelKind, std::int32_t points, int)
{
    return baseLevelGains.SetOrAdd(baseLevelKind, points);
}

}
