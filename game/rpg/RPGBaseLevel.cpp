#include "rpg/RPGBaseLevel.h"

#include "rpg/UnitRpgManager.h"

namespace Ashgrave
{

// Frame: the level rules are still to come.
void CRPGBaseLevel::SetLevel(int newLevel) { level = newLevel; }
void CRPGBaseLevel::AddExperience(float, bool) {}
void CRPGBaseLevel::Recompute() {}
void CRPGBaseLevel::ApplySkillGains() {}
void CRPGBaseLevel::ApplySecondaryGains() {}

}
