#include "game/units/Weapon.h"

namespace Ashgrave
{

CWeapon::~CWeapon() = default;

void CWeapon::Reload() {}

}
