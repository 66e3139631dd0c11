/*
 * Defines the class's constructor and destructor out of line, both defaulted.
 */
#include "game/rpg/data/RpgSettingsItems.h"

namespace Ashgrave
{

CRpgSettingsItems::CRpgSettingsItems() = default;
CRpgSettingsItems::~CRpgSettingsItems() = default;

}
