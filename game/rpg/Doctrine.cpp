#include "rpg/Doctrine.h"

#include "rpg/UnitRpgManager.h"

namespace Ashgrave
{

// Frame: the doctrine rules are still to come.
CDoctrine::CDoctrine() = default;
CDoctrine::~CDoctrine() = default;

}
