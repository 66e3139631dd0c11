/*
 * Defines the quests record's defaulted constructor and destructor, nothing more.
 */
#include "game/rules/rpg/data/RpgSettingsQuests.h"

namespace Ashgrave
{

CRpgSettingsQuests::CRpgSettingsQuests() = default;
CRpgSettingsQuests::~CRpgSettingsQuests() = default;

}
