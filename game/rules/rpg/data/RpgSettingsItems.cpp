/*
 * Defines the items record's defaulted constructor and destructor, nothing more.
 */
#include "game/rules/rpg/data/RpgSettingsItems.h"

namespace Ashgrave
{

CRpgSettingsItems::CRpgSettingsItems() = default;
CRpgSettingsItems::~CRpgSettingsItems() = default;

}
