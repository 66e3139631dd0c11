/*
 * Gives the settings container its default construction and destruction.
 */
#include "rpg/data/RpgGameSettings.h"

namespace Ashgrave
{

CRpgGameSettings::CRpgGameSettings() = default;
CRpgGameSettings::~CRpgGameSettings() = default;

bool CRpgGameSettings::LoadAll() { return true; }

}
