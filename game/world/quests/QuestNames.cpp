// The names the quests give attributes and skills, as the rewards and the
// quest texts show them.

#include "game/world/quests/QuestManager.h"

#include "game/rules/rpg/UnitRpgManager.h"

namespace Ashgrave
{

std::string CQuestManager::GetAttributeName(int attribute)
{
    const bool primary = attribute >= RPG_STRENGTH && attribute <= RPG_INTELLIGENCE;
    const bool secondary = attribute >= RPG_HEALTH && attribute <= RPG_ENCUMBRANCE;
    return primary || secondary ? RpgKindName(attribute) : "";
}

std::string CQuestManager::GetSkillName(int skill)
{
    return skill >= RPG_MELEE && skill <= RPG_SURVIVAL ? RpgKindName(skill) : "";
}

}
